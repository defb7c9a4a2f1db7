#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "persistence/Parser.h"
#include "persistence/SaveWriter.h"

using namespace backlot;
using Strings = std::vector<std::string>;

TEST(SaveWriter, PutsCommasBracketsAndLineEndsWhereTheSyntaxWantsThem) {
    SaveWriter out;
    // A movie-like line: an empty field, a group holding an empty first field and a list, nested
    // groups in a list, an empty list, a trailing decimal; then a line of one number and an empty line.
    out.text("Ab12Cd").empty().openGroup().empty().decimal(1.5).openList().integer(70).integer(-2).closeList().closeGroup();
    out.openList().openGroup().openGroup().text("Ac").closeGroup().integer(0).closeGroup().openGroup().empty().integer(1);
    out.closeGroup().closeList().openList().closeList().decimal(-0.0004).endLine();
    out.integer(7).endLine().endLine();
    out.line(":MOVIES").lines("a,b\nc\n").text("d").endLine();
    const std::string text = "Ab12Cd,,[,1.500,{70,-2}],{[[Ac],0],[,1]},{},0.000\n7\n\n:MOVIES\na,b\nc\nd\n";
    EXPECT_EQ(out.view(), text);

    std::vector<Parser::Val> v;
    const Strings lines = SaveWriter::splitLines(out.view());
    ASSERT_EQ(lines.size(), 7u);
    ASSERT_TRUE(Parser::readLine(lines[0], "%s,%s,[%s,%f,%ls],%ls,%ls,%f", v));
    EXPECT_EQ(v[2].vals[2].words, (Strings{"70", "-2"}));
    EXPECT_EQ(v[3].words, (Strings{"[[Ac],0]", "[,1]"}));
    EXPECT_TRUE(v[4].words.empty());

    // take() hands the text over and starts a fresh line.
    EXPECT_EQ(out.take(), text);
    EXPECT_TRUE(out.view().empty());
    out.integer(3).integer(4);
    EXPECT_EQ(out.take(), "3,4");
}

TEST(SaveWriter, TextBuiltAcrossManyGrowthStepsIsWhatConcatenationGives) {
    // Fields of every kind and size, the longest decimal among them, written without any reserve: the
    // buffer grows many times, also in the middle of a field.
    SaveWriter out;
    std::string expected;
    const std::string longName(3000, 'n');
    for (int k = 0; k < 20000; ++k) {
        const bool first = k % 50 == 0;
        if (!first) expected += ',';
        switch (k % 5) {
            case 0:
                out.integer(std::numeric_limits<std::int64_t>::min() + k);
                expected += std::to_string(std::numeric_limits<std::int64_t>::min() + k);
                break;
            case 1:
                out.decimal(k * 0.25);
                expected += Parser::formatFloat(k * 0.25);
                break;
            case 2:
                out.decimal(std::numeric_limits<double>::max());
                expected += Parser::formatFloat(std::numeric_limits<double>::max());
                break;
            case 3:
                out.text(k % 1000 == 3 ? std::string_view(longName) : std::string_view("id"));
                expected += k % 1000 == 3 ? longName : "id";
                break;
            default:
                out.openList().integer(k).closeList();
                expected += "{" + std::to_string(k) + "}";
        }
        if (k % 50 == 49) {
            out.endLine();
            expected += '\n';
        }
    }
    EXPECT_EQ(out.view().size(), expected.size());
    EXPECT_TRUE(out.view() == expected);
}

TEST(SaveWriter, SplitLinesKeepsEmptyLinesButNoLineAfterTheLastLineEnd) {
    EXPECT_TRUE(SaveWriter::splitLines("").empty());
    EXPECT_EQ(SaveWriter::splitLines("\n"), (Strings{""}));
    EXPECT_EQ(SaveWriter::splitLines("a\n\nb\n\n"), (Strings{"a", "", "b", ""}));
    EXPECT_EQ(SaveWriter::splitLines("a\nb"), (Strings{"a", "b"}));
}
