#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../simulation/WeeklyFixture.h"
#include "actions/MainSimulation.h"
#include "core/Helper.h"
#include "rules/CashFloors.h"

using namespace backlot;
using Stage = MovieStage::Stage;

namespace {

class MainSimulationTest : public test::WeeklyFixture {
protected:
    void simulate(int weeks = 1) {
        for (int i = 0; i < weeks; ++i) MainSimulation::simulateWeek(gm);
    }
};

TEST_F(MainSimulationTest, ScriptGetsThreeWriterReviewsThenMovesToCasting) {
    Movie* movie = addScript(*player);
    Person* writer = addPerson(Person::Type::Writer, 60);
    const int w = gm.gameInfo.week;
    ASSERT_TRUE(movie->addWriter(gm, writer->personID, 1, 0));
    simulate(2);
    EXPECT_EQ(movie->stage, Stage::Script);
    EXPECT_EQ(movie->writer->weeklyReview.size(), 2u);
    EXPECT_EQ(movie->writer->review, -1);
    simulate();
    EXPECT_EQ(gm.gameInfo.week, w + 3);
    EXPECT_EQ(movie->stage, Stage::Casting);
    EXPECT_TRUE(movie->writer->weeklyReview.empty());
    EXPECT_GE(movie->writer->review, 0);
    EXPECT_EQ(writer->lastWorked, w + 2);
}

TEST_F(MainSimulationTest, PlayersScriptWithoutWriterWaits) {
    Movie* movie = addScript(*player);
    simulate(5);
    EXPECT_EQ(movie->stage, Stage::Script);
    EXPECT_FALSE(movie->writer);
}

TEST_F(MainSimulationTest, AutoplayLetsTheRivalRulesHireForThePlayer) {
    Movie* movie = addScript(*player);
    addPerson(Person::Type::Writer, 60);
    gm.gameInfo.autoplay = true;
    simulate();
    ASSERT_TRUE(movie->writer);
    EXPECT_EQ(movie->writer->weeklyReview.size(), 0u);  // hired this week, writes from the next
    EXPECT_TRUE(gm.gameInfo.isPlayerStudio(player->studioID));
    EXPECT_FALSE(gm.gameInfo.playerDecides(player->studioID));
}

// A rival's casting week fills its open slots one after another, each with the best actor still free:
// whoever signed for an earlier slot is not offered the next one.
TEST_F(MainSimulationTest, CastingWeekGivesEachSlotTheBestActorStillFree) {
    Studio* rival = addStudio("RIVAL1", 1000);
    const Person* director = addPerson(Person::Type::Director, 60);
    std::vector<const Person*> actors;
    // Same colour as the director: the more skilled rank higher, and all fit their slot's cap.
    for (int skill : {62, 70, 58, 66}) actors.push_back(addPerson(Person::Type::Actor, skill, 10));
    Movie* movie = addScript(*rival, {Cast::Role::Lead, Cast::Role::Lead, Cast::Role::Supporting});
    movie->updateStage(Stage::Casting);
    movie->setTargetBudget(100);
    movie->director = Contract(director->personID, 1, 0);

    MainSimulation::castingPhase(gm, *movie);
    EXPECT_EQ(movie->stage, Stage::Filming);
    const std::vector<const Person*> expected{actors[1], actors[3], actors[0]};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_TRUE(movie->cast[i].contract) << i;
        EXPECT_EQ(movie->cast[i].contract->personID, expected[i]->personID) << i;
    }
}

// Two castings in one week: the director the first signs is not offered to the second, which takes the
// next best.
TEST_F(MainSimulationTest, OneWeeksCastingsSignDifferentDirectors) {
    Studio* rival = addStudio("RIVAL1", 1000);
    const Person* best = addPerson(Person::Type::Director, 65);
    const Person* next = addPerson(Person::Type::Director, 60);
    std::vector<Movie*> movies;
    for (int i = 0; i < 2; ++i) {
        movies.push_back(addScript(*rival));
        movies.back()->updateStage(Stage::Casting);
        movies.back()->setTargetBudget(100);
    }
    simulate();
    ASSERT_TRUE(movies[0]->director && movies[1]->director);
    EXPECT_EQ(movies[0]->director->personID, best->personID);
    EXPECT_EQ(movies[1]->director->personID, next->personID);
}

// Later hires of the same week see what earlier movies of the walk did to people: a writer whose skills
// fell when their film wrapped, and an actor let go by a film that had no filming weeks.
TEST_F(MainSimulationTest, LaterHiresOfTheWeekSeeWhatEarlierMoviesDidToPeople) {
    Studio* rival = addStudio("RIVAL1", 1000);
    // Writers' costs by overall, about: 40 -> 0.25, 70 -> 4.08, 75 -> 5.5.
    const Person* cheap = addPerson(Person::Type::Writer, 40);
    Person* wrapping = addPerson(Person::Type::Writer, 70);
    const Person* strong = addPerson(Person::Type::Writer, 75);
    const Person* director = addPerson(Person::Type::Director, 60);
    const Person* filler = addPerson(Person::Type::Actor, 60);
    const Person* weaker = addPerson(Person::Type::Actor, 55);
    const Person* star = addPerson(Person::Type::Actor, 80);

    // In walk order: a script that hires the one cheap writer, a film that wraps with a poor review for
    // its (free) writer, a casting that hires the best free actor, a film that ends without filming weeks
    // and lets its star go, and the two hires that come after them.
    Movie* firstScript = addScript(*rival);
    firstScript->setTargetBudget(4);  // cap 0.6
    Movie* wrap = addScript(*rival);
    ASSERT_TRUE(wrap->addWriter(gm, wrapping->personID, 1, 0));
    wrap->writer->setReview(0);  // priced on their overall alone
    wrap->updateStage(Stage::Filming);
    wrap->setWeeksLeft(1);
    auto casting = [&] {
        Movie* movie = addScript(*rival);
        movie->updateStage(Stage::Casting);
        movie->setTargetBudget(100);
        movie->director = Contract(director->personID, 1, 0);
        return movie;
    };
    Movie* firstCasting = casting();
    Movie* noShoot = addScript(*rival);
    ASSERT_TRUE(noShoot->addCast(gm, star->personID, 1, 0, Cast::Role::Lead));
    noShoot->updateStage(Stage::Filming);
    noShoot->setWeeksLeft(0);
    Movie* laterScript = addScript(*rival);
    laterScript->setTargetBudget(1);  // cap 0.5: nobody left fits, the cheapest writer of 70 or more
    Movie* laterCasting = casting();

    simulate();
    ASSERT_LT(wrapping->getOverall(), 70);
    ASSERT_TRUE(firstScript->writer && laterScript->writer);
    EXPECT_EQ(firstScript->writer->personID, cheap->personID);
    EXPECT_EQ(laterScript->writer->personID, strong->personID);
    ASSERT_TRUE(firstCasting->cast[0].contract && laterCasting->cast[0].contract);
    EXPECT_EQ(firstCasting->cast[0].contract->personID, filler->personID);
    EXPECT_EQ(laterCasting->cast[0].contract->personID, star->personID);
    EXPECT_NE(laterCasting->cast[0].contract->personID, weaker->personID);
}

TEST_F(MainSimulationTest, ShortFilmShootsFourWeeksAndIsScoredInTheLast) {
    Movie* movie = addCastMovie(70);
    const int w = gm.gameInfo.week;
    ASSERT_EQ(movie->weeksLeft, 4);
    simulate(3);
    EXPECT_EQ(movie->stage, Stage::Filming);
    EXPECT_EQ(movie->director->weeklyReview.size(), 3u);
    for (const Cast& slot : movie->cast) EXPECT_EQ(slot.contract->weeklyReview.size(), 3u);
    EXPECT_EQ(movie->review, -1);
    simulate();
    EXPECT_EQ(gm.gameInfo.week, w + 4);
    EXPECT_EQ(movie->stage, Stage::Marketing);
    EXPECT_EQ(movie->weeksLeft, 0);
    EXPECT_GE(movie->review, 0);
    EXPECT_GE(movie->director->review, 0);
    for (const Cast& slot : movie->cast) {
        EXPECT_GE(slot.contract->review, 0);
        EXPECT_EQ(gm.personManager.getActor(slot.contract->personID)->lastWorked, w + 3);
    }
    // Held without a release date.
    simulate(3);
    EXPECT_EQ(movie->stage, Stage::Marketing);
    EXPECT_EQ(movie->releaseWeek, -1);
}

TEST_F(MainSimulationTest, DegenerateStatesAreSkippedOrPassedThrough) {
    // An active id without a movie is skipped.
    gm.movieManager.activeMovies.insert("GHOST1");
    // A movie that entered filming without filming weeks: nobody is reviewed, it goes straight on.
    Movie* movie = addCastMovie(70);
    movie->setWeeksLeft(0);
    simulate();
    EXPECT_EQ(movie->stage, Stage::Marketing);
    EXPECT_EQ(movie->weeksLeft, 0);
    EXPECT_TRUE(movie->director->weeklyReview.empty());
    EXPECT_EQ(movie->director->review, -1);
    EXPECT_EQ(movie->review, -1);
    EXPECT_TRUE(gm.movieManager.activeMovies.contains("GHOST1"));
}

TEST_F(MainSimulationTest, ReleaseCountdownReleasesInWeekWPlusKMinusOneAndEarnsSevenWeeks) {
    for (int k : {1, 3}) {
        SCOPED_TRACE(k);
        Movie* movie = addScript(*player);
        movie->updateStage(Stage::Marketing);
        movie->setWeeksLeft(k);
        const int w = gm.gameInfo.week;
        simulate(k - 1);
        EXPECT_EQ(movie->stage, Stage::Marketing);
        EXPECT_TRUE(movie->boxOffice.empty());
        simulate();
        EXPECT_EQ(movie->stage, Stage::Release);
        EXPECT_EQ(movie->releaseWeek, w + k - 1);
        ASSERT_EQ(movie->boxOffice.size(), 1u);  // the opening week is paid in the week of release
        simulate(5);
        EXPECT_EQ(movie->stage, Stage::Release);
        EXPECT_TRUE(gm.movieManager.activeMovies.contains(movie->movieID));
        simulate();
        EXPECT_EQ(movie->stage, Stage::Done);
        EXPECT_EQ(movie->boxOffice.size(), 7u);
        EXPECT_FALSE(gm.movieManager.activeMovies.contains(movie->movieID));
        simulate();
        EXPECT_EQ(movie->boxOffice.size(), 7u);
    }
}

TEST_F(MainSimulationTest, FinishedPlayerMovieGainsOrLosesPrestigeByItsFirstSixWeeks) {
    struct Case {
        double perWeek;
        int change;
    };
    // Totals over six weeks: 1200, 800, 600, 90 on a budget of 100.
    for (const Case c : {Case{200, 40}, Case{800.0 / 6, 25}, Case{100, 10}, Case{15, -10}}) {
        SCOPED_TRACE(c.perWeek);
        Movie* movie = addScript(*player);
        ASSERT_TRUE(movie->addWriter(gm, addPerson(Person::Type::Writer, 50)->personID, 100, 0));
        movie->updateStage(Stage::Release);
        movie->setReleaseWeek(gm.gameInfo.week - 6);
        movie->setWeeksLeft(1);
        for (int i = 0; i < 6; ++i) movie->addBoxOffice(c.perWeek);
        gm.gameInfo.setPrestige(500);
        simulate();
        EXPECT_EQ(movie->stage, Stage::Done);
        EXPECT_EQ(gm.gameInfo.prestige, 500 + c.change);
    }
}

TEST_F(MainSimulationTest, FranchisePopularityMovesTowardTheReview) {
    struct Case {
        int popularity, review, low, high;
    };
    const Case cases[] = {
        {75, 85, 77, 77},  // ten below the review is still "close": exactly +2
        {55, 75, 58, 62},  // twenty below: the +3 to +7 band
        {75, 60, 71, 71},  // ten to twenty above the review: exactly -4
        {50, 75, 55, 64},  // twenty or more below: +5 to +14
        {50, 62, 53, 57},  // ten to twenty below: +3 to +7
        {90, 65, 76, 84},  // twenty or more above: -6 to -14
        {99, 100, 100, 100},  // clamped at 100
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popularity);
        Movie* movie = addScript(*player);
        Franchise* franchise = gm.franchiseManager.getFranchise(movie->franchiseID);
        franchise->setPopularity(c.popularity);
        movie->setReview(c.review);
        MainSimulation::updateFranchisePopularity(gm, *movie);
        EXPECT_GE(franchise->popularity, c.low);
        EXPECT_LE(franchise->popularity, c.high);
    }
}

TEST_F(MainSimulationTest, SkillsAndStarPowerFollowTheJobsReview) {
    // Overall 60: a review of 75 raises each of the four skills by 1 to 3, one of 45 lowers them by 1 or 2,
    // one of 61 leaves them unchanged.
    struct Case {
        int review, low, high, starLow, starHigh;
    };
    // Star power 60 against the movie's review: 75 gives +1 to +3, 45 gives -1 to -4, 61 gives exactly +1.
    for (const Case c : {Case{75, 61, 63, 61, 63}, Case{45, 58, 59, 56, 59}, Case{61, 60, 60, 61, 61}}) {
        SCOPED_TRACE(c.review);
        Person* actor = addPerson(Person::Type::Actor, 60, 60);
        ASSERT_EQ(actor->getOverall(), 60);
        Contract contract(actor->personID, 1, 0);
        contract.setReview(c.review);
        Movie* movie = addScript(*player);
        movie->setReview(c.review);
        MainSimulation::updateSkills(gm, contract, *movie);
        for (int skill : {actor->acting, actor->actingAccents, actor->actingPresence, actor->actingRange}) {
            EXPECT_GE(skill, c.low);
            EXPECT_LE(skill, c.high);
        }
        EXPECT_EQ(actor->drama, 60);  // the type affinities are not touched
        MainSimulation::updateStarpower(gm, contract, *movie);
        EXPECT_GE(actor->starPower, c.starLow);
        EXPECT_LE(actor->starPower, c.starHigh);
    }
    // Directors and writers move their own four skills.
    Person* director = addPerson(Person::Type::Director, 60, 60);
    Person* writer = addPerson(Person::Type::Writer, 60);
    for (Person* person : {director, writer}) {
        Contract contract(person->personID, 1, 0);
        contract.setReview(75);
        MainSimulation::updateSkills(gm, contract, *addScript(*player));
    }
    for (int skill : {director->directing, director->directingLeadership, director->directingPacing,
                      director->directingStyle, writer->writing, writer->writingConcept, writer->writingOriginality,
                      writer->writingStyle}) {
        EXPECT_GE(skill, 61);
        EXPECT_LE(skill, 63);
    }
    EXPECT_EQ(director->acting + director->writing + writer->acting + writer->directing, 0);
    // An unknown person is skipped.
    Contract nobody("NOBODY", 1, 0);
    Movie* movie = addScript(*player);
    MainSimulation::updateSkills(gm, nobody, *movie);
    MainSimulation::updateStarpower(gm, nobody, *movie);
}

TEST_F(MainSimulationTest, BailoutRaisesListedStudiosToTheirFloorOnly) {
    Studio* poor = addStudio("Brg4gI", 100);
    Studio* rich = addStudio("uaU7gB", 2500);
    Studio* fest = addStudio("FEST", -50);
    player->setCash(-100);
    CashFloors::studioBailout(gm);
    EXPECT_EQ(poor->cash, 3000);
    EXPECT_EQ(rich->cash, 2500);
    EXPECT_EQ(fest->cash, 200);
    EXPECT_EQ(player->cash, -100);
    CashFloors::studioFinance(gm, "UNKNOWN", 100);  // nothing to raise
}

TEST_F(MainSimulationTest, YearTurnPropsUpCashAfterTheWeekAdvances) {
    Studio* rival = addStudio("QJbnzX", 10);
    gm.gameInfo.setWeek(48 * 2 - 1);  // the last week of a year
    simulate();
    EXPECT_EQ(Helper::getWeek(gm.gameInfo.week), 1);
    EXPECT_EQ(rival->cash, 1500);
}

TEST_F(MainSimulationTest, UnsoldFestivalFilmGoesToAStudioThatCanAffordIt) {
    Studio* fest = addStudio("FEST", 77);
    Studio* poor = addStudio("POOR01", 5);
    Studio* rich = addStudio("RICH01", 5000);
    addStudio("SPEC", 100000);
    Movie* film = addScript(*fest);
    ASSERT_TRUE(film->addWriter(gm, addPerson(Person::Type::Writer, 70)->personID, 10, 0));
    film->updateStage(Stage::Marketing);
    const double price = film->getCost(gm);
    ASSERT_GT(price, 0.5);
    fest->setCash(77);
    MainSimulation::sellFestivalFilms(gm);
    EXPECT_EQ(film->studioID, rich->studioID);
    EXPECT_DOUBLE_EQ(rich->cash, 5000 - price);
    EXPECT_EQ(poor->cash, 5);
    EXPECT_EQ(fest->cash, 77);
}

TEST_F(MainSimulationTest, FestivalFilmNobodyCanAffordGoesForNothing) {
    Studio* fest = addStudio("FEST", 0);
    Studio* poor = addStudio("POOR01", 1);
    Movie* film = addScript(*fest);
    ASSERT_TRUE(film->addWriter(gm, addPerson(Person::Type::Writer, 70)->personID, 10, 0));
    film->updateStage(Stage::Marketing);
    fest->setCash(0);
    gm.gameInfo.setWeek(48 + 17);  // week 18 of the year: the sale runs at the start of the week
    MainSimulation::simulateWeek(gm);
    EXPECT_EQ(film->studioID, poor->studioID);
    EXPECT_EQ(poor->cash, 1);
    EXPECT_EQ(fest->cash, 0);
    // The player's studio never takes part.
    EXPECT_EQ(player->cash, 1000);
}

}  // namespace
