#include "model/ParallelTasks.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

// Thread t takes the indices t, t + threads, ... so that the work is shared evenly. An exception of a
// task (memory, say) must not end the program from a worker thread: the first one is kept, the other
// threads take no new task, and it is thrown again on the calling thread once all have stopped.
void ForEachTask(std::size_t count, int threads, const TSweepControl* control,
                 const std::function<void(TRingSolver&, std::size_t)>& task) {
    const int n = SweepThreadCount(threads, count);
    if (n <= 1) {
        TRingSolver solver;
        for (std::size_t i = 0; i < count && !Cancelled(control); ++i) task(solver, i);
        return;
    }
    std::exception_ptr failure;
    std::mutex failureMutex;
    std::atomic<bool> failed{false};
    auto work = [&](std::size_t first) {
        try {
            TRingSolver solver;
            for (std::size_t i = first; i < count && !Cancelled(control) && !failed.load(std::memory_order_relaxed);
                 i += static_cast<std::size_t>(n))
                task(solver, i);
        } catch (...) {
            const std::lock_guard<std::mutex> lock(failureMutex);
            if (!failure) failure = std::current_exception();
            failed.store(true, std::memory_order_relaxed);
        }
    };
    std::vector<std::thread> pool;
    pool.reserve(static_cast<std::size_t>(n));
    try {
        for (int t = 0; t < n; ++t) pool.emplace_back(work, static_cast<std::size_t>(t));
    } catch (...) {
        // A thread that cannot be started: the started ones stop at their next task.
        failed.store(true, std::memory_order_relaxed);
        for (std::thread& thread : pool) thread.join();
        throw;
    }
    for (std::thread& thread : pool) thread.join();
    if (failure) std::rethrow_exception(failure);
}

int SweepThreadCount(int threads, std::size_t tasks) {
    int n = threads > 0 ? threads : static_cast<int>(std::thread::hardware_concurrency());
    n = std::max(n, 1);
    return static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(n), std::max<std::size_t>(tasks, 1)));
}
