// The current movies screen: the player's movies by stage and page, the person mode with its hire
// buttons, and the release window prompt.
#include <gtest/gtest.h>

#include "ScreensTestSupport.h"
#include "ui/framework/CardView.h"
#include "ui/screens/CurrentMoviesScreen.h"

namespace backlot {
namespace {

using Group = CurrentMoviesScreen::Group;

// Gives each test its own founded game and helpers to fill it. The tests add movies and people
// first and call show() afterwards, then read the cards the screen built from them.
class CurrentMoviesScreenTest : public ::testing::Test, public test::ScreensFixture {
protected:
    void SetUp() override {
        prefs.setString("Current", "true");  // the help was shown on an earlier run
        // The screens these cards lead to are stand-ins here.
        for (const char* name : {"Contract", "Marketing", "Movie"})
            engine.screenManager.registerScreen<CustomBehaviour>(name, QStringLiteral("none.qml"));
        // A fatal failure here makes gtest skip the test body, so addMovie() may dereference the
        // studio without a check of its own.
        ASSERT_TRUE(test::foundGame(engine.gameManager, "Foo"));
    }
    GameManager& gm() { return engine.gameManager; }
    Movie& addMovie(MovieStage::Stage stage, const std::string& name = "Untitled") {
        return test::addMovie(gm(), *gm().gameInfo.studio, name, stage);
    }
    // Each call creates another person, so two calls with the same type give two different people.
    Person& person(Person::Type type) { return *gm().personManager.createRandom(type, 40); }
    // An empty value opens the screen by stages, with getPerson() null; a person's ID opens it in
    // person mode.
    CurrentMoviesScreen& show(const std::string& value = {}) {
        return open<CurrentMoviesScreen>("Current Movies", value);
    }
    // Reads only the page on display, in card order. For a group with several pages this is fewer
    // names than getMovies() has IDs.
    static std::vector<std::string> names(PagedCards& group) {
        std::vector<std::string> out;
        for (const CardView* card : group.shownCards()) out.push_back(card->data.text("Name"));
        return out;
    }
};

TEST_F(CurrentMoviesScreenTest, MoviesByStageFivePerPage) {
    // Seven movies make one full page of five and a second page of two. The single Lead role is
    // what makes the cast count read "0/1" further down.
    for (int i = 0; i < 7; ++i) addMovie(MovieStage::Stage::Casting, "Cast " + std::to_string(i)).addRole(Cast::Role::Lead);
    Movie& script = addMovie(MovieStage::Stage::Script, "Draft");
    // With weeks left on the script, the hidden WeeksLeft below can only come from the missing
    // writer.
    script.setWeeksLeft(2);
    addMovie(MovieStage::Stage::Marketing, "Trailer");
    addMovie(MovieStage::Stage::Release, "Premiere");
    addMovie(MovieStage::Stage::Done, "Archive");
    CurrentMoviesScreen& screen = show();
    EXPECT_EQ(screen.getPerson(), nullptr);
    // getMovies() counts the whole group, across its pages, while shownCards() below holds five at
    // most.
    EXPECT_EQ(screen.getMovies(Group::Casting).size(), 7u);
    EXPECT_EQ(screen.getMovies(Group::Script), (std::vector<std::string>{script.movieID}));
    // In stage mode a group without movies stays on the screen, empty; person mode is what hides
    // groups.
    EXPECT_TRUE(screen.getGroup(Group::Production).isShown());
    EXPECT_TRUE(screen.getGroup(Group::Production).isEmpty());
    // A finished movie is kept on a page of its own, beside the stages, with its result and verdict.
    for (std::size_t i = 0; i < CurrentMoviesScreen::GROUP_COUNT - 1; ++i)
        for (const std::string& id : screen.getMovies(static_cast<Group>(i)))
            EXPECT_NE(gm().movieManager.getMovie(id)->getName(), "Archive");
    // The loop above stops one short of GROUP_COUNT, so it relies on Finished being the last
    // enumerator.
    EXPECT_EQ(names(screen.getGroup(Group::Finished)), (std::vector<std::string>{"Archive"}));
    const CardData& archive = screen.getGroup(Group::Finished).shownCards().front()->data;
    EXPECT_TRUE(archive.visible("Values/Net"));
    EXPECT_EQ(archive.text("Verdict"), "Not in theaters yet.");

    PagedCards& casting = screen.getGroup(Group::Casting);
    EXPECT_EQ(casting.shownCards().size(), 5u);
    ASSERT_TRUE(casting.getPagination().nextEnabled());
    casting.getPagination().next();
    // Pages count from zero, so the second page is 1, and the same number is kept as the "Casting"
    // tab.
    EXPECT_EQ(screen.getTab("Casting"), 1);
    EXPECT_EQ(casting.shownCards().size(), 2u);
    EXPECT_FALSE(casting.getPagination().nextEnabled());
    const CardData& card = casting.shownCards().front()->data;
    // Filled places over places in all: no director yet out of the one needed.
    EXPECT_EQ(card.text("Values/Director/Value"), "0/1");
    EXPECT_EQ(card.text("Values/Cast/Value"), "0/1");
    EXPECT_FALSE(card.visible("HireButton"));

    // Without a writer the script card hides its weeks.
    const CardData& draft = screen.getGroup(Group::Script).shownCards().front()->data;
    EXPECT_EQ(draft.text("Values/Writer/Value"), "0/1");
    EXPECT_FALSE(draft.visible("Values/WeeksLeft"));

    // A card opens its movie.
    ASSERT_TRUE(screen.getGroup(Group::Release).shownCards().front()->data.press("Card"));
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Movie");
    // The group pages survive the visit.
    engine.screenManager.back();
    frames(1);
    EXPECT_EQ(screen.getGroup(Group::Casting).getPage(), 1);
}

TEST_F(CurrentMoviesScreenTest, AWriterSeesOnlyScriptsWithoutAWriter) {
    Person& writer = person(Person::Type::Writer);
    Person& other = person(Person::Type::Writer);
    // This local hides the fixture's open() template for the rest of the body; show() still
    // reaches it.
    Movie& open = addMovie(MovieStage::Stage::Script, "Open");
    Movie& taken = addMovie(MovieStage::Stage::Script, "Taken");
    ASSERT_TRUE(taken.addWriter(gm(), other.personID, 1, 0));
    // A movie in Casting shows that the group is hidden because of the writer, not because it is
    // empty.
    addMovie(MovieStage::Stage::Casting, "Cast").addRole(Cast::Role::Lead);
    CurrentMoviesScreen& screen = show(writer.personID);
    ASSERT_EQ(screen.getPerson(), &writer);
    EXPECT_EQ(names(screen.getGroup(Group::Script)), (std::vector<std::string>{"Open"}));
    for (const Group hidden : {Group::Casting, Group::Production, Group::Marketing, Group::Release, Group::Finished})
        EXPECT_FALSE(screen.getGroup(hidden).isShown());
    const CardData& card = screen.getGroup(Group::Script).shownCards().front()->data;
    EXPECT_TRUE(card.visible("HireButton"));
    EXPECT_FALSE(card.visible("Values/WeeksLeft"));
    ASSERT_TRUE(card.press("HireButton"));
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Contract");
    // The contract screen gets both IDs in one string, person first, then a bar, then the movie.
    EXPECT_EQ(engine.screenManager.getCurrentValue(), writer.personID + "|" + open.movieID);
}

TEST_F(CurrentMoviesScreenTest, ActorsAndDirectorsSeeTheCastingsTheyCouldJoin) {
    Person& actor = person(Person::Type::Actor);
    Person& director = person(Person::Type::Director);
    Movie& joined = addMovie(MovieStage::Stage::Casting, "Joined");
    // Two roles with only the first one filled leave a free place, so a full cast is not what
    // keeps the movie from the actor.
    joined.addRole(Cast::Role::Lead);
    joined.addRole(Cast::Role::Supporting);
    // Cast without the actor's own movie list, so that being busy is not what keeps the movie away.
    joined.cast.front().setContract(actor.personID, 1, 0);
    // With a director set, this movie must also be missing from the director's list at the end.
    joined.director = Contract(person(Person::Type::Director).personID, 1, 0);
    Movie& open = addMovie(MovieStage::Stage::Casting, "Open");
    open.addRole(Cast::Role::Lead);
    Movie& directed = addMovie(MovieStage::Stage::Casting, "Directed");
    directed.addRole(Cast::Role::Lead);
    // The director's place is taken but the Lead is free, so the actor is offered this movie and
    // the director is not.
    ASSERT_TRUE(directed.addDirector(gm(), person(Person::Type::Director).personID, 1, 0));

    CurrentMoviesScreen& screen = show(actor.personID);
    EXPECT_FALSE(screen.getGroup(Group::Script).isShown());
    PagedCards& casting = screen.getGroup(Group::Casting);
    ASSERT_TRUE(casting.isShown());
    // The movie the actor is already in is not offered.
    std::vector<std::string> offered = names(casting);
    // Sorted because the order of the cards is not what is tested here.
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, (std::vector<std::string>{"Directed", "Open"}));
    for (const CardView* card : casting.shownCards()) EXPECT_TRUE(card->data.visible("HireButton"));
    // Nor would its card carry a hire button.
    CardData joinedCard;
    // The movie has no card on the screen, so a blank one is filled directly. The button depends
    // on the person being shown, so this has to come before the screen is reopened for the
    // director.
    screen.updateCastingCard(joinedCard, joined);
    EXPECT_FALSE(joinedCard.visible("HireButton"));
    EXPECT_EQ(joinedCard.text("Values/Cast/Value"), "1/2");

    // Reopening reuses the same screen object, so the `casting` reference taken earlier now shows
    // the director's offers.
    show(director.personID);
    EXPECT_EQ(names(casting), (std::vector<std::string>{"Open"}));
    EXPECT_EQ(casting.shownCards().front()->data.text("Values/Director/Value"), "0/1");
    EXPECT_TRUE(casting.shownCards().front()->data.visible("HireButton"));
}

TEST_F(CurrentMoviesScreenTest, ReleaseWindowPrompt) {
    Movie& movie = addMovie(MovieStage::Stage::Marketing, "Trailer");
    movie.setWeeksLeft(4);
    CurrentMoviesScreen& screen = show();
    const CardView& card = *screen.getGroup(Group::Marketing).shownCards().front();
    EXPECT_EQ(card.data.text("Info"), "Releases in 4 weeks");
    ASSERT_TRUE(card.data.press("MarketingButton"));
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Marketing");
    EXPECT_EQ(engine.screenManager.getCurrentValue(), movie.movieID);
    engine.screenManager.back();
    frames(1);

    struct Case {
        const char* typed;
        int weeks;
        const char* info;
    };
    // The rows run in order on one movie, so a rejected input expects the weeks of the row before
    // it. Starting from 4, "-3" is raised to 0, "1" gives 1 and "soon" leaves 1; " 6 " is read
    // despite its spaces, then "2.5" and a number too big for a 32-bit int both leave 6. Moving a
    // row changes what its neighbours must expect.
    const Case cases[] = {
        {"-3", 0, "Release on Hold"},
        {"1", 1, "Releases Next Week"},
        {"soon", 1, "Releases Next Week"},  // not a whole number: unchanged
        {" 6 ", 6, "Releases in 6 weeks"},
        {"2.5", 6, "Releases in 6 weeks"},
        {"99999999999", 6, "Releases in 6 weeks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const CardView& shown = *screen.getGroup(Group::Marketing).shownCards().front();
        ASSERT_TRUE(shown.data.press("ReleaseButton"));
        EXPECT_EQ(popupTemplate(), "Release");
        EXPECT_EQ(popupTitle(), "Release Window");
        EXPECT_EQ(popupMessage(), "Enter number of weeks to wait before release.\nEnter 1 to release next simulation "
                                  "cycle.\nEnter 0 to hold indefinitely.");
        // The prompt opens with the movie's present weeks filled in: 4 in the first round, 0 in
        // the second.
        EXPECT_EQ(popup()->inputText().toStdString(), std::to_string(movie.weeksLeft));
        popup()->setInputText(QString::fromLatin1(c.typed));
        ASSERT_TRUE(pressPopup("UPDATE"));
        // UPDATE closes the prompt even when the input was rejected.
        EXPECT_EQ(popup(), nullptr);
        EXPECT_EQ(movie.weeksLeft, c.weeks);
        EXPECT_EQ(shown.data.text("Info"), c.info);
        // The card's refresh must keep its handler, or the next round could not open the prompt
        // again.
        EXPECT_TRUE(shown.data.hasHandler("ReleaseButton"));
    }
    ASSERT_TRUE(screen.getGroup(Group::Marketing).shownCards().front()->data.press("ReleaseButton"));
    ASSERT_TRUE(pressPopup("CANCEL"));
    EXPECT_EQ(popup(), nullptr);
    // Still the 6 left by the last accepted row.
    EXPECT_EQ(movie.weeksLeft, 6);
}

}  // namespace
}  // namespace backlot
