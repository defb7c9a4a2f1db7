/*
 * Founds whole games from a world kind and a seed, and compares what came out of them. The
 * fixture's helper reduces each game to a snapshot of names, titles and rival cash, so the tests
 * compare plain values rather than live games. One test checks that a seed decides a generated
 * world but not the Classic one; the other checks how the world kind is written to text and read
 * back.
 */
#include "actions/GeneratedWorld.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../TestWorld.h"
#include "../world/WorldFixture.h"
#include "core/Founding.h"
#include "core/Rand.h"
#include "movies/Movie.h"
#include "studios/Studio.h"

namespace backlot::test {
namespace {

class GeneratedWorldTest : public WorldFixture {
protected:
    // The rivals are a vector, so comparing two worlds also compares their order; the sets ignore
    // order and merge people or films that share a name.
    struct World {
        std::vector<std::string> rivals;  // names, registry order
        std::set<std::string> people;     // names
        std::set<std::string> films;      // titles of the year-0 releases
        double rivalCash = 0;
    };
    World found(Founding::World kind, std::uint64_t seed) {
        auto game = reopen();
        // Both the founding and the random seed are set before foundGame runs, since the founding
        // is what tells it which world to build.
        game->founding = Founding{.rules = Founding::Rules::Classic, .worldSeed = seed, .scenario = "", .world = kind};
        Rand::seed(seed);
        EXPECT_TRUE(test::foundGame(*game, "W" + std::to_string(seed), test::namedLogo("Acme")));
        World world;
        for (const auto& [id, studio] : game->studioManager.studios) {
            // The player's studio is called Acme in every run, so it is left out of the
            // comparison.
            if (studio.get() == game->gameInfo.studio) continue;
            world.rivals.push_back(studio->getName(*game));
            world.rivalCash += studio->cash;
        }
        for (const auto* pool : {&game->personManager.actors, &game->personManager.directors})
            for (const auto& [id, person] : *pool) world.people.insert(person->getName());
        // Films without a release week hold -1 and are skipped.
        for (const auto& [id, movie] : game->movieManager.allMovies)
            if (movie->releaseWeek >= 0) world.films.insert(movie->getName());
        return world;
    }
};

TEST_F(GeneratedWorldTest, EachSeedFoundsAnIndustryOfItsOwnAndTheSameSeedTheSameOne) {
    const World classic1 = found(Founding::World::Classic, 1);
    const World classic777 = found(Founding::World::Classic, 777);
    // The Classic world is the authored one whatever the seed.
    EXPECT_EQ(classic1.rivals, classic777.rivals);
    EXPECT_EQ(classic1.films, classic777.films);

    const World first = found(Founding::World::Generated, 1);
    const World again = found(Founding::World::Generated, 1);
    const World other = found(Founding::World::Generated, 777);
    EXPECT_EQ(first.rivals, again.rivals);
    EXPECT_EQ(first.people, again.people);
    EXPECT_EQ(first.films, again.films);
    // A generated world keeps the Classic number of rivals but not the same list of names, and no
    // two rivals share a name: a set of the names would otherwise be smaller than the list.
    for (const World* world : {&first, &other}) {
        EXPECT_EQ(world->rivals.size(), classic1.rivals.size());
        EXPECT_NE(world->rivals, classic1.rivals);
        EXPECT_EQ(std::set<std::string>(world->rivals.begin(), world->rivals.end()).size(), world->rivals.size());
        EXPECT_FALSE(world->films.empty());
    }
    EXPECT_NE(first.rivals, other.rivals);
    EXPECT_NE(first.films, other.films);
    EXPECT_NE(first.people, other.people);
    // Two sums of doubles compared exactly: any difference in the rivals' total cash is enough.
    EXPECT_NE(first.rivalCash, other.rivalCash);
}

// The Classic kind adds no line to the text, so the exact string is checked first. A generated
// world with a scenario must then survive text and parse unchanged, and an unknown kind makes the
// whole parse fail instead of falling back to Classic.
TEST_F(GeneratedWorldTest, TheWorldKindIsWrittenOnlyForAGeneratedWorld) {
    Founding founding{.rules = Founding::Rules::Classic, .worldSeed = 9};
    EXPECT_EQ(founding.text(), "rules=Classic\nseed=9\n");
    founding.world = Founding::World::Generated;
    founding.scenario = "garage";
    const std::optional<Founding> back = Founding::parse(founding.text());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, founding);
    EXPECT_FALSE(Founding::parse("rules=Classic\nworld=flat\n").has_value());
}

}  // namespace
}  // namespace backlot::test
