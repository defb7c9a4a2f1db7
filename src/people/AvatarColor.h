#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace backlot {

// An opaque RGB colour of the portrait palettes, written "#rrggbb" in the catalogue.
struct AvatarColor {
    std::uint8_t r = 0, g = 0, b = 0;

    static constexpr AvatarColor white() { return {255, 255, 255}; }
    static constexpr AvatarColor black() { return {0, 0, 0}; }
    // "#rrggbb" (either case); none for anything else.
    static std::optional<AvatarColor> parse(std::string_view text);

    bool operator==(const AvatarColor&) const = default;
};

}  // namespace backlot
