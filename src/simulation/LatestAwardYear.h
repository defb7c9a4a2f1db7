#pragma once

#include <cstdint>
#include <optional>

namespace backlot {

class AwardManager;

// The latest year in which award show `show` has results (nominees or winners); none before its first.
std::optional<std::int32_t> latestAwardYear(const AwardManager& awards, std::int32_t show);

}  // namespace backlot
