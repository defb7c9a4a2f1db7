/*
 * These tests cover the studio registry and the small list and name operations of a studio. The
 * registry finds studios by id, walks them in insertion order and refuses an id already in use,
 * both when adding and when loading saved lines. Each test builds its own game root over in-memory
 * preferences, so no registry state passes between tests.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/Preferences.h"
#include "core/Rand.h"
#include "studios/StudioManager.h"

using namespace backlot;

namespace {

// A saved studio line with this id.
std::string studioLine(const std::string& id) { return id + ",[Lumen,2,0,3,1,4,1,0,2,2],250.000,1"; }

// Collects the ids in walking order, so comparing the result checks the order as well as the
// contents.
std::vector<std::string> ids(const StudioManager& manager) {
    std::vector<std::string> out;
    for (const auto& [id, studio] : manager.studios) out.push_back(id);
    return out;
}

}  // namespace

TEST(StudioManager, AddStudioAssignsAFreshUnusedIDAndRefusesATakenOne) {
    // The first id the seeded generator draws is taken beforehand: the add must draw again.
    Rand::seed(7);
    // Seeding with the same number twice makes the generator repeat itself: the id drawn here is
    // the first one addStudio will draw for a studio without an id. As it is taken by then, a
    // second draw is needed.
    const std::string firstDraw = Rand::getID(6);
    Rand::seed(7);

    MemoryPreferences prefs;
    GameManager gm(prefs);
    StudioManager& manager = gm.studioManager;
    Studio taken;
    taken.setID(firstDraw);
    taken.setCash(10);
    ASSERT_NE(manager.addStudio(taken), nullptr);

    Studio fresh;
    Studio* added = manager.addStudio(fresh);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->studioID.size(), 6u);
    EXPECT_NE(added->studioID, firstDraw);
    EXPECT_EQ(manager.getStudio(added->studioID), added);

    Studio duplicate;
    duplicate.setID(firstDraw);
    duplicate.setCash(99);
    EXPECT_EQ(manager.addStudio(duplicate), nullptr);
    EXPECT_EQ(manager.studios.size(), 2u);
    EXPECT_EQ(manager.getStudio(firstDraw)->cash, 10);  // the first record is kept
    EXPECT_EQ(manager.getStudio("nope"), nullptr);
}

TEST(StudioManager, LoadStopsAtTheFirstBadOrDuplicateLineKeepingEarlierStudios) {
    struct Case {
        std::vector<std::string> lines;
        bool result;
        std::vector<std::string> kept;
    };
    // In the second case the repeated SPEC stops the load, in the third the logo has too few
    // numbers; Zz99Zz is never read in either. An empty list counts as success.
    const std::vector<Case> cases = {
        {{studioLine("SPEC"), studioLine("FEST"), studioLine("Ab12Cd")}, true, {"SPEC", "FEST", "Ab12Cd"}},
        {{studioLine("SPEC"), studioLine("FEST"), studioLine("SPEC"), studioLine("Zz99Zz")}, false, {"SPEC", "FEST"}},
        {{studioLine("SPEC"), "FEST,[Lumen,2],250.000,1", studioLine("Zz99Zz")}, false, {"SPEC"}},
        {{}, true, {}},
    };
    MemoryPreferences prefs;
    GameManager gm(prefs);
    for (const Case& c : cases) {
        StudioManager& manager = gm.studioManager;
        // The cases share one registry. Without clearing, SPEC from the first case would make the
        // next load fail on its first line.
        manager.clearStudios();
        EXPECT_EQ(manager.loadStudios({c.lines.begin(), c.lines.end()}), c.result);
        EXPECT_EQ(ids(manager), c.kept);
    }
}

TEST(StudioManager, StudiosWalkInInsertionOrderAndClear) {
    MemoryPreferences prefs;
    GameManager gm(prefs);
    StudioManager& manager = gm.studioManager;
    for (const char* id : {"zeta00", StudioManager::SPEC_ID, "alpha0", StudioManager::FEST_ID}) {
        Studio studio;
        studio.setID(id);
        manager.addStudio(studio);
    }
    // Sorting by id would put FEST first, so this order can only come from insertion.
    EXPECT_EQ(ids(manager), (std::vector<std::string>{"zeta00", "SPEC", "alpha0", "FEST"}));
    manager.clearStudios();
    EXPECT_TRUE(manager.studios.empty());
}

TEST(Studio, NameIsLogoNameAndSurnameWordOrStudiosOutsideTheList) {
    MemoryPreferences prefs;
    GameManager gm(prefs);
    // Two words make 0 and 1 the only valid surname indices; 2 is the nearest one past the end.
    gm.studioLogoManager.names = {"Pictures", "Films"};
    Studio studio;
    studio.logo.setName("Lumen");
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "Lumen Pictures"}, {1, "Lumen Films"}, {2, "Lumen Studios"}, {50, "Lumen Studios"}, {-1, "Lumen Studios"}};
    for (const auto& [surname, name] : cases) {
        studio.logo.surname = surname;
        EXPECT_EQ(studio.getName(gm), name) << surname;
    }
}

TEST(Studio, RemovalDropsOnlyTheFirstOccurrenceInEveryList) {
    Studio studio;
    studio.addFranchise("F");
    studio.addFranchise("F");
    studio.addAward("A");
    studio.addAward("B");
    studio.addAward("A");
    studio.removeFranchise("F");
    studio.removeAward("A");
    studio.removeAward("missing");
    EXPECT_EQ(studio.franchises, std::vector<std::string>{"F"});
    // From A, B, A only the leading A goes, and the remaining entries keep their order. Removing
    // an id that is not listed changes nothing.
    EXPECT_EQ(studio.awards, (std::vector<std::string>{"B", "A"}));
}
