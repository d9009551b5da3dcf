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
constexpr std::size_t kModeSearchPoints = 61;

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

void ForEachTask(std::size_t count, int threads, const TSweepControl* control,
                 const std::function<void(TRingSolver&, std::size_t)>& task) {
    ForEachOnThreads(count, threads, control, task);
}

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
    StaticPreSolve(solver, params_);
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

// Narrows the peak down by Brent's search on g = (A(peak) / A)^2, which near the resonance of a lightly
// damped ring is nearly a parabola in w (the inverse of the response is nearly linear there), so that
// a parabola through the best three points lands close to the top; a golden-section step takes over
// whenever a parabola step does not shrink fast enough or leaves the bracket. The search ends when a
// step falls below a lattice step, and the climb of Climb decides the result.
std::optional<TResonance> TFrequencyResponse::RefinePeak(TRingSolver& solver, const TSweepPoint& low,
                                                         const TSweepPoint& peak, const TSweepPoint& high,
                                                         TSweepControl* control) const {
    if (!Usable(low) || !Usable(peak) || !Usable(high)) return std::nullopt;
    const double golden = (3 - std::sqrt(5.0)) / 2;
    const double scale = Amplitude(peak);
    // Scaled by the peak, so that no amplitude of the bracket squares into an overflow.
    auto g = [&](const TSweepPoint& p) {
        const double ratio = scale / Amplitude(p);
        return ratio * ratio;
    };
    double a = std::min(low.w, high.w), b = std::max(low.w, high.w);
    // x: the best point so far, w: the second best, v: the one before w.
    double x = peak.w, fx = g(peak);
    double w = Amplitude(low) >= Amplitude(high) ? low.w : high.w;
    double fw = g(Amplitude(low) >= Amplitude(high) ? low : high);
    double v = Amplitude(low) >= Amplitude(high) ? high.w : low.w;
    double fv = g(Amplitude(low) >= Amplitude(high) ? high : low);
    const double tolerance = TLattice(x).Step();
    double step = b - a, before = b - a; // the last step and the one before it: at first, no limit
    for (int guard = 0; guard < 200; ++guard) {
        if (Cancelled(control)) return std::nullopt;
        if (b - a <= 2 * tolerance) break;
        const double mid = (a + b) / 2;
        bool parabola = false;
        if (std::abs(before) > tolerance) {
            const double r = (x - w) * (fx - fv);
            double q = (x - v) * (fx - fw);
            double p = (x - v) * q - (x - w) * r;
            q = 2 * (q - r);
            if (q > 0) p = -p;
            q = std::abs(q);
            // The vertex must lie inside the bracket, and the step must be less than half the one
            // before last: otherwise the parabola is a poor model here.
            if (q > 0 && std::isfinite(p) && std::abs(p) < std::abs(0.5 * q * before) && p > q * (a - x) &&
                p < q * (b - x)) {
                before = step;
                step = p / q;
                parabola = true;
            }
        }
        if (!parabola) {
            before = x >= mid ? a - x : b - x;
            step = golden * before;
        }
        if (parabola && std::abs(step) < tolerance) break; // the top lies within a lattice step of x
        const double u = x + step;
        const TSweepPoint pu = Evaluate(solver, u, control);
        if (!Usable(pu)) return std::nullopt;
        const double fu = g(pu);
        if (fu <= fx) {
            (u >= x ? a : b) = x;
            v = w, fv = fw;
            w = x, fw = fx;
            x = u, fx = fu;
        } else {
            (u < x ? a : b) = u;
            if (fu <= fw || w == x) {
                v = w, fv = fw;
                w = u, fw = fu;
            } else if (fu <= fv || v == x || v == w) {
                v = u, fv = fu;
            }
        }
    }
    return Climb(solver, x, control);
}

// A golden-section search inside [a, b] down to a lattice step, then the climb of Climb from the better
// of its last two points.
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
    return Climb(solver, Amplitude(x1) >= Amplitude(x2) ? x1.w : x2.w, control);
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

// From the lattice point nearest w, a climb over the lattice points ends on the one with the largest
// amplitude (on a tie, the lower one). A climb from any point on the same peak ends there too.
std::optional<TResonance> TFrequencyResponse::Climb(TRingSolver& solver, double w, TSweepControl* control) const {
    if (Cancelled(control)) return std::nullopt;
    const TLattice lattice(w);
    const double below = -INFINITY;
    auto amplitudeAt = [&](long long k) {
        const TSweepPoint p = Evaluate(solver, lattice.At(k), control);
        return Usable(p) ? Amplitude(p) : below;
    };
    long long k = lattice.Nearest(w);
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
    // Local maxima of the load-node amplitude: the sweep's points around each are its bracket.
    std::vector<std::size_t> peaks;
    for (std::size_t i = 1; i + 1 < sweep.size(); ++i) {
        const TSweepPoint &left = sweep[i - 1], &mid = sweep[i], &right = sweep[i + 1];
        if (!Usable(left) || !Usable(mid) || !Usable(right)) continue;
        if (Amplitude(mid) > Amplitude(left) && Amplitude(mid) >= Amplitude(right)) peaks.push_back(i);
    }

    std::vector<std::optional<TResonance>> refined(peaks.size());
    ForEachOnThreads(peaks.size(), threads, control, [&](TRingSolver& solver, std::size_t k) {
        const std::size_t i = peaks[k];
        refined[k] = RefinePeak(solver, sweep[i - 1], sweep[i], sweep[i + 1], control);
    });

    // Two neighbouring grid maxima on the flanks of one peak end on the same lattice point.
    std::vector<TResonance> result;
    for (const auto& r : refined) {
        if (r && (result.empty() || result.back().w != r->w)) result.push_back(*r);
    }
    return result;
}

std::vector<TModeComparison> NearestModes(const TRingParams& params, const std::vector<TResonance>& resonances) {
    std::vector<TModeComparison> comparisons;
    for (const TResonance& r : resonances) {
        TModeComparison c;
        c.n = NearestMode(params, r.w);
        c.thinRing = ThinRingFrequency(params, c.n);
        comparisons.push_back(c);
    }
    return comparisons;
}

std::vector<TModeComparison> CompareWithUnstressed(const TRingParams& params, const std::vector<TResonance>& resonances,
                                                   int threads, TSweepControl* control) {
    std::vector<TModeComparison> comparisons = NearestModes(params, resonances);
    std::vector<int> modes; // each mode once, however many resonances lie near it
    for (const TModeComparison& c : comparisons) {
        if (std::find(modes.begin(), modes.end(), c.n) == modes.end()) modes.push_back(c.n);
    }

    TRingParams unstressedParams = params;
    unstressedParams.P = 0;
    const TFrequencyResponse unstressed(unstressedParams);
    if (unstressed.StaticFault()) return comparisons;
    // The search grids of all modes in one sweep, so that the threads share the work evenly.
    std::vector<double> frequencies;
    for (int n : modes) {
        const auto [low, high] = ModeNeighbourhood(params, n);
        const std::vector<double> grid = EvenFrequencies(low, high, kModeSearchPoints);
        frequencies.insert(frequencies.end(), grid.begin(), grid.end());
    }
    const std::vector<TSweepPoint> grids = unstressed.Sweep(frequencies, threads, control);
    if (Cancelled(control)) return comparisons;

    // Each mode's resonance is refined around the highest point of its grid; none when that lies at an end.
    std::vector<std::optional<TResonance>> found(modes.size());
    ForEachOnThreads(modes.size(), threads, control, [&](TRingSolver& solver, std::size_t m) {
        const TSweepPoint* grid = grids.data() + m * kModeSearchPoints;
        std::size_t best = 0;
        for (std::size_t i = 1; i < kModeSearchPoints; ++i) {
            if (Usable(grid[i]) && (!Usable(grid[best]) || Amplitude(grid[i]) > Amplitude(grid[best]))) best = i;
        }
        if (best == 0 || best + 1 >= kModeSearchPoints) return;
        found[m] = unstressed.RefinePeak(solver, grid[best - 1], grid[best], grid[best + 1], control);
    });
    for (TModeComparison& c : comparisons) {
        const auto& r = found[static_cast<std::size_t>(std::find(modes.begin(), modes.end(), c.n) - modes.begin())];
        if (r) c.unstressed = r->w;
    }
    return comparisons;
}
