#include "model/PeakSearch.h"

#include <algorithm>
#include <cmath>

namespace {

// 10^e; exact for |e| <= 22, where every lattice of a solvable frequency lies.
double PowerOfTen(int e) {
    double p = 1;
    for (int i = 0; i < (e < 0 ? -e : e); ++i) p *= 10;
    return p;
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

// Brent's search on g = (A(peak) / A)^2, which near the resonance of a lightly damped ring is nearly a
// parabola in w (the inverse of the response is nearly linear there), so that a parabola through the
// best three points lands close to the top; a golden-section step takes over whenever a parabola step
// does not shrink fast enough or leaves the bracket. The search ends when a step falls below a lattice
// step, and the climb decides the result.
std::optional<TResonance> RefineResonance(const TPeakPoint& low, const TPeakPoint& peak, const TPeakPoint& high,
                                          const TAmplitudeAt& amplitudeAt, const TSweepControl* control) {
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
    return ClimbLattice(x, amplitudeAt, control);
}

std::optional<TResonance> ClimbLattice(double w, const TAmplitudeAt& amplitudeAt, const TSweepControl* control) {
    if (Cancelled(control)) return std::nullopt;
    const TResonanceLattice lattice(w);
    const double below = -INFINITY; // a point without an answer is lower than any
    auto amplitudeOn = [&](long long k) {
        const std::optional<double> a = amplitudeAt(lattice.At(k));
        return a ? *a : below;
    };
    long long k = lattice.Nearest(w);
    double here = amplitudeOn(k), left = amplitudeOn(k - 1), right = amplitudeOn(k + 1);
    if (here == below) return std::nullopt;
    for (int guard = 0; guard < 1000 && !Cancelled(control); ++guard) {
        if (left >= here && left >= right) {
            right = here;
            here = left;
            --k;
            left = amplitudeOn(k - 1);
        } else if (right > here) {
            left = here;
            here = right;
            ++k;
            right = amplitudeOn(k + 1);
        } else {
            return TResonance{lattice.At(k), here};
        }
    }
    return std::nullopt;
}
