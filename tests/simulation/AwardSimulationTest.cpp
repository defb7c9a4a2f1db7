/*
 * Checks the yearly award shows from end to end: which films a show accepts, who is nominated and
 * who wins, and what that does to prestige, recap counters, skills and the calendar. Most tests
 * build films with the AwardTestWorld helpers, run setNominations and then setWinners for a show
 * number, and read the resulting records back from gm.awardManager. The world stands in year 2, so
 * films released by default in year 1 are the candidates, while the records are filed under year
 * 2. The sorting and skill tests need no world and call AwardSimulation directly.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "AwardTestWorld.h"

namespace backlot::test {
namespace {

using Category = AwardInfo::Category;

// Returns a set, so comparisons ignore the order in which the candidates come.
std::set<std::string> movieIDs(const std::vector<Movie*>& movies) {
    std::set<std::string> ids;
    for (const Movie* movie : movies) ids.insert(movie->movieID);
    return ids;
}

// Keeps the order of the records, so a comparison checks the ranking as well as the names.
std::vector<std::string> personIDs(const std::vector<AwardInfo*>& awards) {
    std::vector<std::string> ids;
    for (const AwardInfo* award : awards) ids.push_back(award->personID);
    return ids;
}

class AwardSimulationTest : public AwardTestWorld {};

TEST_F(AwardSimulationTest, EligibilityFollowsBudgetReleaseYearAndFestivalStudio) {
    // The three budgets separate the shows: 20 suits shows 3 and 0, 75 suits 4 and 0, and 50 suits
    // only 0.
    Movie* small = releasedMovie(*rival, 20, 60);
    Movie* big = releasedMovie(*player, 75, 60);
    Movie* middle = releasedMovie(*rival, 50, 60);
    releasedMovie(*rival, 50, 60, YEAR - 2);  // two years ago
    releasedMovie(*rival, 50, 60, YEAR);      // this year: next year's shows
    // It keeps its release week in last year and its budget of 10 would suit show 3, so the stage
    // alone rules it out.
    Movie* unreleased = releasedMovie(*rival, 10, 60);
    unreleased->updateStage(MovieStage::Stage::Marketing);
    Movie* festival = festivalFilm(70);
    releasedMovie(*fest, 10, 70);  // a released festival film: no show takes it

    EXPECT_EQ(movieIDs(AwardSimulation::eligibleMovies(gm, 3)), (std::set<std::string>{small->movieID}));
    EXPECT_EQ(movieIDs(AwardSimulation::eligibleMovies(gm, 4)), (std::set<std::string>{big->movieID}));
    EXPECT_EQ(movieIDs(AwardSimulation::eligibleMovies(gm, 0)),
              (std::set<std::string>{small->movieID, big->movieID, middle->movieID}));
    for (int show : {1, 2})
        EXPECT_EQ(movieIDs(AwardSimulation::eligibleMovies(gm, show)), (std::set<std::string>{festival->movieID}));

    AwardSimulation::setNominations(gm, 0);
    std::set<std::string> nominated;
    for (const AwardInfo* award : records(0, Category::Picture)) nominated.insert(award->movieID);
    EXPECT_EQ(nominated, (std::set<std::string>{small->movieID, big->movieID, middle->movieID}));
    // releasedMovie gives every film a writer of its own, so three films yield three different
    // writing nominees.
    EXPECT_EQ(records(0, Category::Writing).size(), 3u);
}

// Last year's films are found wherever they stand: still showing, finished and gone from the active
// movies, or added finished as a load adds them; a save's records and the nominations come back the same
// after a load. The candidates keep the registry's order, which the ranking's ties depend on.
TEST_F(AwardSimulationTest, LastYearsFilmsAreFoundInRegistryOrderActiveFinishedOrLoaded) {
    Movie* left = releasedMovie(*rival, 30, 60);
    Movie* showing = releasedMovie(*rival, 30, 60);
    showing->updateStage(MovieStage::Stage::Release);
    Movie* leftEarlier = releasedMovie(*player, 30, 60);
    releasedMovie(*rival, 30, 60, YEAR - 2)->updateStage(MovieStage::Stage::Done);
    // The first and third leave the active movies, the third before the first.
    gm.movieManager.removeActiveMovie(*leftEarlier);
    gm.movieManager.removeActiveMovie(*left);
    // Released in week 1 * 48 + 3 = 51, before the other films' week 58, yet expected last: the
    // order is that of registration, not of release.
    auto loaded = std::make_unique<Movie>();
    loaded->setID("Loaded");
    loaded->updateStage(MovieStage::Stage::Done);
    loaded->setReleaseWeek((YEAR - 1) * 48 + 3);
    // The raw pointer has to be taken before the move below hands the film over to the manager.
    Movie* added = loaded.get();
    ASSERT_TRUE(gm.movieManager.addMovie(std::move(loaded)));

    // Pointers are compared in sequence, so both the identity of the films and their order must
    // match.
    const std::vector<Movie*> expected = {left, showing, leftEarlier, added};
    EXPECT_EQ(AwardSimulation::eligibleMovies(gm, 0), expected);
    EXPECT_EQ(gm.movieManager.releasedIn(YEAR - 1), expected);
    EXPECT_TRUE(AwardSimulation::eligibleMovies(gm, 1).empty());

    // The records of a year are found by year, after a round trip through their saved lines too.
    AwardSimulation::setNominations(gm, 0);
    const auto ids = [](const std::vector<AwardInfo*>& awards) {
        std::vector<std::string> found;
        for (const AwardInfo* award : awards) found.push_back(award->awardID);
        return found;
    };
    const std::vector<std::string> nominated = ids(records(0, Category::Picture));
    EXPECT_EQ(nominated.size(), 4u);
    // Records carry the year of the show, not the year in which the films came out.
    EXPECT_TRUE(gm.awardManager.getAwards(0, Category::Picture, YEAR - 1).empty());
    const std::vector<std::string> lines = gm.awardManager.output();
    gm.awardManager.clearAwards();
    EXPECT_TRUE(records(0, Category::Picture).empty());
    // With no records left, the list still holds year 2, where the calendar stands.
    EXPECT_EQ(gm.awardManager.getYears(), (std::vector<std::int32_t>{2}));
    // The views point into the strings of `lines`, which must therefore stay alive during the
    // load.
    ASSERT_TRUE(gm.awardManager.loadAwards(std::vector<std::string_view>(lines.begin(), lines.end())));
    EXPECT_EQ(ids(records(0, Category::Picture)), nominated);
    EXPECT_EQ(gm.awardManager.getYears(), (std::vector<std::int32_t>{YEAR}));
}

TEST_F(AwardSimulationTest, APersonIsNominatedOnceAndTheCategoryFillsFromTheNextCandidates) {
    // The star holds the two best parts, 95 and 90. Without the rule of one nomination per person,
    // the 90 would take second place and push out the actor with 50.
    Person* star = castActor(*releasedMovie(*rival, 50, 60), 0, 95);
    castPerson(*releasedMovie(*rival, 50, 60), *star, 90, Cast::Role::Lead);
    std::vector<Person*> others;
    // With the star these make six candidates for five places, so the actor with 40 is left out.
    for (int review : {80, 70, 60, 50, 40}) others.push_back(castActor(*releasedMovie(*rival, 50, 60), 0, review));
    Person* actress = castActor(*releasedMovie(*rival, 50, 60), 1, 99);
    // A score of 99 would lead the Actor category if the role were not what decides the category.
    Person* supporting = castActor(*releasedMovie(*rival, 50, 60), 0, 99, Cast::Role::Supporting);

    AwardSimulation::setNominations(gm, 0);

    const auto actors = records(0, Category::Actor);
    EXPECT_EQ(personIDs(actors), (std::vector<std::string>{star->personID, others[0]->personID, others[1]->personID,
                                                           others[2]->personID, others[3]->personID}));
    // The star is nominated for the better of the two parts.
    const Movie* starMovie = gm.movieManager.getMovie(actors.front()->movieID);
    EXPECT_EQ(starMovie->getContract(*star)->review, 95);
    EXPECT_EQ(personIDs(records(0, Category::Actress)), (std::vector<std::string>{actress->personID}));
    EXPECT_EQ(personIDs(records(0, Category::SupportingActor)), (std::vector<std::string>{supporting->personID}));
    EXPECT_TRUE(records(0, Category::SupportingActress).empty());
    EXPECT_EQ(star->awards.size(), 1u);
}

TEST_F(AwardSimulationTest, FewCandidatesGiveFewNomineesAndAShowWithoutMoviesGivesNothing) {
    festivalFilm(70);
    festivalFilm(60);
    releasedMovie(*rival, 50, 60);  // no show 4 candidate: budget below 75

    AwardSimulation::setNominations(gm, 1);
    EXPECT_EQ(records(1, Category::Picture).size(), 2u);
    EXPECT_EQ(records(1, Category::Writing).size(), 2u);

    // Counts the records of all shows and categories, so a stray one anywhere would be noticed.
    const std::size_t before = gm.awardManager.awardWinners.size();
    AwardSimulation::setNominations(gm, 4);
    AwardSimulation::setWinners(gm, 4);
    EXPECT_EQ(gm.awardManager.awardWinners.size(), before);
}

TEST_F(AwardSimulationTest, FestivalNominationsAreCappedAtThree) {
    for (int review : {90, 80, 70, 60}) festivalFilm(review);
    AwardSimulation::setNominations(gm, 2);
    EXPECT_EQ(records(2, Category::Picture).size(), 3u);
    AwardSimulation::setWinners(gm, 2);
    int winners = 0;
    // The comparison adds 1 for a winner and 0 otherwise; the losing nominees stay on record.
    for (const AwardInfo* award : records(2, Category::Picture)) winners += award->status == AwardInfo::Status::Winner;
    EXPECT_EQ(winners, 1);
}

TEST(AwardSimulationSort, HigherScoreFirstThenShorterIdentifierModuloThree) {
    // Ties at 50 go by identifier length modulo 3, lowest first: ABCDEF gives 0, ABCD gives 1 and
    // ABCDE gives 2. X leads on score alone.
    std::vector<NominationHelper> nominations{{50, "", "ABCDE"}, {50, "", "ABCDEF"}, {60, "", "X"}, {50, "", "ABCD"}};
    AwardSimulation::sort(nominations);
    std::vector<std::string> order;
    for (const auto& n : nominations) order.push_back(n.movieID);
    EXPECT_EQ(order, (std::vector<std::string>{"X", "ABCDEF", "ABCD", "ABCDE"}));

    // Here the identifier is read through the record pointer: ABC (3 modulo 3 = 0) goes before
    // ABCDE (2), both behind the 71.
    AwardInfo a, b, c;
    a.movieID = "ABCDE";
    b.movieID = "ABC";
    c.movieID = "AB";
    std::vector<AwardHelper> awards{{70, &a}, {70, &b}, {71, &c}};
    AwardSimulation::sort(awards);
    EXPECT_EQ(awards[0].award, &c);
    EXPECT_EQ(awards[1].award, &b);
    EXPECT_EQ(awards[2].award, &a);
}

TEST_F(AwardSimulationTest, PlayerPrestigeAndRecapCountersByShow) {
    struct Case {
        int show;
        double budget;
        int nominationPrestige;
        int winPrestige;
        bool bestPicture;
    };
    // Each budget fits its show. For show 0, prestige goes from 100 to 120 after two nominations
    // and to 200 after two wins; for show 3 it goes to 106 and then 136.
    for (const Case& c : {Case{0, 50, 10, 40, true}, Case{3, 10, 3, 15, false}, Case{4, 80, 0, 0, false}}) {
        SCOPED_TRACE(c.show);
        // The same world serves all cases, so records, prestige and counters must be reset or they
        // would add up from one show to the next.
        gm.awardManager.clearAwards();
        gm.gameInfo.setPrestige(100);
        gm.gameInfo.clearWeeklySim();
        // Two categories each: Picture and Writing; the player's movie and writer outscore the rival's.
        Movie* mine = releasedMovie(*player, c.budget, 90);
        Movie* theirs = releasedMovie(*rival, c.budget, 10);

        AwardSimulation::setNominations(gm, c.show);
        // The rival's film and writer are nominated too, but only the player's two nominations
        // count.
        EXPECT_EQ(gm.gameInfo.awardNominations, 2);
        EXPECT_EQ(gm.gameInfo.prestige, 100 + 2 * c.nominationPrestige);
        AwardSimulation::setWinners(gm, c.show);
        EXPECT_EQ(gm.gameInfo.awardWins, 2);
        EXPECT_EQ(gm.gameInfo.prestige, 100 + 2 * c.nominationPrestige + 2 * c.winPrestige);
        EXPECT_EQ(gm.gameInfo.bestPicture, c.bestPicture);
        // Still two after the winners are set: a win changes the status of a nomination's record
        // and adds no new one.
        EXPECT_EQ(records(c.show, Category::Picture).size(), 2u);
        mine->updateStage(MovieStage::Stage::Script);  // out of the next show's way
        theirs->updateStage(MovieStage::Stage::Script);
    }
}

// Adds up every skill the test watches, so the total can be checked wherever the random points
// land.
int skillSum(const Person& p) {
    return p.drama + p.action + p.comedy + p.romance + p.acting + p.actingRange + p.actingPresence +
           p.actingAccents + p.starPower;
}

TEST(AwardSimulationSkills, PointsByShowAndResult) {
    struct Case {
        int show;
        bool won;
        int min;
        int max;
    };
    for (const Case& c : {Case{0, false, 2, 4}, Case{0, true, 5, 7}, Case{3, false, 1, 2}, Case{3, true, 2, 3},
                          Case{4, false, 2, 3}, Case{4, true, 3, 5}, Case{1, true, 0, 0}, Case{2, false, 0, 0}}) {
        std::set<int> seen;
        // Each seed starts from a new person. Both ends of the range must turn up within the 40
        // seeds, not merely bound the totals.
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            Rand::seed(seed);
            Person actor;
            AwardSimulation::updateSkills(actor, c.show, c.won);
            seen.insert(skillSum(actor));
        }
        // The set is sorted, so its first element is the lowest total seen and its last the
        // highest.
        EXPECT_EQ(*seen.begin(), c.min) << c.show << " " << c.won;
        EXPECT_EQ(*seen.rbegin(), c.max) << c.show << " " << c.won;
    }
}

TEST_F(AwardSimulationTest, CalendarRunsEachShowInItsWeeks) {
    // One film for each kind of show: the festival film for 1 and 2, budget 10 for 3, budget 80
    // for 4; show 0 takes the last two.
    festivalFilm(70);
    releasedMovie(*rival, 10, 60);
    releasedMovie(*rival, 80, 60);

    // Sets merge the many records of one show into one event, and weeks in which nothing happens
    // get no entry.
    std::map<int, std::set<std::pair<int, AwardInfo::Status>>> events;
    for (int week = 1; week <= 48; ++week) {
        std::map<std::string, AwardInfo::Status> before;
        // Statuses are copied before the week runs, because a win alters the record in place and
        // could not be told from an old one afterwards.
        for (const auto& [id, award] : gm.awardManager.awardWinners) before.emplace(id, award->status);
        setWeekOfYear(week);
        AwardSimulation::simulateWeek(gm);
        for (const auto& [id, award] : gm.awardManager.awardWinners) {
            const auto old = before.find(id);
            if (old == before.end()) events[week].insert({award->awardShowID, AwardInfo::Status::Nomination});
            // A record that is new and already a winner counts as both events, as when a festival
            // nominates and decides in the same week.
            if (award->status == AwardInfo::Status::Winner &&
                (old == before.end() || old->second == AwardInfo::Status::Nomination))
                events[week].insert({award->awardShowID, AwardInfo::Status::Winner});
        }
    }
    using S = AwardInfo::Status;
    // Shows 3, 4 and 0 decide three weeks after nominating, for example 7 and then 10; the
    // festivals do both in one week.
    const std::map<int, std::set<std::pair<int, S>>> expected{
        {7, {{3, S::Nomination}}},  {8, {{4, S::Nomination}}},  {9, {{0, S::Nomination}}},
        {10, {{3, S::Winner}}},     {11, {{4, S::Winner}}},     {12, {{0, S::Winner}}},
        {16, {{2, S::Nomination}, {2, S::Winner}}},             {34, {{1, S::Nomination}, {1, S::Winner}}}};
    EXPECT_EQ(events, expected);
}

TEST_F(AwardSimulationTest, YearZeroHoldsOnlyTheFestivals) {
    // Its release week is -48 + 10 = -38, in the year before year 0, and its budget suits show 3,
    // which otherwise nominates in week 7.
    releasedMovie(*rival, 10, 60, -1);
    festivalFilm(70);
    gm.gameInfo.setWeek(6);  // week 7 of year 0
    AwardSimulation::simulateWeek(gm);
    EXPECT_TRUE(gm.awardManager.awardWinners.empty());
    gm.gameInfo.setWeek(15);  // week 16 of year 0
    AwardSimulation::simulateWeek(gm);
    // Asks for year 0 explicitly, since records() looks only at year 2.
    EXPECT_FALSE(gm.awardManager.getAwards(2, Category::Picture, 0).empty());
}

}  // namespace
}  // namespace backlot::test
