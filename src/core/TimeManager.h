#pragma once

#include <cstdint>
#include <optional>

namespace backlot {

struct TimeManager {
    // Whole seconds since 1970-01-01 00:00 UTC, kept inside the 32-bit count (0 before 1970); the time
    // stamp of a save.
    static std::int32_t epoch();
    // Pins the clock to a fixed time (none: the real clock again), so that scripted runs write
    // byte-identical saves.
    static void setFixedEpoch(std::optional<std::int32_t> value);
    // Pins the clock to SOURCE_DATE_EPOCH when that holds a time from 1970 to 2038, the usual way
    // for a build or a run that must repeat byte for byte.
    static void pinFromEnvironment();
};

}  // namespace backlot
