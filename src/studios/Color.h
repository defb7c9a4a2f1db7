#pragma once

#include <optional>
#include <string_view>

namespace backlot {

// A colour with alpha, each channel from 0 to 1.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    // Elements painted exactly this colour keep their own colour when a logo is recoloured.
    static constexpr Color cyan() { return {0, 1, 1, 1}; }

    // "#RRGGBB" or "#RRGGBBAA" (hex digits of either case); none for anything else.
    static std::optional<Color> fromHex(std::string_view text);

    bool operator==(const Color&) const = default;
};

}  // namespace backlot
