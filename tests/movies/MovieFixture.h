#pragma once

// A small world for the movie tests: a player's studio with cash, the two pools, hand-made people and
// scripts created through the registry.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../TestWorld.h"
#include "core/GameManager.h"
#include "core/Preferences.h"
#include "core/Rand.h"
#include "movies/Movie.h"
#include "movies/MovieManager.h"
#include "people/Person.h"
#include "people/PersonManager.h"
#include "studios/Franchise.h"
#include "studios/FranchiseManager.h"
#include "studios/StudioManager.h"

namespace backlot {

class MovieFixture : public ::testing::Test {
protected:
    MovieFixture() : gm(prefs) {
        // A fixed seed makes the drawn IDs the same on each run.
        Rand::seed(11);
        gm.marketingManager.initialize();
        player = addStudio("PLAYER", 100);
    }

    Studio* addStudio(const std::string& id, double cash) { return test::addStudio(gm, id, cash); }

    Person* addPerson(const std::string& id, Person::Type type, int gender = 0) {
        auto person = std::make_unique<Person>();
        person->setID(id);
        person->type = type;
        person->gender = gender;
        // Taken before the move, which leaves the unique_ptr empty.
        Person* raw = person.get();
        EXPECT_TRUE(gm.personManager.addPerson(std::move(person)));
        return raw;
    }

    // A script of `studio` opening a franchise of its own.
    Movie* addScript(Studio& studio, const std::string& name, std::vector<Cast::Role> roles = {Cast::Role::Lead},
                     MovieRuntime::Runtime runtime = MovieRuntime::Runtime::Short) {
        return test::addScript(gm, studio, name, name + " Series", {std::move(roles), runtime});
    }

    // Must stay above gm: members are built in the order of declaration and gm is constructed from
    // prefs.
    MemoryPreferences prefs;
    GameManager gm;
    Studio* player = nullptr;
};

}  // namespace backlot
