#include "news/NewsWording.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace backlot::test {
namespace {

using Phrase = NewsWording::Phrase;

TEST(NewsWording, MoneyReadsAsAHeadlineWritesIt) {
    struct Case {
        double millions;
        const char* text;
    };
    for (const Case& c : {Case{60, "$60 M"}, Case{12.5, "$12.5 M"}, Case{8.314, "$8.31 M"}, Case{154.4, "$154 M"},
                          Case{1250, "$1.25 B"}, Case{0.85, "$850 K"}, Case{0, "$0"}, Case{-2.5, "-$2.5 M"},
                          Case{999.96, "$1 B"}, Case{0.9999, "$1 M"}})
        EXPECT_EQ(NewsWording::money(c.millions), c.text) << c.millions;
    EXPECT_EQ(NewsWording::points(1), "1 point");
    EXPECT_EQ(NewsWording::points(0), "0 points");
}

// Every way of saying each thing formats with the arguments its phrase is given, and the keys reach more
// than one of them.
TEST(NewsWording, EveryPatternFormatsWithItsPhrasesArguments) {
    const std::array<int, NewsWording::PHRASE_COUNT> arguments = {4, 3, 4, 3, 3, 4, 6, 3, 3, 2, 6, 3, 4, 3, 4};
    for (std::size_t p = 0; p < NewsWording::PHRASE_COUNT; ++p) {
        const auto phrase = static_cast<Phrase>(p);
        std::set<std::string> seen;
        for (std::int32_t week = 0; week < 64; ++week) {
            const std::string_view pattern = NewsWording::pattern(phrase, NewsWording::key(week, phrase, "Mv01"));
            seen.insert(std::string(pattern));
            const int n = arguments[p];
            std::string text;
            EXPECT_NO_THROW(text = fmt::vformat(pattern, fmt::make_format_args("A0", "A1", "A2", "A3", "A4", "A5")));
            // The first argument always, and none beyond those the phrase is given.
            EXPECT_NE(text.find("A0"), std::string::npos) << pattern;
            for (int a = n; a < 6; ++a) EXPECT_EQ(text.find("A" + std::to_string(a)), std::string::npos) << pattern;
        }
        EXPECT_GT(seen.size(), 1u) << p;
    }
    EXPECT_EQ(NewsWording::key(3, Phrase::Release, "x"), NewsWording::key(3, Phrase::Release, "x"));
}

}  // namespace
}  // namespace backlot::test
