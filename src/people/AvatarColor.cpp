/*
 * Reads a palette colour from its text form, one pair of hex digits per channel.
 */
#include "people/AvatarColor.h"

#include <charconv>

namespace backlot {

std::optional<AvatarColor> AvatarColor::parse(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    const auto channel = [&](std::size_t at) -> std::optional<std::uint8_t> {
        unsigned value = 0;
        const char* begin = text.data() + at;
        auto [end, ec] = std::from_chars(begin, begin + 2, value, 16);
        // Both characters must be used: "1g" stops after the 1 and is refused.
        if (ec != std::errc() || end != begin + 2) return std::nullopt;
        return static_cast<std::uint8_t>(value);
    };
    const auto r = channel(1), g = channel(3), b = channel(5);
    if (!r || !g || !b) return std::nullopt;
    return AvatarColor{*r, *g, *b};
}

}  // namespace backlot
