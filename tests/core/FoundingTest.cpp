/*
 * Checks that a founding survives being written as text and read back, that damaged text is
 * refused, and that a seed stream's draws depend on its seed, purpose and key alone.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/Founding.h"
#include "core/SeedStream.h"

using namespace backlot;

TEST(FoundingTest, ItsTextReadsBackAndDamageIsRefused) {
    // The seed is 2^64 - 1, the largest the field holds, so reading it through a signed type would
    // fail here.
    const Founding contest{.rules = Founding::Rules::Contest, .worldSeed = 18446744073709551615ULL};
    EXPECT_EQ(Founding::parse(contest.text()), contest);
    EXPECT_EQ(Founding::parse(""), Founding{});

    struct Case {
        const char* text;
        bool readable;
    };
    // Windows line ends, either letter case and unknown fields are accepted; a bad value or a line
    // without an equals sign refuses the whole text.
    for (const Case& c : {Case{"rules=contest\r\nseed=7\r\n", true}, Case{"later=field\nrules=Classic\n", true},
                          Case{"rules=Arcade\n", false}, Case{"seed=-1\n", false}, Case{"seed=\n", false},
                          Case{"seed=12x\n", false}, Case{"no equals sign\n", false}}) {
        EXPECT_EQ(Founding::parse(c.text).has_value(), c.readable) << c.text;
    }
    EXPECT_EQ(Founding::parse("rules=contest\nseed=7\n")->rules, Founding::Rules::Contest);
}

TEST(SeedStreamTest, TheSameNamesGiveTheSameDrawsAndOtherNamesOthers) {
    const auto draws = [](std::uint64_t seed, const char* purpose, std::uint64_t key) {
        SeedStream stream(seed, purpose, key);
        std::vector<std::uint64_t> out;
        for (int i = 0; i < 8; ++i) out.push_back(stream.next());
        return out;
    };
    EXPECT_EQ(draws(1, "goals", 48), draws(1, "goals", 48));
    // Each entry changes one of the three names; equal sequences would merge in the set and lower
    // its size.
    const std::set<std::vector<std::uint64_t>> distinct = {draws(1, "goals", 48), draws(2, "goals", 48),
                                                          draws(1, "world", 48), draws(1, "goals", 49)};
    EXPECT_EQ(distinct.size(), 4u);

    SeedStream stream(5, "range");
    for (int i = 0; i < 1000; ++i) {
        const double u = stream.unit();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        const std::int64_t n = stream.between(-3, 3);
        ASSERT_GE(n, -3);
        ASSERT_LE(n, 3);
    }
    // With the bounds reversed the first one is returned.
    EXPECT_EQ(stream.between(4, 2), 4);
}
