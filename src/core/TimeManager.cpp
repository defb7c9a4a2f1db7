#include "core/TimeManager.h"

#include <atomic>
#include <climits>
#include <chrono>
#include <cstdlib>

namespace backlot {
namespace {
// Stored as a 64-bit value so that "unset" needs no lock beside the time itself.
constexpr std::int64_t UNSET = INT64_MIN;
std::atomic<std::int64_t> fixedEpoch{UNSET};
}  // namespace

std::int32_t TimeManager::epoch() {
    const std::int64_t fixed = fixedEpoch.load();
    if (fixed != UNSET) return static_cast<std::int32_t>(fixed);
    using namespace std::chrono;
    return static_cast<std::int32_t>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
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
