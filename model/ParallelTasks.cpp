#include "model/ParallelTasks.h"

#include <algorithm>
#include <thread>
#include <vector>

// Thread t takes the indices t, t + threads, ... so that the work is shared evenly.
void ForEachTask(std::size_t count, int threads, const TSweepControl* control,
                 const std::function<void(TRingSolver&, std::size_t)>& task) {
    const int n = SweepThreadCount(threads, count);
    if (n <= 1) {
        TRingSolver solver;
        for (std::size_t i = 0; i < count && !Cancelled(control); ++i) task(solver, i);
        return;
    }
    std::vector<std::thread> pool;
    pool.reserve(static_cast<std::size_t>(n));
    for (int t = 0; t < n; ++t) {
        pool.emplace_back([&, t] {
            TRingSolver solver;
            for (std::size_t i = static_cast<std::size_t>(t); i < count && !Cancelled(control);
                 i += static_cast<std::size_t>(n))
                task(solver, i);
        });
    }
    for (std::thread& thread : pool) thread.join();
}

int SweepThreadCount(int threads, std::size_t tasks) {
    int n = threads > 0 ? threads : static_cast<int>(std::thread::hardware_concurrency());
    n = std::max(n, 1);
    return static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(n), std::max<std::size_t>(tasks, 1)));
}
