#include "model/ThinRing.h"

#include <algorithm>
#include <cmath>

namespace {

// Beyond this the frequencies leave any range a sweep can cover; it also ends the loops for
// parameter sets whose formula gives no finite positive frequency.
constexpr int kLastMode = 1000;

bool Usable(double frequency) { return frequency > 0 && std::isfinite(frequency); }

} // namespace

double ThinRingFrequency(const TRingParams& params, int n) {
    const double R2 = params.R * params.R;
    return std::sqrt(params.E * params.Jn / (params.d * params.So * R2 * R2)) * n * (n * n - 1) /
           std::sqrt(n * n + 1.0);
}

double CriticalPressureFactor(TPressureLoad kind, int n) {
    const double n2 = n * n;
    switch (kind) {
    case TPressureLoad::Follower:
        return n2 - 1;
    case TPressureLoad::Central:
        return (n2 - 1) * (n2 - 1) / (n2 - 2);
    case TPressureLoad::Fixed:
        break;
    }
    return n2;
}

double CriticalPressure(const TRingParams& params, TPressureLoad kind, int n) {
    return CriticalPressureFactor(kind, n) * params.E * params.Jn / (params.R * params.R * params.R);
}

double CriticalPressure(const TRingParams& params) { return CriticalPressure(params, params.PressureLoad); }

double PressureFrequencyRatio(const TRingParams& params, int n, double P) {
    // P R^3 / (factor E Jn) rather than P / P_n: the same number, in the rounding the fixed
    // direction has always had.
    const double remaining = 1 - P * (params.R * params.R * params.R) /
                                     (CriticalPressureFactor(params.PressureLoad, n) * params.E * params.Jn);
    return remaining > 0 ? std::sqrt(remaining) : NAN;
}

double TranslationFrequency(const TRingParams& params, double P) {
    if (params.PressureLoad != TPressureLoad::Central) return 0;
    return P >= 0 ? std::sqrt(P / (2 * params.d * params.So * params.R)) : NAN;
}

bool StableUnderPressure(const TRingParams& params, double P) {
    return P < CriticalPressure(params) && !(params.PressureLoad == TPressureLoad::Central && P < 0);
}

int NearestMode(const TRingParams& params, double w) {
    int best = 2;
    double bestDistance = INFINITY;
    for (int n = 2; n < kLastMode; ++n) {
        const double theory = ThinRingFrequency(params, n);
        if (!Usable(theory)) break;
        const double distance = std::fabs(std::log(w / theory));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = n;
        }
        if (theory > 2 * w) break;
    }
    return best;
}

std::vector<int> ThinRingModesIn(const TRingParams& params, double from, double to) {
    std::vector<int> modes;
    for (int n = 2; n < kLastMode; ++n) {
        const double theory = ThinRingFrequency(params, n);
        if (!Usable(theory) || theory > to) break;
        if (theory >= from) modes.push_back(n);
    }
    return modes;
}

std::pair<double, double> ModeNeighbourhood(const TRingParams& params, int n) {
    const double here = ThinRingFrequency(params, n), above = ThinRingFrequency(params, n + 1);
    const double below = n > 2 ? ThinRingFrequency(params, n - 1) : here * here / above;
    return {std::sqrt(below * here), std::sqrt(here * above)};
}

double ThinRingDeviation(const TRingParams& params, const TTracedMode& mode) {
    const double unstressed = ThinRingFrequency(params, mode.n);
    double deviation = 0;
    for (const TTracePoint& p : mode.points) {
        // Where the thin ring does not stand the pressure it has no curve to compare.
        if (!StableUnderPressure(params, p.P)) continue;
        const double d = std::fabs(unstressed * PressureFrequencyRatio(params, mode.n, p.P) / p.w - 1);
        if (std::isnan(d)) return d;
        deviation = std::max(deviation, d);
    }
    return deviation;
}
