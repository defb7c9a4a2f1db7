#pragma once

#include <memory>
#include <vector>

#include "core/CustomThread.h"

namespace backlot {

// The jobs not yet delivered, polled once per frame on the main loop. Finished jobs are delivered
// from the last added to the first.
class ThreadManager {
public:
    void addThread(std::unique_ptr<CustomThread> thread);
    // Delivers every finished job; returns how many callbacks ran.
    int update();
    bool running() const { return !threads.empty(); }
    std::size_t size() const { return threads.size(); }

private:
    std::vector<std::unique_ptr<CustomThread>> threads;
};

}  // namespace backlot
