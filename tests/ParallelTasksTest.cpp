#include <gtest/gtest.h>

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "model/ParallelTasks.h"

namespace {

// Every task runs exactly once, whatever the thread count, and the tasks of one thread share its
// workspace while no two threads share one.
TEST(ParallelTasksTest, EveryTaskRunsOnceOnAWorkspaceOfItsThread) {
    struct Case {
        const char* name;
        std::size_t count;
        int threads, workspaces;
    };
    const Case cases[] = {
        {"one thread", 10, 1, 1},
        {"two threads", 10, 2, 2},
        {"more threads than tasks", 3, 8, 3},
        {"a thread count that does not divide the tasks", 11, 3, 3},
        {"no tasks", 0, 2, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::atomic<int>> runs(c.count);
        std::mutex mutex;
        std::set<const TRingSolver*> workspaces;
        ForEachTask(c.count, c.threads, nullptr, [&](TRingSolver& solver, std::size_t i) {
            ++runs[i];
            const std::lock_guard<std::mutex> lock(mutex);
            workspaces.insert(&solver);
        });
        for (std::size_t i = 0; i < c.count; ++i) EXPECT_EQ(runs[i].load(), 1) << c.name << ", task " << i;
        EXPECT_EQ(static_cast<int>(workspaces.size()), c.workspaces) << c.name;
    }
}

TEST(ParallelTasksTest, NoTaskStartsAfterACancel) {
    for (int threads : {1, 2}) {
        TSweepControl control;
        std::atomic<int> runs{0};
        ForEachTask(100, threads, &control, [&](TRingSolver&, std::size_t) {
            ++runs;
            control.cancel = true;
        });
        EXPECT_GE(runs.load(), 1) << threads;
        EXPECT_LE(runs.load(), threads) << threads; // each thread finishes the task it is in
        EXPECT_TRUE(Cancelled(&control));
    }
    EXPECT_FALSE(Cancelled(nullptr));
}

// A task that throws on a worker thread does not end the program: the exception reaches the caller
// after every thread has stopped, and no thread starts a new task after it.
TEST(ParallelTasksTest, AnExceptionOfATaskReachesTheCaller) {
    for (int threads : {1, 2, 4}) {
        std::atomic<int> runs{0};
        EXPECT_THROW(ForEachTask(1000, threads, nullptr,
                                 [&](TRingSolver&, std::size_t i) {
                                     ++runs;
                                     if (i == 1) throw std::runtime_error("task failed");
                                 }),
                     std::runtime_error)
            << threads;
        EXPECT_LT(runs.load(), 1000) << threads;
    }
}

// Every chain runs all its steps, one after the other and in order, whatever the thread count: no
// two steps of one chain ever run at once.
TEST(ParallelTasksTest, EveryChainRunsItsStepsInOrder) {
    struct Case {
        const char* name;
        std::size_t chains;
        int threads;
    };
    const Case cases[] = {
        {"one thread", 5, 1},
        {"two threads, more chains", 5, 2},
        {"more threads than chains", 2, 8},
        {"no chains", 0, 2},
    };
    for (const Case& c : cases) {
        // Chain i takes i + 3 steps.
        std::vector<int> done(c.chains, 0);
        std::vector<std::atomic<int>> running(c.chains);
        std::atomic<bool> overlap{false}, late{false};
        RunChains(c.chains, c.threads, nullptr, [&](TRingSolver&, std::size_t i) {
            if (running[i]++ != 0) overlap = true;
            if (done[i] >= static_cast<int>(i) + 3) late = true; // a step after the chain said it was done
            std::this_thread::yield();
            ++done[i];
            --running[i];
            return done[i] < static_cast<int>(i) + 3;
        });
        EXPECT_FALSE(overlap) << c.name;
        EXPECT_FALSE(late) << c.name;
        for (std::size_t i = 0; i < c.chains; ++i)
            EXPECT_EQ(done[i], static_cast<int>(i) + 3) << c.name << ", chain " << i;
    }
}

TEST(ParallelTasksTest, NoChainStepStartsAfterACancel) {
    for (int threads : {1, 2}) {
        TSweepControl control;
        std::atomic<int> steps{0};
        RunChains(4, threads, &control, [&](TRingSolver&, std::size_t) {
            control.cancel = true;
            return ++steps < 100; // chains of 100 steps each, were they not stopped
        });
        EXPECT_GE(steps.load(), 1) << threads;
        EXPECT_LE(steps.load(), threads) << threads; // each thread finishes the step it is in
    }
}

// A step that throws on a worker thread does not end the program either: the exception reaches the
// caller, and the other chains stop long before their end.
TEST(ParallelTasksTest, AnExceptionOfAChainStepReachesTheCaller) {
    constexpr int kLength = 10000000; // steps of each chain, were they not stopped
    for (int threads : {1, 2, 4}) {
        std::vector<int> steps(4, 0); // of each chain
        EXPECT_THROW(RunChains(4, threads, nullptr,
                               [&](TRingSolver&, std::size_t i) {
                                   if (i == 0 && steps[0] == 2) throw std::runtime_error("step failed");
                                   return ++steps[i] < kLength;
                               }),
                     std::runtime_error)
            << threads;
        for (int i = 1; i < 4; ++i) EXPECT_LT(steps[i], kLength) << threads << " threads, chain " << i;
    }
}

TEST(ParallelTasksTest, ThreadCount) {
    struct Case {
        const char* name;
        int threads;
        std::size_t tasks;
        int expected;
    };
    const Case cases[] = {
        {"as asked", 3, 10, 3},
        {"no more than tasks", 8, 5, 5},
        {"one for no tasks", 4, 0, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(SweepThreadCount(c.threads, c.tasks), c.expected) << c.name;
    // 0 asks for one per core the process may run on: held to one core (as taskset holds it), one
    // thread; back on its cores, one for each of them.
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &all)) {
            CPU_SET(cpu, &one);
            break;
        }
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    EXPECT_EQ(SweepThreadCount(0, 1000), 1);
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(SweepThreadCount(0, 1000), std::min(CPU_COUNT(&all), 1000));
    EXPECT_EQ(SweepThreadCount(0, 1), 1);
}

} // namespace
