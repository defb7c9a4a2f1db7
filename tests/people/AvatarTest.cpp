/*
 * Checks how avatars are drawn at random from a catalogue of parts and colours, and how that
 * catalogue is loaded and looked up. Some tests use the catalogue built into the game, others load
 * a tiny one whose contents are known exactly. The odds are measured over many draws from a fixed
 * seed, so a run can be repeated. Lookups outside the catalogue must give nothing or a default
 * colour, and a catalogue that can't be read must leave the loaded one in place.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/Preferences.h"
#include "core/Rand.h"

using namespace backlot;

namespace {

// One race, one outfit per gender; `maleOutfit` and `femaleOutfit` name them.
std::string catalogue(const std::string& maleOutfit, const std::string& femaleOutfit) {
    // The same part fills every slot except the outfits, so tests tell the lists apart by their
    // length: one hair style for men, two for women.
    const std::string part = R"({"name": "P", "layers": [{"name": "L", "file": "l.svg"}]})";
    // The suit is the second layer, at index 1, and its layer name stays the same whatever the
    // outfit is called.
    const auto outfit = [](const std::string& name) {
        return R"({"name": ")" + name + R"(", "layers": [{"name": "Shirt", "file": "s.svg"}, {"name": "Suit", "file": "j.svg"}]})";
    };
    // Clothes and suit colours differ between the genders, so a lookup in the wrong list shows up
    // as a wrong colour.
    return R"({"base": )" + part + R"(, "races": [{"name": "R", "skinColors": ["#101010"], "hairColors": ["#202020", "#303030"],
        "maleHair": [)" + part + R"(], "femaleHair": [)" + part + "," + part + R"(]}],
        "facialHair": [)" + part + R"(], "eyebrows": {"male": )" + part + R"(, "female": )" + part + R"(},
        "jewelry": [)" + part + R"(], "jewelryColors": ["#FFD700"],
        "clothes": {"male": {"parts": [)" + outfit(maleOutfit) + R"(], "clothesColors": ["#aaaaaa"], "suitColors": ["#111111"]},
                    "female": {"parts": [)" + outfit(femaleOutfit) + R"(], "clothesColors": ["#bbbbbb"], "suitColors": ["#222222"]}}})";
}

// Tests load catalogues through gm and read them through art, which is a const reference to the
// same manager and so sees each new catalogue at once.
class AvatarTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared: the game needs the preferences, and art
    // needs the game.
    MemoryPreferences prefs;
    GameManager gm{prefs};
    const AvatarManager& art = gm.avatarManager;
};

}  // namespace

TEST_F(AvatarTest, BuiltInCatalogueHasRacesHairAndSuits) {
    ASSERT_GE(art.avatarRaces.size(), 4u);
    for (const AvatarRace& race : art.avatarRaces) {
        EXPECT_GE(race.maleHair.size(), 3u) << race.name;
        EXPECT_GE(race.femaleHair.size(), 3u) << race.name;
        EXPECT_FALSE(race.skinColors.empty());
        EXPECT_FALSE(race.hairColors.empty());
        for (const AvatarPart& hair : race.maleHair) EXPECT_FALSE(hair.layers.empty()) << hair.name;
    }
    EXPECT_FALSE(art.facialHair.empty());
    EXPECT_FALSE(art.jewelry.empty());
    EXPECT_FALSE(art.jewelryColors.empty());
    // Names and parts are parallel lists matched by index, so their lengths must agree.
    EXPECT_EQ(art.maleClothesNames.size(), art.maleClothes.size());
    // A suit is known by the word Suit anywhere in the outfit's name, capital included, so Skirt
    // Suit counts too.
    const auto hasSuit = [](const std::vector<std::string>& names) {
        return std::any_of(names.begin(), names.end(), [](const std::string& n) { return n.find("Suit") != n.npos; });
    };
    EXPECT_TRUE(hasSuit(art.maleClothesNames));
    EXPECT_TRUE(hasSuit(art.femaleClothesNames));
}

TEST_F(AvatarTest, RandomAvatarsFollowTheirOddsAndStayInTheCatalogue) {
    Rand::seed(42);
    const int n = 20000;
    int women = 0, bearded = 0, bald = 0, jewelled = 0;
    for (int i = 0; i < n; ++i) {
        const Avatar av = art.createRandom(gm);
        ASSERT_TRUE(av.gender == 0 || av.gender == 1);
        // The index must be tried against the race that was drawn, since each race has its own
        // skin and hair colours.
        ASSERT_TRUE(art.getSkinTone(av.race, av.skinTone));
        ASSERT_TRUE(art.getHairColor(av.race, av.hairColor));
        ASSERT_TRUE(av.hair == -1 || art.getHair(av.race, av.gender, av.hair));
        ASSERT_TRUE(art.getClothes(av.gender, av.clothes));
        const auto& clothesColors = av.gender == 0 ? art.maleClothesColors : art.femaleClothesColors;
        const auto& suitColors = av.gender == 0 ? art.maleSuitColors : art.femaleSuitColors;
        // Here -1 is a valid result: it means the classic colour instead of one from the
        // catalogue.
        ASSERT_TRUE(av.clothesColor >= -1 && av.clothesColor < int(clothesColors.size()));
        ASSERT_TRUE(av.suitColor >= -1 && av.suitColor < int(suitColors.size()));
        ASSERT_TRUE(av.facialHair == -1 || art.getFacialHair(av.facialHair));
        ASSERT_TRUE(av.jewelry == -1 || (art.getJewelry(av.jewelry) && art.getJewelryColor(av.jewelryColor)));
        if (av.gender == 1) {
            ++women;
            // Only men can be bald or bearded and only women wear jewelry, so each share below is
            // taken within one gender.
            EXPECT_NE(av.hair, -1);
            EXPECT_EQ(av.facialHair, -1);
            jewelled += av.jewelry != -1;
        } else {
            EXPECT_EQ(av.jewelry, -1);
            bearded += av.facialHair != -1;
            bald += av.hair == -1;
        }
    }
    // About 10000 draws fall to each gender. At a share of 0.31 the standard deviation is then
    // near 0.005, so a tolerance of 0.02 leaves room for chance but not for changed odds.
    const int men = n - women;
    EXPECT_NEAR(women / double(n), 0.5, 0.02);
    EXPECT_NEAR(bearded / double(men), 0.31, 0.02);
    EXPECT_NEAR(bald / double(men), 0.11, 0.015);
    EXPECT_NEAR(jewelled / double(women), 0.41, 0.02);
}

TEST_F(AvatarTest, SuitsGetTheClassicColoursByGender) {
    ASSERT_TRUE(gm.avatarManager.loadCatalogue(catalogue("Suit", "Skirt Suit")));
    Rand::seed(8);
    const int n = 20000;
    // [gender][0 both classic, 1 black suit only]
    int counts[2][2] = {};
    for (int i = 0; i < n; ++i) {
        const int gender = i % 2;
        const Avatar av = Avatar::random(gm, gender);
        // Classic clothes must come with a classic suit. The reverse doesn't hold: the suit alone
        // can be classic, which the second column counts.
        if (av.clothesColor == -1) {
            EXPECT_EQ(av.suitColor, -1);
            ++counts[gender][0];
        } else if (av.suitColor == -1) {
            ++counts[gender][1];
        }
    }
    const double half = n / 2.0;
    // For men 0.125 is half of the 0.25 left after the first case. For women 0.5625 is three
    // quarters of the remaining 0.75. The rest, 0.125 and 0.1875, take both colours from the
    // catalogue and aren't counted.
    EXPECT_NEAR(counts[0][0] / half, 0.75, 0.02);
    EXPECT_NEAR(counts[0][1] / half, 0.125, 0.015);
    EXPECT_NEAR(counts[1][0] / half, 0.25, 0.02);
    EXPECT_NEAR(counts[1][1] / half, 0.5625, 0.02);

    // Neither name holds the word Suit, so the classic colours must never be drawn. With one
    // colour in each list, index 0 is all that remains.
    ASSERT_TRUE(gm.avatarManager.loadCatalogue(catalogue("Jacket", "Dress")));
    for (int i = 0; i < 500; ++i) {
        const Avatar av = Avatar::random(gm, i % 2);
        EXPECT_EQ(av.clothesColor, 0);
        EXPECT_EQ(av.suitColor, 0);
    }
}

TEST_F(AvatarTest, LookUpsOutsideTheCatalogueGiveNoneOrTheDefaultColour) {
    ASSERT_TRUE(gm.avatarManager.loadCatalogue(catalogue("Suit", "Dress")));
    // The small catalogue has a single race, so 1 is the first index past its end.
    EXPECT_EQ(art.getRace(1), nullptr);
    EXPECT_EQ(art.getRace(-1), nullptr);
    EXPECT_FALSE(art.getSkinTone(0, 1));
    EXPECT_EQ(art.getSkinTone(0, 0), (AvatarColor{16, 16, 16}));
    EXPECT_FALSE(art.getHairColor(3, 0));
    EXPECT_FALSE(art.getJewelryColor(-1));
    EXPECT_EQ(art.getJewelryColor(0), (AvatarColor{255, 215, 0}));
    // Clothes fall back to white and suits to black, whether the index is -1, past the end or for
    // an unknown gender. This is how the -1 of a random avatar turns into its classic colour.
    EXPECT_EQ(art.getClothesColor(0, -1), AvatarColor::white());
    EXPECT_EQ(art.getClothesColor(2, 0), AvatarColor::white());
    EXPECT_EQ(art.getClothesColor(1, 0), (AvatarColor{187, 187, 187}));
    EXPECT_EQ(art.getSuitColor(0, 5), AvatarColor::black());
    EXPECT_EQ(art.getSuitColor(0, 0), (AvatarColor{17, 17, 17}));
    // Women have two hair styles and men one, so the same index 1 is found for one gender and not
    // for the other.
    EXPECT_EQ(art.getHair(0, 1, 1)->name, "P");
    EXPECT_EQ(art.getHair(0, 0, 1), nullptr);
    EXPECT_EQ(art.getHair(0, 2, 0), nullptr);
    EXPECT_EQ(art.getFacialHair(1), nullptr);
    EXPECT_EQ(art.getJewelry(-1), nullptr);
    EXPECT_EQ(art.getClothes(1, 1), nullptr);
    // Stops the test on a null pointer before the next line reads through it.
    ASSERT_NE(art.getClothesName(0, 0), nullptr);
    EXPECT_EQ(*art.getClothesName(0, 0), "Suit");
    EXPECT_EQ(art.getClothesName(-1, 0), nullptr);
    EXPECT_EQ(art.getClothes(0, 0)->layers[1].name, "Suit");
}

TEST_F(AvatarTest, BadCatalogueIsRefusedAndTheOldOneKept) {
    const std::size_t races = art.avatarRaces.size();
    std::string wrongColour = catalogue("Suit", "Dress");
    // Only the two last digits change, so the text is still valid JSON and the colour alone must
    // cause the refusal.
    wrongColour.replace(wrongColour.find("#101010"), 7, "#1010zz");
    std::string missingKey = catalogue("Suit", "Dress");
    // Replaces the key with its quotes, 12 characters in all. The text still parses, but a
    // required list is missing.
    missingKey.replace(missingKey.find("\"facialHair\""), 12, "\"beards\"");
    for (const std::string& bad : {std::string("{"), std::string("[]"), std::string(""), wrongColour, missingKey,
                                   std::string(R"({"base": 3})")})
        EXPECT_FALSE(gm.avatarManager.loadCatalogue(bad)) << bad.substr(0, 40);
    // The built-in catalogue has at least four races and the spoiled ones have one, so a load that
    // replaced the races before failing would show here.
    EXPECT_EQ(art.avatarRaces.size(), races);
}

TEST(AvatarColor, ParsesOnlySixHexDigits) {
    // Letters of either case are read: 0a is 10, fF is 255 and 10 is 16.
    EXPECT_EQ(AvatarColor::parse("#0aFf10"), (AvatarColor{10, 255, 16}));
    // Besides a missing # and a wrong length, signs are tried: +f and -1 would pass as numbers in
    // a common number parser, but they aren't pairs of hex digits.
    for (const char* bad : {"0aff10", "#0aff1", "#0aff100", "#0a+f10", "#-1ff10", ""})
        EXPECT_FALSE(AvatarColor::parse(bad)) << bad;
}

TEST_F(AvatarTest, EmptyCatalogueStillGivesAvatars) {
    // All keys are present and only the lists are empty, which is accepted, unlike a missing key.
    ASSERT_TRUE(gm.avatarManager.loadCatalogue(R"({"base": {"name": "B", "layers": []}, "races": [], "facialHair": [],
        "eyebrows": {"male": {"name": "M", "layers": []}, "female": {"name": "F", "layers": []}},
        "jewelry": [], "jewelryColors": [],
        "clothes": {"male": {"parts": [], "clothesColors": [], "suitColors": []},
                    "female": {"parts": [], "clothesColors": [], "suitColors": []}}})"));
    Rand::seed(4);
    for (int i = 0; i < 100; ++i) {
        const Avatar av = art.createRandom(gm);
        // The race is 0 even though no race exists, so code that draws an avatar must expect
        // getRace to give null.
        EXPECT_EQ(av.race, 0);
        EXPECT_EQ(art.getRace(av.race), nullptr);
    }
}
