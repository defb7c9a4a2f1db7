/*
 * Checks how a person's job list and the movies it names combine into being busy, box office,
 * earnings and average review. The fixture creates movies in one game's movie manager and signs
 * people who exist only as locals. The link therefore has two halves, the movie id on the person
 * and the person id in the contract, and the tests also take one half away: an id without a movie,
 * or a movie whose contract names someone else.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/Preferences.h"
#include "movies/Movie.h"
#include "movies/MovieManager.h"
#include "people/Person.h"

using namespace backlot;

namespace {

class CareerTest : public ::testing::Test {
protected:
    // A movie in `stage` with the given writer contract and weekly grosses, signed by `person`.
    Movie* movieFor(Person& person, MovieStage::Stage stage, const Contract& contract,
                    std::vector<double> grosses = {}) {
        Movie* movie = gm.movieManager.createMovie("Film " + std::to_string(gm.movieManager.allMovies.size()));
        movie->updateStage(stage);
        if (person.type == Person::Type::Writer) movie->writer = contract;
        else if (person.type == Person::Type::Director) movie->director = contract;
        else movie->cast.push_back(Cast(contract.personID, contract.amount, contract.points, Cast::Role::Lead));
        // The Cast constructor takes no review and leaves it at -1, so the score has to be copied
        // in afterwards.
        if (person.type == Person::Type::Actor) movie->cast.back().contract->review = contract.review;
        for (double gross : grosses) movie->addBoxOffice(gross);
        person.addMovie(movie->movieID);
        return movie;
    }

    // The person is not registered with the person manager; the calls under test get the object
    // itself.
    Person make(Person::Type type, const std::string& id) {
        Person p;
        p.type = type;
        p.setID(id);
        return p;
    }

    MemoryPreferences prefs;
    // Constructed from prefs, so it has to be declared after it.
    GameManager gm{prefs};
};

Contract scored(const std::string& id, double amount, double points, int review) {
    Contract c(id, amount, points);
    c.review = review;
    return c;
}

}  // namespace

TEST_F(CareerTest, BusyWhileTheJobRunsAndForThreeWeeksAfter) {
    EXPECT_FALSE(Person().busy(gm));

    Person writer = make(Person::Type::Writer, "Wri001");
    Movie* script = movieFor(writer, MovieStage::Stage::Script, Contract("Wri001", 1, 0));
    EXPECT_TRUE(writer.busy(gm));
    script->updateStage(MovieStage::Stage::Casting);
    EXPECT_FALSE(writer.busy(gm));

    Person actor = make(Person::Type::Actor, "Act001");
    Movie* film = movieFor(actor, MovieStage::Stage::Casting, Contract("Act001", 1, 0));
    EXPECT_TRUE(actor.busy(gm));
    film->updateStage(MovieStage::Stage::Filming);
    EXPECT_TRUE(actor.busy(gm));
    film->updateStage(MovieStage::Stage::Marketing);
    actor.setLastWorked(100);
    // Last worked in week 100: in week 103 three weeks have passed and the actor is still busy, in
    // week 104 it is four and they are free.
    for (int week = 100; week <= 105; ++week) {
        gm.gameInfo.setWeek(week);
        EXPECT_EQ(actor.busy(gm), week <= 103) << week;
    }
    // A movie that no longer exists holds nobody, but the recent-work rule still applies through it.
    Person director = make(Person::Type::Director, "Dir001");
    director.addMovie("Gone00");
    EXPECT_FALSE(director.busy(gm));
    // The loop left the game in week 105, so this job ended one week ago.
    director.setLastWorked(104);
    EXPECT_TRUE(director.busy(gm));
}

TEST_F(CareerTest, BoxOfficeEarningsAndAverageReview) {
    Person actor = make(Person::Type::Actor, "Act002");
    EXPECT_EQ(actor.getAverageReview(gm), 0);
    movieFor(actor, MovieStage::Stage::Done, scored("Act002", 2, 10, 70), {30, 20});
    movieFor(actor, MovieStage::Stage::Done, scored("Act002", 1, 0, 75), {5});
    movieFor(actor, MovieStage::Stage::Filming, scored("Act002", 4, 0, -1));
    // A movie where someone else holds the role counts for the box office but not the earnings.
    Person other = make(Person::Type::Actor, "Act999");
    Movie* shared = movieFor(other, MovieStage::Stage::Done, scored("Act999", 9, 50, 10), {100});
    actor.addMovie(shared->movieID);
    actor.addMovie("Gone00");

    // 30 + 20 + 5 + 100 = 155; the movie still filming has no grosses and the missing one adds
    // nothing.
    EXPECT_DOUBLE_EQ(actor.getBoxOffice(gm), 155);
    // 2 + 50 * 10% = 7, plus the two salaries without points.
    EXPECT_DOUBLE_EQ(actor.getEarnings(gm), 7 + 1 + 4);
    // (70 + 75) / 2 = 72.5 goes to the even 72; the unscored job is skipped.
    EXPECT_EQ(actor.getAverageReview(gm), 72);

    Person writer = make(Person::Type::Writer, "Wri002");
    movieFor(writer, MovieStage::Stage::Done, scored("Wri002", 0, 0, -1));
    // The only job is unscored, so there is nothing to average and the result is 0, not -1.
    EXPECT_EQ(writer.getAverageReview(gm), 0);
    movieFor(writer, MovieStage::Stage::Done, scored("Wri002", 0, 0, 73));
    movieFor(writer, MovieStage::Stage::Done, scored("Wri002", 0, 0, 74));
    // 73.5 goes to the even 74.
    EXPECT_EQ(writer.getAverageReview(gm), 74);
}
