/*
 * Checks how movie titles are built from text data: lines are read, templates are sorted by rarity
 * tag, one is drawn, and its placeholder words are filled in. The text is assigned to the
 * generator's file strings, and start() must run afterwards to parse it into the lists that the
 * draws use. Most tests work with one-word lists so that the outcome is known, while the last one
 * checks the built-in data.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/GameManager.h"
#include "core/Preferences.h"
#include "core/Rand.h"

using namespace backlot;

namespace {

bool hasReservedCharacter(const std::string& text) { return text.find_first_of(",.[]{}") != std::string::npos; }

class TitleGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Rand::seed(7);
        // Both first-name lists hold the same name, so a first name is Ann whichever list it is
        // drawn from.
        gm.nameManager.maleNames = {"Ann"};
        gm.nameManager.femaleNames = {"Ann"};
        gm.nameManager.lastNames = {"Bell"};
        titles.nounFile = "mcGuffin\n";
        titles.adjectiveFile = "blue-eyed\n";
        titles.templateFile.clear();
        titles.start();
    }

    // The order of these members matters: gm is constructed from prefs, and titles refers into gm.
    MemoryPreferences prefs;
    GameManager gm{prefs};
    TitleGenerator& titles = gm.titleGenerator;
};

}  // namespace

TEST_F(TitleGeneratorTest, LineReaderTrimsAndSkipsBlankAndCommentLines) {
    // Lines are trimmed before they are judged, so an indented # still starts a comment, while a #
    // later in a line is ordinary text. The last line counts even without a line break.
    EXPECT_EQ(TitleGenerator::load("  alpha \r\n\n# note\n\t#also skipped\nbeta # kept\r\n  \ngamma"),
              (std::vector<std::string>{"alpha", "beta # kept", "gamma"}));
    EXPECT_TRUE(TitleGenerator::load("").empty());
}

TEST_F(TitleGeneratorTest, TemplatesAreSortedByTagAndOtherLinesIgnored) {
    titles.templateFile =
        "[C] The NOUN\r\n# [R] commented out\n[U] NOUN  of ADJ\n[R] FN\n[X] Unknown tag\nC] Broken tag\n"
        "[c] Wrong case\n[C]\n  [C] Indented ADJ\n";
    // Parsing again replaces the lists. The tag must match in case and brackets, and a tag with no
    // text after it adds no template.
    titles.start();
    EXPECT_EQ(titles.commonTemplates, (std::vector<std::string>{"The NOUN", "Indented ADJ"}));
    // The double blank is part of the template as written.
    EXPECT_EQ(titles.uncommonTemplates, (std::vector<std::string>{"NOUN  of ADJ"}));
    EXPECT_EQ(titles.rareTemplates, (std::vector<std::string>{"FN"}));
}

TEST_F(TitleGeneratorTest, PlaceholdersAreReplacedAsWholeWordsOnly) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Plain ADJ NOUN", "Plain Blue-eyed McGuffin"},
        {"FN LN", "Ann Bell"},
        {"The  NOUN", "The  McGuffin"},
        {"NOUN! ADJs noun NOUN_P (ADJ)", "NOUN! ADJs noun NOUN_P (ADJ)"},
        {"", ""},
        {"NOUN ", "McGuffin "},
    };
    // Only a word standing alone between blanks is replaced, so attached punctuation or letters
    // protect it. Blanks are kept as they are, and only the first letter of the inserted word is
    // raised: blue-eyed becomes Blue-eyed.
    for (const auto& [input, expected] : cases) EXPECT_EQ(titles.fillInTemplate(input), expected) << input;
}

TEST_F(TitleGeneratorTest, NameDrawsEitherAFirstOrALastName) {
    std::set<std::string> possessive, plain;
    // Enough draws for both names to turn up; comparing whole sets also rules out any other
    // result.
    for (int i = 0; i < 200; ++i) {
        possessive.insert(titles.fillInTemplate("NAME_P NOUN"));
        plain.insert(titles.fillInTemplate("NAME"));
    }
    EXPECT_EQ(possessive, (std::set<std::string>{"Ann's McGuffin", "Bell's McGuffin"}));
    EXPECT_EQ(plain, (std::set<std::string>{"Ann", "Bell"}));
}

TEST_F(TitleGeneratorTest, RaritiesAreDrawnAboutSixtyOneThirtyAndNinePercent) {
    titles.templateFile = "[C] common\n[U] uncommon\n[R] rare\n";
    titles.start();
    std::map<std::string, int> counts;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) ++counts[titles.getRandomTitle()];
    // With 20000 draws the standard deviation of this rate is about 0.0035, so the tolerance is
    // more than four of them wide.
    EXPECT_NEAR(counts["common"] / double(draws), 0.61, 0.015);
    EXPECT_NEAR(counts["uncommon"] / double(draws), 0.30, 0.015);
    EXPECT_NEAR(counts["rare"] / double(draws), 0.09, 0.01);
}

TEST_F(TitleGeneratorTest, EmptyListsGiveEmptyWordsInsteadOfFailing) {
    // A file with only a comment leaves no nouns, and the template list is still empty from SetUp.
    titles.nounFile = "# nothing\n";
    titles.start();
    EXPECT_EQ(titles.getTemplate(), "");
    EXPECT_EQ(titles.fillInTemplate("The NOUN"), "The ");
}

TEST(TitleGeneratorData, BuiltInDataIsLargeEnoughAndFreeOfReservedCharacters) {
    MemoryPreferences prefs;
    GameManager gm(prefs);
    // Titles can contain names, so the name lists must be filled before any title is drawn.
    gm.nameManager.initialize();
    const TitleGenerator& titles = gm.titleGenerator;
    EXPECT_GE(titles.commonTemplates.size() + titles.uncommonTemplates.size() + titles.rareTemplates.size(), 60u);
    EXPECT_FALSE(titles.uncommonTemplates.empty());
    EXPECT_FALSE(titles.rareTemplates.empty());
    EXPECT_GE(titles.nouns.size(), 150u);
    EXPECT_GE(titles.adjectives.size(), 150u);
    for (const auto* list : {&titles.commonTemplates, &titles.uncommonTemplates, &titles.rareTemplates,
                             &titles.nouns, &titles.adjectives})
        for (const std::string& entry : *list) EXPECT_FALSE(hasReservedCharacter(entry)) << entry;

    Rand::seed(11);
    for (int i = 0; i < 500; ++i) {
        const std::string title = gm.titleGenerator.getRandomTitle();
        EXPECT_FALSE(title.empty());
        EXPECT_FALSE(hasReservedCharacter(title)) << title;
        // Catches a built-in template that attaches punctuation to NOUN, which would then never be
        // replaced.
        EXPECT_EQ(title.find("NOUN"), std::string::npos) << title;
    }
}
