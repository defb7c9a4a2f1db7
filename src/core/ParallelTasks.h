#pragma once

#include <cstddef>
#include <functional>

namespace backlot {

// Runs many independent pieces of work at once: the calling thread and as many more as the process
// has cores to run on (up to MAX_THREADS in all) take the tasks one at a time until none is left.
struct ParallelTasks {
    // More threads than this mostly queue on the memory allocator.
    static constexpr std::size_t MAX_THREADS = 8;

    // Calls task(k) once for every k below `count` and returns when all have finished. A task that
    // throws ends only itself: the others still run, and the result is false. Never throws.
    static bool run(std::size_t count, const std::function<void(std::size_t)>& task);
};

}  // namespace backlot
