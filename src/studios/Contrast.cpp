/*
 * Linearises each channel, weights the three into one luminance and compares two luminances.
 */
#include "studios/Contrast.h"

#include <algorithm>
#include <cmath>

namespace backlot {

namespace {

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

}  // namespace

double Contrast::luminance(const Color& color) {
    return 0.2126 * linear(color.red) + 0.7152 * linear(color.green) + 0.0722 * linear(color.blue);
}

double Contrast::ratio(const Color& first, const Color& second) {
    const double a = luminance(first);
    const double b = luminance(second);
    // The 0.05 keeps the divisor above zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace backlot
