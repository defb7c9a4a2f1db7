/*
 * Pins the starting values of a default-built studio and shows that removing a movie ID drops its
 * first match alone and that an unknown ID changes nothing.
 */
#include <gtest/gtest.h>

#include "studios/Studio.h"

using namespace backlot;

TEST(Studio, FreshStudioDefaultsAndFirstOccurrenceRemoval) {
    Studio s;
    EXPECT_EQ(s.cash, 50);
    EXPECT_EQ(s.prestige, 5);
    EXPECT_TRUE(s.studioID.empty());
    s.addMovie("A");
    s.addMovie("B");
    s.addMovie("A");
    s.removeMovie("A");
    EXPECT_EQ(s.movies, (std::vector<std::string>{"B", "A"}));
    s.removeMovie("Z");
    EXPECT_EQ(s.movies.size(), 2u);
    s.cash = 3;
    s.initiate();  // a second initiate changes nothing
    EXPECT_EQ(s.cash, 3);
}
