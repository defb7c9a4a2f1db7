#pragma once

#include "studios/Color.h"

namespace backlot {

// How well one colour reads against another, by WCAG 2's relative luminance (alpha is ignored).
struct Contrast {
    // 0 for black to 1 for white, from the linearised sRGB channels.
    static double luminance(const Color& color);
    // From 1 (the same luminance) to 21 (black on white), whichever colour is the lighter.
    static double ratio(const Color& first, const Color& second);
};

}  // namespace backlot
