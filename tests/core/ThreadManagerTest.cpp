/*
 * Checks how ThreadManager hands finished background jobs back to the frame loop. A CustomThread
 * pairs a job, run on a worker, with a callback that gets its result; update() delivers the
 * callbacks of finished jobs and returns their number. The tests wait for isDone() before calling
 * update() where the order matters, and poll where just the final result does.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/ThreadManager.h"

using namespace backlot;

namespace {
// Polls like the frame loop until `manager` has delivered everything, at most a few seconds.
void pollUntilEmpty(ThreadManager& manager) {
    // The frame limit keeps a job that never ends from hanging the run; the caller's next
    // expectation then fails.
    for (int frame = 0; frame < 5000 && manager.running(); ++frame) {
        manager.update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
// Waits for the job without delivering it: the callback still needs an update(). The job must stay
// owned by the manager meanwhile.
void waitDone(const CustomThread& job) {
    while (!job.isDone()) std::this_thread::yield();
}
}  // namespace

TEST(ThreadManager, JobsDoneInTheSameFrameAreDeliveredLastAddedFirst) {
    ThreadManager manager;
    std::vector<int> order;
    std::vector<CustomThread*> jobs;
    for (int i = 0; i < 3; ++i) {
        // i is captured by value because the callback runs after the loop has moved on.
        auto job = std::make_unique<CustomThread>([] { return true; }, [&order, i](bool) { order.push_back(i); });
        jobs.push_back(job.get());
        manager.addThread(std::move(job));
    }
    // All three must be finished before the single update(), otherwise it could deliver fewer and
    // the order would depend on timing.
    for (auto* job : jobs) waitDone(*job);
    EXPECT_EQ(manager.update(), 3);
    EXPECT_EQ(order, (std::vector<int>{2, 1, 0}));
    EXPECT_FALSE(manager.running());
}

TEST(ThreadManager, UnfinishedJobsWaitAndJobsAddedInACallbackRunInALaterFrame) {
    ThreadManager manager;
    std::atomic<bool> release{false};
    std::vector<std::string> order;
    auto slow = std::make_unique<CustomThread>(
        [&release] {
            while (!release) std::this_thread::yield();
            return true;
        },
        [&order](bool) { order.push_back("slow"); });
    // addThread takes ownership, so the plain pointer has to be taken before the move. It is valid
    // until the job is delivered.
    CustomThread* slowJob = slow.get();
    manager.addThread(std::move(slow));

    CustomThread* follow = nullptr;
    auto first = std::make_unique<CustomThread>([] { return true; }, [&](bool) {
        order.push_back("first");
        auto next = std::make_unique<CustomThread>([] { return true; }, [&order](bool) { order.push_back("next"); });
        follow = next.get();
        manager.addThread(std::move(next));
    });
    CustomThread* firstJob = first.get();
    manager.addThread(std::move(first));

    waitDone(*firstJob);
    EXPECT_EQ(manager.update(), 1);  // the slow job is still running; the new job is not polled yet
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
    ASSERT_NE(follow, nullptr);
    waitDone(*follow);
    // Both remaining jobs are finished before the next poll. "next" was added after "slow", so
    // last added first puts it ahead.
    release = true;
    waitDone(*slowJob);
    pollUntilEmpty(manager);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "next", "slow"}));
}

TEST(ThreadManager, FalseAndThrowingJobsStillCallBackWithFalse) {
    ThreadManager manager;
    std::vector<bool> results;
    manager.addThread(std::make_unique<CustomThread>([] { return false; }, [&](bool r) { results.push_back(r); }));
    manager.addThread(std::make_unique<CustomThread>(
        []() -> bool { throw std::runtime_error("disk full"); }, [&](bool r) { results.push_back(r); }));
    // Throws an int, which a handler for std::exception alone would let through.
    manager.addThread(std::make_unique<CustomThread>([]() -> bool { throw 42; }, [&](bool r) { results.push_back(r); }));
    pollUntilEmpty(manager);
    EXPECT_EQ(results, (std::vector<bool>{false, false, false}));
}

TEST(ThreadManager, ResultWrittenOnTheWorkerIsSeenWithDone) {
    // Many short jobs, each handing over a value computed on its worker.
    ThreadManager manager;
    int sum = 0;
    for (int i = 1; i <= 50; ++i) {
        // Job and callback share ownership, so the value outlives this pass of the loop. It is not
        // atomic: the read is sound only if seeing the job done also makes the worker's write
        // visible.
        auto value = std::make_shared<int>(0);
        manager.addThread(std::make_unique<CustomThread>(
            [value, i] {
                *value = i;
                return true;
            },
            [value, &sum](bool ok) {
                if (ok) sum += *value;
            }));
    }
    pollUntilEmpty(manager);
    EXPECT_EQ(sum, 50 * 51 / 2);
}
