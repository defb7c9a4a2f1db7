#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/Preferences.h"
#include "persistence/RecordLoader.h"
#include "simulation/AwardInfo.h"
#include "studios/Franchise.h"

using namespace backlot;

namespace {

std::string awardLine(std::size_t k) { return "A" + std::to_string(k) + ",1,,M" + std::to_string(k) + ",3,0,2"; }

}  // namespace

// Lines are read in chunks on several threads: the records must still come back one per line, in the
// lines' order, with a gap exactly where a line failed, whichever chunk it fell in.
TEST(RecordLoaderTest, RecordsComeBackInLineOrderWithGapsWhereLinesFail) {
    std::vector<std::string> text;
    for (std::size_t k = 0; k < 1000; ++k) text.push_back(awardLine(k));
    for (const std::size_t bad : {0u, 127u, 128u, 640u, 999u}) text[bad] = "A" + std::to_string(bad) + ",not a number";
    const std::vector<std::string_view> lines(text.begin(), text.end());
    std::vector<std::string> franchiseText = {"F1,S1,One,10", "F2,S1,Two,x", "F3,S2,Three,30"};
    const std::vector<std::string_view> franchiseLines(franchiseText.begin(), franchiseText.end());

    // Two registries queued together, as a whole save's are.
    RecordLoader loader;
    RecordLoader::Records<AwardInfo> awards;
    RecordLoader::Records<Franchise> franchises;
    loader.add(lines, awards);
    loader.add(franchiseLines, franchises);
    loader.run();

    ASSERT_EQ(awards.size(), lines.size());
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const bool bad = k == 0 || k == 127 || k == 128 || k == 640 || k == 999;
        if (bad) {
            EXPECT_EQ(awards[k], nullptr) << k;
        } else {
            ASSERT_NE(awards[k], nullptr) << k;
            EXPECT_EQ(awards[k]->awardID, "A" + std::to_string(k));
            EXPECT_EQ(awards[k]->movieID, "M" + std::to_string(k));
        }
    }
    ASSERT_EQ(franchises.size(), 3u);
    EXPECT_EQ(franchises[0]->name, "One");
    EXPECT_EQ(franchises[1], nullptr);
    EXPECT_EQ(franchises[2]->popularity, 30);
}

// A registry still stops at its first bad line when that line lies deep in a later chunk: what came
// before it is registered, nothing after it.
TEST(RecordLoaderTest, ARegistryStopsAtTheFirstBadLineOfAnyChunk) {
    MemoryPreferences preferences;
    GameManager gm(preferences);
    std::vector<std::string> text;
    for (std::size_t k = 0; k < 700; ++k) text.push_back(awardLine(k));
    text[517] = "A517,1,,M517,3,7,2";  // no status 7
    text[650] = "A650,broken";
    EXPECT_FALSE(gm.awardManager.loadAwards(std::vector<std::string_view>(text.begin(), text.end())));
    ASSERT_EQ(gm.awardManager.awardWinners.size(), 517u);
    EXPECT_EQ(gm.awardManager.awardWinners.begin()->first, "A0");
    EXPECT_EQ((gm.awardManager.awardWinners.end() - 1)->first, "A516");
}
