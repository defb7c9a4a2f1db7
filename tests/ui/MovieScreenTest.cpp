// The movie screen: its headline figures by stage, the weekly box office, the paged cast with open
// roles, the awards newest first, and firing from the player's own movies.
#include <gtest/gtest.h>

#include "ScreensTestSupport.h"
#include "core/Helper.h"
#include "simulation/AwardInfo.h"
#include "ui/cards/AwardCards.h"
#include "ui/framework/CardView.h"
#include "ui/screens/MovieScreen.h"

namespace backlot {
namespace {

// Builds movies straight in the game's data, opens the movie screen on them and reads the drawn
// cards back as text, visibility and handlers. The helpers go through the registered screen, which
// is one object reused for each opening, so a reference taken from the first show() displays
// whichever movie was opened last. Changes made to a movie afterwards need a redraw before the
// cards follow. Tests that press buttons also check the popup that answers and the studio's cash.
class MovieScreenTest : public ::testing::Test, public test::ScreensFixture {
protected:
    void SetUp() override {
        prefs.setString("Movie", "true");  // the help was shown on an earlier run
        // Pressing a cast card leads to "Actor", so a screen must be registered under that name
        // for the navigation to arrive.
        engine.screenManager.registerScreen<CustomBehaviour>("Actor", QStringLiteral("none.qml"));  // a stand-in
        ASSERT_TRUE(test::foundGame(engine.gameManager, "Foo"));
    }
    GameManager& gm() { return engine.gameManager; }
    // Without a studio the movie goes to the player's own.
    Movie& addMovie(MovieStage::Stage stage, Studio* studio = nullptr) {
        return test::addMovie(gm(), studio ? *studio : *gm().gameInfo.studio, "The Tin Lantern", stage);
    }
    // Takes the first studio that is neither the player's nor one of the two special IDs. It gives
    // null if there is none, which addMovie would read as the player's studio, so tests of a
    // foreign movie rely on the founded game having a rival.
    Studio* rival() {
        for (auto& [id, studio] : gm().studioManager.studios)
            if (studio.get() != gm().gameInfo.studio && id != "SPEC" && id != "FEST") return studio.get();
        return nullptr;
    }
    MovieScreen& show(const Movie& movie) { return open<MovieScreen>("Movie", movie.movieID); }
    Person& person(Person::Type type) { return *gm().personManager.createRandom(type, 40); }
    // The names on the cast cards of the page shown.
    std::vector<std::string> castNames(MovieScreen& screen) {
        // Keeps the order of the cards, so comparing the result checks both who is on the page and
        // where.
        std::vector<std::string> names;
        for (const CardView* card : screen.getCast().shownCards()) names.push_back(card->data.text("Name"));
        return names;
    }
};

TEST_F(MovieScreenTest, HeadlineFiguresFollowTheStage) {
    struct Case {
        MovieStage::Stage stage;
        int review;
        const char* score;
    };
    // A score needs both the right stage and a review. The 72 is shown in Marketing but held back
    // in Filming although it is already set; -1 stands for no review even after release, while 0
    // is a real score and is printed.
    const Case cases[] = {
        {MovieStage::Stage::Marketing, 72, "72"},
        {MovieStage::Stage::Filming, 72, "N/A"},
        {MovieStage::Stage::Release, -1, "N/A"},
        {MovieStage::Stage::Done, 0, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stage));
        Movie& movie = addMovie(c.stage);
        movie.setReview(c.review);
        MovieScreen& screen = show(movie);
        ASSERT_TRUE(screen.hasMovie());
        EXPECT_EQ(screen.getInfo().data.text("Score"), c.score);
        EXPECT_EQ(screen.getInfo().data.text("Status"), MovieManager::getMovieInfoStr(movie));
        EXPECT_EQ(screen.getInfo().data.text("Studio"), gm().gameInfo.studio->getName(gm()));
        EXPECT_EQ(screen.getPlot().data.text("Franchise"), "N/A");
        EXPECT_FALSE(screen.getPlot().data.hasHandler("Franchise"));
    }
    // The studio opens its screen; a movie whose studio is gone shows N/A and opens nothing.
    MovieScreen& screen = open<MovieScreen>("Movie", addMovie(MovieStage::Stage::Script).movieID);
    EXPECT_TRUE(screen.getInfo().data.hasHandler("Studio"));
    Movie& orphan = addMovie(MovieStage::Stage::Script);
    // Changed on the movie alone, after it was added, so its ID leads to no studio while the
    // game's studios stay as they were.
    orphan.setStudioID("NOSUCH");
    show(orphan);
    // This is the screen opened for the previous movie, now showing the orphan; the name and the
    // handler from before must both be gone.
    EXPECT_EQ(screen.getInfo().data.text("Studio"), "N/A");
    EXPECT_FALSE(screen.getInfo().data.hasHandler("Studio"));
    EXPECT_TRUE(screen.getWriter().data.visible("Empty"));
    EXPECT_TRUE(screen.getDirector().data.visible("Empty"));
    EXPECT_TRUE(screen.getCast().isEmpty());
    EXPECT_TRUE(screen.getAwards().isEmpty());
}

TEST_F(MovieScreenTest, AnUnknownMovieDrawsNothing) {
    MovieScreen& screen = open<MovieScreen>("Movie", "NOSUCH");
    EXPECT_FALSE(screen.hasMovie());
    EXPECT_FALSE(screen.getCast().isShown());
    EXPECT_TRUE(screen.weekRows().isEmpty());
}

TEST_F(MovieScreenTest, WeeklyBoxOfficeAndBudget) {
    Movie& movie = addMovie(MovieStage::Stage::Release);
    // One amount per week in order: the first is the opening, 10, and the sum is 10 + 6 + 3 = 19.
    for (const double amount : {10.0, 6.0, 3.0}) movie.addBoxOffice(amount);
    // The arguments are person, salary and points. No person with these IDs is created here, so
    // the budget figures have to come from the contracts themselves.
    movie.writer = Contract("W1", 1.5, 0);
    movie.director = Contract("D1", 2, 1.25);
    MovieScreen& screen = show(movie);
    EXPECT_EQ(screen.getBoxOffice().data.text("Opening"), Helper::formatMoney(10));
    EXPECT_EQ(screen.getBoxOffice().data.text("Total"), Helper::formatMoney(19));
    const QVariantList weeks = screen.weekRows();
    ASSERT_EQ(weeks.size(), 3);
    EXPECT_EQ(weeks[0].toMap()["label"].toString(), "Week 1");
    EXPECT_EQ(weeks[2].toMap()["label"].toString(), "Week 3");
    EXPECT_EQ(weeks[2].toMap()["amount"].toString().toStdString(), Helper::formatMoney(3));
    EXPECT_EQ(screen.chartSeries(), (QVariantList{10.0, 6.0, 3.0}));

    const CardData& budget = screen.getBudget().data;
    EXPECT_EQ(budget.text("Writer"), Helper::formatMoney(1.5));
    EXPECT_EQ(budget.text("Director"), Helper::formatMoney(2));
    // The writer has 0 points, so the 1.25 of the director is the whole figure.
    EXPECT_EQ(budget.text("Points"), "1.250%");
    EXPECT_EQ(budget.text("BudgetWOAds"), Helper::formatMoney(movie.getBudgetWOAds()));
    EXPECT_EQ(budget.text("Total"), Helper::formatMoney(movie.getBudgetWOAds() + movie.getMarketingBudget(gm())));

    // Before release there is no opening week.
    Movie& coming = addMovie(MovieStage::Stage::Marketing);
    show(coming);
    EXPECT_EQ(screen.getBoxOffice().data.text("Opening"), "N/A");
    // A movie without a writer counts as a cost of zero, unlike the opening week, which reads N/A.
    EXPECT_EQ(screen.getBudget().data.text("Writer"), Helper::formatMoney(0));
    EXPECT_TRUE(screen.weekRows().isEmpty());
}

TEST_F(MovieScreenTest, CastPagesAndOpenRoles) {
    Movie& movie = addMovie(MovieStage::Stage::Filming);
    // The open role takes the first place in movie.cast, and the six actors follow at indices 1 to
    // 6. That makes seven entries: five on the first page and two on the second.
    movie.addRole(Cast::Role::Lead);
    std::vector<std::string> names;
    for (int i = 0; i < 6; ++i) {
        Person& actor = person(Person::Type::Actor);
        movie.cast.emplace_back(actor.personID, 1, 0, Cast::Role::Supporting);
        names.push_back(actor.getName());
    }
    MovieScreen& screen = show(movie);
    PagedCards& cast = screen.getCast();
    EXPECT_EQ(cast.getPage(), 0);
    EXPECT_FALSE(cast.getPagination().previousEnabled());
    ASSERT_TRUE(cast.getPagination().nextEnabled());
    std::vector<std::string> first{"Casting: Lead Actor/Actress"};
    // The open role uses one of the five places, which leaves room for the first four actors.
    first.insert(first.end(), names.begin(), names.begin() + 4);
    EXPECT_EQ(castNames(screen), first);
    // An open role has nobody to show, pay, fire or visit, so the parts that need a person are
    // hidden and the card has no handler.
    const CardView& open = *cast.shownCards().front();
    EXPECT_FALSE(open.data.visible("Portrait"));
    EXPECT_FALSE(open.data.visible("FireButton"));
    EXPECT_FALSE(open.data.visible("Values/Salary"));
    EXPECT_FALSE(open.data.hasHandler("Card"));
    cast.getPagination().next();
    // The page is stored on the screen under "Cast", counted from 0; this is what lets it survive
    // a visit to another screen.
    EXPECT_EQ(screen.getTab("Cast"), 1);
    EXPECT_EQ(castNames(screen), (std::vector<std::string>{names[4], names[5]}));
    EXPECT_FALSE(cast.getPagination().nextEnabled());
    EXPECT_TRUE(cast.getPagination().previousEnabled());

    // An actor's card opens the person screen; the page is kept for the way back.
    ASSERT_TRUE(cast.shownCards()[0]->data.press("Card"));
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Actor");
    // The first card of the second page is names[4], which sits at cast[5] because the open role
    // holds index 0.
    EXPECT_EQ(engine.screenManager.getCurrentValue(), movie.cast[5].contract->personID);
    engine.screenManager.back();
    frames(1);
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Movie");
    EXPECT_EQ(cast.getPage(), 1);

    // Exactly five entries make one page; a stored page beyond it shows the last.
    movie.cast.resize(5);
    // Page 3 is stored directly, past the end, and the redraw brings it back to page 0, the last
    // page that five entries have.
    screen.updateTab("Cast", 3);
    screen.updateCastPanel();
    EXPECT_EQ(cast.getPage(), 0);
    EXPECT_EQ(cast.shownCards().size(), 5u);
    EXPECT_FALSE(cast.getPagination().nextEnabled());
}

TEST_F(MovieScreenTest, AwardsNewestFirstAndUnknownRecordsHidden) {
    Movie& movie = addMovie(MovieStage::Stage::Done);
    AwardInfo* older = gm().awardManager.giveAward(0, AwardInfo::Category::Picture, "", movie.movieID);
    AwardInfo* newer = gm().awardManager.giveAward(3, AwardInfo::Category::Picture, "", movie.movieID);
    ASSERT_TRUE(older && newer);
    // The older award stands first and an ID that leads to no award lies in between, so the screen
    // must both turn the order round and skip the unknown one: three IDs, two cards.
    movie.awards = {older->awardID, "GONE00", newer->awardID};
    MovieScreen& screen = show(movie);
    const auto& cards = screen.getAwards().shownCards();
    ASSERT_EQ(cards.size(), 2u);
    // The expected title is drawn by the same code that fills the cards, so the test checks the
    // order without fixing the wording. The one CardData is overwritten for the second award.
    CardData expected;
    AwardCards::updateCard(engine, expected, *newer);
    EXPECT_EQ(cards[0]->data.text("Title"), expected.text("Title"));
    AwardCards::updateCard(engine, expected, *older);
    EXPECT_EQ(cards[1]->data.text("Title"), expected.text("Title"));
}

TEST_F(MovieScreenTest, FireButtonsOnlyOnOwnMoviesInTheirStage) {
    Person& writer = person(Person::Type::Writer);
    Person& director = person(Person::Type::Director);
    Person& actor = person(Person::Type::Actor);
    struct Case {
        MovieStage::Stage stage;
        bool own;
        bool writerFire, directorFire, actorFire;
    };
    // A writer can be fired during Script, a director or an actor during Casting, and nobody
    // during Filming. The last row repeats Casting for a rival's movie, where the owner alone
    // makes the difference.
    const Case cases[] = {
        {MovieStage::Stage::Script, true, true, false, false},
        {MovieStage::Stage::Casting, true, false, true, true},
        {MovieStage::Stage::Filming, true, false, false, false},
        {MovieStage::Stage::Casting, false, false, false, false},
    };
    for (const Case& c : cases) {
        // The stage times ten plus the ownership keeps the two Casting rows apart in a failure
        // message.
        SCOPED_TRACE(static_cast<int>(c.stage) * 10 + c.own);
        Movie& movie = addMovie(c.stage, c.own ? nullptr : rival());
        // Contracts are written straight onto the movie, so the same three people can serve in
        // every case without going through a hire.
        movie.writer = Contract(writer.personID, 1, 0);
        movie.director = Contract(director.personID, 1, 0);
        movie.cast.emplace_back(actor.personID, 1, 0, Cast::Role::Lead);
        MovieScreen& screen = show(movie);
        // Fetched after show(), so that it is the card drawn for this case's movie.
        const CardData& actorCard = screen.getCast().shownCards().front()->data;
        EXPECT_EQ(screen.getWriter().data.visible("FireButton"), c.writerFire);
        EXPECT_EQ(screen.getDirector().data.visible("FireButton"), c.directorFire);
        EXPECT_EQ(actorCard.visible("FireButton"), c.actorFire);
        // The fire button takes the place of the figures.
        EXPECT_EQ(actorCard.visible("Values/BoxOffice"), !c.actorFire);
        // The salary stays in view in every case, with or without the fire button.
        EXPECT_TRUE(actorCard.visible("Values/Salary"));
    }
}

TEST_F(MovieScreenTest, FiringTheWriterRefundsNinetyPercent) {
    Studio& studio = *gm().gameInfo.studio;
    Movie& movie = addMovie(MovieStage::Stage::Script);
    Person& writer = person(Person::Type::Writer);
    ASSERT_TRUE(movie.addWriter(gm(), writer.personID, 4, 0));
    // Read after the hire, so whatever the hire itself does to the cash stays out of the
    // comparison.
    const double cash = studio.cash;
    MovieScreen& screen = show(movie);
    // The button merely asks; the writer goes and the money comes back when FIRE is pressed in the
    // popup.
    ASSERT_TRUE(screen.getWriter().data.press("FireButton"));
    EXPECT_EQ(popupTemplate(), "Warning");
    EXPECT_EQ(popupTitle(), "Warn");
    EXPECT_EQ(popupMessage(), "Are you sure you want to fire " + writer.getName() +
                                  " from this movie? You will recoup 90% of their salary.");
    ASSERT_TRUE(pressPopup("FIRE"));
    EXPECT_EQ(popupTemplate(), "Success");
    EXPECT_EQ(popupMessage(), writer.getName() + " was successfully fired from this movie");
    // 90% of the salary of 4 is 3.6.
    EXPECT_DOUBLE_EQ(studio.cash, cash + 3.6);
    EXPECT_FALSE(movie.writer);
    // The screen has redrawn its writer card by itself, without being opened again.
    EXPECT_TRUE(screen.getWriter().data.visible("Empty"));
    ASSERT_TRUE(pressPopup("OK"));
    EXPECT_EQ(popup(), nullptr);

    // A movie that moved on while the question was open refuses, and nothing changes.
    ASSERT_TRUE(movie.addWriter(gm(), writer.personID, 4, 0));
    // The writer was hired behind the screen's back, so it has to be redrawn before the fire
    // button exists again.
    screen.initialize();
    ASSERT_TRUE(screen.getWriter().data.press("FireButton"));
    // The button was drawn in Script, but the stage is checked again when the answer comes, and in
    // Casting a writer can no longer be fired.
    movie.updateStage(MovieStage::Stage::Casting);
    const double before = studio.cash;
    ASSERT_TRUE(pressPopup("FIRE"));
    EXPECT_EQ(popupTemplate(), "Error");
    EXPECT_EQ(popupMessage(), "There was an error firing " + writer.getName());
    EXPECT_DOUBLE_EQ(studio.cash, before);
    ASSERT_TRUE(movie.writer);
}

TEST_F(MovieScreenTest, AReleasedMovieOfAnyStudioExplainsItsGrossesAndItsResult) {
    Movie& script = addMovie(MovieStage::Stage::Script);
    EXPECT_FALSE(show(script).whyData().value("shown").toBool());

    Movie& movie = addMovie(MovieStage::Stage::Done, rival());
    // The salary of 10 is the whole cost in the verdict below. Against a gross of 8 it gives the
    // net result of 8 - 10 = -2.
    movie.director = Contract("nobody", 10, 0);
    movie.setReleaseWeek(gm().gameInfo.week - 2);
    GrossCauses causes;
    // The causes belong to the release week, the same week as the single box office amount added
    // below.
    causes.week = movie.releaseWeek;
    // These figures are in thousands while the box office is in millions. They have to agree: 3000
    // + 1000 + 6000 - 2000 = 8000, which is the 8 added as the gross.
    causes.baseline = 3000;
    causes.amounts[GrossCauses::Floor] = 1000;
    causes.amounts[GrossCauses::Marketing] = 6000;
    causes.amounts[GrossCauses::Genre] = -2000;
    movie.grossCauses.push_back(causes);
    movie.addBoxOffice(8);
    const QVariantMap why = show(movie).whyData();
    EXPECT_TRUE(why.value("shown").toBool());
    EXPECT_EQ(why.value("verdict").toString().toStdString(),
              "Cost $10.00 M; action was out of favour (-\u2060$2.000 M); the marketing reached a wide audience "
              "(+\u2060$6.000 M). Lost $2.000 M.");
    // The average film's gross first, then a bar per cause that moved the gross, the largest first, each
    // sized against the largest.
    const QVariantList bars = why.value("causes").toList();
    // The baseline and the three causes set above; causes left unset get no bar. Marketing, at
    // 6000, is the largest and sets the scale: the average film is 3000 / 6000 = 0.5 and the genre
    // -2000 / 6000 = -1/3. The order goes by size without the sign, so the genre's -2000 comes
    // before the floor's 1000.
    ASSERT_EQ(bars.size(), 4);
    EXPECT_EQ(bars[0].toMap().value("label").toString(), "Average film");
    EXPECT_TRUE(bars[0].toMap().value("baseline").toBool());
    EXPECT_DOUBLE_EQ(bars[0].toMap().value("share").toDouble(), 0.5);
    EXPECT_EQ(bars[1].toMap().value("label").toString(), "Marketing");
    // Unlike the verdict, the bars and lines carry plain signs without the word joiner.
    EXPECT_EQ(bars[1].toMap().value("amount").toString(), "+$6.000 M");
    EXPECT_FALSE(bars[1].toMap().value("baseline").toBool());
    EXPECT_DOUBLE_EQ(bars[2].toMap().value("share").toDouble(), -1.0 / 3);
    EXPECT_EQ(bars[3].toMap().value("label").toString(), "Budget floor");
    const QVariantList lines = why.value("lines").toList();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[2].toMap().value("value").toString(), "$8.000 M");
    EXPECT_EQ(lines[3].toMap().value("caption").toString(), "Net Result");
    EXPECT_EQ(lines[3].toMap().value("value").toString(), "-$2.000 M");
}

TEST_F(MovieScreenTest, TheLaterSectionsAreBuiltOneAFrameAfterEachOpening) {
    const Movie& first = addMovie(MovieStage::Stage::Release);
    const Movie& second = addMovie(MovieStage::Stage::Done);
    MovieScreen& screen = show(first);  // the frame that runs the opening code
    // The opening frame builds none of the later sections, so the count starts at 0 and rises by
    // one with each frame after it.
    EXPECT_EQ(screen.builtSections(), 0);
    for (int built = 1; built <= MovieScreen::LATER_SECTIONS; ++built) {
        frames(1);
        EXPECT_EQ(screen.builtSections(), built);
    }
    // Further frames must not push the count past the last section.
    frames(3);
    EXPECT_EQ(screen.builtSections(), MovieScreen::LATER_SECTIONS);

    // Another movie halfway through: the sections start again, and the first opening's steps stop.
    show(second);
    frames(1);
    // One section built is the point of the interruption: the opening has begun its steps but has
    // more of them to come.
    ASSERT_EQ(screen.builtSections(), 1);
    engine.screenManager.openScreen("Movie", first.movieID);
    frames(1);
    // Opening another movie puts the count back to 0, even though it is the same screen object.
    EXPECT_EQ(screen.builtSections(), 0);
    frames(1);
    EXPECT_EQ(screen.builtSections(), 1);
    frames(1);
    // Had the steps of the interrupted opening lived on, two chains would be building at once and
    // the count would run ahead of one per frame.
    EXPECT_EQ(screen.builtSections(), 2);
}

}  // namespace
}  // namespace backlot
