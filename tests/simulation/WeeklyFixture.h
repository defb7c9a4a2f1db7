#pragma once

// A small hand-built world for the weekly simulation tests: a player's studio, hand-made people with
// chosen skills, and movies put straight into the stage a test needs.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../TestWorld.h"
#include "../people/SkilledPerson.h"
#include "core/GameManager.h"
#include "core/Preferences.h"
#include "core/Rand.h"
#include "movies/Movie.h"
#include "movies/MovieManager.h"
#include "people/Person.h"
#include "people/PersonManager.h"
#include "studios/FranchiseManager.h"
#include "studios/StudioManager.h"

namespace backlot::test {

class WeeklyFixture : public ::testing::Test {
protected:
    WeeklyFixture() : gm(prefs) {
        Rand::seed(7);
        gm.gameInfo.setWeek(48 + 2);  // week 3 of year 1: no festival, no holiday, no year turn ahead
        player = addStudio("PLAYER", 1000);
        gm.gameInfo.setStudio(player);
    }

    Studio* addStudio(const std::string& id, double cash) { return test::addStudio(gm, id, cash); }

    // A person whose every skill of their profession (and the four type affinities) is `skill`.
    Person* addPerson(Person::Type type, int skill, int starPower = 0,
                      Chemistry::Type chemistry = Chemistry::Type::Red,
                      PersonRatingPreference::Preference preference = PersonRatingPreference::Preference::All) {
        std::unique_ptr<Person> p = skilledPerson(type, skill, starPower, chemistry);
        p->ratingPreference = preference;
        Person* raw = p.get();
        EXPECT_TRUE(gm.personManager.addPerson(std::move(p)));
        gm.personManager.addActivePerson(*raw);
        return raw;
    }

    // A script of `studio` in a franchise of its own, with the given roles.
    Movie* addScript(Studio& studio, std::vector<Cast::Role> roles = {Cast::Role::Lead},
                     MovieRuntime::Runtime runtime = MovieRuntime::Runtime::Short,
                     MovieRating::Rating rating = MovieRating::Rating::R) {
        ++franchises;
        return test::addScript(gm, studio, "Movie " + std::to_string(franchises), "Series " + std::to_string(franchises),
                               {std::move(roles), runtime, rating});
    }

    // A finished script of the player's, cast complete: it starts filming this week.
    Movie* addCastMovie(int skill, MovieRuntime::Runtime runtime = MovieRuntime::Runtime::Short) {
        Movie* movie = addScript(*player, {Cast::Role::Lead, Cast::Role::Supporting}, runtime);
        EXPECT_TRUE(movie->addWriter(gm, addPerson(Person::Type::Writer, skill)->personID, 1, 0));
        movie->updateStage(MovieStage::Stage::Casting);
        movie->writer->setReview(skill);
        EXPECT_TRUE(movie->addDirector(gm, addPerson(Person::Type::Director, skill, 40)->personID, 1, 0));
        EXPECT_TRUE(movie->addCast(gm, addPerson(Person::Type::Actor, skill, 50)->personID, 1, 0, Cast::Role::Lead));
        EXPECT_TRUE(
            movie->addCast(gm, addPerson(Person::Type::Actor, skill, 30)->personID, 1, 0, Cast::Role::Supporting));
        EXPECT_EQ(movie->stage, MovieStage::Stage::Filming);
        return movie;
    }

    MemoryPreferences prefs;
    GameManager gm;
    Studio* player = nullptr;
    int franchises = 0;
};

}  // namespace backlot::test
