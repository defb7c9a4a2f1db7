#include <gtest/gtest.h>

#include "studios/Contrast.h"

namespace backlot {
namespace {

Color hex(const char* text) { return *Color::fromHex(text); }

TEST(ContrastTest, RatiosOfKnownPairs) {
    struct Case {
        const char* first;
        const char* second;
        double ratio;
    };
    // Reference values of the WCAG formula; #767676 is the lightest grey that passes 4.5:1 on white.
    const Case cases[] = {
        {"#000000", "#ffffff", 21.0},  {"#ffffff", "#ffffff", 1.0},   {"#767676", "#ffffff", 4.54},
        {"#777777", "#ffffff", 4.48},  {"#ff0000", "#ffffff", 4.0},   {"#0000ff", "#000000", 2.44},
        {"#00ff00", "#000000", 15.3},  {"#ff0000", "#000000", 5.25},  {"#1b2a4a", "#101820", 1.26},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Contrast::ratio(hex(c.first), hex(c.second)), c.ratio, 0.01) << c.first << " on " << c.second;
        EXPECT_DOUBLE_EQ(Contrast::ratio(hex(c.first), hex(c.second)), Contrast::ratio(hex(c.second), hex(c.first)));
    }
}

TEST(ContrastTest, LuminanceIgnoresAlphaAndLinearisesDarkChannels) {
    EXPECT_DOUBLE_EQ(Contrast::luminance(hex("#80808000")), Contrast::luminance(hex("#808080")));
    // Below the sRGB knee a channel is divided by 12.92 rather than raised to 2.4.
    EXPECT_NEAR(Contrast::luminance(Color{0.04, 0.04, 0.04, 1}), 0.04 / 12.92, 1e-12);
    EXPECT_NEAR(Contrast::luminance(hex("#808080")), 0.2158, 1e-4);
}

}  // namespace
}  // namespace backlot
