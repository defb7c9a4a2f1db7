#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../../fuzz/ParserFuzzEntry.h"
#include "../../fuzz/SaveFuzzEntry.h"

namespace fs = std::filesystem;

namespace {

// Replays one fuzz corpus through its fuzz target's own entry, so that every build (and the sanitizer
// build) re-checks the inputs the fuzzer kept without needing clang's fuzzer driver.
fs::path corpusPath(const char* name) { return fs::path(BACKLOT_FIXTURES) / ".." / ".." / "fuzz" / "corpus" / name; }

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void replayCorpus(const char* name, int (*fuzzOne)(const std::uint8_t*, std::size_t)) {
    const fs::path corpus = corpusPath(name);
    ASSERT_TRUE(fs::is_directory(corpus)) << corpus;
    std::size_t replayed = 0;
    for (const auto& entry : fs::directory_iterator(corpus)) {
        if (!entry.is_regular_file()) continue;
        const std::string input = readBytes(entry.path());
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_EQ(fuzzOne(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()), 0);
        ++replayed;
    }
    EXPECT_GT(replayed, 0u);
}

}  // namespace

TEST(ParserCorpus, EveryCorpusInputPassesTheFuzzChecks) { replayCorpus("parser", backlot::fuzz::parserFuzzOne); }

TEST(SaveCorpus, EveryCorpusInputPassesTheFuzzChecks) {
    replayCorpus("save", backlot::fuzz::saveFuzzOne);
    // The whole-save input takes the load-and-save-again path of the checks, not only the failures.
    const std::string input = readBytes(corpusPath("save") / "whole-save");
    ASSERT_EQ(backlot::fuzz::saveFuzzOne(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()), 0);
    const backlot::GameManager& gm = *backlot::fuzz::saveFuzzWorld().gm;
    EXPECT_EQ(gm.saveManager.errorStr, "");
    EXPECT_EQ(gm.movieManager.allMovies.size(), 2u);
    EXPECT_EQ(gm.personManager.people.size(), 3u);
    EXPECT_EQ(gm.awardManager.awardWinners.size(), 2u);
}
