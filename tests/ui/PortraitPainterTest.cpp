// Painting avatars into the layered portrait and drawing it.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include "core/GameManager.h"
#include "core/Preferences.h"
#include "core/Rand.h"
#include "people/Avatar.h"
#include "people/AvatarManager.h"
#include "ui/cards/PersonCards.h"
#include "ui/art/PortraitImageProvider.h"
#include "ui/art/PortraitPainter.h"

namespace backlot {
namespace {

// Paints Avatar values into a Portrait made of named slots, each a stack of tinted layers, and
// checks either the slot data or the rendered pixels. createPortrait lays out the slots from the
// art, updatePortrait fills them for one avatar or returns false, and render turns the result into
// a square image. Several tests paint the same portrait twice, since a repaint must not keep
// anything from the avatar before. The art member has to stay declared before portrait, which is
// built from it.
class PortraitPainterTest : public ::testing::Test {
protected:
    const AvatarManager art;
    Portrait portrait = PortraitPainter::createPortrait(art);

    // A man with the first race, skin, hair style and colour, clean-shaven, in the first outfit.
    static Avatar man() {
        Avatar av;
        // For the optional parts -1 means none, while 0 is already the first drawing.
        av.facialHair = -1;
        av.jewelry = -1;
        return av;
    }
    // Looks an outfit up by name so the tests do not depend on its place in the list. A missing
    // name gives -1, which must not be used as an index.
    static int suitIndex(const std::vector<std::string>& names, const std::string& name) {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return static_cast<int>(i);
        return -1;
    }
    // Each channel is compared by itself and alpha is ignored. With the default tolerance a red of
    // 100 matches 97 to 103.
    static bool near(QColor a, AvatarColor b, int tolerance = 3) {
        return std::abs(a.red() - b.r) <= tolerance && std::abs(a.green() - b.g) <= tolerance &&
               std::abs(a.blue() - b.b) <= tolerance;
    }
    // Some mostly opaque pixel of the upper half has that colour.
    static bool showsColor(const QImage& image, AvatarColor color) {
        // Stopping at half height keeps clothes near the bottom from passing as hair. The alpha
        // limit skips the background and faint edge pixels.
        for (int y = 0; y < image.height() / 2; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).alpha() > 200 && near(image.pixelColor(x, y), color)) return true;
        return false;
    }
};

TEST_F(PortraitPainterTest, TemplateHasLayerChildrenForTheLargestDrawing) {
    EXPECT_EQ(portrait.slot("Base")->layers.size(), art.baseTemplate.layers.size());
    for (const Portrait::Layer& layer : portrait.slot("Base")->layers) EXPECT_TRUE(layer.visible);
    std::size_t clothes = 0;
    // Takes the largest outfit, not the sum, because the outfits share one set of children and
    // only one is drawn at a time.
    for (const AvatarPart& part : art.maleClothes) clothes = std::max(clothes, part.layers.size());
    EXPECT_EQ(portrait.slot("Clothes")->layers.size(), clothes);
    EXPECT_GE(portrait.slot("Hair")->layers.size(), 2u);
}

TEST_F(PortraitPainterTest, AnOutOfRangeRaceOrSkinToneLeavesThePortraitUntouched) {
    Avatar first = man();
    ASSERT_TRUE(PortraitPainter::updatePortrait(art, portrait, first));
    // A full copy, so the comparison below covers every slot and not just the ones this test
    // names.
    const Portrait before = portrait;
    // The pairs try one past the last race, one below the first, and a valid race with a skin tone
    // beyond its list.
    for (auto [race, tone] : {std::pair{static_cast<int>(art.avatarRaces.size()), 0}, std::pair{-1, 0},
                              std::pair{0, 99}}) {
        Avatar other = man();
        other.race = race;
        other.skinTone = tone;
        // Gender and hair are valid but differ from the first avatar, so an update that wrote them
        // before rejecting the race or tone would show up in the comparison.
        other.gender = 1;
        other.hair = 2;
        EXPECT_FALSE(PortraitPainter::updatePortrait(art, portrait, other)) << race << "/" << tone;
        EXPECT_EQ(portrait, before) << race << "/" << tone;
    }
}

TEST_F(PortraitPainterTest, ABaldManKeepsTheDrawnColoursOfHisBrowsAndBeard) {
    Avatar av = man();
    av.hair = -1;
    av.facialHair = 0;
    // A bald man's hair colour must have no effect; a value other than 0 also keeps it distinct
    // from the colour the haired man leaves behind.
    av.hairColor = 1;
    // Paint a man with hair first, so the bald one must reset what the last painting left.
    Avatar haired = man();
    haired.facialHair = 0;
    ASSERT_TRUE(PortraitPainter::updatePortrait(art, portrait, haired));
    // Confirms that the brows really were tinted, otherwise the reset below would prove nothing.
    EXPECT_EQ(portrait.slot("Eyebrows")->layers[0].color, *art.getHairColor(0, 0));

    ASSERT_TRUE(PortraitPainter::updatePortrait(art, portrait, av));
    EXPECT_FALSE(portrait.slot("Hair")->visible);
    EXPECT_EQ(portrait.slot("Eyebrows")->layers[0].color, PortraitPainter::templateColor("Eyebrows"));
    EXPECT_EQ(portrait.slot("FacialHair")->layers[0].color, PortraitPainter::templateColor("FacialHair"));
    EXPECT_EQ(portrait.slot("Base")->layers[0].color, *art.getSkinTone(0, 0));
}

TEST_F(PortraitPainterTest, SuitAndTieLayersTakeTheSuitColourAndTheRestTheClothesColour) {
    const int suit = suitIndex(art.maleClothesNames, "Suit");
    ASSERT_GE(suit, 0);
    const AvatarPart& drawing = *art.getClothes(0, suit);
    struct Case {
        int clothesColor, suitColor;
        AvatarColor shirt, jacket;
    };
    // The first case has no colours chosen (-1) and expects a white shirt under a black jacket.
    // The second expects entries 2 and 3 of the two palettes.
    for (const Case& c : {Case{-1, -1, AvatarColor::white(), AvatarColor::black()},
                          Case{2, 3, art.maleClothesColors[2], art.maleSuitColors[3]}}) {
        Avatar av = man();
        av.clothes = suit;
        av.clothesColor = c.clothesColor;
        av.suitColor = c.suitColor;
        ASSERT_TRUE(PortraitPainter::updatePortrait(art, portrait, av));
        const Portrait::Slot& clothes = *portrait.slot("Clothes");
        for (std::size_t i = 0; i < drawing.layers.size(); ++i) {
            const std::string& name = drawing.layers[i].name;
            EXPECT_TRUE(clothes.layers[i].visible);
            EXPECT_EQ(clothes.layers[i].image, drawing.layers[i].file);
            // The || binds tighter than the ?:, so both "Suit" and "Tie" select the jacket colour
            // and any other layer name selects the shirt.
            EXPECT_EQ(clothes.layers[i].color, name == "Suit" || name == "Tie" ? c.jacket : c.shirt) << name;
        }
        // Drawn: the shoulder is jacket, the chest below the collar shirt.
        const QImage image = PortraitPainter::render(portrait, 100);
        // At a side of 100 the coordinates read as percentages of the portrait. They are tied to
        // the suit drawing and must move with it if the artwork changes.
        EXPECT_TRUE(near(image.pixelColor(20, 96), c.jacket)) << image.pixelColor(20, 96).name().toStdString();
        EXPECT_TRUE(near(image.pixelColor(43, 79), c.shirt)) << image.pixelColor(43, 79).name().toStdString();
    }
}

TEST_F(PortraitPainterTest, ADrawingWithFewerLayersHidesTheSpareChildrenAndNoDrawingHidesTheSlot) {
    Avatar av = man();
    // The suit goes first so that more than one layer is showing and the one-layer outfit has
    // something to hide.
    av.clothes = suitIndex(art.maleClothesNames, "Suit");
    ASSERT_TRUE(PortraitPainter::updatePortrait(art, portrait, av));
    av.clothes = 0;  // a one-layer outfit
    ASSERT_EQ(art.getClothes(0, 0)->layers.size(), 1u);
    ASSERT_TRUE(PortraitPainter::updatePortrait(art, portrait, av));
    const Portrait::Slot& clothes = *portrait.slot("Clothes");
    EXPECT_TRUE(clothes.layers[0].visible);
    for (std::size_t i = 1; i < clothes.layers.size(); ++i) EXPECT_FALSE(clothes.layers[i].visible);
    // man() has no jewelry and no facial hair, so these slots are hidden as a whole rather than
    // layer by layer.
    EXPECT_FALSE(portrait.slot("Jewelry")->visible);
    EXPECT_FALSE(portrait.slot("FacialHair")->visible);
}

TEST_F(PortraitPainterTest, TintColoursNeutralPixelsAndKeepsColouredOnes) {
    QImage image(3, 1, QImage::Format_ARGB32_Premultiplied);
    image.setPixelColor(0, 0, QColor(255, 255, 255));
    image.setPixelColor(1, 0, QColor(128, 128, 128));
    image.setPixelColor(2, 0, QColor(200, 60, 60));
    // Neutral pixels are multiplied by the tint: grey 128 is about half of 255, so 100, 200, 50
    // becomes about 50, 100, 25. White takes the tint itself, and the red pixel stays as it was.
    PortraitPainter::tint(image, {100, 200, 50});
    EXPECT_TRUE(near(image.pixelColor(0, 0), {100, 200, 50}, 1));
    EXPECT_TRUE(near(image.pixelColor(1, 0), {50, 100, 25}, 2));
    EXPECT_TRUE(near(image.pixelColor(2, 0), {200, 60, 60}, 1));
}

// Random portraits look like people: skin in the middle of the face, hair colour (when there is hair)
// near the crown; a contact sheet goes to the screenshots for a look.
TEST_F(PortraitPainterTest, RandomPortraitsDrawFaceAndHair) {
    MemoryPreferences prefs;
    GameManager gm(prefs);
    // A fixed seed gives the same 40 avatars on every run, so a failure can be repeated.
    Rand::seed(7);
    const int side = 120, columns = 8, rows = 5;
    QImage sheet(side * columns, side * rows, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(236, 232, 224));
    QPainter painter(&sheet);
    for (int i = 0; i < columns * rows; ++i) {
        const Avatar av = Avatar::random(gm);
        Portrait p = PortraitPainter::createPortrait(art);
        ASSERT_TRUE(PortraitPainter::updatePortrait(art, p, av));
        const QImage image = PortraitPainter::render(p, side);
        // Cheek, below the eye and beside the nose: bare skin for every style.
        EXPECT_TRUE(near(image.pixelColor(side * 72 / 200, side * 104 / 200), *art.getSkinTone(av.race, av.skinTone), 6))
            << av.output();
        // A bald avatar has no hair colour to look up or to find in the image.
        if (av.hair >= 0) {
            EXPECT_TRUE(showsColor(image, *art.getHairColor(av.race, av.hairColor))) << av.output();
        }
        // Fills the sheet row by row: avatar 13 goes to column 5 of row 1, at x 600 and y 120.
        painter.drawImage((i % columns) * side, (i / columns) * side, image);
    }
    // Painting must be finished before the sheet is saved.
    painter.end();
    // Creates the folder with any missing parents, since saving an image does not create folders.
    QDir().mkpath(QStringLiteral(BACKLOT_SCREENSHOTS));
    EXPECT_TRUE(sheet.save(QStringLiteral(BACKLOT_SCREENSHOTS "/portraits.png")));
}

TEST_F(PortraitPainterTest, ProviderPaintsTheAddressedAvatarAtTheAskedSize) {
    PortraitImageProvider provider(art);
    Avatar av = man();
    av.race = 1;
    av.skinTone = 2;
    const std::string url = PersonCards::portraitImage(av);
    // Qt hands an image provider only the part after the provider's name, so the prefix is cut off
    // here in the same way.
    const QString id = QString::fromStdString(url.substr(std::string("image://portrait/").size()));
    QSize size;
    const QImage image = provider.requestImage(id, &size, QSize(64, 64));
    EXPECT_EQ(size, QSize(64, 64));
    // Multiplying before dividing matters in whole numbers: 64 * 72 / 200 is 23, whereas 72 / 200
    // alone would be 0. The other coordinate comes to 33.
    EXPECT_TRUE(near(image.pixelColor(64 * 72 / 200, 64 * 104 / 200), *art.getSkinTone(1, 2), 6));
    // Masked to a disc: the shoulders end at the rim, the corners are clear.
    EXPECT_GT(image.pixelColor(32, 62).alpha(), 200);
    // This point is about 42 pixels from the centre at 32, 32 and so outside the radius of 32,
    // while the shoulder point above is only 30 away.
    EXPECT_EQ(image.pixelColor(2, 62).alpha(), 0);
    // No size asked: the default; an unreadable address: the bare template, never a null image.
    EXPECT_EQ(provider.requestImage(id, &size, QSize()).size(), QSize(200, 200));
    const QImage bare = provider.requestImage(QStringLiteral("garbage"), &size, QSize(32, 32));
    // A null image would report a size of 0 by 0, so the size check also rules that out.
    EXPECT_EQ(bare.size(), QSize(32, 32));
}

}  // namespace
}  // namespace backlot
