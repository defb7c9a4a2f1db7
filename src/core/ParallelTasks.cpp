#include "core/ParallelTasks.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include <sched.h>

namespace backlot {

namespace {

// The cores this process may run on: fewer than the machine has when it is pinned to some of them.
std::size_t usableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof(set), &set) == 0 && CPU_COUNT(&set) > 0)
        return static_cast<std::size_t>(CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

bool ParallelTasks::run(std::size_t count, const std::function<void(std::size_t)>& task) {
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    const auto work = [&] {
        for (std::size_t k = next.fetch_add(1, std::memory_order_relaxed); k < count;
             k = next.fetch_add(1, std::memory_order_relaxed)) {
            try {
                task(k);
            } catch (...) {
                failed.store(true, std::memory_order_relaxed);
            }
        }
    };
    const std::size_t threads = std::min({usableCores(), MAX_THREADS, count});
    std::vector<std::thread> helpers;
    // Without a thread to be had, the calling thread does all the work itself.
    try {
        helpers.reserve(threads);
        for (std::size_t k = 1; k < threads; ++k) helpers.emplace_back(work);
    } catch (...) {
    }
    work();
    for (std::thread& helper : helpers) helper.join();
    return !failed.load();
}

}  // namespace backlot
