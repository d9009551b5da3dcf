#include "model/FrequencySweep.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "model/ThinRing.h"

namespace {

bool Cancelled(const TSweepControl* control) { return control && control->cancel.load(std::memory_order_relaxed); }

// Runs task(solver, i) for i = 0..count-1 on `threads` threads, each with a workspace of its own;
// thread t takes the indices t, t + threads, ... so that the work is shared evenly.
template <typename Task>
void ForEachOnThreads(std::size_t count, int threads, const TSweepControl* control, const Task& task) {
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

// Points of the search grid of one mode between its neighbours: the grid's highest point is the
// one next to the peak even when the peak is narrower than the grid step.
constexpr int kModeSearchPoints = 61;

bool Usable(const TSweepPoint& p) { return p.solved && !p.fault; }
double Amplitude(const TSweepPoint& p) { return CAbs(p.loadDisp); }

// 10^e; exact for |e| <= 22, where every lattice of a solvable frequency lies.
double PowerOfTen(int e) {
    double p = 1;
    for (int i = 0; i < (e < 0 ? -e : e); ++i) p *= 10;
    return p;
}

// The frequencies k * 10^exponent. Each is computed as one correctly rounded operation on exact
// operands, so it is the double nearest to its decimal text and reads as ResonanceDigits digits.
struct TLattice {
    int exponent;
    explicit TLattice(double w) : exponent(static_cast<int>(std::floor(std::log10(w))) - (ResonanceDigits - 1)) {}
    double At(long long k) const {
        return exponent < 0 ? static_cast<double>(k) / PowerOfTen(-exponent)
                            : static_cast<double>(k) * PowerOfTen(exponent);
    }
    long long Nearest(double w) const {
        return std::llround(exponent < 0 ? w * PowerOfTen(-exponent) : w / PowerOfTen(exponent));
    }
    double Step() const { return At(1); }
};

} // namespace

int SweepThreadCount(int threads, std::size_t tasks) {
    int n = threads > 0 ? threads : static_cast<int>(std::thread::hardware_concurrency());
    n = std::max(n, 1);
    return static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(n), std::max<std::size_t>(tasks, 1)));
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

TSweepPoint TFrequencyResponse::Evaluate(TRingSolver& solver, double w, TSweepControl* control) const {
    if (control) control->solved.fetch_add(1, std::memory_order_relaxed);
    return Solve(solver, w);
}

std::vector<TSweepPoint> TFrequencyResponse::Sweep(const std::vector<double>& frequencies, int threads,
                                                   TSweepControl* control) const {
    std::vector<TSweepPoint> points(frequencies.size());
    ForEachOnThreads(frequencies.size(), threads, control, [&](TRingSolver& solver, std::size_t i) {
        points[i] = Evaluate(solver, frequencies[i], control);
    });
    return points;
}

// A golden-section search in [a, b] narrows the peak down to a lattice step; a climb over the lattice
// points then ends on the one with the largest amplitude (on a tie, the lower one). A search from any
// other bracket around the same peak ends on the same lattice point.
std::optional<TResonance> TFrequencyResponse::Refine(TRingSolver& solver, double a, double b,
                                                     TSweepControl* control) const {
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    const double tolerance = TLattice((a + b) / 2).Step();
    TSweepPoint x1 = Evaluate(solver, b - ratio * (b - a), control);
    TSweepPoint x2 = Evaluate(solver, a + ratio * (b - a), control);
    for (int guard = 0; guard < 200 && b - a > tolerance; ++guard) {
        if (Cancelled(control) || !Usable(x1) || !Usable(x2)) return std::nullopt;
        if (Amplitude(x1) >= Amplitude(x2)) {
            b = x2.w;
            x2 = x1;
            x1 = Evaluate(solver, b - ratio * (b - a), control);
        } else {
            a = x1.w;
            x1 = x2;
            x2 = Evaluate(solver, a + ratio * (b - a), control);
        }
    }
    if (!Usable(x1) || !Usable(x2)) return std::nullopt;

    const TLattice lattice(Amplitude(x1) >= Amplitude(x2) ? x1.w : x2.w);
    const double below = -INFINITY;
    auto amplitudeAt = [&](long long k) {
        const TSweepPoint p = Evaluate(solver, lattice.At(k), control);
        return Usable(p) ? Amplitude(p) : below;
    };
    long long k = lattice.Nearest(Amplitude(x1) >= Amplitude(x2) ? x1.w : x2.w);
    double here = amplitudeAt(k), left = amplitudeAt(k - 1), right = amplitudeAt(k + 1);
    if (here == below) return std::nullopt;
    for (int guard = 0; guard < 1000 && !Cancelled(control); ++guard) {
        if (left >= here && left >= right) {
            right = here;
            here = left;
            --k;
            left = amplitudeAt(k - 1);
        } else if (right > here) {
            left = here;
            here = right;
            ++k;
            right = amplitudeAt(k + 1);
        } else {
            return TResonance{lattice.At(k), here};
        }
    }
    return std::nullopt;
}

std::vector<TResonance> TFrequencyResponse::Resonances(const std::vector<TSweepPoint>& sweep, int threads,
                                                       TSweepControl* control) const {
    // Local maxima of the load-node amplitude with their neighbours as bracket.
    std::vector<std::pair<double, double>> brackets;
    for (std::size_t i = 1; i + 1 < sweep.size(); ++i) {
        const TSweepPoint &left = sweep[i - 1], &mid = sweep[i], &right = sweep[i + 1];
        if (!Usable(left) || !Usable(mid) || !Usable(right)) continue;
        if (Amplitude(mid) > Amplitude(left) && Amplitude(mid) >= Amplitude(right))
            brackets.emplace_back(std::min(left.w, right.w), std::max(left.w, right.w));
    }

    std::vector<std::optional<TResonance>> refined(brackets.size());
    ForEachOnThreads(brackets.size(), threads, control, [&](TRingSolver& solver, std::size_t k) {
        refined[k] = Refine(solver, brackets[k].first, brackets[k].second, control);
    });

    // Two neighbouring grid maxima on the flanks of one peak end on the same lattice point.
    std::vector<TResonance> result;
    for (const auto& r : refined) {
        if (r && (result.empty() || result.back().w != r->w)) result.push_back(*r);
    }
    return result;
}

std::optional<TResonance> TFrequencyResponse::ResonanceBetween(TRingSolver& solver, double low, double high, int points,
                                                               TSweepControl* control) const {
    const std::vector<double> frequencies = EvenFrequencies(low, high, points);
    std::vector<TSweepPoint> grid;
    grid.reserve(frequencies.size());
    for (double w : frequencies) {
        if (Cancelled(control)) return std::nullopt;
        grid.push_back(Evaluate(solver, w, control));
    }
    std::size_t best = 0;
    for (std::size_t i = 1; i < grid.size(); ++i) {
        if (Usable(grid[i]) && (!Usable(grid[best]) || Amplitude(grid[i]) > Amplitude(grid[best]))) best = i;
    }
    if (best == 0 || best + 1 >= grid.size() || !Usable(grid[best - 1]) || !Usable(grid[best + 1])) return std::nullopt;
    return Refine(solver, grid[best - 1].w, grid[best + 1].w, control);
}

std::vector<TModeComparison> CompareWithUnstressed(const TRingParams& params, const std::vector<TResonance>& resonances,
                                                   int threads, TSweepControl* control) {
    std::vector<TModeComparison> comparisons;
    std::vector<int> modes; // each mode once, however many resonances lie near it
    for (const TResonance& r : resonances) {
        TModeComparison c;
        c.n = NearestMode(params, r.w);
        c.thinRing = ThinRingFrequency(params, c.n);
        comparisons.push_back(c);
        if (std::find(modes.begin(), modes.end(), c.n) == modes.end()) modes.push_back(c.n);
    }

    TRingParams unstressedParams = params;
    unstressedParams.P = 0;
    const TFrequencyResponse unstressed(unstressedParams);
    if (unstressed.StaticFault()) return comparisons;
    std::vector<std::optional<TResonance>> found(modes.size());
    ForEachOnThreads(modes.size(), threads, control, [&](TRingSolver& solver, std::size_t i) {
        const auto [low, high] = ModeNeighbourhood(params, modes[i]);
        found[i] = unstressed.ResonanceBetween(solver, low, high, kModeSearchPoints, control);
    });
    for (TModeComparison& c : comparisons) {
        const auto& r = found[static_cast<std::size_t>(std::find(modes.begin(), modes.end(), c.n) - modes.begin())];
        if (r) c.unstressed = r->w;
    }
    return comparisons;
}
