/*
 * Checks the chain from a person's figures to a signed contract. Overall, star power and past
 * reviews give a star rating, the rating gives an expected salary, and the studio's cash and
 * prestige set what a point is worth beside that salary. Suggested offers, acceptance, the
 * refusals of OfferContract and a person's interest build on these figures. The last test covers
 * how weekly scores become a contract's final review. Most expected values are worked out by hand,
 * so a change to a weight or a band shows up here as a changed number.
 */
#include <gtest/gtest.h>

#include <memory>

#include "SkilledPerson.h"
#include "actions/OfferContract.h"
#include "core/GameManager.h"
#include "core/Preferences.h"
#include "people/ContractSimulation.h"

using namespace backlot;

namespace {

using Refusal = OfferContract::Refusal;

// Gives each test a new game with one studio and one movie with two open roles. The studio starts
// with 100 in cash and prestige 6, which is three stars, so a point from it is worth 0.2 until a
// test changes either figure. The movies, persons and studio behind the raw pointers belong to the
// managers in gm.
class ContractSimulationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Studio record;
        record.setID("STUDIO");
        record.setCash(100);
        record.setPrestige(6);
        studio = gm.studioManager.addStudio(record);
        movie = gm.movieManager.createMovie("Test Movie");
        // Must equal the studio's ID: the suggested offers are asked for with the movie alone and
        // still follow this studio's cash and prestige.
        movie->setStudioID("STUDIO");
        // The order matters to tests that use cast[0] as the lead and cast[1] as the supporting
        // role.
        movie->addRole(Cast::Role::Lead);
        movie->addRole(Cast::Role::Supporting);
    }

    // A person whose profession skills and affinities are all `skill`.
    Person* addPerson(Person::Type type, int skill, int starPower,
                      Chemistry::Type chemistry = Chemistry::Type::Red) {
        std::unique_ptr<Person> person = test::skilledPerson(type, skill, starPower, chemistry);
        // Taken before the move below, which leaves the unique_ptr empty.
        Person* raw = person.get();
        EXPECT_TRUE(gm.personManager.addPerson(std::move(person)));
        return raw;
    }

    // A director who expects exactly 20 (five stars).
    Person* addTopDirector() { return addPerson(Person::Type::Director, 100, 100); }
    // A director who expects exactly 10 (3.6 stars).
    Person* addTenMillionDirector(Chemistry::Type chemistry) {
        Person* person = addPerson(Person::Type::Director, 80, 83, chemistry);
        // Guards the figure the acceptance cases rest on: (3 * 80 + 2 * 83) / 5 = 81.2 gives 3.6
        // stars, and a director's salary there is 7 + 0.6 * 5 = 10.
        EXPECT_EQ(person->getOverall(), 80);
        EXPECT_DOUBLE_EQ(ContractSimulation::salaryEstimate(gm, *person), 10);
        return person;
    }

    // Another movie of the studio in `stage` on which `person` holds a contract.
    Movie* addJob(Person& person, MovieStage::Stage stage, int review) {
        // Links the job from both sides, the contract in the movie and the movie's ID in the
        // person's list. A review of -1 stands for a job not scored yet.
        Movie* job = gm.movieManager.createMovie("Earlier Job");
        job->setStudioID("STUDIO");
        job->updateStage(stage);
        Contract contract(person.personID, 1, 0);
        contract.setReview(review);
        if (person.type == Person::Type::Actor) {
            job->addRole(Cast::Role::Lead);
            job->cast.back().contract = contract;
        } else if (person.type == Person::Type::Director) {
            job->director = contract;
        } else {
            job->writer = contract;
        }
        person.addMovie(job->movieID);
        return job;
    }

    // Must stay declared before gm, which is constructed from it; members are initialised in the
    // order of their declaration.
    MemoryPreferences prefs;
    GameManager gm{prefs};
    Studio* studio = nullptr;
    Movie* movie = nullptr;
};

}  // namespace

TEST_F(ContractSimulationTest, StarRatingAndExpectedSalary) {
    Person* newcomer = addPerson(Person::Type::Actor, 63, 50);
    ASSERT_EQ(newcomer->getOverall(), 60);
    // Without a scored job the review and its weight of 6 drop out: (5 * 50 + 2 * 60) / 7 = 52.857
    // -> 1.374 stars.
    EXPECT_DOUBLE_EQ(ContractSimulation::getPersonEvaluation(gm, *newcomer), 1.374);
    // From one star to two the salary rises from 0.5 to 3: 0.5 + 0.374 * 2.5 = 1.435.
    EXPECT_DOUBLE_EQ(ContractSimulation::salaryEstimate(gm, *newcomer), 1.435);

    // A scored job weighs in: (6 * 80 + 5 * 50 + 2 * 60) / 13 = 65.385 -> 2.337 stars.
    addJob(*newcomer, MovieStage::Stage::Done, 80);
    EXPECT_DOUBLE_EQ(ContractSimulation::getPersonEvaluation(gm, *newcomer), 2.337);
    // An actor gains 5 per star between two and three: 3 + 0.337 * 5 = 4.685.
    EXPECT_DOUBLE_EQ(ContractSimulation::salaryEstimate(gm, *newcomer), 4.685);

    // A writer without a scored job is rated on the overall alone; below 35 is no star at all.
    Person* writer = addPerson(Person::Type::Writer, 61, 0);
    EXPECT_DOUBLE_EQ(ContractSimulation::getPersonEvaluation(gm, *writer), 2);
    Person* weak = addPerson(Person::Type::Director, 30, 30);
    EXPECT_DOUBLE_EQ(ContractSimulation::getPersonEvaluation(gm, *weak), 0);
    EXPECT_DOUBLE_EQ(ContractSimulation::salaryEstimate(gm, *weak), 0.1);
    // With a scored job: (6 * 80 + 3 * 61) / 9 = 73.667 -> 2.974 stars; (6 * 90 + 3 * 30 + 2 * 30) / 11 =
    // 62.727 -> 2.133 stars.
    addJob(*writer, MovieStage::Stage::Done, 80);
    EXPECT_DOUBLE_EQ(ContractSimulation::getPersonEvaluation(gm, *writer), 2.974);
    // The same band is flatter for the other professions. A writer gets 2 + 0.974 * 3 = 4.922, and
    // the director below 3 + 0.133 * 4 = 3.532.
    EXPECT_DOUBLE_EQ(ContractSimulation::salaryEstimate(gm, *writer), 4.922);
    addJob(*weak, MovieStage::Stage::Done, 90);
    EXPECT_DOUBLE_EQ(ContractSimulation::getPersonEvaluation(gm, *weak), 2.133);
    EXPECT_DOUBLE_EQ(ContractSimulation::salaryEstimate(gm, *weak), 3.532);
    EXPECT_DOUBLE_EQ(ContractSimulation::getPersonEvaluation(gm, *addTopDirector()), 5);
}

TEST_F(ContractSimulationTest, SalaryTableIsLinearWithinEachBand) {
    struct Case {
        Person::Type type;
        double stars;
        double salary;
    };
    // The professions part ways in the upper bands: five stars are worth 25 to an actor and 14 to
    // a writer. Bands meet without a jump, as a director's 11.995 just below four stars and 12 at
    // four show.
    const Case cases[] = {
        {Person::Type::Actor, 0, 0.1},       {Person::Type::Actor, 0.5, 0.3},     {Person::Type::Director, 1.5, 1.75},
        {Person::Type::Writer, 2.5, 3.5},    {Person::Type::Actor, 3.5, 11.5},    {Person::Type::Director, 3.999, 11.995},
        {Person::Type::Director, 4, 12},     {Person::Type::Writer, 4.5, 11.5},   {Person::Type::Writer, 5, 14},
        {Person::Type::Actor, 5, 25},        {Person::Type::Actor, 2, 3},         {Person::Type::Writer, 1, 0.5},
    };
    for (const Case& c : cases) {
        // Only the profession is set, since the salary for a given star rating depends on nothing
        // else in the person.
        Person person;
        person.type = c.type;
        EXPECT_DOUBLE_EQ(ContractSimulation::getSalaryEvaluation(person, c.stars), c.salary)
            << static_cast<int>(c.type) << " at " << c.stars;
    }
}

// Salaries from figures at hand equal the star rating turned into a salary, also where figures of
// different professions, or of careers with and without a scored job, give the same weighted sum, and
// for figures a damaged save could hold.
TEST(ContractSimulationFigures, SalaryFromFiguresEqualsTheStarRatingTurnedIntoASalary) {
    // Every combination of the ten figures is tried for each type, 4000 in all, with values below
    // 0 and above 100 among them.
    const int figures[] = {-40, 0, 1, 35, 49, 50, 72, 100, 101, 650};
    for (const int type : {0, 1, 2, 3}) {
        for (const int overall : figures) {
            for (const int star : figures) {
                for (const int review : figures) {
                    Person person;
                    person.type = static_cast<Person::Type>(type);
                    person.starPower = star;
                    const double direct = ContractSimulation::getSalaryEvaluation(
                        person, ContractSimulation::getPersonEvaluation(person, overall, review));
                    // Compares the doubles exactly, without a tolerance: a shortcut that rounds
                    // differently by even the last bit fails here.
                    ASSERT_EQ(ContractSimulation::salaryEstimate(person, overall, review), direct)
                        << "type " << type << ", overall " << overall << ", star " << star << ", review " << review;
                }
            }
        }
    }
}

TEST_F(ContractSimulationTest, PointWorthFollowsCashAndJumpsAtFourStars) {
    struct Case {
        double cash;
        int prestige;
        double worth;
    };
    // Two prestige make a star. Below prestige 8 the worth follows cash alone, 0.2 at 100 and 2 at
    // 5000; from 8 on it is higher and grows with prestige, so 7 to 8 lifts it from 0.2 to 0.8. An
    // empty or overdrawn till makes points worth 0, never less, whatever the prestige.
    const Case cases[] = {{100, 6, 0.2}, {100, 9, 0.9},  {5000, 0, 2},  {5000, 10, 10},
                          {100, 7, 0.2}, {100, 8, 0.8}, {0, 9, 0},     {-50, 9, 0}};
    for (const Case& c : cases) {
        studio->setCash(c.cash);
        studio->setPrestige(c.prestige);
        EXPECT_DOUBLE_EQ(ContractSimulation::getPointWorth(gm, *studio), c.worth) << c.cash << " " << c.prestige;
    }
    studio->setCash(100);
    studio->setPrestige(9);
    // Salary comes before points in the arguments: 3 + 10 * 0.9 = 12.
    EXPECT_DOUBLE_EQ(ContractSimulation::getContractWorth(gm, *studio, 3, 10), 12);
}

TEST_F(ContractSimulationTest, SuggestedOfferIsAcceptableAndDependsOnPrestige) {
    Person* director = addTopDirector();
    ASSERT_DOUBLE_EQ(ContractSimulation::salaryEstimate(gm, *director), 20);
    struct Case {
        double cash;
        int prestige;
        double points;
        double salary;
    };
    // The salary falls by only 0.85 of what the points are worth, so the whole offer exceeds the
    // 20 expected. At three stars it is about 18.0 + 11.765 * 0.2 = 20.35.
    const Case cases[] = {
        {100, 6, 11.765, 20 - 11.765 * 0.85 * 0.2},  // 3 stars: about 18.0
        {100, 9, 8.497, 20 - 8.497 * 0.85 * 0.9},    // 4.5 stars: about 13.5
        {100, 2, 0, 20},                              // 1 star: 20 * 0.05 is not above 1
        {0, 9, 0, 20},                                // no cash: points are worth nothing
        {-10, 9, 0, 20},
    };
    for (const Case& c : cases) {
        studio->setCash(c.cash);
        studio->setPrestige(c.prestige);
        const double points = ContractSimulation::getSuggestedPoints(gm, *movie, *director);
        const double salary = ContractSimulation::getSuggestedSalary(gm, *movie, *director);
        EXPECT_DOUBLE_EQ(points, c.points) << c.cash << " " << c.prestige;
        EXPECT_DOUBLE_EQ(salary, c.salary) << c.cash << " " << c.prestige;
        // Accepted even with an overdrawn till: this check weighs the offer against the person's
        // expectation and leaves the studio's cash to OfferContract.
        EXPECT_TRUE(ContractSimulation::checkContract(gm, *movie, *director, salary, points));
    }
    studio->setCash(100);
    studio->setPrestige(9);
    // Points are rounded to thousandths before the salary is taken from them, 6.5 / (0.85 * 0.9) =
    // 8.497, so the result is 13.4998 and not quite 13.5.
    EXPECT_NEAR(ContractSimulation::getSuggestedSalary(gm, *movie, *director), 13.5, 0.001);
}

TEST_F(ContractSimulationTest, AcceptanceDependsOnTheChemistryTolerance) {
    struct Case {
        Chemistry::Type chemistry;
        double salary;
        double points;
        bool accepted;
    };
    // The person expects 10; a point from this studio is worth 0.2.
    const Case cases[] = {
        {Chemistry::Type::Red, 9.1, 0, true},     {Chemistry::Type::Red, 8.9, 0, false},
        {Chemistry::Type::Red, 9, 0, true},       {Chemistry::Type::Red, 8, 5, true},
        {Chemistry::Type::Orange, 9.5, 0, false}, {Chemistry::Type::Orange, 9.6, 0, true},
        {Chemistry::Type::Green, 9.5, 0, true},   {Chemistry::Type::Green, 9.4, 0, false},
        {Chemistry::Type::Yellow, 9.3, 0, true},  {Chemistry::Type::Yellow, 9.2, 0, false},
        {Chemistry::Type::Blue, 9.2, 0, true},    {Chemistry::Type::Blue, 9.1, 0, false},
        {Chemistry::Type::Purple, 9.4, 0, true},  {Chemistry::Type::Purple, 9.3, 0, false},
        {Chemistry::Type::Red, 0.09, 60, false},  {Chemistry::Type::Red, 12, 0, true},
    };
    for (const Case& c : cases) {
        // Checking signs nobody, so one movie serves all the cases, each with a new director.
        Person* person = addTenMillionDirector(c.chemistry);
        EXPECT_EQ(ContractSimulation::checkContract(gm, *movie, *person, c.salary, c.points), c.accepted)
            << Chemistry::getChemistryString(c.chemistry) << " " << c.salary << " + " << c.points;
    }
}

TEST_F(ContractSimulationTest, OfferChecksRunInOrderAndRefusalsChangeNothing) {
    Person* actor = addPerson(Person::Type::Actor, 50, 40);
    // Holds 45 points of the movie, so the offer of 10 below would make 55 and the offer of 5
    // exactly 50.
    movie->writer = Contract("SOMEONE", 1, 45);
    // With no cash both offers would fail anyway; the first must still name the points, which
    // shows they are checked before the cash.
    studio->setCash(0);
    EXPECT_EQ(OfferContract::offer(gm, *movie, *actor, Cast::Role::Lead, 5, 10), Refusal::TooManyPoints);
    // Fifty points in all is still allowed: the empty till decides.
    EXPECT_EQ(OfferContract::offer(gm, *movie, *actor, Cast::Role::Lead, 5, 5), Refusal::NoCash);
    studio->setCash(100);

    Person* busyActor = addPerson(Person::Type::Actor, 50, 40);
    addJob(*busyActor, MovieStage::Stage::Filming, -1);
    ASSERT_TRUE(busyActor->busy(gm));
    // The salary of 0.05 is far too low as well, but being busy is reported first.
    EXPECT_EQ(OfferContract::offer(gm, *movie, *busyActor, Cast::Role::Lead, 0.05, 0), Refusal::Busy);

    const double expected = ContractSimulation::salaryEstimate(gm, *actor);
    // Worth 0.09 + 5 * 0.2 = 1.09, more than this actor expects, and still refused: points cannot
    // make up for a salary this small.
    EXPECT_EQ(OfferContract::offer(gm, *movie, *actor, Cast::Role::Lead, 0.09, 5), Refusal::TooLow);
    EXPECT_EQ(OfferContract::offer(gm, *movie, *actor, Cast::Role::Lead, expected, -1), Refusal::TooLow);
    EXPECT_DOUBLE_EQ(studio->cash, 100);
    EXPECT_TRUE(actor->movies.empty());
    EXPECT_EQ(movie->getRole(*actor), "N/A");

    EXPECT_EQ(OfferContract::offer(gm, *movie, *actor, Cast::Role::Lead, expected, 0), Refusal::None);
    // The whole salary leaves the studio's cash at signing.
    EXPECT_DOUBLE_EQ(studio->cash, 100 - expected);
    EXPECT_EQ(movie->getRole(*actor), "Leading Actor");
    EXPECT_EQ(actor->movies, std::vector<std::string>{movie->movieID});
    // The supporting role is open, so the refusal can only come from the part the actor already
    // holds.
    EXPECT_EQ(OfferContract::offer(gm, *movie, *actor, Cast::Role::Supporting, expected, 0),
              Refusal::AlreadyIn);

    Person* second = addPerson(Person::Type::Actor, 50, 40);
    EXPECT_EQ(OfferContract::offer(gm, *movie, *second, Cast::Role::Lead, expected, 0),
              Refusal::RoleNotOpen);
    Person* writer = addPerson(Person::Type::Writer, 50, 0);
    // The role argument has no meaning for a writer; the place held by SOMEONE is what counts.
    EXPECT_EQ(OfferContract::offer(gm, *movie, *writer, Cast::Role::Lead, 5, 0), Refusal::RoleNotOpen);

    movie->writer.reset();
    EXPECT_EQ(OfferContract::offer(gm, *movie, *writer, Cast::Role::Lead, 5, 0), Refusal::None);
    ASSERT_TRUE(movie->writer);
    EXPECT_EQ(movie->writer->personID, writer->personID);
    Person* director = addPerson(Person::Type::Director, 50, 40);
    EXPECT_EQ(OfferContract::offer(gm, *movie, *director, Cast::Role::Lead, 5, 0), Refusal::None);
    EXPECT_EQ(OfferContract::offer(gm, *movie, *addPerson(Person::Type::Director, 50, 40),
                                                Cast::Role::Lead, 5, 0),
              Refusal::RoleNotOpen);
}

TEST_F(ContractSimulationTest, InterestNeedsAFreePersonAndAnOpenPlace) {
    Person* actor = addPerson(Person::Type::Actor, 50, 40);
    Person* writer = addPerson(Person::Type::Writer, 50, 0);
    Person* director = addPerson(Person::Type::Director, 50, 40);
    EXPECT_TRUE(ContractSimulation::interested(gm, *movie, *actor));
    EXPECT_TRUE(ContractSimulation::interested(gm, *movie, *writer));
    EXPECT_TRUE(ContractSimulation::interested(gm, *movie, *director));

    movie->writer = Contract("SOMEONE", 1, 0);
    movie->director = Contract("SOMEONE", 1, 0);
    EXPECT_FALSE(ContractSimulation::interested(gm, *movie, *writer));
    EXPECT_FALSE(ContractSimulation::interested(gm, *movie, *director));

    movie->cast[0].setContract(actor->personID, 1, 0);
    // The supporting role is still open, but an actor already in the cast wants no second part,
    // while another actor is interested in it.
    EXPECT_FALSE(ContractSimulation::interested(gm, *movie, *actor));
    Person* other = addPerson(Person::Type::Actor, 50, 40);
    EXPECT_TRUE(ContractSimulation::interested(gm, *movie, *other));
    movie->cast[1].setContract("SOMEONE", 1, 0);
    EXPECT_FALSE(ContractSimulation::interested(gm, *movie, *other));

    Person* busyWriter = addPerson(Person::Type::Writer, 50, 0);
    addJob(*busyWriter, MovieStage::Stage::Script, -1);
    // Opens the writer's place again, so that only the unfinished script elsewhere can explain the
    // lack of interest.
    movie->writer.reset();
    EXPECT_FALSE(ContractSimulation::interested(gm, *movie, *busyWriter));
}

TEST_F(ContractSimulationTest, FinalReviewAveragesWeeklyScoresAndAppliesTheRating) {
    struct Case {
        std::vector<int> weekly;
        MovieRating::Rating rating;
        int review;
    };
    // Averages ending in a half round to the even number: 72.5 gives 72 and 73.5 gives 74. R
    // leaves the average alone, PG13 lowers 100 to 95, and PG raises 50.5 to 53 but never past
    // 100. No scores at all give 0.
    const Case cases[] = {
        {{70, 75}, MovieRating::Rating::R, 72},      {{71, 76}, MovieRating::Rating::R, 74},
        {{100}, MovieRating::Rating::PG13, 95},      {{100, 98}, MovieRating::Rating::PG, 100},
        {{50, 51}, MovieRating::Rating::PG, 53},     {{}, MovieRating::Rating::PG, 0},
    };
    for (const Case& c : cases) {
        Contract contract("P", 1, 0);
        contract.weeklyReview = c.weekly;
        movie->setRating(c.rating);
        contract.calculateFinalReview(*movie);
        EXPECT_EQ(contract.review, c.review) << c.weekly.size() << " scores";
        // The weekly scores are used up by the calculation, so a second run would find none and
        // lose the review.
        EXPECT_TRUE(contract.weeklyReview.empty());
    }
}
