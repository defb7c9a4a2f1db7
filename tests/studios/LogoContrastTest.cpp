// Contrast of logo texts: which element a text is read against.
#include <gtest/gtest.h>

#include "studios/LogoContrast.h"
#include "studios/StudioLogo.h"
#include "studios/StudioLogoManager.h"

namespace backlot {
namespace {

// A backdrop in the background colour, a primary band across the middle holding the name, and the
// surname below it on the backdrop.
constexpr const char* CATALOGUE = R"({
  "fonts": [{"family": "DejaVu Sans", "package": "fonts-dejavu-core"}],
  "surnames": ["Studios"],
  "palettes": {"background": ["#000000", "#ffffff"], "primary": ["#ffffff", "#101010"],
               "secondary": ["#ffffff", "#000000"]},
  "templates": [{"id": "band", "width": 100, "height": 100, "elements": [
    {"name": "Backdrop", "shape": "rect", "role": "background", "x": 0, "y": 0, "width": 100, "height": 100},
    {"name": "Band", "shape": "rect", "role": "primary", "x": 0, "y": 30, "width": 100, "height": 30},
    {"name": "Name", "shape": "text", "role": "secondary", "x": 10, "y": 35, "width": 80, "height": 20, "fontSize": 12},
    {"name": "Studios", "shape": "text", "role": "primary", "x": 10, "y": 70, "width": 80, "height": 20, "fontSize": 10}
  ]}]
})";

TEST(LogoContrast, EachTextIsReadAgainstTheElementBeneathIt) {
    StudioLogoManager manager;
    ASSERT_TRUE(manager.loadCatalogue(CATALOGUE));
    struct Case {
        int background, primary, secondary;
        double lowest;
    };
    // (background, primary, secondary): a black name on the white band and a white surname on black
    // read at 21; a white name on the white band cannot be read, however dark the backdrop; a black
    // name on a near-black band neither.
    for (const Case& c : {Case{0, 0, 1, 21}, Case{0, 0, 0, 1}, Case{1, 0, 1, 1}, Case{1, 1, 1, 1.1}}) {
        const StudioLogo logo("Test", 0, 0, c.background, c.primary, c.secondary, 0, 0, 0, 0);
        EXPECT_NEAR(LogoContrast::lowestTextContrast(manager, logo), c.lowest, 0.05)
            << c.background << c.primary << c.secondary;
    }
    // No template: nothing to read.
    EXPECT_DOUBLE_EQ(LogoContrast::lowestTextContrast(manager, StudioLogo("Test", 0, 5, 0, 0, 0, 0, 0, 0, 0)), 21);
}

}  // namespace
}  // namespace backlot
