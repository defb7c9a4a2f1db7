/*
 * Checks that ParallelTasks::run calls the task once per index, returns after the work is finished
 * and reports a throwing task as false. A counter per index shows skipped and repeated calls
 * alike.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "core/ParallelTasks.h"

using namespace backlot;

TEST(ParallelTasksTest, EveryTaskRunsOnceAndAThrowingTaskFailsOnlyItself) {
    for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{1000}}) {
        std::vector<std::atomic<int>> runs(count);
        EXPECT_TRUE(ParallelTasks::run(count, [&](std::size_t k) { runs[k].fetch_add(1); })) << count;
        for (std::size_t k = 0; k < count; ++k) EXPECT_EQ(runs[k].load(), 1) << k << " of " << count;
    }

    std::vector<std::atomic<int>> runs(200);
    const bool result = ParallelTasks::run(runs.size(), [&](std::size_t k) {
        // Throws for 7, 57, 107 and 157 before counting, so exactly those counters stay 0.
        if (k % 50 == 7) throw std::runtime_error("task failed");
        runs[k].fetch_add(1);
    });
    EXPECT_FALSE(result);
    for (std::size_t k = 0; k < runs.size(); ++k) EXPECT_EQ(runs[k].load(), k % 50 == 7 ? 0 : 1) << k;
}
