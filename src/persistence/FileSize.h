#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace backlot {

// A byte count as a short text with two decimals and a unit ("3.42 MB").
struct FileSize {
    enum class SizeUnits : std::int32_t { Byte, KB, MB, GB, TB, PB, EB, ZB, YB };
    static constexpr int COUNT = 9;
    static constexpr std::array<std::string_view, COUNT> sizeNames = {"B", "KB", "MB", "GB", "TB",
                                                                      "PB", "EB", "ZB", "YB"};
    static_assert(static_cast<int>(SizeUnits::YB) + 1 == COUNT);

    // `value` bytes in `unit`, stepping down one unit at a time while the amount is below 1, so a
    // size is never shown in a unit above `unit`.
    static std::string ToSize(std::uint64_t value, SizeUnits unit);
};

}  // namespace backlot
