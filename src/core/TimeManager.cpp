#include "core/TimeManager.h"

#include <chrono>

namespace backlot {

std::int32_t TimeManager::epoch() {
    using namespace std::chrono;
    return static_cast<std::int32_t>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace backlot
