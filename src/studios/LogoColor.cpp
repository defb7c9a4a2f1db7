/*
 * Maps a label to the colour role at the same index, matching case exactly.
 */
#include "studios/LogoColor.h"

namespace backlot {

std::optional<LogoColor::ColorType> LogoColor::fromLabel(std::string_view label) {
    for (std::size_t i = 0; i < COUNT; ++i)
        if (LABELS[i] == label) return static_cast<ColorType>(i);
    return std::nullopt;
}

}  // namespace backlot
