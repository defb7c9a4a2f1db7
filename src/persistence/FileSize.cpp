/*
 * Formats a byte count with two decimals, lowering the unit until the amount reaches 1 or only
 * bytes are left.
 */
#include "persistence/FileSize.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace backlot {

std::string FileSize::ToSize(std::uint64_t value, SizeUnits unit) {
    int index = std::clamp(static_cast<int>(unit), 0, COUNT - 1);
    for (;;) {
        const double amount = static_cast<double>(value) / std::pow(1024.0, index);
        // 500 bytes asked for in MB fall below 1 there and in KB (0.49), so the text is "500.00
        // B".
        if (index > 0 && amount < 1) {
            --index;
            continue;
        }
        return fmt::format("{:.2f} {}", amount, sizeNames[static_cast<std::size_t>(index)]);
    }
}

}  // namespace backlot
