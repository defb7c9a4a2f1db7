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
        if (k % 50 == 7) throw std::runtime_error("task failed");
        runs[k].fetch_add(1);
    });
    EXPECT_FALSE(result);
    for (std::size_t k = 0; k < runs.size(); ++k) EXPECT_EQ(runs[k].load(), k % 50 == 7 ? 0 : 1) << k;
}

TEST(ParallelTasksTest, ResultsAreHandedOnInOrderOneAtATimeAndStopAtTheFirstFailure) {
    // Builds of uneven length, so that later ones often finish first.
    const auto build = [](std::vector<std::atomic<int>>& built) {
        return [&built](std::size_t k) {
            volatile std::size_t spin = 0;
            for (std::size_t n = 0; n < (k % 7) * 20000; ++n) spin = spin + n;
            built[k].store(1);
        };
    };
    for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{500}}) {
        std::vector<std::atomic<int>> built(count);
        std::vector<std::size_t> order;
        std::atomic<int> inside{0};
        bool overlapped = false, early = false;
        EXPECT_TRUE(ParallelTasks::runInOrder(count, build(built), [&](std::size_t k) {
            overlapped = overlapped || inside.fetch_add(1) != 0;
            early = early || built[k].load() == 0;
            order.push_back(k);
            inside.fetch_sub(1);
            return true;
        })) << count;
        EXPECT_FALSE(overlapped);
        EXPECT_FALSE(early);
        ASSERT_EQ(order.size(), count);
        for (std::size_t k = 0; k < count; ++k) EXPECT_EQ(order[k], k);
    }

    // A build that throws, a consume that refuses and a consume that throws each end the handing on
    // there: everything before was handed on, nothing after.
    struct Case {
        const char* what;
        bool buildThrows, consumeRefuses, consumeThrows;
        std::size_t lastConsumed;
    };
    for (const Case& c : {Case{"build throws", true, false, false, 121}, Case{"consume refuses", false, true, false, 122},
                          Case{"consume throws", false, false, true, 122}}) {
        std::vector<std::size_t> order;
        const bool result = ParallelTasks::runInOrder(
            300,
            [&](std::size_t k) {
                if (c.buildThrows && k == 122) throw std::runtime_error("build failed");
            },
            [&](std::size_t k) {
                order.push_back(k);
                if (k == 122 && c.consumeThrows) throw std::runtime_error("consume failed");
                return !(k == 122 && c.consumeRefuses);
            });
        EXPECT_FALSE(result) << c.what;
        ASSERT_EQ(order.size(), c.lastConsumed + 1) << c.what;
        for (std::size_t k = 0; k < order.size(); ++k) EXPECT_EQ(order[k], k) << c.what;
    }
}
