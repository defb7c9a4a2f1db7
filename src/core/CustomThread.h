#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace backlot {

// One background job: runs `function` on its own worker thread and keeps its boolean result until the
// main loop delivers it to the callback. An exception escaping the function becomes a false result, so
// a job always finishes.
class CustomThread {
public:
    CustomThread(std::function<bool()> function, std::function<void(bool)> callback);
    ~CustomThread();
    CustomThread(const CustomThread&) = delete;
    CustomThread& operator=(const CustomThread&) = delete;

    bool isDone() const { return done.load(std::memory_order_acquire); }
    // Calls the completion callback with the result; only after isDone().
    void callback();

private:
    std::thread thread;
    bool result = false;
    std::function<void(bool)> _callback;
    std::atomic<bool> done{false};
};

}  // namespace backlot
