// Reading a typed or given seed: plain decimal digits across the whole 64-bit range, nothing else.
#include <gtest/gtest.h>

#include "ui/framework/WorldSeed.h"

namespace backlot {
namespace {

TEST(WorldSeedTest, ReadsPlainDigitsUpTo64BitsAndRefusesTheRest) {
    struct Case {
        const char* text;
        std::optional<std::uint64_t> seed;
    };
    const Case cases[] = {
        {"0", 0u},
        {"007", 7u},
        {"18446744073709551615", 18446744073709551615u},
        {"18446744073709551616", std::nullopt},  // one past the top
        {"", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"12x", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(WorldSeed::parse(c.text), c.seed) << '"' << c.text << '"';
}

}  // namespace
}  // namespace backlot
