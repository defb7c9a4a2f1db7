/*
 * Runs the job on a worker thread, which stores the result and then raises a flag, while the
 * callback runs on whichever thread calls callback().
 */
#include "core/CustomThread.h"

#include <utility>

namespace backlot {

CustomThread::CustomThread(std::function<bool()> function, std::function<void(bool)> callback)
    : _callback(std::move(callback)) {
    thread = std::thread([this, function = std::move(function)] {
        bool value = false;
        try {
            value = function ? function() : false;
        } catch (...) {
            value = false;
        }
        result = value;
        // Stored last, so a reader that sees done also sees result.
        done.store(true, std::memory_order_release);
    });
}

CustomThread::~CustomThread() {
    if (thread.joinable()) thread.join();
}

void CustomThread::callback() {
    if (_callback) _callback(result);
}

}  // namespace backlot
