#include "core/ThreadManager.h"

namespace backlot {

void ThreadManager::addThread(std::unique_ptr<CustomThread> thread) { threads.push_back(std::move(thread)); }

int ThreadManager::update() {
    int delivered = 0;
    for (std::size_t i = threads.size(); i-- > 0;) {
        if (!threads[i]->isDone()) continue;
        // Take the job out first: its callback may add a new job, which waits for a later frame.
        std::unique_ptr<CustomThread> job = std::move(threads[i]);
        threads.erase(threads.begin() + static_cast<std::ptrdiff_t>(i));
        job->callback();
        ++delivered;
    }
    return delivered;
}

}  // namespace backlot
