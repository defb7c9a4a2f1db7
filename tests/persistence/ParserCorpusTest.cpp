#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../../fuzz/ParserFuzzEntry.h"

namespace fs = std::filesystem;

// Replays the parser fuzz corpus through the fuzz target's own entry, so that every build (and the
// sanitizer build) re-checks the inputs the fuzzer kept without needing clang's fuzzer driver.
TEST(ParserCorpus, EveryCorpusInputPassesTheFuzzChecks) {
    const fs::path corpus = fs::path(BACKLOT_FIXTURES) / ".." / ".." / "fuzz" / "corpus" / "parser";
    ASSERT_TRUE(fs::is_directory(corpus)) << corpus;
    std::size_t replayed = 0;
    for (const auto& entry : fs::directory_iterator(corpus)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        const std::string input = bytes.str();
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_EQ(backlot::fuzz::parserFuzzOne(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()), 0);
        ++replayed;
    }
    EXPECT_GT(replayed, 0u);
}
