#pragma once

#include "studios/Color.h"

namespace backlot {

class StudioLogo;
class StudioLogoManager;

// How readable a logo's two texts are against what they are drawn on, by the contrast ratio of
// relative luminances (1:1 for equal colours up to 21:1 for black on white).
struct LogoContrast {
    // Text below this ratio is hard to read.
    static constexpr double MINIMUM = 3.0;

    // Relative luminance of the colour's red, green and blue (alpha ignored), from 0 to 1.
    static double luminance(const Color& color);
    // (lighter + 0.05) / (darker + 0.05), from 1 to 21.
    static double ratio(const Color& a, const Color& b);
    // The lowest ratio of the "Name" and "Studios" texts against the topmost filled element under each
    // text's centre (the logo background where none is); 21 for a logo without texts or template. An
    // outlined text is read by its rim, the element's own colour.
    static double lowestTextContrast(const StudioLogoManager& manager, const StudioLogo& logo);
};

}  // namespace backlot
