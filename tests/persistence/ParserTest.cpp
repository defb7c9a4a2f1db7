#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "persistence/Parser.h"

using namespace backlot;
using Strings = std::vector<std::string>;

TEST(Parser, SplitStringUnwrapsOneOuterGroupOrListAndKeepsNesting) {
    const std::vector<std::pair<std::string, Strings>> cases = {
        {"[a,[b,c],{d,e}]", {"a", "[b,c]", "{d,e}"}},
        {"{}", {}},
        {"[]", {}},
        {"", {}},
        {"{[x,1],[y,2]}", {"[x,1]", "[y,2]"}},
        {"[{p,q}]", {"p", "q"}},  // a group holding a list at its outside
        {",5", {"", "5"}},
        {"a,b,", {"a", "b"}},
        {"a,,b", {"a", "", "b"}},
        {",", {""}},
        {"[[a,b]]", {"[a,b]"}},  // only one group level is removed
        {"a],b,c", {"a],b,c"}},  // a stray closer makes the depth negative: no more splits
        {"a,{b,[c,d]},e", {"a", "{b,[c,d]}", "e"}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Parser::splitString(text), expected) << text;
        std::vector<std::string_view> views;
        Parser::splitString(text, views);
        EXPECT_EQ(Strings(views.begin(), views.end()), expected) << text;
    }
}

TEST(Parser, ReadLineMatchesTypesAndLiterals) {
    struct Case {
        const char* line;
        const char* pattern;
        bool matches;
    };
    const std::vector<Case> cases = {
        {"abc,1.5", "%s,%i", false},  // 1.5 is no integer
        {"abc,1.5", "%s,%f", true},
        {" abc , 7 ", "%s,%d", true},  // fields and tokens are trimmed
        {"abc,7", " %s , %i ", true},
        {"a,1,2", "%s,%i", false},    // one field more
        {"a", "%s,%i", false},        // one field less
        {"", "", true},
        {"", "%s", false},
        {"x,", "%s", true},           // the trailing empty field is dropped
        {",", "%s", true},            // one empty text field
        {"MOV,3", "MOV,%i", true},    // a literal adds nothing to the output
        {"MVO,3", "MOV,%i", false},
        {"2147483647", "%i", true},
        {"2147483648", "%i", false},  // beyond 32 bits
        {"-2147483648", "%i", true},
        {"+5", "%i", true},
        {"+-5", "%i", false},
        {"5x", "%i", false},
        {"", "%i", false},
        {"1e400", "%f", false},       // out of range
        {"nan", "%f", false},
        {"inf", "%f", false},
        {"a,{}", "%s,%ls", true},
        {"{}", "%ls", false},         // a whole-line list is unwrapped first, leaving no field
        {"{", "%ls", false},
        {"", "%ls", false},           // an empty field where a list is expected
        {"a", "%ls", false},
        {"", "[%s,%i]", false},       // an empty field where a group is expected
        {"[x,1", "[%s,%i]", false},
        {"[x,1]", "[%s,%i]", true},   // the outer group is unwrapped from line and pattern alike
        {"[12.500]", "%f", true},
        {"[x,1],2", "[%s,%i],%i", true},
        {"[x,1,3],2", "[%s,%i],%i", false},
        {"[x],2", "[%s,%i],%i", false},
        {"x,2", "[%s,%i],%i", false},
    };
    for (const auto& c : cases) {
        std::vector<Parser::Val> out(3);  // stale values must not survive a failure
        EXPECT_EQ(Parser::readLine(c.line, c.pattern, out), c.matches) << c.line << " ~ " << c.pattern;
        if (!c.matches) {
            EXPECT_TRUE(out.empty()) << c.line;
        }
    }
}

TEST(Parser, ReadLineFillsValuesInPatternOrder) {
    std::vector<Parser::Val> out;
    // A movie's writer contract and its cast list, as the records write them.
    ASSERT_TRUE(Parser::readLine("Ab12Cd, Night Shift ,-3,[Wr56Xy,1.500,0.000,71,{70,72,71}],{[[Ac90Uv,5.000,1.000,-1,{}],0],[,1]}",
                                 "%s,%s,%i,[%s,%f,%f,%i,%ls],%ls", out));
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[0].s, "Ab12Cd");
    EXPECT_EQ(out[1].s, "Night Shift");
    EXPECT_EQ(out[2].i, -3);
    const auto& contract = out[3].vals;
    ASSERT_EQ(contract.size(), 5u);
    EXPECT_EQ(contract[0].s, "Wr56Xy");
    EXPECT_DOUBLE_EQ(contract[1].f, 1.5);
    EXPECT_EQ(contract[3].i, 71);
    EXPECT_EQ(contract[4].words, (Strings{"70", "72", "71"}));
    EXPECT_EQ(out[4].words, (Strings{"[[Ac90Uv,5.000,1.000,-1,{}],0]", "[,1]"}));

    // A cast element matches the bare pattern since its outer group is unwrapped.
    ASSERT_TRUE(Parser::readLine(out[4].words[1], "%s,%i", out));
    EXPECT_EQ(out[0].s, "");
    EXPECT_EQ(out[1].i, 1);
    ASSERT_TRUE(Parser::readLine("a,{}", "%s,%ls", out));
    EXPECT_TRUE(out[1].words.empty());
}

TEST(Parser, WriterBuildersNestGroupsAndLists) {
    EXPECT_EQ(Parser::outputString({"a", "b"}), "[a,b]");
    EXPECT_EQ(Parser::outputString(false, {"a", "", "b"}), "a,,b");
    EXPECT_EQ(Parser::outputString(true, {}), "[]");
    EXPECT_EQ(Parser::outputList({}), "{}");
    const std::string line =
        Parser::outputString(false, {"id", Parser::outputString({"p", Parser::outputList({"1", "2"})}), ""});
    EXPECT_EQ(line, "id,[p,{1,2}],");
    std::vector<Parser::Val> out;
    ASSERT_TRUE(Parser::readLine(line, "%s,[%s,%ls]", out));  // the trailing empty field is dropped
    EXPECT_EQ(out[1].vals[1].words, (Strings{"1", "2"}));
}

TEST(Parser, FloatsAreWrittenWithThreeDecimalsAndReadBack) {
    const std::vector<std::pair<double, std::string>> cases = {
        {2.0, "2.000"},       {7.12345, "7.123"},  {0.0, "0.000"},      {0.5, "0.500"},
        {-1.25, "-1.250"},    {-0.0004, "0.000"},  {0.0005, "0.001"},   {1234567.8916, "1234567.892"},
        {1e15, "1000000000000000.000"},
        {std::numeric_limits<double>::quiet_NaN(), "0.000"},
        {std::numeric_limits<double>::infinity(), "0.000"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(Parser::formatFloat(value), text) << value;
        const auto back = Parser::parseFloat(text);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(Parser::formatFloat(*back), text);
    }
    // The largest double still has a saved form that reads back exactly.
    const double big = std::numeric_limits<double>::max();
    EXPECT_EQ(Parser::parseFloat(Parser::formatFloat(big)), big);
    EXPECT_EQ(Parser::parseFloat("1.5e2"), 150.0);
    EXPECT_EQ(Parser::parseFloat(".5"), 0.5);
    EXPECT_FALSE(Parser::parseFloat("1,5").has_value());
    EXPECT_FALSE(Parser::parseFloat("0x10").has_value());
}

// The writer's decimal form is read without from_chars; it must give from_chars's double, bit for bit,
// including the values that lie nearest a tie between two doubles.
TEST(Parser, WritersDecimalsReadAsFromCharsReadsThem) {
    const auto fromChars = [](const std::string& text) {
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    };
    const auto text = [](std::uint64_t units, bool negative) {
        std::string digits = std::to_string(units / 1000) + "." + std::to_string(1000 + units % 1000).substr(1);
        return negative ? "-" + digits : digits;
    };
    std::vector<std::uint64_t> units;
    for (std::uint64_t u = 0; u < 300000; ++u) units.push_back(u);
    std::mt19937_64 random(7);
    for (int k = 0; k < 300000; ++k) units.push_back(random() % 1000000000000000ULL);
    for (std::uint64_t top = 1; top < 1000000000000000ULL; top *= 10)
        for (std::uint64_t near : {top - 1, top, top + 1}) units.push_back(near);
    for (int p = 10; p < 50; ++p)
        for (std::uint64_t near : {(1ULL << p) - 1, 1ULL << p, (1ULL << p) + 1}) units.push_back(near);
    for (const std::uint64_t u : units)
        for (const bool negative : {false, true}) {
            const std::string written = text(u, negative);
            const auto read = Parser::parseFloat(written);
            ASSERT_TRUE(read.has_value()) << written;
            ASSERT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(fromChars(written))) << written;
        }
}
