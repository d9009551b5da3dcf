#include "model/PeakSearch.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// 10^e; exact for |e| <= 22, where every lattice of a solvable frequency lies.
double PowerOfTen(int e) {
    double p = 1;
    for (int i = 0; i < (e < 0 ? -e : e); ++i) p *= 10;
    return p;
}

// How far a climb goes before it gives up: a start on the peak lies much closer to its top.
constexpr int kClimbSteps = 1000;
// A top is clean when the noise of (A_top / A)^2 stays below this share of its rise over one lattice
// step: then no lattice point but the climb's end can be the highest (that takes a noise of half the
// rise), and no local maximum lies on the flanks.
constexpr double kCleanShare = 1.0 / 8;
// On a clean top the curvature from the climb's three points agrees with the previous pressure's
// within this share (it changes little from one pressure to the next).
constexpr double kCurvatureAgreement = 0.3;
// On a clean top the vertex of the climb's last points lies within this many lattice steps of where
// another estimate puts it (the prediction it started from, the wide pair).
constexpr double kVertexAgreement = 1;
// The pair of points that measures the smooth peak lies where the peak rises this many times the
// noise, so that the noise hardly moves the vertex and the curvature found from it, and at least by
// kLeastWideRise: well above any rounding noise of the ring's amplitude seen so far (a few 1e-8 within
// half a percent of the critical pressure), however little the noise near the climb's end looks.
constexpr double kWideRise = 32;
constexpr double kLeastWideRise = 1e-6;
// The farthest that pair goes from the climb's end, in lattice steps.
constexpr long long kWidest = 1 << 14;
// On a noisy top the noise is judged from at least this many lattice points around the vertex; a
// point not seen may carry up to kNoiseMargin times the largest noise seen, or kNoiseDeviations
// times its root mean square (it is spread about like a normal distribution).
constexpr long long kNoiseSamples = 9;
constexpr double kNoiseMargin = 2;
constexpr double kNoiseDeviations = 4;
// The most lattice points the search looks at around one top.
constexpr std::size_t kMostTopPoints = 2000;
// How often the bracket around an expected frequency may move and double before the peak counts as
// lost: 2^6 times the first half-width.
constexpr int kBracketMoves = 6;

// The amplitudes of the lattice points a search has solved, each solved once.
class TLatticeProbe {
public:
    TLatticeProbe(double w, const TAmplitudeAt& amplitudeAt, const TSweepControl* control)
        : lattice(w), amplitudeAt_(amplitudeAt), control_(control) {}

    const TResonanceLattice lattice;

    // A point without an answer is lower than any.
    double At(long long k) {
        for (const auto& [j, a] : known_) {
            if (j == k) return a;
        }
        const std::optional<double> a = amplitudeAt_(lattice.At(k));
        known_.emplace_back(k, a ? *a : -INFINITY);
        return known_.back().second;
    }
    // g = (A(k) / A(j))^2 - 1: how much the squared inverse of the amplitude rises from k to j; on a
    // peak nearly a parabola in j (the inverse response is nearly linear in w near a resonance).
    double Rise(long long k, long long j) {
        const double a = At(j);
        if (!(a > 0)) return INFINITY;
        const double ratio = At(k) / a;
        return ratio * ratio - 1;
    }
    // The highest point solved so far; on a tie, the lower one.
    long long Highest() const {
        std::pair<long long, double> best = known_.front();
        for (const auto& p : known_) {
            if (p.second > best.second || (p.second == best.second && p.first < best.first)) best = p;
        }
        return best.first;
    }
    const std::vector<std::pair<long long, double>>& Known() const { return known_; }
    bool Cancelled() const { return ::Cancelled(control_); }

private:
    TAmplitudeAt amplitudeAt_;
    const TSweepControl* control_;
    std::vector<std::pair<long long, double>> known_;
};

// From k, a climb over the lattice points to a local maximum (on a tie, the lower point).
std::optional<long long> Climb(TLatticeProbe& probe, long long k) {
    if (probe.Cancelled()) return std::nullopt;
    double here = probe.At(k), left = probe.At(k - 1), right = probe.At(k + 1);
    if (here == -INFINITY) return std::nullopt;
    for (int guard = 0; guard < kClimbSteps && !probe.Cancelled(); ++guard) {
        if (left >= here && left >= right) {
            right = here;
            here = left;
            --k;
            left = probe.At(k - 1);
        } else if (right > here) {
            left = here;
            here = right;
            ++k;
            right = probe.At(k + 1);
        } else {
            return k;
        }
    }
    return std::nullopt;
}

// The top found: the highest point k, the smooth peak's vertex v and its curvature (both in lattice
// steps), and the noise.
TPeakTop MakeTop(TLatticeProbe& probe, long long k, double v, double curvature, double noise) {
    const double step = probe.lattice.Step();
    TPeakTop top;
    top.w = probe.lattice.At(k);
    top.amplitude = probe.At(k);
    top.vertex = v * step;
    top.curvature = curvature / (step * step);
    top.noise = noise;
    return top;
}

// The smooth peak about the climb's end k, from a pair of points k - D, k + D far enough apart that
// its rise dwarfs the noise: then the noise hardly moves the curvature and the vertex found from it.
struct TWidePair {
    long long D = 0;
    double left = 0, right = 0; // the rises at k - D and k + D
    double curvature = 0;       // per lattice step squared
    double vertex = 0;          // in lattice steps
};

// The pair from at least D steps out, moved out until its rises exceed both kLeastWideRise and
// kWideRise times the noise. None on cancel.
std::optional<TWidePair> MeasureWide(TLatticeProbe& probe, long long k, long long D, double noise) {
    const double wanted = std::max(kLeastWideRise, kWideRise * noise);
    for (;;) {
        if (probe.Cancelled()) return std::nullopt;
        TWidePair pair;
        pair.D = D;
        pair.left = probe.Rise(k, k - D);
        pair.right = probe.Rise(k, k + D);
        if (std::min(pair.left, pair.right) < wanted && D < kWidest) {
            D *= 2;
            continue;
        }
        // rise(k -+ D) = c ((D +- d)^2 - d^2), with d the offset of the vertex from k.
        const double span = static_cast<double>(D);
        pair.curvature = (pair.left + pair.right) / (2 * span * span);
        pair.vertex = static_cast<double>(k) + (pair.left - pair.right) / (4 * pair.curvature * span);
        return pair;
    }
}

// The first D for a pair whose rise is about twice what it must be, on a peak of that curvature per
// lattice step squared.
long long WideStart(double curvature, double noise) {
    if (!(curvature > 0)) return 4;
    const double wanted = std::sqrt(2 * std::max(kLeastWideRise, kWideRise * noise) / curvature);
    return std::max<long long>(4, static_cast<long long>(std::min(std::ceil(wanted), static_cast<double>(kWidest))));
}

// A noisy top: the noise is judged from the lattice points around the smooth peak's vertex, and every
// point there that the noise could lift above the highest point seen is looked at. The result is the
// highest point of the whole top, whichever local maximum the climb ended on.
std::optional<TPeakTop> NoisyTop(TLatticeProbe& probe, long long k, TWidePair pair, double noise) {
    for (;;) {
        const double c = pair.curvature, v = pair.vertex;
        if (!(c > 0 && std::isfinite(c))) {
            const long long best = probe.Highest(); // no smooth peak to be seen: the best the search has
            return MakeTop(probe, best, static_cast<double>(best), 0, noise);
        }
        const long long nearest = std::llround(v);
        for (long long j = nearest - kNoiseSamples / 2; j <= nearest + kNoiseSamples / 2; ++j) probe.At(j);
        // Every point seen lies on G (1 + c (j - v)^2) (1 + e_j), with g_j = (A(k) / A(j))^2 and the noise e_j.
        const auto smooth = [&](long long j) { return 1 + c * (j - v) * (j - v); };
        double bound = 0;
        while (!probe.Cancelled() && probe.Known().size() < kMostTopPoints) {
            double level = 0, sum = 0, largest = 0;
            int count = 0;
            for (const auto& [j, a] : probe.Known()) {
                if (a > 0 && j != k - pair.D && j != k + pair.D) level += (1 + probe.Rise(k, j)) / smooth(j), ++count;
            }
            level /= count;
            for (const auto& [j, a] : probe.Known()) {
                if (!(a > 0) || j == k - pair.D || j == k + pair.D) continue;
                const double e = (1 + probe.Rise(k, j)) / (level * smooth(j)) - 1;
                sum += e * e;
                largest = std::max(largest, std::fabs(e));
            }
            noise = std::max(noise, largest);
            bound = std::max(kNoiseMargin * noise, kNoiseDeviations * std::sqrt(sum / count));
            if (bound >= 1) break;
            // A point j can pass the best only if G (1 + c (j - v)^2) (1 - bound) falls below its g.
            const double best = 1 + probe.Rise(k, probe.Highest());
            const double reach = (best / (level * (1 - bound)) - 1) / c;
            if (!(reach >= 0)) break;
            const double R = std::sqrt(reach);
            const std::size_t before = probe.Known().size();
            // However far the noise reaches, the top gets no more than kMostTopPoints looks (a curve of
            // nothing but noise reaches over the whole lattice).
            for (auto j = static_cast<long long>(std::ceil(v - R));
                 j <= static_cast<long long>(std::floor(v + R)) && probe.Known().size() < kMostTopPoints &&
                 !probe.Cancelled();
                 ++j)
                probe.At(j);
            if (probe.Known().size() == before) break;
        }
        if (probe.Cancelled()) return std::nullopt;
        // More noise than the pair was measured for: measure again, wider.
        if (std::min(pair.left, pair.right) < kWideRise * bound && pair.D < kWidest && bound < 1) {
            const std::optional<TWidePair> wider = MeasureWide(probe, k, 2 * pair.D, bound);
            if (!wider) return std::nullopt;
            pair = *wider;
            continue;
        }
        return MakeTop(probe, probe.Highest(), v, c, noise);
    }
}

// From the end k of a climb started at the lattice position `start`, the highest point of the top.
// With `previous`, a clean top is confirmed from k and its neighbours: their rise matches the
// curvature found at the last pressure, whose noise was small, and their vertex lies where the climb
// started (the trace starts it at its prediction). Without it, a parabola through k - 2 .. k + 2 must
// match the wide pair's curvature and vertex with small residuals: the noise is not spread evenly and
// can make a clean-looking bump of its own, but not one where the wide pair puts the peak.
std::optional<TPeakTop> TopFrom(TLatticeProbe& probe, long long k, double start, const TPeakTop* previous) {
    const double step = probe.lattice.Step();
    const double left = probe.Rise(k, k - 1), right = probe.Rise(k, k + 1);
    if (previous && previous->curvature > 0) {
        const double expected = previous->curvature * step * step; // the rise over one step
        // The noise grows as the frequency falls: it comes from the pre-stress cancelling most of the
        // ring's stiffness, and rounding errors keep the size of the part cancelled.
        const double fall = previous->vertex / (static_cast<double>(k) * step);
        // rise(k -+ 1) = c (1 +- 2 d): their mean is the curvature, give or take the noise of three points.
        const double measured = (left + right) / 2, deviation = std::fabs(measured - expected);
        const double noise = std::max(previous->noise * fall * fall, deviation / 4);
        const double vertex = static_cast<double>(k) + (left - right) / (4 * measured);
        if (deviation <= kCurvatureAgreement * expected && noise <= kCleanShare * expected &&
            std::fabs(vertex - start) <= kVertexAgreement)
            return MakeTop(probe, k, vertex, measured, noise);
        const std::optional<TWidePair> pair = MeasureWide(probe, k, WideStart(expected, noise), noise);
        if (!pair) return std::nullopt;
        return NoisyTop(probe, k, *pair, noise);
    }
    double rise[5];
    for (int j = -2; j <= 2; ++j) rise[j + 2] = j == 0 ? 0 : probe.Rise(k, k + j);
    double s0 = 0, s1 = 0, s2 = 0;
    for (int j = -2; j <= 2; ++j) s0 += rise[j + 2], s1 += j * rise[j + 2], s2 += j * j * rise[j + 2];
    const double c = (s2 - 2 * s0) / 14, b = s1 / 10, a = (s0 - 10 * c) / 5;
    double noise = 0;
    for (int j = -2; j <= 2; ++j) noise = std::max(noise, std::fabs(rise[j + 2] - (a + b * j + c * j * j)));
    const std::optional<TWidePair> pair = MeasureWide(probe, k, WideStart(c, noise), noise);
    if (!pair) return std::nullopt;
    const double wide = pair->curvature, vertex = static_cast<double>(k) - b / (2 * c);
    if (rise[0] > 0 && rise[4] > 0 && std::fabs(c - wide) <= kCurvatureAgreement * wide &&
        noise <= kCleanShare * wide && std::fabs(vertex - pair->vertex) <= kVertexAgreement &&
        std::fabs(static_cast<double>(k) - pair->vertex) <= kVertexAgreement)
        return MakeTop(probe, k, pair->vertex, wide, noise);
    return NoisyTop(probe, k, *pair, noise);
}

} // namespace

TResonanceLattice::TResonanceLattice(double w)
    : exponent(static_cast<int>(std::floor(std::log10(w))) - (ResonanceDigits - 1)) {}

double TResonanceLattice::At(long long k) const {
    return exponent < 0 ? static_cast<double>(k) / PowerOfTen(-exponent)
                        : static_cast<double>(k) * PowerOfTen(exponent);
}

long long TResonanceLattice::Nearest(double w) const {
    return std::llround(exponent < 0 ? w * PowerOfTen(-exponent) : w / PowerOfTen(exponent));
}

std::optional<TPeakTop> TopOfPeak(double w, const TAmplitudeAt& amplitudeAt, const TSweepControl* control,
                                  const TPeakTop* previous) {
    TLatticeProbe probe(w, amplitudeAt, control);
    const std::optional<long long> k = Climb(probe, probe.lattice.Nearest(w));
    if (!k) return std::nullopt;
    return TopFrom(probe, *k, w / probe.lattice.Step(), previous);
}

std::optional<TResonance> ClimbLattice(double w, const TAmplitudeAt& amplitudeAt, const TSweepControl* control) {
    TLatticeProbe probe(w, amplitudeAt, control);
    const std::optional<long long> k = Climb(probe, probe.lattice.Nearest(w));
    if (!k) return std::nullopt;
    return TResonance{probe.lattice.At(*k), probe.At(*k)};
}

// Brent's search on g = (A(peak) / A)^2, which near the resonance of a lightly damped ring is nearly a
// parabola in w (the inverse of the response is nearly linear there), so that a parabola through the
// best three points lands close to the top; a golden-section step takes over whenever a parabola step
// does not shrink fast enough or leaves the bracket. The search ends when a step falls below a lattice
// step, and the top of the peak is found from there.
std::optional<TPeakTop> RefineResonance(const TPeakPoint& low, const TPeakPoint& peak, const TPeakPoint& high,
                                        const TAmplitudeAt& amplitudeAt, const TSweepControl* control,
                                        const TPeakTop* previous) {
    double a = std::min(low.w, high.w), b = std::max(low.w, high.w);
    // Without its highest point inside, the bracket need not hold a peak at all.
    if (!(a < peak.w && peak.w < b) || !(peak.amplitude >= low.amplitude && peak.amplitude >= high.amplitude))
        return std::nullopt;
    const double golden = (3 - std::sqrt(5.0)) / 2;
    const double scale = peak.amplitude;
    // Scaled by the peak, so that no amplitude of the bracket squares into an overflow.
    auto g = [&](double amplitude) {
        const double ratio = scale / amplitude;
        return ratio * ratio;
    };
    const bool lowSecond = low.amplitude >= high.amplitude;
    // x: the best point so far, w: the second best, v: the one before w.
    double x = peak.w, fx = g(peak.amplitude);
    double w = (lowSecond ? low : high).w, fw = g((lowSecond ? low : high).amplitude);
    double v = (lowSecond ? high : low).w, fv = g((lowSecond ? high : low).amplitude);
    const double tolerance = TResonanceLattice(x).Step();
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
        const std::optional<double> au = amplitudeAt(u);
        if (!au) return std::nullopt;
        const double fu = g(*au);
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
    return TopOfPeak(x, amplitudeAt, control, previous);
}

std::optional<TPeakTop> SearchAround(double w, double half, const TAmplitudeAt& amplitudeAt,
                                     const TSweepControl* control, const TPeakTop* previous) {
    if (Cancelled(control)) return std::nullopt;
    double centre = w;
    std::optional<double> middle = amplitudeAt(centre);
    for (int move = 0; move <= kBracketMoves && middle; ++move) {
        if (Cancelled(control)) return std::nullopt;
        const double low = centre - half, high = centre + half;
        const std::optional<double> A = amplitudeAt(low), B = amplitudeAt(high);
        if (!A || !B) return std::nullopt; // the peak went down to where the ring is not solved
        if (*middle >= *A && *middle >= *B)
            return RefineResonance({low, *A}, {centre, *middle}, {high, *B}, amplitudeAt, control, previous);
        // Uphill: the higher end becomes the middle of a bracket twice as wide.
        centre = *A > *B ? low : high;
        middle = *A > *B ? A : B;
        half *= 2;
    }
    return std::nullopt;
}
