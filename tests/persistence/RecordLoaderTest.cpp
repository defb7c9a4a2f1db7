#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/Preferences.h"
#include "persistence/RecordLoader.h"
#include "simulation/AwardInfo.h"

using namespace backlot;

namespace {

std::string awardLine(std::size_t k) { return "A" + std::to_string(k) + ",1,,M" + std::to_string(k) + ",3,0,2"; }

// A record that notes every line it is given; a line "bad" does not read.
struct Counted {
    static inline std::atomic<std::size_t> loads{0};
    bool load(std::string_view line) {
        ++loads;
        text = line;
        return line != "bad";
    }
    std::string_view text;
};

// A line of about 64 bytes, so that a batch holds a known number of them.
std::string countedLine(std::size_t k) {
    std::string line = "line " + std::to_string(k);
    line.resize(63, '.');
    return line;
}

std::size_t linesPerBatch() { return RecordLoader::BATCH_CHUNKS * RecordLoader::CHUNK_BYTES / 64; }

// The text of `count` counted lines, each with its line feed, with "bad" in place of line `bad`.
std::string countedText(std::size_t count, std::size_t bad = SIZE_MAX) {
    std::string text;
    for (std::size_t k = 0; k < count; ++k) text += (k == bad ? std::string("bad") : countedLine(k)) + "\n";
    return text;
}

}  // namespace

// Lines are read in pieces on several threads and in batches: the records must still come back one
// per line, in the lines' order, across pieces of text, batches and queues read side by side, with the
// lines trimmed and blank ones left out.
TEST(RecordLoaderTest, RecordsComeBackInLineOrderAcrossPiecesAndBatches) {
    const std::string first = countedText(linesPerBatch() * 2 + 100);
    const std::string second = "\r\n  tail one \r\n\t\n\ntail two";
    SectionLines section;
    section.add(first);
    section.add(" \n\t\n");  // blank only: no piece
    section.add(second);
    std::vector<std::string> awardText;
    for (std::size_t k = 0; k < 300; ++k) awardText.push_back(awardLine(k));
    SectionLines awardSection{std::vector<std::string_view>(awardText.begin(), awardText.end())};

    RecordLoader loader;
    RecordLoader::Records<Counted> counted;
    RecordLoader::Records<AwardInfo> awards;
    loader.add(section, counted);
    loader.add(awardSection, awards);
    loader.run();

    const std::size_t lines = linesPerBatch() * 2 + 100;
    ASSERT_EQ(counted.size(), lines + 2);
    for (std::size_t k = 0; k < lines; ++k) {
        ASSERT_NE(counted[k], nullptr) << k;
        ASSERT_EQ(counted[k]->text, countedLine(k)) << k;
    }
    EXPECT_EQ(counted[lines]->text, "tail one");
    EXPECT_EQ(counted[lines + 1]->text, "tail two");
    ASSERT_EQ(awards.size(), awardText.size());
    for (std::size_t k = 0; k < awards.size(); ++k) {
        ASSERT_NE(awards[k], nullptr) << k;
        EXPECT_EQ(awards[k]->awardID, "A" + std::to_string(k));
    }
}

// A registry's records end at its first line that does not read, marked by a nullptr, and the lines
// of the batches after it are never read: a save padded with junk costs no reading beyond it.
TEST(RecordLoaderTest, LinesAfterTheFirstBadOneAreNotRead) {
    const std::size_t lines = linesPerBatch() * 3;
    for (const std::size_t bad : {std::size_t{0}, std::size_t{700}, linesPerBatch() + 5}) {
        const std::string text = countedText(lines, bad);
        SectionLines section;
        section.add(text);
        Counted::loads = 0;
        RecordLoader loader;
        RecordLoader::Records<Counted> counted;
        loader.add(section, counted);
        loader.run();
        ASSERT_EQ(counted.size(), bad + 1) << bad;
        EXPECT_EQ(counted.back(), nullptr) << bad;
        for (std::size_t k = 0; k < bad; ++k) ASSERT_EQ(counted[k]->text, countedLine(k)) << bad << " " << k;
        // At most the rest of the batch that holds the bad line was read besides.
        const std::size_t batchEnd = (bad / linesPerBatch() + 1) * linesPerBatch();
        EXPECT_LE(Counted::loads.load(), batchEnd) << bad;
        EXPECT_LT(Counted::loads.load(), lines) << bad;
    }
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
