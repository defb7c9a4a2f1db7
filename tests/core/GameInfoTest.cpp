/*
 * Pins how GameInfo returns to its defaults, limits prestige and turns it into levels, clears its
 * weekly counters and remembers help screens. The prestige test attaches a studio to see the level
 * passed on, and the help test uses in-memory preferences as the device.
 */
#include <gtest/gtest.h>

#include "core/GameInfo.h"
#include "core/Preferences.h"
#include "studios/Studio.h"

using namespace backlot;

TEST(GameInfo, InitializeAppliesDefaults) {
    GameInfo info;
    // The fields are first moved off their defaults; otherwise a clearInfo that did nothing could
    // pass.
    info.setSaveName("Mine");
    info.setWeek(60);
    info.setPrestige(300);
    info.genrePopularity.action = 3;
    info.helpScreens.insert("Search");
    EXPECT_TRUE(info.touched);
    info.clearInfo();
    EXPECT_EQ(info.saveName, "DefaultSave");
    EXPECT_EQ(info.week, 0);
    EXPECT_EQ(info.prestige, 0);
    EXPECT_EQ(info.version, 1);
    EXPECT_FALSE(info.touched);
    EXPECT_EQ(info.studio, nullptr);
    EXPECT_EQ(info.genrePopularity, GenrePopularity());
    EXPECT_TRUE(info.helpScreens.empty());
}

TEST(GameInfo, PrestigeIsClampedAndLevelledAtTheTableBoundaries) {
    GameInfo info;
    info.setPrestige(5);
    // 5 - 20 is -15, which must be held at 0.
    info.setPrestige(info.prestige - 20);
    EXPECT_EQ(info.prestige, 0);
    // Five billion does not fit in 32 bits. Cut down before the limit was applied it would become
    // 705,032,704, so the clamp has to work on the wide value.
    info.setPrestige(5'000'000'000LL);
    EXPECT_EQ(info.prestige, GameInfo::MAX_PRESTIGE);

    struct Case {
        int points, level;
    };
    // Levels are tried on both sides of each threshold: 49 points are still level 1 and 50 are
    // level 2. From 1500 upwards the level stays at 10.
    for (const Case& c : {Case{0, 1}, Case{49, 1}, Case{50, 2}, Case{99, 2}, Case{100, 3}, Case{174, 3},
                          Case{175, 4}, Case{274, 4}, Case{275, 5}, Case{449, 5}, Case{450, 6}, Case{649, 6},
                          Case{650, 7}, Case{874, 7}, Case{875, 8}, Case{1199, 8}, Case{1200, 9},
                          Case{1499, 9}, Case{1500, 10}, Case{1000000000, 10}}) {
        SCOPED_TRACE(c.points);
        EXPECT_EQ(GameInfo::prestigeLevel(c.points), c.level);
    }

    Studio studio;
    info.setStudio(&studio);
    info.setPrestige(875);
    // The studio holds the level and not the points: 875 is the first value of level 8.
    info.refreshPrestige();
    EXPECT_EQ(studio.prestige, 8);
}

TEST(GameInfo, PrestigeProgressWithinItsLevel) {
    struct Case {
        int points, level, levelStart, nextLevel, toNext;
    };
    // 120 points lie in level 3, which runs from 100 to the next start at 175, so 55 are missing.
    // At level 10 there is no next level, and both nextLevel and toNext are 0.
    for (const Case& c : {Case{0, 1, 0, 50, 50}, Case{49, 1, 0, 50, 1}, Case{50, 2, 50, 100, 50},
                          Case{120, 3, 100, 175, 55}, Case{1499, 9, 1200, 1500, 1},
                          Case{1500, 10, 1500, 0, 0}, Case{GameInfo::MAX_PRESTIGE, 10, 1500, 0, 0}}) {
        SCOPED_TRACE(c.points);
        const GameInfo::PrestigeProgress p = GameInfo::prestigeProgress(c.points);
        EXPECT_EQ(p.level, GameInfo::prestigeLevel(c.points));
        EXPECT_EQ(p.level, c.level);
        EXPECT_EQ(p.levelStart, c.levelStart);
        EXPECT_EQ(p.nextLevel, c.nextLevel);
        EXPECT_EQ(p.toNext(), c.toNext);
        EXPECT_EQ(p.top(), c.level == 10);
    }
}

TEST(GameInfo, WeeklyCountersClear) {
    GameInfo info;
    info.awardWins = 2;
    info.awardNominations = 5;
    info.boxOffice = 12.5;
    info.bestPicture = true;
    info.clearWeeklySim();
    EXPECT_EQ(info.awardWins, 0);
    EXPECT_EQ(info.awardNominations, 0);
    EXPECT_EQ(info.boxOffice, 0);
    EXPECT_FALSE(info.bestPicture);
}

TEST(GameInfo, HelpScreenShowsOncePerDeviceWhateverTheSave) {
    MemoryPreferences device;
    GameInfo info;
    info.setPreferences(&device);
    // The first call answers false for a screen not yet seen and records it, so the same question
    // then answers true.
    EXPECT_FALSE(info.checkHelpScreen("Search"));
    EXPECT_TRUE(info.checkHelpScreen("Search"));
    EXPECT_EQ(device.getString("Search"), "1");

    // Another save with an empty set on the same device still counts it as seen.
    GameInfo other;
    other.setPreferences(&device);
    // Shows that the answer on the next line comes from the device and not from this save's own
    // set.
    EXPECT_TRUE(other.helpScreens.empty());
    EXPECT_TRUE(other.checkHelpScreen("Search"));

    // A save that recorded the screen suppresses it on a fresh device, and the device learns it.
    MemoryPreferences fresh;
    GameInfo carried;
    carried.setPreferences(&fresh);
    carried.helpScreens.insert("Movie");
    EXPECT_TRUE(carried.checkHelpScreen("Movie"));
    EXPECT_TRUE(fresh.hasKey("Movie"));
    EXPECT_EQ(carried.helpScreens.size(), 1u);
}
