// Work shared out over the cores: tasks on several threads, each thread with a solver workspace of its
// own, and the control by which another thread follows the work and stops it.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "solver/RingSolver.h"

// Lets another thread follow a long computation and stop it.
struct TSweepControl {
    std::atomic<bool> cancel{false};    // set: the threads stop after their current solve
    std::atomic<std::size_t> solved{0}; // dynamic solves done so far
    // The most solves the work may take: once `solved` reaches it the work stops as on a cancel, and
    // keeps what it has found (a bound for searches whose end an input could push out of sight).
    std::size_t limit = SIZE_MAX;
};

// Whether the work reached the control's limit of solves.
inline bool Exhausted(const TSweepControl* control) {
    return control && control->solved.load(std::memory_order_relaxed) >= control->limit;
}

// Whether the control, if any, asks the work to stop: a cancel, or its limit of solves reached.
inline bool Cancelled(const TSweepControl* control) {
    return control && (control->cancel.load(std::memory_order_relaxed) || Exhausted(control));
}

// Runs task(solver, i) for i = 0..count-1 on `threads` threads (0: one per core), each thread with a
// workspace of its own; no task starts after a cancel. The first exception a task throws stops the
// others from starting new tasks and is thrown again here once every thread has stopped.
void ForEachTask(std::size_t count, int threads, const TSweepControl* control,
                 const std::function<void(TRingSolver&, std::size_t)>& task);

// Runs step(solver, i) again and again for every chain i = 0..count-1 until it returns false, on
// `threads` threads (0: one per core). The steps of one chain run one after the other, each on
// whichever thread is free, so that a few chains of many steps share the cores evenly; what a step
// computes must depend only on its chain. No step starts after a cancel; an exception of a step
// reaches the caller as in ForEachTask.
void RunChains(std::size_t count, int threads, const TSweepControl* control,
               const std::function<bool(TRingSolver&, std::size_t)>& step);

// The cores this process may run on ("one per core" counts these), at least 1.
int UsableCores();

// The number of threads a sweep uses for `tasks` tasks when asked for `threads` (0: one per core).
int SweepThreadCount(int threads, std::size_t tasks);
