// The search, contract and person screens: their filters and pages, the offers and their refusal
// texts, the filmography and awards lists, and dismissal; then all three drawn offscreen.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <utility>

#include <QQuickItem>
#include <QTest>

#include "ScreensTestSupport.h"
#include "core/Helper.h"
#include "movies/Movie.h"
#include "people/ContractSimulation.h"
#include "people/Person.h"
#include "simulation/CastingFit.h"
#include "simulation/AwardInfo.h"
#include "studios/Studio.h"
#include "ui/framework/CardView.h"
#include "ui/framework/ScriptPlayer.h"
#include "ui/screens/ActorScreen.h"
#include "ui/screens/ContractScreen.h"
#include "ui/screens/SearchScreen.h"

namespace backlot {
namespace {

// Drives the people screens through the engine's screen and popup managers, with no window, and
// checks what they hold against the same simulation calls made directly by the test. Each test
// starts on the main screen of a newly founded game, opens a screen with a value string, presses
// its named buttons and popup answers, and then reads the paged cards, whose data carries texts,
// visibility and press actions. Screens share the game state, so changes made through the helpers
// here show up in searches, offers and filmographies. The contract tests extend this fixture,
// while the drawn test at the end has its own with a real window.
class PeopleScreensTest : public ::testing::Test, public test::ScreensFixture {
protected:
    // The preference keys are set before the main screen opens. The closing assertion proves that
    // no popup is left waiting, so whatever popup() returns later was raised by the test itself.
    void SetUp() override {
        for (const char* key : {"MainGame", "Search", "Contract", "Actor"}) prefs.setString(key, "true");
        ASSERT_TRUE(test::foundGame(gm(), "Foo"));
        engine.screenManager.openScreen("Main Game");
        frames(1);
        ASSERT_EQ(popup(), nullptr);
    }
    GameManager& gm() { return engine.gameManager; }
    Studio& studio() { return *gm().gameInfo.studio; }
    // An empty studioID stands for the player's studio. The film is linked from both sides, by its
    // own studioID and in the owner's list; if the studio is not found, only the film's side is
    // set. The counter goes up before use, so the first film is "Movie 1" and no two added films
    // share a name.
    Movie& addMovie(MovieStage::Stage stage, const std::string& studioID = {}) {
        Movie* movie = gm().movieManager.createMovie("Movie " + std::to_string(++movieCount));
        movie->setStudioID(studioID.empty() ? studio().studioID : studioID);
        movie->updateStage(stage);
        if (Studio* owner = gm().studioManager.getStudio(movie->studioID)) owner->addMovie(movie->movieID);
        return *movie;
    }
    // Only the profession and last name are fixed; the rest comes from createRandom, so a test has
    // to read such things as gender from the person. People added with the default last name share
    // it and are best told apart by personID or address.
    Person& addPerson(Person::Type type, const std::string& lastName = "Quillfeather") {
        Person* person = gm().personManager.createRandom(type, 40);
        person->lastName = lastName;
        return *person;
    }
    // A rival's identifier: any studio but the player's.
    std::string rivalID() {
        // Takes the first identifier in the container's own order that is neither the player's nor
        // one of the two named exceptions. With no match the result is empty, which addMovie would
        // read as the player's studio, so callers rely on a rival being there.
        for (const auto& [id, record] : gm().studioManager.studios)
            if (id != studio().studioID && id != "SPEC" && id != "FEST") return id;
        return {};
    }
    // Keeps the order of the results, so comparing two such lists checks the sorting too. People
    // with equal names cannot be told apart this way and may stand in either order.
    std::vector<std::string> names(const std::vector<Search::SearchPerson>& results) {
        std::vector<std::string> list;
        for (const auto& r : results) list.push_back(r.person->getName());
        return list;
    }

    // GoogleTest builds a new fixture object for each test, so the numbering starts again at
    // "Movie 1" every time.
    int movieCount = 0;
};

// ---- Search ---------------------------------------------------------------------------------------

using SearchScreenTest = PeopleScreensTest;

TEST_F(SearchScreenTest, FromTheHubEveryActivePersonByOverallHighestFirst) {
    auto& search = open<SearchScreen>("Search");
    const auto expected = Search::searchPeople(gm(), "", true, true, true, true, true, true, false, false, true, true,
                                               true, true, true, true, true, true, true, 0, 100, 0, 200, 1, false);
    // Cards come seven to a page, so more than 14 people means at least three pages. That gives
    // the paging checks below something to turn to.
    ASSERT_GT(expected.size(), 14u);
    ASSERT_EQ(search.getPeople().size(), expected.size());
    // Compares the person pointers position by position, so a right set in the wrong order fails
    // as well.
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(search.getPeople()[i].person, expected[i].person);
    EXPECT_FALSE(search.moviesShown());
    // Every filter value is kept in the tabs.
    EXPECT_EQ(search.getTab("male"), 1);
    EXPECT_EQ(search.getTab("retired"), 0);
    EXPECT_EQ(search.getTab("maxCost"), 200);
    EXPECT_EQ(search.getTab("movie_sort"), 1);

    PagedCards& pages = search.getPeoplePages();
    // Adding 6 before the whole-number division rounds up: 15 people give 21 / 7 = 3 pages, while
    // 14 give 20 / 7 = 2.
    EXPECT_EQ(pages.pageCount(), (expected.size() + 6) / 7);
    EXPECT_FALSE(pages.getPagination().previousEnabled());
    EXPECT_TRUE(pages.getPagination().nextEnabled());
    // Refers into the test's own result list and not the screen's, so it stays valid after the
    // card press below has moved on to another screen.
    const Search::SearchPerson& first = expected.front();
    const CardData& card = pages.card(0).data;
    EXPECT_EQ(card.text("Name"), first.person->getName());
    EXPECT_EQ(card.text("Values/Overall/Value"), std::to_string(first.overall));
    EXPECT_EQ(card.text("Values/StarPower/Value"), std::to_string(first.starPower));
    EXPECT_EQ(card.text("Values/Cost/Value"), Helper::formatMoney(first.cost));
    EXPECT_EQ(card.text("Values/Earnings/Value"), Helper::formatMoney(first.earnings));
    EXPECT_EQ(card.text("Values/Chemistry/Value"), Chemistry::getChemistryString(first.person->chemistry));
    EXPECT_EQ(card.text("Values/Content/Value"), PersonRatingPreference::getPreferenceStr(first.person->ratingPreference));
    EXPECT_TRUE(card.visible("Values/Chemistry") && card.visible("Values/Content"));
    EXPECT_FALSE(card.visible("FireButton"));
    // Pressing the card runs its action without any drawn item. The person's identifier must
    // travel along as the new screen's value, since that is how the person screen learns whom to
    // show.
    ASSERT_TRUE(card.press("Card"));
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Actor");
    EXPECT_EQ(engine.screenManager.getCurrentValue(), first.person->personID);
}

TEST_F(SearchScreenTest, HiringShortcutsListOnlyTheFreePeopleOfThatProfession) {
    // A writer busy on one of the player's scripts drops out of the writer search.
    Person& busy = addPerson(Person::Type::Writer);
    // Signed through the film for a salary of 1 and no points, which is what makes the writer
    // busy. Without this signing, the check below that the busy writer is missing would have
    // nothing to filter out.
    ASSERT_TRUE(addMovie(MovieStage::Stage::Script).addWriter(gm(), busy.personID, 1, 0));
    const struct {
        const char* value;
        Person::Type type;
    } cases[] = {{"Writer", Person::Type::Writer}, {"Director", Person::Type::Director}, {"Actor", Person::Type::Actor}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        engine.screenManager.openScreen("Main Game");
        auto& search = open<SearchScreen>("Search", c.value);
        const bool writer = c.type == Person::Type::Writer;
        // Only the flag of the profession in hand is true among the three. The third flag after
        // them, false in the search from the hub, is true here and limits the result to free
        // people.
        const auto expected = Search::searchPeople(gm(), "", true, true, c.type == Person::Type::Actor,
                                                   c.type == Person::Type::Director, writer, true, false, true, true,
                                                   true, true, true, true, true, true, true, true, 0, 100, 0, 200, 1, false);
        // An empty list would let the loop below pass without checking anybody.
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(search.getPeople().size(), expected.size());
        for (const auto& result : search.getPeople()) {
            EXPECT_EQ(result.person->type, c.type);
            EXPECT_FALSE(result.person->busy(gm()));
            EXPECT_NE(result.person, &busy);
        }
        // The preset is not kept: the tabs hold the plain defaults.
        EXPECT_EQ(search.personValue("free"), 1);
        // personValue reads the filter in use and getTab the value that is stored. A hire's preset
        // changes only the first: in the writer pass the search lists writers alone, yet the
        // stored "actor" is still 1.
        EXPECT_EQ(search.getTab("free"), 0);
        EXPECT_EQ(search.getTab("actor"), 1);
    }
}

TEST_F(SearchScreenTest, LastFiltersBringBackThePreviousHiresFiltersOfThatProfession) {
    // Goes back to the main screen first, so that each call counts as a new hire. The return type
    // is spelled out because a deduced one would drop the reference and ask for a copy of the
    // screen.
    const auto hire = [this](const char* profession) -> SearchScreen& {
        engine.screenManager.openScreen("Main Game");
        return open<SearchScreen>("Search", profession);
    };
    SearchScreen* search = &hire("Writer");
    EXPECT_FALSE(search->hasLastFilters()) << "no hire searched yet";
    search->press(QStringLiteral("PeopleButton"));
    // The cost cap and the name are the two marks that the later checks look for. Both differ from
    // the defaults of 200 and an empty name, so a fresh start and a restored filter cannot be
    // confused.
    search->updateRange(QStringLiteral("maxCost"), QStringLiteral("2"));
    search->setPersonName(QStringLiteral("Ann"));
    ASSERT_TRUE(pressPopup("SEARCH"));

    // The next writer hire starts fresh, as it always did, and can take them back.
    search = &hire("Writer");
    EXPECT_EQ(search->personValue("maxCost"), 200);
    EXPECT_EQ(search->getPersonName(), "");
    // Having earlier filters on offer does not apply them: the defaults were just seen to be in
    // force, and only the button press below brings the old values back.
    ASSERT_TRUE(search->hasLastFilters());
    search->press(QStringLiteral("LastFilters"));
    EXPECT_EQ(search->personValue("maxCost"), 2);
    EXPECT_EQ(search->getPersonName(), "Ann");
    // The restored filter still searches for writers, so the profession preset survives next to
    // the values the player had chosen.
    EXPECT_EQ(search->personValue("writer"), 1);
    for (const auto& result : search->getPeople()) EXPECT_LE(result.cost, 2);

    // Another profession keeps its own; a plain search has none.
    EXPECT_FALSE(hire("Director").hasLastFilters());
    // Entering with no profession value makes it a plain search, which offers no earlier filters
    // even though a writer search has left some behind.
    engine.screenManager.openScreen("Main Game");
    EXPECT_FALSE(open<SearchScreen>("Search").hasLastFilters());
}

// A hire search's cards show how each person fits the film waiting for the hire, as CastingFit has
// it; the fit sort is offered there only, and "Next movie" moves the fit to the next film waiting.
TEST_F(SearchScreenTest, AHireSearchShowsEachPersonsFitForTheFilmAndSortsByIt) {
    // The drama is created before the comedy, and the checks below expect the fit to begin with
    // it. The two films differ in type and rating, so the captions on the cards show which film is
    // being used.
    Movie& drama = addMovie(MovieStage::Stage::Script);
    drama.setType(MovieType::Type::Drama);
    drama.setRating(MovieRating::Rating::R);
    Movie& comedy = addMovie(MovieStage::Stage::Script);
    comedy.setType(MovieType::Type::Comedy);
    comedy.setRating(MovieRating::Rating::PG);
    auto& plain = open<SearchScreen>("Search");
    EXPECT_EQ(plain.getFitFilm(), nullptr);
    // The plain search offers exactly the sorts of PERSON_SORTS, and the hire search below ends
    // its list with "Fit". The cast is there because Qt sizes are signed and standard container
    // sizes are not.
    EXPECT_EQ(plain.personSorts().size(), static_cast<qsizetype>(SearchScreen::PERSON_SORTS.size()));
    EXPECT_FALSE(plain.getPeoplePages().card(0).data.visible("Fit"));

    engine.screenManager.openScreen("Main Game");
    auto& search = open<SearchScreen>("Search", "Writer");
    ASSERT_EQ(search.fitFilmCount(), 2);
    ASSERT_EQ(search.getFitFilm(), &drama);
    EXPECT_EQ(search.personSorts().back(), "Fit");
    // A card holds only texts, so the person is looked up by name in the results and the fit is
    // worked out again from the game state. An ASSERT that fails in here leaves the lambda only,
    // and the test goes on after the call. Only the cards on the page now shown are checked.
    const auto checkCards = [&](const Movie& film, const char* type, const char* rating) {
        for (CardView* card : search.getPeoplePages().shownCards()) {
            const std::string id = card->data.text("Name");
            const auto result = std::find_if(search.getPeople().begin(), search.getPeople().end(),
                                             [&](const Search::SearchPerson& r) { return r.person->getName() == id; });
            ASSERT_NE(result, search.getPeople().end());
            const CastingFit::Fit fit = CastingFit::of(gm(), *result->person, film);
            EXPECT_EQ(card->data.text("Fit/Score/Value"), std::to_string(Helper::roundToInt(fit.expectedReview)));
            EXPECT_EQ(card->data.text("Fit/Type/Caption"), type);
            EXPECT_EQ(card->data.text("Fit/Type/Value"), std::to_string(fit.typeAffinity));
            EXPECT_EQ(card->data.text("Fit/Rating/Caption"), rating);
            EXPECT_EQ(card->data.text("Fit/Rating/Value"), fit.contentAccepted ? "Yes" : "No");
            EXPECT_FALSE(card->data.visible("Fit/Chemistry")) << "a writer works with no one on set";
            // Compares the beginning alone, because a salary beyond the studio's means is followed
            // by ", over cash".
            EXPECT_TRUE(card->data.text("Fit/Salary/Value").starts_with("$" + Helper::formatMoney(fit.salary)));
        }
    };
    checkCards(drama, "DRAMA", "RATED R");
    EXPECT_EQ(search.fitCash().toStdString(), "$" + Helper::formatMoney(studio().cash));
    // Short of cash, every writer asking more says so.
    studio().setCash(0.05);
    // The list is filtered anew after the cash has changed, so that the cards are filled with the
    // new affordability. The same is done below once the cash is raised again.
    search.filterPeople(false);
    for (CardView* card : search.getPeoplePages().shownCards())
        EXPECT_TRUE(card->data.text("Fit/Salary/Value").ends_with(", over cash")) << card->data.text("Fit/Salary/Value");
    studio().setCash(75);
    search.filterPeople(false);

    // Best fit first, the people the studio cannot pay last.
    search.choose(QStringLiteral("person_sort"), SearchScreen::FIT_SORT);
    search.filterPeople(false);
    // At least three people are needed, as an order among fewer would prove little.
    ASSERT_GT(search.getPeople().size(), 2u);
    bool payable = true;
    // Starts high so that the first payable person passes. Only payable people move it, so scores
    // of 70, 65, 65 pass and 65 followed by 70 fails, whatever the people beyond the studio's
    // means would score.
    double previous = 1000;
    for (const auto& result : search.getPeople()) {
        // Measured against the drama, since the film was not changed after the search opened.
        // Using the comedy here would compare scores that the sort never used.
        const CastingFit::Fit fit = CastingFit::of(gm(), *result.person, drama);
        if (!fit.affordable) payable = false;
        EXPECT_TRUE(fit.affordable || !payable);
        if (fit.affordable) {
            EXPECT_LE(fit.expectedReview, previous);
            previous = fit.expectedReview;
        }
    }

    // With two films waiting, the button goes from the drama to the comedy and then round to the
    // drama again. The cards must follow the film at once, with no new search in between.
    search.press(QStringLiteral("NextFilm"));
    EXPECT_EQ(search.getFitFilm(), &comedy);
    checkCards(comedy, "COMEDY", "RATED PG");
    search.press(QStringLiteral("NextFilm"));
    EXPECT_EQ(search.getFitFilm(), &drama);
}

TEST_F(SearchScreenTest, FilterPopupTogglesSortsAndStartsOnTheFirstPage) {
    auto& search = open<SearchScreen>("Search");
    // Pages count from 0, so two steps lead to the third page. Leaving the first page is what
    // makes the return to page 0 after SEARCH visible further down.
    search.getPeoplePages().getPagination().next();
    search.getPeoplePages().getPagination().next();
    EXPECT_EQ(search.getPeoplePages().getPage(), 2);

    search.press(QStringLiteral("PeopleButton"));
    EXPECT_EQ(popupTemplate(), "Person Search");
    EXPECT_EQ(popupTitle(), "Search People");
    EXPECT_EQ(popup()->labels(), QStringList({"SEARCH"}));
    // Sort 0 and order 0 both differ from the defaults and match the closing 0 and true in the
    // expected search. The default search from the hub ends in 1 and false instead.
    search.choose(QStringLiteral("person_sort"), 0);
    search.choose(QStringLiteral("person_order"), 0);
    search.choose(QStringLiteral("person_sort"), 9);  // no such key: ignored
    search.toggle(QStringLiteral("writer"));
    // One toggle is read back in two ways, from the map of filter values and from the stored tabs,
    // which must agree for a choice the player made.
    EXPECT_EQ(search.personFilter().value(QStringLiteral("writer")).toDouble(), 0);
    EXPECT_EQ(search.getTab("writer"), 0);
    ASSERT_TRUE(pressPopup("SEARCH"));
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(search.getPeoplePages().getPage(), 0);
    EXPECT_EQ(search.personValue("person_sort"), 0);
    // The fifth flag after the name is off for the writer toggled away above. The two ranges, 0 to
    // 100 and 0 to 200, are still at their full width.
    const auto expected = Search::searchPeople(gm(), "", true, true, true, true, false, true, false, false, true, true,
                                               true, true, true, true, true, true, true, 0, 100, 0, 200, 0, true);
    EXPECT_EQ(names(search.getPeople()), names(expected));

    // Neither gender: nothing, and the placeholder instead of cards.
    search.press(QStringLiteral("PeopleButton"));
    search.toggle(QStringLiteral("male"));
    search.toggle(QStringLiteral("female"));
    ASSERT_TRUE(pressPopup("SEARCH"));
    EXPECT_TRUE(search.getPeople().empty());
    // Being empty and showing no card are checked apart: the list is on show and has no people, so
    // the placeholder takes the place of card 0.
    EXPECT_TRUE(search.getPeoplePages().isEmpty());
    EXPECT_FALSE(search.getPeoplePages().isShown(0));
    EXPECT_FALSE(search.getPeoplePages().getPagination().previousEnabled());
    EXPECT_FALSE(search.getPeoplePages().getPagination().nextEnabled());
}

// The rows run in order on one screen, and each starts from the values the row before has left.
// Moving or removing a row can therefore change what later rows should expect.
TEST_F(SearchScreenTest, RangeFieldsAreCheckedWhenEditingEnds) {
    auto& search = open<SearchScreen>("Search");
    // One edit and its outcome: the field and text that are entered, the value that is read
    // afterwards, and the number it should hold. The text goes in as typed, so blanks and
    // unreadable numbers can be tried too.
    struct Step {
        const char* key;
        const char* text;
        const char* checked;
        double expected;
    };
    // Entries are held to the field's own limits and then to the opposite bound. With a minimum of
    // 50, a maximum of 30 becomes 50; with a maximum of 150, a minimum of 180 becomes 150. An
    // empty text brings back the field's outer limit, and text that cannot be read keeps the old
    // value, as "abc" leaves 2.5 in place.
    const Step steps[] = {
        {"minOverall", "120", "minOverall", 100},  // capped, and the maximum (100) still holds
        {"maxOverall", "", "maxOverall", 100},
        {"minOverall", "50", "minOverall", 50},
        {"maxOverall", "30", "maxOverall", 50},    // not below the minimum
        {"minOverall", "12.5", "minOverall", 50},  // not a whole number: nothing changes
        {"minOverall", "-5", "minOverall", 0},
        {"minOverall", "", "minOverall", 0},
        {"maxCost", "150", "maxCost", 150},
        {"maxCost", "250", "maxCost", 200},
        {"maxCost", " 150 ", "maxCost", 150},
        {"minCost", "180", "minCost", 150},        // not above the maximum
        {"minCost", "2.5", "minCost", 2.5},
        {"minCost", "abc", "minCost", 2.5},
        {"minCost", "inf", "minCost", 2.5},
        {"minCost", "nan", "minCost", 2.5},
        {"minCost", "2,5", "minCost", 2.5},
        {"maxCost", "", "maxCost", 200},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.key) + " <- '" + step.text + "'");
        search.updateRange(QString::fromLatin1(step.key), QString::fromLatin1(step.text));
        // Exact comparison works for these doubles, because 2.5 and the whole numbers have exact
        // binary forms. The stored tab is held to the same value, so a corrected entry never
        // differs between the two.
        EXPECT_EQ(search.personValue(step.checked), step.expected);
        EXPECT_EQ(search.getTab(step.checked), step.expected);
    }
    // The last rows leave 2.5 and 200. The field texts show them without padding zeros, so "200"
    // and not "200.0".
    EXPECT_EQ(search.personFilter().value(QStringLiteral("minCostText")).toString(), "2.5");
    EXPECT_EQ(search.personFilter().value(QStringLiteral("maxCostText")).toString(), "200");
}

TEST_F(SearchScreenTest, HistoryRestoresFilterNameAndPageLimitedToTheLastPage) {
    std::vector<Person*> crowd;
    // Twenty people at seven to a page make pages of 7, 7 and 6, so a third page exists now and is
    // gone once six of them retire.
    for (int i = 0; i < 20; ++i) {
        crowd.push_back(&addPerson(Person::Type::Actor, "Zyxquist"));
        crowd.back()->ratingPreference = PersonRatingPreference::Preference::All;  // kept without "PG"
    }
    auto& search = open<SearchScreen>("Search");
    search.press(QStringLiteral("PeopleButton"));
    // A lower-case piece of the last name is enough to find all twenty, so the name filter ignores
    // case and matches parts.
    search.setPersonName(QStringLiteral("zyxq"));
    search.toggle(QStringLiteral("person_pg"));
    ASSERT_TRUE(pressPopup("SEARCH"));
    // The screen's value joins the name sought among people and the one sought among films with a
    // bar. The film part is still empty here, hence the bar at the end.
    EXPECT_EQ(search.getScreenValue(), "zyxq|");
    ASSERT_EQ(search.getPeople().size(), 20u);
    search.getPeoplePages().getPagination().next();
    search.getPeoplePages().getPagination().next();
    ASSERT_EQ(search.getPeoplePages().getPage(), 2);
    // The third page holds six people on cards 0 to 5, so the seventh card has to be hidden.
    EXPECT_TRUE(search.getPeoplePages().isShown(5));
    EXPECT_FALSE(search.getPeoplePages().isShown(6));

    // Away to a person's page; meanwhile six of them retire.
    ASSERT_TRUE(search.getPeoplePages().card(0).data.press("Card"));
    frames(1);
    // The default filter leaves retired people out, so 14 of the 20 remain. They fill two pages,
    // and the remembered page 2 has to come down to page 1, the last one there is.
    for (int i = 0; i < 6; ++i) crowd[static_cast<std::size_t>(i)]->retired = 1;
    // Going back has to search again and not reuse the old results, or the six who have just
    // retired would still be listed.
    engine.screenManager.back();
    frames(1);
    ASSERT_EQ(engine.screenManager.getCurrentScreen(), "Search");
    EXPECT_EQ(search.getPersonName(), "zyxq");
    EXPECT_EQ(search.personValue("person_pg"), 0);
    ASSERT_EQ(search.getPeople().size(), 14u);
    EXPECT_EQ(search.getPeoplePages().getPage(), 1);
    EXPECT_FALSE(search.getPeoplePages().getPagination().nextEnabled());
    EXPECT_TRUE(search.getPeoplePages().getPagination().previousEnabled());
}

TEST_F(SearchScreenTest, MovieListWithItsFilterAndSeparatePage) {
    // Nine films of the player's, all with "Movie" in their names, guarantee more than one page of
    // seven for the name search below.
    for (int i = 0; i < 9; ++i) addMovie(MovieStage::Stage::Done);
    auto& search = open<SearchScreen>("Search");
    search.press(QStringLiteral("MoviesButton"));
    EXPECT_EQ(popupTemplate(), "Movie Search");
    EXPECT_EQ(popupTitle(), "Search Movies");
    search.toggle(QStringLiteral("genre_western"));
    search.toggle(QStringLiteral("stage_script"));
    EXPECT_EQ(search.movieValue("genre_western"), 0);
    search.choose(QStringLiteral("movie_sort"), 0);
    search.setMovieName(QStringLiteral("movie"));
    EXPECT_EQ(search.getScreenValue(), "|movie");
    ASSERT_TRUE(pressPopup("SEARCH"));
    EXPECT_TRUE(search.moviesShown());
    EXPECT_EQ(search.getTab("search"), 1);
    // The two flags that are off stand for the western genre and the script stage toggled away
    // above. The closing 0 is the sort chosen there.
    const auto expected = Search::searchMovies(gm(), "movie", true, true, true, true, true, true, true, true, true,
                                               true, true, true, true, true, true, true, true, true, true, false, false,
                                               true, true, true, true, true, 0, false);
    ASSERT_EQ(search.getMovies().size(), expected.size());
    // More than seven results are needed for a second page, and they also make expected[7], the
    // first card of that page, a valid index.
    ASSERT_GT(expected.size(), 7u);
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(search.getMovies()[i].movie, expected[i].movie);
    // The people list is hidden meanwhile, and each list keeps its own page.
    EXPECT_FALSE(search.getPeoplePages().isShown(0));
    // The people were found and are still held, only not on show. A hidden list is thus a
    // different state from an empty one.
    EXPECT_FALSE(search.getPeoplePages().isEmpty());
    search.getMoviePages().getPagination().next();
    // The two tabs hold the page numbers of the two lists, so turning the films' page must leave
    // the people's at 0.
    EXPECT_EQ(search.getTab("Movies"), 1);
    EXPECT_EQ(search.getTab("People"), 0);
    EXPECT_EQ(search.getMoviePages().card(0).data.text("Name"), expected[7].movie->getName());

    // Reopened through the history, the movie list comes back.
    open<ActorScreen>("Actor", gm().personManager.inRegistrationOrder().front()->personID);
    // Going back has to restore three things together: which list was showing, the name sought and
    // the page.
    engine.screenManager.back();
    frames(1);
    EXPECT_TRUE(search.moviesShown());
    EXPECT_EQ(search.getMovieName(), "movie");
    EXPECT_EQ(search.getMoviePages().getPage(), 1);
}

// ---- Contract -------------------------------------------------------------------------------------

class ContractScreenTest : public PeopleScreensTest {
protected:
    // Two supporting roles stand around one lead, so the list of positions has to merge equal
    // roles and keep the order in which they first appear. The base SetUp runs first because films
    // and people can only be added once the game has been founded.
    void SetUp() override {
        PeopleScreensTest::SetUp();
        movie = &addMovie(MovieStage::Stage::Casting);
        movie->addRole(Cast::Role::Supporting);
        movie->addRole(Cast::Role::Lead);
        movie->addRole(Cast::Role::Supporting);
        actor = &addPerson(Person::Type::Actor);
    }
    // The screen takes both identifiers in one value, the person's first, then a bar, then the
    // film's.
    ContractScreen& openContract(const Person& person) {
        return open<ContractScreen>("Contract", person.personID + "|" + movie->movieID);
    }

    // Both are filled in by SetUp and point at the objects the game's managers handed out, so
    // changes made through a screen can be read here directly.
    Movie* movie = nullptr;
    Person* actor = nullptr;
};

TEST_F(ContractScreenTest, OpenPositionsAndTheSuggestedOffer) {
    auto& contract = openContract(*actor);
    // Three open roles give two choices, and Supporting comes first because it was added first.
    // The first choice is also the position selected when the screen opens.
    EXPECT_EQ(contract.getOptions(), (std::vector<std::string>{"Supporting", "Lead"}));
    EXPECT_EQ(contract.getPosition(), "Supporting");
    const double salary = ContractSimulation::getSuggestedSalary(gm(), *movie, *actor);
    const double points = ContractSimulation::getSuggestedPoints(gm(), *movie, *actor);
    EXPECT_EQ(contract.getSalary(), salary);
    EXPECT_EQ(contract.getPoints(), points);
    EXPECT_EQ(contract.suggestedSalaryText().toStdString(), Helper::formatMoney(salary));
    EXPECT_EQ(contract.suggestedWorthText().toStdString(),
              Helper::formatMoney(ContractSimulation::getContractWorth(gm(), studio(), salary, points)));
    EXPECT_FALSE(contract.getRatingPanel().visible("HireButton"));
    EXPECT_EQ(contract.getInfoPanel().text("Name"), actor->getName());
    EXPECT_EQ(contract.getMovieCard().text("Name"), movie->getName());

    // Another role resets an edited offer.
    contract.press(QStringLiteral("UpdateSalary"));
    popup()->setInputText(QStringLiteral("0.5"));
    ASSERT_TRUE(pressPopup("UPDATE"));
    EXPECT_EQ(contract.getSalary(), 0.5);
    EXPECT_EQ(contract.cashShareText().toStdString(), ContractScreen::cashShare(0.5, studio().cash));
    // Choosing a role works out the offer again, so the typed 0.5 gives way to the suggested
    // salary.
    contract.choosePosition(QStringLiteral("Lead"));
    EXPECT_EQ(contract.getPosition(), "Lead");
    EXPECT_EQ(contract.getSalary(), salary);

    // A director: the free director's chair. A writer: the movie has one already.
    EXPECT_EQ(openContract(addPerson(Person::Type::Director)).getOptions(), std::vector<std::string>{"Director"});
    // The writer is put on the film directly, with an identifier that belongs to nobody. It is
    // enough that the place is taken for the list of positions to be empty.
    movie->writer = Contract("W0", 1, 0);
    EXPECT_TRUE(openContract(addPerson(Person::Type::Writer)).getOptions().empty());
}

// The function works from its two arguments alone, so the test needs no game and no fixture.
TEST(ContractScreenCashShare, TheOfferAgainstTheStudiosCash) {
    struct Case {
        double salary, cash;
        const char* text;
    };
    // The share is salary over cash: 10 of 80 is 12.5 percent, and 30 of 20 is 150, as the figure
    // is not capped at 100. With cash at zero or below, a quotient would have no meaning, so words
    // take its place.
    for (const Case& c : {Case{10, 80, "12.5% of your cash ($80.00 M)"}, Case{0.5, 0.5, "100.0% of your cash ($500.0 K)"},
                          Case{30, 20, "150.0% of your cash ($20.00 M)"}, Case{2, 0, "More than all of your cash ($0 K)"},
                          Case{2, -4, "More than all of your cash ($-4.0000 M)"}})
        EXPECT_EQ(ContractScreen::cashShare(c.salary, c.cash), c.text) << c.salary << " of " << c.cash;
}

TEST_F(ContractScreenTest, SalaryAndPercentPrompts) {
    auto& contract = openContract(*actor);
    contract.press(QStringLiteral("UpdateSalary"));
    EXPECT_EQ(popupTemplate(), "Offer");
    EXPECT_EQ(popupTitle(), "Update Salary");
    EXPECT_EQ(popupMessage(), "Enter salary offer in millions. You can use decimal places");
    EXPECT_EQ(popup()->labels(), QStringList({"CANCEL", "UPDATE"}));
    // The field starts with the present salary at three decimals, the same precision to which an
    // entry is rounded further down.
    EXPECT_EQ(popup()->inputText().toStdString(), fmt::format("{:.3f}", contract.getSalary()));
    // Text that is no number leaves the popup open for another try, whereas the negative number
    // after it is taken, raised to 0, and closes the popup.
    popup()->setInputText(QStringLiteral("lots"));
    ASSERT_TRUE(pressPopup("UPDATE"));
    EXPECT_EQ(popupTitle(), "Update Salary");  // still open, nothing changed
    popup()->setInputText(QStringLiteral("-3"));
    ASSERT_TRUE(pressPopup("UPDATE"));
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(contract.getSalary(), 0);

    contract.press(QStringLiteral("UpdatePercent"));
    EXPECT_EQ(popupTitle(), "Update Percent");
    EXPECT_EQ(popupMessage(),
              "Enter percentage of box-office that you want to offer. You cannot allocate greater than 50%. You can "
              "use decimal places");
    // Rounded to three decimals: 12.34567 becomes 12.346, and the screen's text shows the same
    // figure.
    popup()->setInputText(QStringLiteral("12.34567"));
    ASSERT_TRUE(pressPopup("UPDATE"));
    EXPECT_EQ(contract.getPoints(), 12.346);
    EXPECT_EQ(contract.percentText().toStdString(), "12.346%");
    contract.press(QStringLiteral("UpdatePercent"));
    ASSERT_TRUE(pressPopup("CANCEL"));
    EXPECT_EQ(contract.getPoints(), 12.346);

    // A salary of 0 is refused whatever the points.
    const double cash = studio().cash;
    contract.press(QStringLiteral("Offer"));
    EXPECT_EQ(popupTemplate(), "Error");
    EXPECT_EQ(popupTitle(), "Contract Rejected");
    EXPECT_EQ(popupMessage(), "The offered contract is too low for " + actor->getName() +
                                  ". Try offering a higher base salary or padding the box office percentage.");
    ASSERT_TRUE(pressPopup("OK"));
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Contract");
    // A refusal must leave no trace, neither money taken nor a film added to the person's list.
    EXPECT_EQ(studio().cash, cash);
    EXPECT_EQ(actor->movies.size(), 0u);
}

TEST_F(ContractScreenTest, SuggestedOfferSignsAndLeadsBackToThePersonScreen) {
    // The person screen is opened first so that it stands in the history, because the way back
    // after signing depends on it.
    open<ActorScreen>("Actor", actor->personID);
    auto& page = screen<ActorScreen>("Actor");
    EXPECT_TRUE(page.getRatingPanel().visible("HireButton"));
    ASSERT_TRUE(page.getRatingPanel().press("HireButton"));  // to the player's movies: not built here
    auto& contract = openContract(*actor);
    const double cash = studio().cash;
    // Read before the offer is made, so that the drop in cash can be checked against the very sum
    // that was proposed.
    const double salary = contract.getSuggestedSalary();
    contract.press(QStringLiteral("OfferSuggested"));
    EXPECT_EQ(popupTemplate(), "Success");
    EXPECT_EQ(popupTitle(), "Contract Accepted");
    EXPECT_EQ(popupMessage(), actor->getName() + " has accepted your offer!");
    // Only the salary is paid on signing, while the points cost nothing yet. The small tolerance
    // allows for floating-point rounding.
    EXPECT_NEAR(studio().cash, cash - salary, 1e-9);
    // The person is random, so the expected wording follows the gender that was drawn.
    EXPECT_EQ(movie->getRole(*actor), actor->gender == 1 ? "Supporting Actress" : "Supporting Actor");
    ASSERT_TRUE(pressPopup("OK"));
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Actor");
    // One frame lets the person screen settle after the return, before its button and film list
    // are read.
    frames(1);
    EXPECT_FALSE(page.getRatingPanel().visible("HireButton"));  // busy now
    EXPECT_EQ(page.getMovieIDs(), std::vector<std::string>{movie->movieID});

    // Without the person screen in the history, the offer leads to the main screen.
    engine.screenManager.openScreen("Main Menu");
    // A second person is needed, since the first is now busy and would be refused.
    Person& other = addPerson(Person::Type::Actor);
    openContract(other).press(QStringLiteral("OfferSuggested"));
    ASSERT_EQ(popupTitle(), "Contract Accepted");
    ASSERT_TRUE(pressPopup("OK"));
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Main Game");
}

// Each case prepares one obstacle, makes an offer with a share of 3 percent and expects the
// refusal that names this obstacle.
TEST_F(ContractScreenTest, RefusalsAndTheirTexts) {
    struct Case {
        const char* what;
        // Returns a reference so that the offer concerns the person registered in the game. The
        // lambdas below spell out the return type for the same reason, as a deduced one would hand
        // back a copy.
        std::function<Person&()> arrange;
        std::function<std::string(const Person&)> message;
    };
    // Building the table runs none of the lambdas. Each one is called inside the loop, after the
    // shared state has been reset.
    const Case cases[] = {
        {"busy",
         [&]() -> Person& {
             Person& p = addPerson(Person::Type::Actor);
             Movie& other = addMovie(MovieStage::Stage::Casting, rivalID());
             other.addRole(Cast::Role::Lead);
             // An EXPECT is used because a failed ASSERT returns without a value, which does not
             // compile in a function that must return a person.
             EXPECT_TRUE(other.addCast(gm(), p.personID, 1, 0, Cast::Role::Lead));
             return p;
         },
         [](const Person& p) { return "Sorry, " + p.getName() + " is currently working on another project and is too busy"; }},
        {"no cash",
         [&]() -> Person& {
             studio().setCash(0);
             return addPerson(Person::Type::Actor);
         },
         [](const Person&) { return std::string("You do not have the cash on hand to pay for this contract"); }},
        {"too many points",
         [&]() -> Person& {
             // The director already holds 48 percent. The 3 entered below bring the film to 51,
             // just over the limit of 50, while in the other cases the same 3 stays well under it.
             movie->director = Contract("D0", 1, 48);
             return addPerson(Person::Type::Actor);
         },
         [](const Person&) { return std::string("You can only allocate 50% of the box office percentage on a given movie."); }},
        {"role filled",
         [&]() -> Person& {
             // The writer's place is taken, so no position is on offer, yet pressing the button
             // must still give a reason and not fail silently.
             movie->writer = Contract("W0", 1, 0);
             return addPerson(Person::Type::Writer);
         },
         [](const Person&) { return std::string("All of the roles of this type are already filled"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases change the same studio and film, so cash, director and writer are put back
        // first. Doing this after arrange would wipe out the obstacle that was just set up.
        studio().setCash(75);
        movie->director.reset();
        movie->writer.reset();
        Person& person = c.arrange();
        auto& contract = openContract(person);
        const double cash = studio().cash;
        // A small share of points on top of the suggestion pushes the movie past the limit.
        contract.press(QStringLiteral("UpdatePercent"));
        popup()->setInputText(QStringLiteral("3"));
        ASSERT_TRUE(pressPopup("UPDATE"));
        contract.press(QStringLiteral("Offer"));
        EXPECT_EQ(popupTitle(), "Contract Rejected");
        EXPECT_EQ(popupMessage(), c.message(person));
        ASSERT_TRUE(pressPopup("OK"));
        // The refused offer must cost nothing and leave no contract on the film, whatever the
        // reason was.
        EXPECT_EQ(studio().cash, cash);
        EXPECT_EQ(movie->getContract(person), nullptr);
    }
    // A value that names nobody: nothing to offer, an empty refusal.
    auto& contract = open<ContractScreen>("Contract", "nobody|nothing");
    // A value that resolves to nobody leaves the screen usable: it reports that it is not ready,
    // offers no position and answers a press with a refusal.
    EXPECT_FALSE(contract.isReady());
    EXPECT_TRUE(contract.getOptions().empty());
    contract.press(QStringLiteral("OfferSuggested"));
    EXPECT_EQ(popupTitle(), "Contract Rejected");
    EXPECT_EQ(popupMessage(), "");
}

// ---- Person ---------------------------------------------------------------------------------------

using ActorScreenTest = PeopleScreensTest;

TEST_F(ActorScreenTest, NoMoviesNoAwardsAndAnUnknownPerson) {
    Person& person = addPerson(Person::Type::Director);
    auto& page = open<ActorScreen>("Actor", person.personID);
    EXPECT_TRUE(page.isKnown());
    EXPECT_TRUE(page.getMoviePages().isEmpty());
    EXPECT_TRUE(page.getAwardPages().isEmpty());
    // An empty list counts as having neither a page before nor one after, so both buttons are off
    // for films and awards alike.
    for (PagedCards* pages : {&page.getMoviePages(), &page.getAwardPages()}) {
        EXPECT_FALSE(pages->getPagination().previousEnabled());
        EXPECT_FALSE(pages->getPagination().nextEnabled());
    }
    EXPECT_EQ(page.getRatingPanel().text("MainSkill/Label"), "DIRECTING");
    EXPECT_TRUE(page.getRatingPanel().visible("HireButton"));
    EXPECT_EQ(page.getInfoPanel().text("Job"), "Director");

    // Opens the same screen with another value, so the reference held in page now reads the state
    // of the unknown person.
    open<ActorScreen>("Actor", "nobody");
    EXPECT_FALSE(page.isKnown());
    // The lists are off show, placeholders and all: nothing to show.
    EXPECT_FALSE(page.getMoviePages().isShown());
    EXPECT_FALSE(page.getAwardPages().isShown());
    EXPECT_FALSE(page.getMoviePages().isShown(0));
}

TEST_F(ActorScreenTest, ElevenMoviesInThreePagesInScheduleOrder) {
    Person& writer = addPerson(Person::Type::Writer);
    // Each film is tied to the writer by hand from both sides, as the film's contract and in the
    // writer's own list. The person screen's list is compared with the latter.
    for (int i = 0; i < 11; ++i) {
        Movie& movie = addMovie(MovieStage::Stage::Done, rivalID());
        movie.writer = Contract(writer.personID, 1, 0);
        writer.addMovie(movie.movieID);
    }
    // A copy is sorted, so the writer's own list keeps the order in which the films were added and
    // the screen has to do its own sorting.
    std::vector<std::string> sorted = writer.movies;
    gm().movieManager.sort(sorted);
    auto& page = open<ActorScreen>("Actor", writer.personID);
    EXPECT_EQ(page.getMovieIDs(), sorted);
    PagedCards& pages = page.getMoviePages();
    // This list shows five films to a page, so eleven make pages of 5, 5 and 1. The last page has
    // only card 0, and that card is sorted[10].
    EXPECT_EQ(pages.pageCount(), 3u);
    pages.getPagination().next();
    pages.getPagination().next();
    EXPECT_EQ(pages.getPage(), 2);
    EXPECT_EQ(page.getTab("Movies"), 2);
    EXPECT_FALSE(pages.getPagination().nextEnabled());
    EXPECT_TRUE(pages.isShown(0));
    EXPECT_FALSE(pages.isShown(1));
    EXPECT_EQ(pages.card(0).data.text("Name"), gm().movieManager.getMovie(sorted[10])->getName());
    EXPECT_FALSE(pages.card(0).data.visible("FireButton"));
}

// A writer can be dismissed only while the script is being written, a director or actor only
// during casting, and in either case only from the player's own film. Each row changes one of
// these conditions.
TEST_F(ActorScreenTest, FireButtonOnlyOnThePlayersMoviesBeforeShooting) {
    struct Case {
        const char* what;
        Person::Type type;
        MovieStage::Stage stage;
        bool rival;
        bool fire;
    };
    const Case cases[] = {
        {"writer on the player's script", Person::Type::Writer, MovieStage::Stage::Script, false, true},
        {"writer once casting started", Person::Type::Writer, MovieStage::Stage::Casting, false, false},
        {"director in the player's casting", Person::Type::Director, MovieStage::Stage::Casting, false, true},
        {"actor in the player's casting", Person::Type::Actor, MovieStage::Stage::Casting, false, true},
        {"actor in a rival's casting", Person::Type::Actor, MovieStage::Stage::Casting, true, false},
        {"actor while filming", Person::Type::Actor, MovieStage::Stage::Filming, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Person& person = addPerson(c.type);
        Movie& movie = addMovie(c.stage, c.rival ? rivalID() : std::string());
        // The contract is worth 4 in salary and 2.5 in points. It is placed directly, so rows such
        // as the filming one need no signing at a stage where it might be refused.
        const Contract contract(person.personID, 4, 2.5);
        if (c.type == Person::Type::Writer) movie.writer = contract;
        if (c.type == Person::Type::Director) movie.director = contract;
        if (c.type == Person::Type::Actor) movie.cast.emplace_back(person.personID, 4, 2.5, Cast::Role::Lead);
        person.addMovie(movie.movieID);
        auto& page = open<ActorScreen>("Actor", person.personID);
        const CardData& card = page.getMoviePages().card(0).data;
        EXPECT_EQ(card.visible("FireButton"), c.fire);
        EXPECT_EQ(card.text("Values/Salary/Value"), Helper::formatMoney(4));
        // A film that can still lose this person shows what the contract costs. Box office and
        // score stay hidden there, as the film has not been shot yet.
        if (c.fire) {
            EXPECT_TRUE(card.visible("Values/Budget"));
            EXPECT_TRUE(card.visible("Values/Points"));
            EXPECT_TRUE(card.visible("Values/Salary"));
            EXPECT_FALSE(card.visible("Values/BoxOffice"));
            EXPECT_FALSE(card.visible("Values/Score"));
        }
    }
}

TEST_F(ActorScreenTest, FiringAWriterRefundsAndTheHireButtonComesBack) {
    Person& writer = addPerson(Person::Type::Writer);
    Movie& movie = addMovie(MovieStage::Stage::Script);
    // Taken before the signing, so the sum at the end covers both the salary paid and the part
    // that comes back.
    const double cash = studio().cash;
    ASSERT_TRUE(movie.addWriter(gm(), writer.personID, 2, 0));
    auto& page = open<ActorScreen>("Actor", writer.personID);
    EXPECT_FALSE(page.getRatingPanel().visible("HireButton"));
    ASSERT_TRUE(page.getMoviePages().card(0).data.press("FireButton"));
    EXPECT_EQ(popupTemplate(), "Warning");
    EXPECT_EQ(popupTitle(), "Warn");
    EXPECT_EQ(popupMessage(), "Are you sure you want to fire " + writer.getName() +
                                  " from this movie? You will recoup 90% of their salary.");
    // Cancelling only closes the question, and the contract stays as it was.
    ASSERT_TRUE(pressPopup("CANCEL"));
    EXPECT_TRUE(movie.writer.has_value());

    ASSERT_TRUE(page.getMoviePages().card(0).data.press("FireButton"));
    ASSERT_TRUE(pressPopup("FIRE"));
    EXPECT_EQ(popupTemplate(), "Success");
    EXPECT_EQ(popupTitle(), "Success");
    EXPECT_EQ(popupMessage(), writer.getName() + " was successfully fired from this movie");
    EXPECT_FALSE(movie.writer.has_value());
    // The salary of 2 was paid at signing and 90 percent of it, 1.8, is returned, so the studio
    // ends 0.2 below where it began.
    EXPECT_NEAR(studio().cash, cash - 2 + 1.8, 1e-9);
    EXPECT_TRUE(page.getMovieIDs().empty());
    EXPECT_TRUE(page.getMoviePages().isEmpty());
    // The page is already up to date while the success message is still open: the film is gone and
    // the writer, free again, can be hired.
    EXPECT_TRUE(page.getRatingPanel().visible("HireButton"));
    ASSERT_TRUE(pressPopup("OK"));

    // Shooting started while the question was open: the dismissal fails.
    Person& director = addPerson(Person::Type::Director);
    Movie& casting = addMovie(MovieStage::Stage::Casting);
    casting.addRole(Cast::Role::Lead);  // so that signing the director does not start the shoot
    ASSERT_TRUE(casting.addDirector(gm(), director.personID, 2, 0));
    auto& directorPage = open<ActorScreen>("Actor", director.personID);
    ASSERT_TRUE(directorPage.getMoviePages().card(0).data.press("FireButton"));
    // The stage changes between the question and the answer. The right to dismiss must therefore
    // be checked again on FIRE and not taken from the moment the button was shown.
    casting.updateStage(MovieStage::Stage::Filming);
    ASSERT_TRUE(pressPopup("FIRE"));
    EXPECT_EQ(popupTemplate(), "Error");
    EXPECT_EQ(popupTitle(), "Error");
    EXPECT_EQ(popupMessage(), "There was an error firing " + director.getName());
    // The failed dismissal leaves the director under contract.
    EXPECT_TRUE(casting.director.has_value());
}

TEST_F(ActorScreenTest, AwardsNewestFirst) {
    Person& actor = addPerson(Person::Type::Actor);
    Movie& movie = addMovie(MovieStage::Stage::Done, rivalID());
    movie.cast.emplace_back(actor.personID, 1, 0, Cast::Role::Lead);
    actor.addMovie(movie.movieID);
    // The two awards differ only in their first argument, 1 and then 2, so nothing else can decide
    // the order in which they are listed.
    const AwardInfo* first = gm().awardManager.giveAward(1, AwardInfo::Category::Actor, actor.personID, movie.movieID);
    const AwardInfo* second = gm().awardManager.giveAward(2, AwardInfo::Category::Actor, actor.personID, movie.movieID);
    // Both pointers are dereferenced below, so the test stops here if either award was not given.
    ASSERT_TRUE(first && second);
    auto& page = open<ActorScreen>("Actor", actor.personID);
    EXPECT_EQ(page.getAwardIDs(), (std::vector<std::string>{second->awardID, first->awardID}));
    // The award given last comes first, and its title joins the formal name of award 2 with the
    // nomination.
    EXPECT_EQ(page.getAwardPages().card(0).data.text("Title"),
              gm().awardManager.getAward(2)->formalName + " - Nominated");
    EXPECT_TRUE(page.getAwardPages().isShown(1));
}

// ---- Drawn offscreen ------------------------------------------------------------------------------

class PeopleScreensViewTest : public ::testing::Test, public test::WindowFixture {
protected:
    // An ASSERT inside showWindow would leave that function only. The wrapper carries such a
    // failure up and stops the setup before anything uses the window.
    void SetUp() override {
        for (const char* key : {"MainGame", "Search", "Contract", "Actor"}) prefs.setString(key, "true");
        ASSERT_NO_FATAL_FAILURE(showWindow());
        ASSERT_TRUE(test::foundGame(engine.gameManager, "Foo"));
        engine.screenManager.openScreen("Main Game");
        frames(2);
    }
    // Any warning collected during the test makes it fail, so a mistake in the drawn screens shows
    // up even where no check looks for it.
    void TearDown() override { EXPECT_EQ(test::takeWarnings(), QStringList()); }
    QQuickItem* item(const QString& path) { return ScriptPlayer::find(engine.window()->contentItem(), path); }
    // Sends a real mouse click to the centre of the item, so the click has to find its way through
    // the drawn scene as a player's would. A missing or hidden item ends this helper only, not the
    // whole test.
    void tap(const QString& path) {
        QQuickItem* control = item(path);
        ASSERT_NE(control, nullptr) << path.toStdString();
        ASSERT_TRUE(control->isVisible()) << path.toStdString();
        QTest::mouseClick(engine.window(), Qt::LeftButton, Qt::NoModifier, ScriptPlayer::centreOf(control).toPoint());
        frames(2);
    }
    // Focuses a button (a long popup scrolls it into view) and presses it with the keyboard.
    void press(const QString& path) {
        QQuickItem* control = item(path);
        ASSERT_NE(control, nullptr) << path.toStdString();
        // The return key goes to whichever item has the focus, so the focus has to move first.
        // This also ends the editing of a text field that had it before.
        control->forceActiveFocus();
        QTest::keyClick(engine.window(), Qt::Key_Return);
        frames(2);
    }
    // The class name is needed because this one-argument version hides the one it calls.
    void shot(const QString& name) { WindowFixture::shot(name, 20); }
};

TEST_F(PeopleScreensViewTest, SearchPersonAndContractWithData) {
    GameManager& gm = engine.gameManager;
    Movie* movie = gm.movieManager.createMovie("The Paper Moon Affair");
    movie->setStudioID(gm.gameInfo.studio->studioID);
    movie->updateStage(MovieStage::Stage::Casting);
    movie->addRole(Cast::Role::Lead);
    // The supporting role stays open after the two signings below, so the film is still in casting
    // and still waiting for an actor when the search opens.
    movie->addRole(Cast::Role::Supporting);
    gm.gameInfo.studio->addMovie(movie->movieID);
    // A director and a lead signed: the cards' fit counts their chemistry.
    const auto first = [&gm](Person::Type type) {
        // Takes the first person of the profession who is free and not retired. The callers use
        // the result unchecked, so they count on a new game having such people.
        for (Person* person : gm.personManager.inRegistrationOrder())
            if (person->type == type && !person->busy(gm) && person->retired == 0) return person;
        // The cast gives both return statements the type Person*, which the deduced return type
        // requires.
        return static_cast<Person*>(nullptr);
    };
    ASSERT_TRUE(movie->addDirector(gm, first(Person::Type::Director)->personID, 1, 0));
    ASSERT_TRUE(movie->addCast(gm, first(Person::Type::Actor)->personID, 1, 0, Cast::Role::Lead));

    engine.screenManager.openScreen("Search", "Actor");
    shot(QStringLiteral("people_search_actors"));
    EXPECT_TRUE(item(QStringLiteral("Search/FitFor"))->isVisible());
    // An actor works with the people already signed, so the chemistry line is shown here, unlike
    // on the cards of a writer search.
    EXPECT_TRUE(item(QStringLiteral("Search/People/Card0/Fit/Chemistry"))->isVisible());
    tap(QStringLiteral("Search/PeopleButton"));
    shot(QStringLiteral("people_search_filter"));
    auto* search = dynamic_cast<SearchScreen*>(engine.screenManager.getScreen("Search"));
    tap(QStringLiteral("Popup/female"));
    EXPECT_EQ(search->personValue("female"), 0);
    // Typed fields are read when their editing ends, here as the focus moves on to SEARCH.
    for (const auto& [field, text] : {std::pair{"Popup/Name", "Nobody Atall"}, std::pair{"Popup/minOverall", "120"}}) {
        QQuickItem* input = item(QString::fromLatin1(field));
        ASSERT_NE(input, nullptr) << field;
        input->forceActiveFocus();
        // Setting the property puts the text in the field but does not end the editing. The value
        // reaches the filter when the focus leaves, first to the next field and then to SEARCH.
        input->setProperty("text", QString::fromLatin1(text));
    }
    press(QStringLiteral("Popup/SEARCH"));
    EXPECT_EQ(search->getPersonName(), "Nobody Atall");
    // The 120 typed in has been brought down to the limit of 100, so the range check also works
    // through the real field.
    EXPECT_EQ(search->personValue("minOverall"), 100);
    EXPECT_TRUE(item(QStringLiteral("Search/Empty"))->isVisible());
    EXPECT_FALSE(item(QStringLiteral("Search/People/Card0"))->isVisible());
    shot(QStringLiteral("people_search_empty"));
    tap(QStringLiteral("Search/PeopleButton"));
    // On reopening, the field shows the corrected value and not the 120 that was typed.
    EXPECT_EQ(item(QStringLiteral("Popup/minOverall"))->property("text").toString(), "100");
    for (const char* field : {"Popup/Name", "Popup/minOverall"}) {
        // Emptying both fields lifts the name filter and returns the minimum to 0. The women
        // switched off earlier stay off, so the list that follows holds men only.
        item(QString::fromLatin1(field))->forceActiveFocus();
        item(QString::fromLatin1(field))->setProperty("text", QString());
    }
    press(QStringLiteral("Popup/SEARCH"));
    EXPECT_FALSE(search->getPeople().empty());
    tap(QStringLiteral("Search/MoviesButton"));
    shot(QStringLiteral("people_search_movie_filter"));
    press(QStringLiteral("Popup/SEARCH"));
    shot(QStringLiteral("people_search_movies"));
    tap(QStringLiteral("Search/PeopleButton"));
    press(QStringLiteral("Popup/SEARCH"));

    // The next page is read from its top, and says which page it is.
    QQuickItem* scroll = item(QStringLiteral("Search/ScrollView"));
    ASSERT_NE(scroll, nullptr);
    ScriptPlayer::reveal(item(QStringLiteral("Search/People/Pagination/Next")));
    // The view must really have been scrolled down, or finding the list at the top after the page
    // turn would prove nothing.
    ASSERT_GT(scroll->property("contentY").toDouble(), 0);
    tap(QStringLiteral("Search/People/Pagination/Next"));
    frames(2);
    QQuickItem* list = item(QStringLiteral("Search/People"));
    // The top edge of the list in the coordinates of the scroll view: 0 is the upper rim, a
    // negative value means it has been scrolled past. It has to lie within the upper quarter.
    const double listTop = list->mapToItem(scroll, QPointF(0, 0)).y();
    EXPECT_GE(listTop, 0);
    EXPECT_LT(listTop, scroll->height() / 4);
    const PagedCards& pages = search->getPeoplePages();
    // The text counts pages from 1, so page index 1 reads "Page 2".
    EXPECT_EQ(item(QStringLiteral("Search/People/Page"))->property("text").toString(),
              QStringLiteral("Page 2 of %1").arg(pages.pageCount()));
    shot(QStringLiteral("people_search_second_page"));
    // The button lies below the visible part again after the jump to the top, so it is brought
    // into view before the click.
    ScriptPlayer::reveal(item(QStringLiteral("Search/People/Pagination/Previous")));
    tap(QStringLiteral("Search/People/Pagination/Previous"));

    // A tap on a result card opens the person's page.
    const std::string id = search->getPeople().front().person->personID;
    tap(QStringLiteral("Search/People/Card0"));
    ASSERT_EQ(engine.screenManager.getCurrentScreen(), "Actor");
    EXPECT_EQ(engine.screenManager.getCurrentValue(), id);
    shot(QStringLiteral("people_person"));

    // The person comes from a search for free actors and the supporting role is open, so the
    // suggested offer further down can be accepted.
    engine.screenManager.openScreen("Contract", id + "|" + movie->movieID);
    shot(QStringLiteral("people_contract"));
    tap(QStringLiteral("Contract/UpdateSalary"));
    shot(QStringLiteral("people_contract_salary"));
    // Cancelling leaves the suggested salary as it was, and the popup has to be gone before the
    // button under it can be clicked.
    tap(QStringLiteral("Popup/CANCEL"));
    tap(QStringLiteral("Contract/OfferSuggested"));
    EXPECT_EQ(engine.popupManager.GetPopup()->title(), "Contract Accepted");
    tap(QStringLiteral("Popup/OK"));
    // The person's page was opened from the search card and is still in the history, so closing
    // the message leads back there and not to the main screen.
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Actor");
    shot(QStringLiteral("people_person_hired"));
}

}  // namespace
}  // namespace backlot
