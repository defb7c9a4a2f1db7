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

    // Calls build(k) for every k below `count` as run() does, and hands the results on in order while
    // later ones are still being built: consume(k) is called once build(k) and every build before it
    // have finished, on whichever thread finished the last of them, never two at once, in increasing k.
    // After a build that throws, or a consume that throws or returns false, nothing more is consumed
    // and the result is false. Never throws.
    static bool runInOrder(std::size_t count, const std::function<void(std::size_t)>& build,
                           const std::function<bool(std::size_t)>& consume);
};

}  // namespace backlot
