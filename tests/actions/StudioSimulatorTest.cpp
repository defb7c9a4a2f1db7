#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "../simulation/WeeklyFixture.h"
#include "actions/StudioSimulator.h"
#include "core/Helper.h"
#include "people/ContractSimulation.h"

namespace backlot::test {
namespace {

using Stage = MovieStage::Stage;
using Genre = MovieGenre::Genre;
using Role = Cast::Role;

class StudioSimulatorTest : public WeeklyFixture {
protected:
    // Week 45 of year 2: the estimated release is week 15, where only Action has a window ahead (5 weeks).
    StudioSimulatorTest() { gm.gameInfo.setWeek(2 * 48 + 44); }

    // The week whose estimated release falls in week `e` of the year.
    void setEstimatedRelease(int e) { gm.gameInfo.setWeek(2 * 48 + ((e - 1 - 18) % 48 + 48) % 48); }

    Movie* addMovie(Studio& studio, Stage stage, std::vector<Role> roles = {Role::Lead}) {
        Movie* movie = addScript(studio, std::move(roles));
        movie->updateStage(stage);
        return movie;
    }

    std::size_t movieCount() const { return gm.movieManager.allMovies.size(); }

    // Retires everyone, so that the next case starts from an empty pool.
    void retireEveryone() {
        for (auto* map : {&gm.personManager.actors, &gm.personManager.directors, &gm.personManager.writers})
            for (auto& [id, person] : *map) {
                person->retire();
                gm.personManager.removeActivePerson(*person);
            }
    }
};

// The genres by trend plus seasonal boost at an estimated release in week 15 (default trends).
constexpr std::array<Genre, 16> WEEK_15_GENRES{
    Genre::Action,  Genre::Adventure, Genre::Fantasy, Genre::Drama, Genre::Scifi,  Genre::Comedy,
    Genre::Thriller, Genre::Romance,  Genre::Mystery, Genre::Sports, Genre::Crime, Genre::Horror,
    Genre::Western, Genre::Historical, Genre::Noir,   Genre::Musical};

TEST_F(StudioSimulatorTest, ScriptCreationDrawsInOrder) {
    Studio* rival = addStudio("RIVAL1", 1000);
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        // Replay the draws a rival makes for a script, in their order.
        Rand::seed(seed);
        double budget = std::clamp(1000 * Rand::randF(0.01, 0.2), 4.0, 250.0);
        if (Rand::randF(0, 100) <= 20) budget = std::min(budget, Rand::randF(4, 20));
        const int r1 = Rand::rand(0, 100);
        const auto runtime = r1 <= 30   ? MovieRuntime::Runtime::Short
                             : r1 <= 85 ? MovieRuntime::Runtime::Medium
                                        : MovieRuntime::Runtime::Long;
        const int r2 = Rand::rand(0, 100);
        const auto rating = r2 < 16   ? MovieRating::Rating::PG
                            : r2 < 76 ? MovieRating::Rating::PG13
                                      : MovieRating::Rating::R;
        constexpr std::array<MovieArc::Arc, 7> arcs{MovieArc::Arc::Cinderella,   MovieArc::Arc::Icarus,
                                                    MovieArc::Arc::ManInAHole,   MovieArc::Arc::Oedipus,
                                                    MovieArc::Arc::RagsToRiches, MovieArc::Arc::RichesToRags,
                                                    MovieArc::Arc::Cinderella};
        const auto arc = arcs[static_cast<std::size_t>(Rand::randInt(0, 7))];
        constexpr std::array<MovieType::Type, 5> types{MovieType::Type::Action, MovieType::Type::Drama,
                                                       MovieType::Type::Comedy, MovieType::Type::Romance,
                                                       MovieType::Type::Action};
        // A seasonal type at week 15 is Action.
        const auto type = Rand::rand(0, 100) > 75 ? MovieType::Type::Action
                                                  : types[static_cast<std::size_t>(Rand::randInt(0, 5))];
        Rand::rand(0, 100);  // the sequel draw: this rival has no franchise to continue
        const int r3 = Rand::rand(0, 100);
        const int range = r3 <= 20 ? 3 : r3 <= 70 ? 6 : r3 <= 90 ? 12 : 16;
        const Genre genre = WEEK_15_GENRES[static_cast<std::size_t>(Rand::randInt(0, range))];
        std::vector<Role> roles{Role::Lead};
        if (budget >= 5 && Rand::rand(0, 100) <= 95) roles.push_back(Role::Lead);
        roles.push_back(Role::Supporting);
        const int r4 = Rand::rand(0, 100);
        if (budget >= 5 && r4 <= 95) roles.push_back(Role::Supporting);
        if (budget >= 5 && r4 <= 55) roles.push_back(Role::Supporting);

        Rand::seed(seed);
        // Earlier scripts must not lower the spendable cash.
        for (const std::string& id : rival->movies) gm.movieManager.getMovie(id)->setTargetBudget(0);
        const std::size_t before = rival->movies.size();
        StudioSimulator::createScriptStudio(gm, *rival);
        ASSERT_EQ(rival->movies.size(), before + 1);
        const Movie& movie = *gm.movieManager.getMovie(rival->movies.back());
        EXPECT_EQ(movie.targetBudget, budget);
        EXPECT_EQ(movie.runtime, runtime);
        EXPECT_EQ(movie.rating, rating);
        EXPECT_EQ(movie.arc, arc);
        EXPECT_EQ(movie.type, type);
        EXPECT_EQ(movie.genre, genre);
        std::vector<Role> slots;
        for (const Cast& slot : movie.cast) slots.push_back(slot.role);
        EXPECT_EQ(slots, roles);
        EXPECT_EQ(movie.stage, Stage::Script);
        // A new franchise named after the title, owned by the rival.
        const Franchise* franchise = gm.franchiseManager.getFranchise(movie.franchiseID);
        ASSERT_NE(franchise, nullptr);
        EXPECT_EQ(franchise->name, movie.name);
        EXPECT_EQ(franchise->studioID, rival->studioID);
        EXPECT_EQ(rival->franchises.back(), franchise->franchiseID);
    }
}

TEST_F(StudioSimulatorTest, NoScriptWithoutSpendableCashOrWhenTheBudgetIsTooLargeAShare) {
    Studio* rival = addStudio("RIVAL1", 0);
    for (double cash : {0.0, -5.0, 10.0}) {  // 10: the budget floor of 4 is 40 % of the cash
        rival->setCash(cash);
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
            Rand::seed(seed);
            StudioSimulator::createScriptStudio(gm, *rival);
        }
    }
    // Spendable cash counts the unspent target budget of movies still in production.
    rival->setCash(1000);
    addMovie(*rival, Stage::Casting)->setTargetBudget(1000);
    const std::size_t franchisesBefore = gm.franchiseManager.franchises.size();
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        Rand::seed(seed);
        StudioSimulator::createScriptStudio(gm, *rival);
    }
    EXPECT_EQ(rival->movies.size(), 1u);
    EXPECT_EQ(gm.franchiseManager.franchises.size(), franchisesBefore);
}

TEST_F(StudioSimulatorTest, WhoStartsScripts) {
    Studio* spec = addStudio(StudioManager::SPEC_ID, 200);
    Studio* fest = addStudio(StudioManager::FEST_ID, 200);
    Studio* writing = addStudio("RIVAL1", 1000);
    Studio* casting = addStudio("RIVAL2", 1000);
    Studio* open = addStudio("RIVAL3", 1000);
    for (int i = 0; i < 4; ++i) addMovie(*spec, Stage::Casting);
    for (int i = 0; i < 6; ++i) addMovie(*fest, Stage::Marketing);
    addMovie(*writing, Stage::Script);
    for (int i = 0; i < 3; ++i) addMovie(*casting, Stage::Casting);
    for (int i = 0; i < 2; ++i) addMovie(*open, Stage::Casting);
    const std::size_t playerMovies = player->movies.size();

    // SPEC with 4 movies rests in weeks that are 2 modulo 3; FEST is full at 6; a studio writing a
    // script or with three in casting waits; the player's studio is never run.
    int opened = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        gm.gameInfo.setWeek(3 * 50 + 2);
        Rand::seed(seed);
        StudioSimulator::createScripts(gm);
        EXPECT_EQ(spec->movies.size(), 4u);
        EXPECT_EQ(fest->movies.size(), 6u);
        EXPECT_EQ(writing->movies.size(), 1u);
        EXPECT_EQ(casting->movies.size(), 3u);
        EXPECT_EQ(player->movies.size(), playerMovies);
        // Two in casting: one chance in two of a new script, which then blocks the next.
        if (open->movies.size() == 3u) {
            ++opened;
            gm.movieManager.getMovie(open->movies.back())->updateStage(Stage::Done);
        }
    }
    EXPECT_GT(opened, 0);
    EXPECT_LT(opened, 20);

    // SPEC at 5 movies makes no more, whatever the week.
    addMovie(*spec, Stage::Casting);
    for (int week = 150; week < 153; ++week) {
        gm.gameInfo.setWeek(week);
        StudioSimulator::createScripts(gm);
        EXPECT_EQ(spec->movies.size(), 5u);
    }
}

TEST_F(StudioSimulatorTest, AutoplayLetsTheRivalRulesStartThePlayersScripts) {
    gm.gameInfo.autoplay = true;
    for (std::uint64_t seed = 1; seed <= 20 && player->movies.empty(); ++seed) {
        Rand::seed(seed);
        StudioSimulator::createScripts(gm);
    }
    ASSERT_EQ(player->movies.size(), 1u);
    EXPECT_EQ(gm.movieManager.getMovie(player->movies.front())->stage, Stage::Script);
}

TEST_F(StudioSimulatorTest, SeasonalWindows) {
    struct Case {
        Genre genre;
        int e;
        int weeks;
    };
    const std::vector<Case> cases{
        {Genre::Action, 10, 10},   {Genre::Action, 20, 0},   {Genre::Action, 28, 0},   {Genre::Action, 29, 39},
        {Genre::Comedy, 5, 0},     {Genre::Comedy, 6, 42},   {Genre::Comedy, 48, 0},   {Genre::Drama, 38, 1},
        {Genre::Drama, 44, 0},     {Genre::Drama, 45, 42},   {Genre::Horror, 36, 1},   {Genre::Horror, 38, 0},
        {Genre::Horror, 39, 46},   {Genre::Romance, 8, 1},   {Genre::Romance, 11, 0},  {Genre::Romance, 12, 45},
        {Genre::Adventure, 10, -1}, {Genre::Western, 30, -1}};
    for (const Case& c : cases) {
        setEstimatedRelease(c.e);
        ASSERT_EQ(StudioSimulator::estimatedReleaseWeek(gm), c.e);
        EXPECT_EQ(StudioSimulator::weeksUntilGenreBonus(gm, c.genre), c.weeks)
            << MovieGenre::getGenreName(c.genre) << " at " << c.e;
    }
}

TEST_F(StudioSimulatorTest, FranchiseAgeComesFromItsFirstExistingMovie) {
    Studio* rival = addStudio("RIVAL1", 1000);
    Movie* first = addMovie(*rival, Stage::Filming);
    Franchise& franchise = *gm.franchiseManager.getFranchise(first->franchiseID);
    Movie* later = addMovie(*rival, Stage::Done);
    later->setReleaseWeek(gm.gameInfo.week - 100);
    franchise.addMovie(later->movieID);
    EXPECT_EQ(StudioSimulator::weeksSinceMovie(gm, franchise), 0);  // unreleased first film

    franchise.movies = {"GONE00", later->movieID};
    EXPECT_EQ(StudioSimulator::weeksSinceMovie(gm, franchise), 100);
    franchise.movies = {"GONE00"};
    EXPECT_EQ(StudioSimulator::weeksSinceMovie(gm, franchise), -1);
    franchise.movies.clear();
    EXPECT_EQ(StudioSimulator::weeksSinceMovie(gm, franchise), -1);
}

TEST_F(StudioSimulatorTest, SequelsContinueThePopularOldFranchiseInItsGenre) {
    Studio* rival = addStudio("RIVAL1", 1e6);
    Movie* old = addMovie(*rival, Stage::Done);  // the franchise to continue
    old->setGenre(Genre::Horror);
    old->setReleaseWeek(gm.gameInfo.week - 80);
    Franchise* chosen = gm.franchiseManager.getFranchise(old->franchiseID);
    chosen->setPopularity(80);
    Movie* recent = addMovie(*rival, Stage::Done);  // more popular, but only 71 weeks old
    recent->setReleaseWeek(gm.gameInfo.week - 71);
    gm.franchiseManager.getFranchise(recent->franchiseID)->setPopularity(95);
    Movie* bigger = addMovie(*rival, Stage::Done);  // as popular, but with more movies than the sequels make
    bigger->setReleaseWeek(gm.gameInfo.week - 200);
    Franchise* biggerFranchise = gm.franchiseManager.getFranchise(bigger->franchiseID);
    biggerFranchise->setPopularity(80);
    for (int i = 0; i < 60; ++i) biggerFranchise->addMovie("GONE" + std::to_string(i));

    int sequels = 0;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        Rand::seed(seed);
        const std::size_t franchises = rival->franchises.size();
        StudioSimulator::createScriptStudio(gm, *rival);
        const Movie& movie = *gm.movieManager.getMovie(rival->movies.back());
        if (movie.franchiseID == chosen->franchiseID) {
            ++sequels;
            EXPECT_EQ(movie.genre, Genre::Horror);
            EXPECT_EQ(rival->franchises.size(), franchises);
        } else {
            EXPECT_EQ(gm.franchiseManager.getFranchise(movie.franchiseID)->name, movie.name);
            EXPECT_EQ(rival->franchises.size(), franchises + 1);
        }
        // New scripts are unreleased, so their franchises (age 0) are never continued.
        gm.movieManager.getMovie(rival->movies.back())->updateStage(Stage::Casting);
    }
    EXPECT_GT(sequels, 0);
    EXPECT_EQ(chosen->movies.size(), 1u + sequels);
}

// Between franchises equal in popularity and size, the studio's earlier one is continued; a more popular
// one that is too young is passed over.
TEST_F(StudioSimulatorTest, SequelTiesGoToTheStudiosEarlierFranchise) {
    Studio* rival = addStudio("RIVAL1", 1e6);
    std::vector<Franchise*> series;
    for (int age : {10, 90, 90, 300}) {
        Movie* movie = addMovie(*rival, Stage::Done);
        movie->setReleaseWeek(gm.gameInfo.week - age);
        series.push_back(gm.franchiseManager.getFranchise(movie->franchiseID));
    }
    series[0]->setPopularity(99);
    series[1]->setPopularity(70);
    series[2]->setPopularity(70);
    series[3]->setPopularity(60);
    int sequels = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Rand::seed(seed);
        StudioSimulator::createScriptStudio(gm, *rival);
        Movie& movie = *gm.movieManager.getMovie(rival->movies.back());
        movie.updateStage(Stage::Casting);
        for (std::size_t i = 0; i < series.size(); ++i) {
            if (movie.franchiseID != series[i]->franchiseID) continue;
            EXPECT_EQ(i, 1u);
            ++sequels;
        }
        if (sequels > 0) break;  // the sequel now makes that franchise the larger one
    }
    EXPECT_EQ(sequels, 1);
}

TEST_F(StudioSimulatorTest, SpecScriptsGoToTheFirstAbleShopperAndAreSoldOnce) {
    Studio* spec = addStudio(StudioManager::SPEC_ID, 200);
    std::vector<Movie*> scripts;
    for (double target : {10.0, 12.0}) {
        Movie* script = addMovie(*spec, Stage::Casting);
        script->setTargetBudget(target);
        script->writer = Contract(addPerson(Person::Type::Writer, 50)->personID, 5, 0);
        script->writer->setReview(50);  // price 0.6 of the salary: 3
        scripts.push_back(script);
    }
    Studio* first = addStudio("RIVAL1", 1000);
    Studio* busy = addStudio("RIVAL2", 1000);
    for (int i = 0; i < 3; ++i) addMovie(*busy, Stage::Casting);
    Studio* poor = addStudio("RIVAL3", 50);  // 15 % of 50 is below either target budget
    Studio* second = addStudio("RIVAL4", 1000);

    // A seed on which the three studios that draw all go shopping (one chance in eight each).
    std::uint64_t seed = 1;
    for (;; ++seed) {
        Rand::seed(seed);
        if (Rand::rand(0, 8) == 0 && Rand::rand(0, 8) == 0 && Rand::rand(0, 8) == 0) break;
    }
    Rand::seed(seed);
    StudioSimulator::buyScripts(gm);

    EXPECT_EQ(scripts[0]->studioID, first->studioID);
    EXPECT_EQ(scripts[1]->studioID, second->studioID);
    EXPECT_EQ(first->cash, 997);
    EXPECT_EQ(second->cash, 997);
    EXPECT_EQ(spec->cash, 206);
    EXPECT_EQ(poor->cash, 50);
    EXPECT_EQ(busy->movies.size(), 3u);
    EXPECT_TRUE(spec->movies.empty());
}

TEST_F(StudioSimulatorTest, WriterHiringPrefersTypeSkillThenFallsBack) {
    Studio* rival = addStudio("RIVAL1", 1000);
    // Writers' costs by overall, about: 40 -> 0.25, 45 -> 0.41, 60 -> 1.88, 65 -> 2.92, 70 -> 4.08, 90 -> 10.16.
    struct Case {
        std::vector<int> overalls;
        std::size_t hired;
    };
    const std::vector<Case> cases{
        {{45, 40}, 1},      // both fit the 0.6 cap; the 40 has drama 90 (made so below) and ranks higher
        {{90, 60, 70}, 2},  // none fits: the cheapest writer of 70 or more
        {{65, 60}, 1},      // none fits and none rates 70: the cheapest of all
    };
    for (const Case& c : cases) {
        retireEveryone();
        std::vector<Person*> writers;
        for (int overall : c.overalls) writers.push_back(addPerson(Person::Type::Writer, overall));
        if (c.overalls == std::vector<int>{45, 40}) {
            Person& dramatist = *writers[1];
            dramatist.writing = dramatist.writingConcept = dramatist.writingStyle = dramatist.writingOriginality = 38;
            dramatist.comedy = dramatist.action = dramatist.romance = 30;
            dramatist.drama = 90;
            ASSERT_EQ(dramatist.getOverall(), 40);
        }
        Movie* script = addScript(*rival);  // a Drama
        script->setTargetBudget(4);
        StudioSimulator::hireWriter(gm, *script);
        ASSERT_TRUE(script->writer.has_value());
        EXPECT_EQ(script->writer->personID, writers[c.hired]->personID);
    }
}

// Writers of equal cost are told apart by the search's own order (here the name), not by who registered
// first; the cheaper writers under 70 are passed over while a strong one costs at most 100.
TEST_F(StudioSimulatorTest, FallbackTiesOnCostFollowTheSearchOrder) {
    Studio* rival = addStudio("RIVAL1", 1000);
    addPerson(Person::Type::Writer, 60)->firstName = "Cheap";
    addPerson(Person::Type::Writer, 70)->firstName = "Zelda";
    Person* first = addPerson(Person::Type::Writer, 70);
    first->firstName = "Abel";
    addPerson(Person::Type::Writer, 90)->firstName = "Dear";
    Movie* script = addScript(*rival);
    script->setTargetBudget(1);  // a cap of 0.5 that nobody fits
    StudioSimulator::hireWriter(gm, *script);
    ASSERT_TRUE(script->writer.has_value());
    EXPECT_EQ(script->writer->personID, first->personID);
}

TEST_F(StudioSimulatorTest, ActorSlotCapsLeaveTheLastSlotTheRemainingPool) {
    Studio* rival = addStudio("RIVAL1", 1000);
    const Person* director = addPerson(Person::Type::Director, 60);  // Red
    // The star (cost 6.46, Red like the director) beats the cheap Green actor (0.1) whenever affordable.
    const Person* star = addPerson(Person::Type::Actor, 70, 70);
    const Person* cheap = addPerson(Person::Type::Actor, 72, 0, Chemistry::Type::Green);
    ASSERT_NEAR(ContractSimulation::salaryEstimate(gm, *star), 6.46, 1e-9);

    // Target budget 100: the cast may spend 40; slot caps 22, 9.9, then 8.1 for the last of three
    // slots, but 4.455 for the third of four.
    struct Case {
        std::vector<Role> roles;
        const Person* hired;
    };
    for (const Case& c : {Case{{Role::Lead, Role::Lead, Role::Supporting}, star},
                          Case{{Role::Lead, Role::Lead, Role::Supporting, Role::Supporting}, cheap}}) {
        Movie* movie = addMovie(*rival, Stage::Casting, c.roles);
        movie->setTargetBudget(100);
        StudioSimulator::hireActor(gm, *movie, Role::Supporting, 2);
        EXPECT_FALSE(movie->cast[2].contract) << "no director yet";
        movie->director = Contract(director->personID, 1, 0);
        StudioSimulator::hireActor(gm, *movie, Role::Supporting, 2);
        ASSERT_TRUE(movie->cast[2].contract);
        EXPECT_EQ(movie->cast[2].contract->personID, c.hired->personID);
        movie->removeCast(gm, c.hired->personID);
    }
}

TEST_F(StudioSimulatorTest, PoolsDoNotPayWritersAndFestivalFilmsCostNothingToCast) {
    Studio* spec = addStudio(StudioManager::SPEC_ID, 200);
    Studio* fest = addStudio(StudioManager::FEST_ID, 200);
    addPerson(Person::Type::Writer, 60);
    addPerson(Person::Type::Writer, 60);
    addPerson(Person::Type::Director, 60);
    addPerson(Person::Type::Actor, 60, 40);

    Movie* specScript = addScript(*spec);
    specScript->setTargetBudget(50);
    StudioSimulator::hireWriter(gm, *specScript);
    EXPECT_TRUE(specScript->writer.has_value());
    EXPECT_EQ(spec->cash, 200);

    Movie* festScript = addScript(*fest);
    festScript->setTargetBudget(50);
    StudioSimulator::hireWriter(gm, *festScript);
    EXPECT_TRUE(festScript->writer.has_value());
    festScript->updateStage(Stage::Casting);
    StudioSimulator::hireDirector(gm, *festScript);
    EXPECT_TRUE(festScript->director.has_value());
    StudioSimulator::hireActor(gm, *festScript, Role::Lead, 0);
    EXPECT_TRUE(festScript->cast[0].contract.has_value());
    EXPECT_EQ(festScript->stage, Stage::Filming);
    EXPECT_EQ(fest->cash, 200);
}

TEST_F(StudioSimulatorTest, MarketingSpendsThirtyPercentOfTheTargetOnce) {
    Studio* rival = addStudio("RIVAL1", 0);
    struct Case {
        double target;
        double cash;
        FlatSet<std::int32_t> bought;
        double cashAfter;
    };
    const std::vector<Case> cases{
        {100, 1000, {11}, 971.5},          // 30: "Trailers (Large Theaters)" 28.5, then nothing fits 1.5
        {200, 1000, {6, 8, 11}, 942.25},   // 60: 28.5, Billboards 26, tiny trailers 3.25
        {100, 28.5, {}, 28.5},             // the cost must be strictly below the cash
    };
    for (const Case& c : cases) {
        rival->setCash(c.cash);
        Movie* movie = addMovie(*rival, Stage::Marketing);
        movie->setTargetBudget(c.target);
        StudioSimulator::buyMarketing(gm, *movie);
        EXPECT_EQ(movie->marketing, c.bought);
        EXPECT_DOUBLE_EQ(rival->cash, c.cashAfter);
        EXPECT_EQ(movie->targetBudget, 0);
    }
}

}  // namespace
}  // namespace backlot::test
