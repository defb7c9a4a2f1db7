// The palettes: every pair of text and what it is drawn on reads at 4.5:1 in the high-contrast
// palette, and the high-contrast switch overrides Light and Dark without touching the stored theme.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "studios/Contrast.h"
#include "ui/framework/Theme.h"

namespace backlot {
namespace {

Color toColor(const QColor& c) { return Color{c.redF(), c.greenF(), c.blueF(), c.alphaF()}; }

struct Pair {
    const char* text;
    QColor Theme::Palette::*ink;
    QColor Theme::Palette::*paper;
};

// Where the views draw text: its colour, then the colour beneath it.
const Pair TEXT_PAIRS[] = {
    {"text on background", &Theme::Palette::text, &Theme::Palette::background},
    {"text on background top", &Theme::Palette::text, &Theme::Palette::backgroundTop},
    {"text on card", &Theme::Palette::text, &Theme::Palette::card},
    {"text on secondary", &Theme::Palette::text, &Theme::Palette::secondary},
    {"subtext on background", &Theme::Palette::subtext, &Theme::Palette::background},
    {"subtext on card", &Theme::Palette::subtext, &Theme::Palette::card},
    {"subtext on secondary", &Theme::Palette::subtext, &Theme::Palette::secondary},
    {"accent on background", &Theme::Palette::accent, &Theme::Palette::background},
    {"accent on card", &Theme::Palette::accent, &Theme::Palette::card},
    {"accent on secondary", &Theme::Palette::accent, &Theme::Palette::secondary},
    {"primary button", &Theme::Palette::accentText, &Theme::Palette::accent},
    {"pressed primary button", &Theme::Palette::accentText, &Theme::Palette::accentPressed},
    {"danger button", &Theme::Palette::accentText, &Theme::Palette::danger},
    {"secondary button", &Theme::Palette::secondaryText, &Theme::Palette::secondary},
    {"header", &Theme::Palette::headerText, &Theme::Palette::header},
    {"header panel's far end", &Theme::Palette::headerText, &Theme::Palette::headerFade},
};

TEST(ThemeTest, HighContrastTextReadsAtFourAndAHalfToOne) {
    for (const Pair& pair : TEXT_PAIRS) {
        const double ratio = Contrast::ratio(toColor(Theme::HIGH_CONTRAST.*pair.ink), toColor(Theme::HIGH_CONTRAST.*pair.paper));
        EXPECT_GE(ratio, 4.5) << pair.text;
    }
    // The focus ring and the buttons' outline stand out from the background (3:1 for the edges of controls).
    EXPECT_GE(Contrast::ratio(toColor(Theme::HIGH_CONTRAST.focus), toColor(Theme::HIGH_CONTRAST.card)), 3.0);
    EXPECT_GE(Contrast::ratio(toColor(Theme::HIGH_CONTRAST.buttonEdge), toColor(Theme::HIGH_CONTRAST.card)), 3.0);
}

TEST(ThemeTest, HighContrastOverridesTheVariantAndIsRemembered) {
    test::UiFixture ui;
    ui.engine.start();
    Theme& theme = ui.engine.theme;
    EXPECT_FALSE(theme.highContrast());
    ui.engine.toggleHighContrast();
    EXPECT_EQ(theme.text(), Theme::HIGH_CONTRAST.text);
    EXPECT_EQ(theme.background(), Theme::HIGH_CONTRAST.background);
    EXPECT_EQ(ui.prefs.getString("HighContrast"), "true");
    // The theme toggle still flips the stored variant, which shows again once high contrast is off.
    ui.engine.themes.toggleTheme();
    EXPECT_EQ(ui.prefs.getString("Theme"), "Dark");
    EXPECT_EQ(theme.variant(), "Dark");
    EXPECT_EQ(theme.background(), Theme::HIGH_CONTRAST.background);
    {
        Engine restarted(ui.prefs, ui.dir.path());
        restarted.start();
        EXPECT_TRUE(restarted.theme.highContrast());
        EXPECT_EQ(restarted.theme.variant(), "Dark");
    }
    ui.engine.toggleHighContrast();
    EXPECT_EQ(theme.background(), Theme::DARK.background);
    EXPECT_EQ(ui.prefs.getString("HighContrast"), "false");
}

}  // namespace
}  // namespace backlot
