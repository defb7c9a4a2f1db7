#pragma once

#include <cstdint>

namespace backlot {

struct TimeManager {
    // Whole seconds since 1970-01-01 00:00 UTC; the time stamp of a save.
    static std::int32_t epoch();
};

}  // namespace backlot
