#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace backlot {

// Label and reverse look-ups shared by the movie attribute enumerations.
struct EnumLabels {
    // The label of an enumeration number; empty outside the array.
    template <std::size_t N>
    static std::string name(const std::array<std::string_view, N>& labels, std::int32_t value) {
        if (value < 0 || static_cast<std::size_t>(value) >= N) return {};
        return std::string(labels[static_cast<std::size_t>(value)]);
    }

    // The number of an exact label; 0 (the first value) when no label matches.
    template <typename Enum, std::size_t N>
    static Enum value(const std::array<std::string_view, N>& labels, std::string_view label) {
        for (std::size_t i = 0; i < N; ++i)
            if (labels[i] == label) return static_cast<Enum>(i);
        return static_cast<Enum>(0);
    }
};

}  // namespace backlot
