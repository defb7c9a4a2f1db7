// Drawing and restyling studio logos from the catalogue's templates.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "studios/StudioLogo.h"
#include "studios/StudioLogoManager.h"
#include "ui/art/StudioLogoPainter.h"

namespace backlot {
namespace {

// Draws logos into a LogoDrawing with createLogo, then restyles the same drawing through
// updateName, updateColors and updateFonts and inspects the elements it holds. SetUp fills the
// manager before each test, since templates, fonts and colours are all picked from it by index.
// The drawing starts empty for each test, so a test asserts that createLogo filled it before
// following place.get().
class StudioLogoPainterTest : public ::testing::Test {
protected:
    void SetUp() override { logos.initialize(); }
    StudioLogoManager logos;
    LogoDrawing place;
};

TEST_F(StudioLogoPainterTest, ATemplatePastTheEndDrawsNothing) {
    // Valid template indices end at size() - 1, so size() itself is the smallest one out of range.
    StudioLogo logo("Halcyon", 0, static_cast<int>(logos.logoTemplates.size()), 0, 0, 0, 0, 0, 0, 0);
    StudioLogoPainter::createLogo(logos, logo, place);
    EXPECT_TRUE(place.empty());
    // Restyling an empty place does nothing either.
    StudioLogoPainter::updateName(place, "X");
    EXPECT_TRUE(place.empty());
}

TEST_F(StudioLogoPainterTest, OutOfRangeChoicesFallBack) {
    const int far = 1000;
    // Template 0 stays valid so that something is drawn, while the choices set to 1000 must each
    // fall back: the first font, the word "Studios", and black or white for the colours.
    StudioLogo logo("Halcyon", far, 0, far, far, far, 0, 0, far, far);
    StudioLogoPainter::createLogo(logos, logo, place);
    ASSERT_FALSE(place.empty());
    LogoDrawing::Logo& drawn = *place.get();
    EXPECT_EQ(drawn.find("Name")->text.toStdString(), "Halcyon");
    EXPECT_EQ(drawn.find("Studios")->text.toStdString(), "Studios");
    EXPECT_EQ(drawn.find("Name")->fontFamily.toStdString(), logos.fonts.front());
    EXPECT_EQ(drawn.find("Studios")->fontFamily.toStdString(), logos.fonts.front());
    for (const LogoDrawing::Element& element : drawn.elements) {
        // An element without a marker names no colour type, so there is no fallback colour to
        // compare it with.
        if (!element.source->marker) continue;
        const bool background = element.source->marker->color == LogoColor::ColorType::background;
        EXPECT_EQ(element.color, background ? QColor(Qt::black) : QColor(Qt::white)) << element.source->name;
    }
}

TEST_F(StudioLogoPainterTest, MarkersTakeTheirColoursAndOutlinesFollowTheSwitches) {
    // A template whose name text carries an outline effect.
    int outlined = -1;
    // Searching for the template keeps the test independent of the catalogue's order. The loop
    // stops at the first match, and -1 survives if there is none, which the assertion below
    // catches before the value is used as an index.
    for (std::size_t i = 0; i < logos.logoTemplates.size() && outlined < 0; ++i) {
        const LogoElement* name = logos.logoTemplates[i].findElement("Name");
        if (name && name->outline) outlined = static_cast<int>(i);
    }
    ASSERT_GE(outlined, 0) << "the catalogue has no outlined name";
    StudioLogo logo("Halcyon", 1, outlined, 2, 3, 4, 0, 0, 1, 2);
    StudioLogoPainter::createLogo(logos, logo, place);
    ASSERT_FALSE(place.empty());
    for (const LogoDrawing::Element& element : place.get()->elements) {
        EXPECT_FALSE(element.outlineOn) << element.source->name;
        // Markers whose colour resolves to cyan are left out of the comparison.
        if (element.source->marker && logos.getColor(element.source->marker->color, logo) != Color::cyan()) {
            const Color c = logos.getColor(element.source->marker->color, logo);
            EXPECT_EQ(element.color, QColor::fromRgbF(static_cast<float>(c.red), static_cast<float>(c.green),
                                                      static_cast<float>(c.blue), static_cast<float>(c.alpha)))
                << element.source->name;
        }
    }
    // The colour choices 2, 3 and 4 are the ones the logo was made with; what changes is the 1
    // after them, which turns the name's outline on.
    StudioLogoPainter::updateColors(logos, place, 2, 3, 4, 1, 0);
    const LogoDrawing::Element& name = *place.get()->find("Name");
    EXPECT_TRUE(name.outlineOn);
    const Color bg = logos.getBackgroundColor(2);
    // Once outlined, the name is filled with the background colour, here choice 2.
    EXPECT_EQ(name.fill, QColor::fromRgbF(static_cast<float>(bg.red), static_cast<float>(bg.green),
                                          static_cast<float>(bg.blue), static_cast<float>(bg.alpha)));

    // Fonts restyle in place; the drawing paints something.
    StudioLogoPainter::updateFonts(logos, place, 2, 0);
    EXPECT_EQ(place.get()->find("Name")->fontFamily.toStdString(), logos.getFont(2));
    QImage image(200, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    StudioLogoPainter::paint(painter, *place.get(), QRectF(0, 0, 200, 120));
    painter.end();
    // The image began fully transparent, so any other value at its centre proves that paint drew
    // there.
    EXPECT_NE(image.pixel(100, 60), QColor(Qt::transparent).rgba());
}

}  // namespace
}  // namespace backlot
