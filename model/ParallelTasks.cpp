#include "model/ParallelTasks.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include <sched.h>

namespace {

// Runs work(t) on n threads, t = 0..n-1, and waits for all. An exception of a task (memory, say) must
// not end the program from a worker thread: the first one is kept, `failed` tells the other threads to
// take no new task (and `wake` wakes those that wait for one), and it is thrown again on the calling
// thread once all have stopped.
void RunThreads(int n, std::atomic<bool>& failed, const std::function<void(std::size_t)>& work,
                const std::function<void()>& wake = {}) {
    std::exception_ptr failure;
    std::mutex failureMutex;
    auto guarded = [&](std::size_t t) {
        try {
            work(t);
        } catch (...) {
            {
                const std::lock_guard<std::mutex> lock(failureMutex);
                if (!failure) failure = std::current_exception();
            }
            failed.store(true);
            if (wake) wake();
        }
    };
    std::vector<std::thread> pool;
    pool.reserve(static_cast<std::size_t>(n));
    try {
        for (int t = 0; t < n; ++t) pool.emplace_back(guarded, static_cast<std::size_t>(t));
    } catch (...) {
        // A thread that cannot be started: the started ones stop at their next task.
        failed.store(true);
        if (wake) wake();
        for (std::thread& thread : pool) thread.join();
        throw;
    }
    for (std::thread& thread : pool) thread.join();
    if (failure) std::rethrow_exception(failure);
}

} // namespace

// Thread t takes the indices t, t + threads, ... so that the work is shared evenly.
void ForEachTask(std::size_t count, int threads, const TSweepControl* control,
                 const std::function<void(TRingSolver&, std::size_t)>& task) {
    const int n = SweepThreadCount(threads, count);
    if (n <= 1) {
        TRingSolver solver;
        for (std::size_t i = 0; i < count && !Cancelled(control); ++i) task(solver, i);
        return;
    }
    std::atomic<bool> failed{false};
    RunThreads(n, failed, [&](std::size_t first) {
        TRingSolver solver;
        for (std::size_t i = first; i < count && !Cancelled(control) && !failed.load(std::memory_order_relaxed);
             i += static_cast<std::size_t>(n))
            task(solver, i);
    });
}

// The chains wait in a queue; a thread takes the first, runs its next step and puts it back at the end.
void RunChains(std::size_t count, int threads, const TSweepControl* control,
               const std::function<bool(TRingSolver&, std::size_t)>& step) {
    const int n = SweepThreadCount(threads, count);
    if (n <= 1) {
        TRingSolver solver;
        for (std::size_t i = 0; i < count; ++i) {
            while (!Cancelled(control) && step(solver, i)) {
            }
        }
        return;
    }
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::size_t> ready;
    for (std::size_t i = 0; i < count; ++i) ready.push_back(i);
    std::size_t running = 0; // chains whose step runs now
    std::atomic<bool> failed{false};
    const auto wake = [&] {
        { const std::lock_guard<std::mutex> lock(mutex); }
        changed.notify_all();
    };
    RunThreads(
        n, failed,
        [&](std::size_t) {
            TRingSolver solver;
            std::unique_lock lock(mutex);
            for (;;) {
                changed.wait(lock, [&] { return !ready.empty() || running == 0 || Cancelled(control) || failed; });
                if (ready.empty() || Cancelled(control) || failed) break; // every chain done, or stopped
                const std::size_t i = ready.front();
                ready.pop_front();
                ++running;
                lock.unlock();
                const bool more = step(solver, i);
                lock.lock();
                --running;
                if (more) ready.push_back(i);
                changed.notify_all();
            }
            changed.notify_all();
        },
        wake);
}

int UsableCores() {
    // The cores of the process's affinity mask (taskset, a container's cpuset): the machine may have
    // many more, and a thread for each of those would only wait its turn.
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0 && CPU_COUNT(&cores) > 0) return CPU_COUNT(&cores);
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

int SweepThreadCount(int threads, std::size_t tasks) {
    int n = threads > 0 ? threads : UsableCores();
    n = std::max(n, 1);
    return static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(n), std::max<std::size_t>(tasks, 1)));
}
