#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace backlot {

// The marker on a logo template element that says which of the logo's three colours paints it.
class LogoColor {
public:
    enum class ColorType : std::int32_t { primary = 0, secondary = 1, background = 2 };
    static constexpr std::size_t COUNT = 3;
    // The names the logo catalogue uses for the colour roles, by value.
    static constexpr std::array<std::string_view, COUNT> LABELS = {"primary", "secondary", "background"};
    static_assert(static_cast<std::size_t>(ColorType::background) + 1 == COUNT);

    static std::optional<ColorType> fromLabel(std::string_view label);

    ColorType color = ColorType::primary;

    bool operator==(const LogoColor&) const = default;
};

}  // namespace backlot
