/*
 * Checks ranges, distribution and repeatability of the shared random generator behind Rand. The
 * generator is static, so each test seeds it first and its draws do not depend on which tests ran
 * before. The statistical bounds are wide enough for chance but narrow enough to catch a wrong
 * range or spread.
 */
#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

#include "core/Rand.h"

using backlot::Rand;

TEST(Rand, IntegerBoundsAndDegenerateRanges) {
    Rand::seed(1);
    EXPECT_EQ(Rand::rand(5, 5), 5);
    // An upper bound at or below the lower one is accepted and gives the lower one.
    EXPECT_EQ(Rand::rand(4, 0), 4);
    std::set<int> seen;
    // With seven possible values, 2000 draws give each about 286 chances, so a missing one means a
    // wrong range.
    for (int i = 0; i < 2000; ++i) {
        const int v = Rand::randInt(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 7u);  // every value of the range occurs, the upper bound never
}

TEST(Rand, FloatDrawsStayInTheirRanges) {
    Rand::seed(2);
    double lowest = 100, highest = 0;
    for (int i = 0; i < 5000; ++i) {
        const double f = Rand::randF(2.0, 3.0);
        ASSERT_GE(f, 2.0);
        ASSERT_LT(f, 3.0);
        const double d = Rand::randDist(25, 95);
        ASSERT_GE(d, 25);
        ASSERT_LE(d, 95);
        ASSERT_EQ(d, static_cast<int>(d));  // whole numbers
        lowest = std::min(lowest, d);
        highest = std::max(highest, d);
    }
    // The extremes must come near both ends; values huddled around the middle of 25 to 95 would
    // pass the range checks above.
    EXPECT_LT(lowest, 40);
    EXPECT_GT(highest, 80);
}

TEST(Rand, GaussianHasItsMeanAndSpread) {
    Rand::seed(3);
    const int n = 20000;
    double sum = 0, squares = 0;
    for (int i = 0; i < n; ++i) {
        const double g = Rand::randGaussian(10, 2);
        sum += g;
        squares += g * g;
    }
    const double mean = sum / n;
    // Mean of the squares minus the square of the mean. The second argument is a standard
    // deviation, so 2 must give a variance near 4.
    const double variance = squares / n - mean * mean;
    EXPECT_NEAR(mean, 10, 0.1);
    EXPECT_NEAR(variance, 4, 0.2);
}

TEST(Rand, IdsUseTheSixtyTwoCharacters) {
    Rand::seed(4);
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::set<char> used;
    for (int i = 0; i < 500; ++i) {
        const std::string id = Rand::getID(6);
        ASSERT_EQ(id.size(), 6u);
        for (char c : id) {
            ASSERT_NE(alphabet.find(c), std::string::npos);
            used.insert(c);
        }
    }
    // 3000 characters over 62 symbols is about 48 each, enough to meet them all.
    EXPECT_EQ(used.size(), alphabet.size());
    EXPECT_EQ(Rand::getID(0), "");
}

TEST(Rand, SeedingMakesEveryLaterDrawReproducible) {
    auto draws = [] {
        std::vector<double> out;
        for (int i = 0; i < 20; ++i) {
            // Mixes three kinds of draw, so one that bypassed the seed would break the comparison.
            out.push_back(Rand::rand(0, 1000));
            out.push_back(Rand::randF(0, 1));
            out.push_back(Rand::randGaussian(0, 1));
        }
        return out;
    };
    Rand::seed(99);
    const auto first = draws();
    Rand::seed(99);
    EXPECT_EQ(draws(), first);
    Rand::seed(100);
    EXPECT_NE(draws(), first);
}

TEST(Rand, ConcurrentDrawsAreSafe) {
    Rand::seed(5);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            // A failed ASSERT leaves just this lambda; the other threads draw on.
            for (int i = 0; i < 10000; ++i) ASSERT_LT(Rand::rand(0, 10), 10);
        });
    for (auto& t : threads) t.join();
}
