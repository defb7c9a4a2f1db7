/*
 * Parses a hex colour pair by pair, starting from an opaque alpha that only the nine-character
 * form overwrites.
 */
#include "studios/Color.h"

#include <charconv>

namespace backlot {

std::optional<Color> Color::fromHex(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
    double channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const char* first = text.data() + 1 + i * 2;
        unsigned value = 0;
        auto [end, error] = std::from_chars(first, first + 2, value, 16);
        // The end check matters because from_chars accepts a partial match: "1G" parses as 1
        // without an error.
        if (error != std::errc() || end != first + 2) return std::nullopt;
        channels[i] = value / 255.0;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace backlot
