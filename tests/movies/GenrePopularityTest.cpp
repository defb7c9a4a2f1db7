/*
 * Checks the genre trends' defaults, their weekly random drift and their limits of 0 and 100, on
 * fixed seeds so that each run draws the same numbers.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "core/Rand.h"
#include "movies/GenrePopularity.h"

using namespace backlot;

namespace {
double total(const GenrePopularity& g) {
    double sum = 0;
    for (int i = 0; i < GenrePopularity::GENRE_COUNT; ++i) sum += g.getTrend(i);
    return sum;
}
}  // namespace

TEST(GenrePopularity, DefaultsAndLookUps) {
    GenrePopularity g;
    EXPECT_EQ(g.getTrend(0), 90);   // action
    EXPECT_EQ(g.getTrend(12), 80);  // scifi
    EXPECT_EQ(g.getTrend(12), g.scifi);
    EXPECT_EQ(g.getTrend(15), 60);  // western
    // Index 15 is the last genre; numbers outside the table give 0.
    EXPECT_EQ(g.getTrend(16), 0);
    EXPECT_EQ(g.getTrend(-1), 0);
    g.scifi = 10;
    g.reset();
    EXPECT_EQ(g.scifi, 80);
}

TEST(GenrePopularity, WeeklyDriftKeepsTheSumAwayFromTheLimits) {
    Rand::seed(7);
    GenrePopularity g;
    for (int week = 0; week < 50; ++week) {
        const double before = total(g);
        g.weeklyUpdate();
        EXPECT_NEAR(total(g), before, 1e-9);
    }
    // The sum would also hold if nothing moved, so this shows that the drift took place.
    EXPECT_NE(g, GenrePopularity());
}

TEST(GenrePopularity, ValuesNeverLeaveTheScoreRange) {
    Rand::seed(8);
    GenrePopularity g;
    // Odd genres start at 100 and even ones at 0, so drift either way presses on a limit.
    for (int i = 0; i < GenrePopularity::GENRE_COUNT; ++i) g.setTrend(i, i % 2 ? 100 : 0);
    for (int week = 0; week < 200; ++week) g.weeklyUpdate();
    for (int i = 0; i < GenrePopularity::GENRE_COUNT; ++i) {
        EXPECT_GE(g.getTrend(i), 0);
        EXPECT_LE(g.getTrend(i), 100);
    }
}
