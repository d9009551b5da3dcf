#include "model/FrequencySweep.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace {

bool Cancelled(const std::atomic<bool>* cancel) { return cancel && cancel->load(std::memory_order_relaxed); }

// Runs task(solver, i) for i = 0..count-1 on `threads` threads, each with a workspace of its own;
// thread t takes the indices t, t + threads, ... so that the work is shared evenly.
template <typename Task>
void ForEachOnThreads(std::size_t count, int threads, const std::atomic<bool>* cancel, const Task& task) {
    const int n = SweepThreadCount(threads, count);
    if (n <= 1) {
        TRingSolver solver;
        for (std::size_t i = 0; i < count && !Cancelled(cancel); ++i) task(solver, i);
        return;
    }
    std::vector<std::thread> pool;
    pool.reserve(static_cast<std::size_t>(n));
    for (int t = 0; t < n; ++t) {
        pool.emplace_back([&, t] {
            TRingSolver solver;
            for (std::size_t i = static_cast<std::size_t>(t); i < count && !Cancelled(cancel);
                 i += static_cast<std::size_t>(n))
                task(solver, i);
        });
    }
    for (std::thread& thread : pool) thread.join();
}

} // namespace

int SweepThreadCount(int threads, std::size_t tasks) {
    int n = threads > 0 ? threads : static_cast<int>(std::thread::hardware_concurrency());
    n = std::max(n, 1);
    return static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(n), std::max<std::size_t>(tasks, 1)));
}

double ThinRingFrequency(const TRingParams& params, int n) {
    const double R2 = params.R * params.R;
    return std::sqrt(params.E * params.Jn / (params.d * params.So * R2 * R2)) * n * (n * n - 1) /
           std::sqrt(n * n + 1.0);
}

std::vector<double> EvenFrequencies(double from, double to, int count) {
    std::vector<double> w;
    if (count <= 0) return w;
    w.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) w.push_back(count == 1 ? from : from + (to - from) * i / (count - 1));
    return w;
}

TFrequencyResponse::TFrequencyResponse(const TRingParams& params) : params_(params) {
    TRingSolver solver;
    ClearFloatFlags();
    SolveStaticPreStress(solver, params_);
    staticFault_ = RaisedFloatFault();
}

TSweepPoint TFrequencyResponse::Solve(TRingSolver& solver, double w) const {
    TSweepPoint point;
    point.w = w;
    if (staticFault_) {
        point.fault = staticFault_;
        return point;
    }
    ClearFloatFlags();
    BuildRingModel(solver.Nodes, params_, w);
    point.solved = w > SolveThreshold;
    if (point.solved) solver.SolveRing(params_.N, w);
    point.maxima = LegendMaxima(solver.Nodes, params_.N);
    const TResultQuantity& Wb = Quantity(TQuantity::Wb);
    point.loadDisp = Amplitude(Wb, solver.Nodes[LoadNodeIndex(params_.N)]);
    for (const TNodeRec& node : solver.Nodes) point.maxDisp = std::max(point.maxDisp, CAbs(Amplitude(Wb, node)));
    point.fault = RaisedFloatFault();
    return point;
}

TSweepPoint TFrequencyResponse::Solve(double w) const {
    TRingSolver solver;
    return Solve(solver, w);
}

std::vector<TSweepPoint> TFrequencyResponse::Sweep(const std::vector<double>& frequencies, int threads,
                                                   const std::atomic<bool>* cancel) const {
    std::vector<TSweepPoint> points(frequencies.size());
    ForEachOnThreads(frequencies.size(), threads, cancel,
                     [&](TRingSolver& solver, std::size_t i) { points[i] = Solve(solver, frequencies[i]); });
    return points;
}

std::vector<TResonance> TFrequencyResponse::Resonances(const std::vector<TSweepPoint>& sweep, double tolerance,
                                                       int threads, const std::atomic<bool>* cancel) const {
    auto usable = [](const TSweepPoint& p) { return p.solved && !p.fault; };
    auto amplitude = [](const TSweepPoint& p) { return CAbs(p.loadDisp); };

    // Local maxima of the load-node amplitude with their neighbours as bracket.
    struct TBracket {
        double a, b;
        TSweepPoint best;
    };
    std::vector<TBracket> brackets;
    for (std::size_t i = 1; i + 1 < sweep.size(); ++i) {
        const TSweepPoint &left = sweep[i - 1], &mid = sweep[i], &right = sweep[i + 1];
        if (!usable(left) || !usable(mid) || !usable(right)) continue;
        if (amplitude(mid) > amplitude(left) && amplitude(mid) >= amplitude(right))
            brackets.push_back({left.w, right.w, mid});
    }

    std::vector<std::optional<TResonance>> refined(brackets.size());
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    ForEachOnThreads(brackets.size(), threads, cancel, [&](TRingSolver& solver, std::size_t k) {
        double a = std::min(brackets[k].a, brackets[k].b), b = std::max(brackets[k].a, brackets[k].b);
        TSweepPoint best = brackets[k].best;
        TSweepPoint x1 = Solve(solver, b - ratio * (b - a));
        TSweepPoint x2 = Solve(solver, a + ratio * (b - a));
        for (int guard = 0; guard < 200 && b - a > tolerance && !Cancelled(cancel); ++guard) {
            if (!usable(x1) || !usable(x2)) return;
            if (amplitude(x1) >= amplitude(x2)) {
                b = x2.w;
                x2 = x1;
                x1 = Solve(solver, b - ratio * (b - a));
            } else {
                a = x1.w;
                x1 = x2;
                x2 = Solve(solver, a + ratio * (b - a));
            }
        }
        for (const TSweepPoint* p : {&x1, &x2}) {
            if (usable(*p) && amplitude(*p) > amplitude(best)) best = *p;
        }
        refined[k] = TResonance{best.w, amplitude(best)};
    });

    std::vector<TResonance> result;
    for (const auto& r : refined) {
        if (r) result.push_back(*r);
    }
    return result;
}
