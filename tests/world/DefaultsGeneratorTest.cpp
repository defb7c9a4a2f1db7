/*
 * Checks that world generation depends on its seed and that its output can be loaded as the game's
 * default data. One test compares the files of several runs; the other joins each file's lines
 * into text, hands them to the default manager and loads them. The loaded world is then compared
 * in size with the files and searched for broken references, money, awards and lists.
 */
#include "actions/DefaultsGenerator.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "WorldCheck.h"
#include "WorldFixture.h"

namespace backlot::test {
namespace {

using ::testing::IsEmpty;

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

class DefaultsGeneratorTest : public WorldFixture {
protected:
    DefaultsGenerator::Files generateOnFreshRoot(std::uint64_t seed) {
        // Each run gets a root of its own, so nothing from an earlier run can affect the
        // comparison.
        auto root = reopen();
        return DefaultsGenerator(seed).generate(*root);
    }
};

TEST_F(DefaultsGeneratorTest, SameSeedSameFilesOtherSeedOtherWorld) {
    const auto first = generateOnFreshRoot(9);
    const auto again = generateOnFreshRoot(9);
    EXPECT_EQ(first.movies, again.movies);
    EXPECT_EQ(first.people, again.people);
    EXPECT_EQ(first.studios, again.studios);
    EXPECT_EQ(first.awards, again.awards);
    EXPECT_EQ(first.franchises, again.franchises);
    EXPECT_NE(generateOnFreshRoot(10).movies, first.movies);
}

TEST_F(DefaultsGeneratorTest, ItsFilesLoadAsDefaultDataWithEverythingResolved) {
    const auto files = generateOnFreshRoot(4);
    ASSERT_EQ(files.studios.size(), 17u);
    DefaultManager& defaults = gm->defaultManager;
    defaults.defaultMoviesB = joined(files.movies);
    defaults.defaultStudiosB = joined(files.studios);
    defaults.defaultPeopleB = joined(files.people);
    defaults.defaultAwardsB = joined(files.awards);
    defaults.defaultFranchisesB = joined(files.franchises);
    // The five texts must be set before this call, which reads them.
    ASSERT_TRUE(gm->saveManager.loadDefaults());
    EXPECT_EQ(gm->movieManager.allMovies.size(), files.movies.size());
    EXPECT_EQ(gm->personManager.people.size(), files.people.size());
    EXPECT_THAT(WorldCheck::unresolvedIds(*gm), IsEmpty());
    EXPECT_THAT(WorldCheck::moneyProblems(*gm), IsEmpty());
    EXPECT_THAT(WorldCheck::awardProblems(*gm), IsEmpty());
    EXPECT_THAT(WorldCheck::derivedListsDiffer(*gm), IsEmpty());
}

}  // namespace
}  // namespace backlot::test
