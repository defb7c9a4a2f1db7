#include "core/TimeManager.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <chrono>
#include <cstdlib>

#include "core/Limits.h"

namespace backlot {
namespace {
// Stored as a 64-bit value so that "unset" needs no lock beside the time itself.
constexpr std::int64_t UNSET = INT64_MIN;
std::atomic<std::int64_t> fixedEpoch{UNSET};
}  // namespace

std::int32_t TimeManager::epoch() {
    std::int64_t seconds = fixedEpoch.load();
    if (seconds == UNSET) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        seconds = std::chrono::duration_cast<std::chrono::seconds>(now).count();
    }
    // A clock set before 1970 or past the 32-bit count stamps the nearest time a save can hold.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(seconds, Limits::TIME_STAMP.lowest, Limits::TIME_STAMP.highest));
}

void TimeManager::setFixedEpoch(std::optional<std::int32_t> value) { fixedEpoch.store(value ? *value : UNSET); }

void TimeManager::pinFromEnvironment() {
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    if (epoch == nullptr) return;
    char* end = nullptr;
    const long long value = std::strtoll(epoch, &end, 10);
    if (end != epoch && *end == '\0' && value >= 0 && value <= INT32_MAX)
        setFixedEpoch(static_cast<std::int32_t>(value));
}

}  // namespace backlot
