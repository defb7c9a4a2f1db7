/*
 * Checks a set of unique, sorted values through insertion, lookup, comparison and clearing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/FlatSet.h"

using namespace backlot;

// Values come back ascending and once each, whatever order they were inserted in.
TEST(FlatSet, KeepsEachValueOnceInAscendingOrder) {
    FlatSet<std::int32_t> set;
    EXPECT_TRUE(set.empty());
    for (std::int32_t value : {8, 3, 14, 3, -1, 8, 0}) set.insert(value);
    EXPECT_EQ(std::vector<std::int32_t>(set.begin(), set.end()), (std::vector<std::int32_t>{-1, 0, 3, 8, 14}));
    // insert tells whether the value was new: 14 is already held and 9 is not, so the size goes
    // from five to six.
    EXPECT_FALSE(set.insert(14));
    EXPECT_TRUE(set.insert(9));
    EXPECT_EQ(set.size(), 6u);
    for (std::int32_t value : {-1, 0, 3, 8, 9, 14}) EXPECT_TRUE(set.contains(value)) << value;
    for (std::int32_t value : {-2, 1, 7, 10, 15}) EXPECT_FALSE(set.contains(value)) << value;
    // Built from the same values in descending order, so equality must not depend on the order of
    // insertion.
    EXPECT_EQ(set, (FlatSet<std::int32_t>{14, 9, 8, 3, 0, -1}));
    set.clear();
    EXPECT_TRUE(set.empty());
    EXPECT_FALSE(set.contains(3));
}
