/*
 * Gives closed-form natural frequencies and buckling pressures of a thin ring by wave number n,
 * separately for motion in its plane and out of it. Once a foundation stiffness is non-zero, the
 * frequency and critical pressure functions hand over to their foundation versions. Critical
 * pressures feed the frequency ratio under pressure, the stability test and the lowest pressure of
 * each family, while frequencies feed the searches for modes near a value or within a range. The
 * searches start at n = 2, and NaN marks a pressure at which the motion has no real frequency.
 */
#include "model/ThinRing.h"

#include <algorithm>
#include <cmath>

namespace {

// Beyond this the frequencies leave any range a sweep can cover; it also ends the loops for
// parameter sets whose formula gives no finite positive frequency.
constexpr int kLastMode = 1000;

bool Usable(double frequency) { return frequency > 0 && std::isfinite(frequency); }

} // namespace

TModeFamily ForceFamily(TForceDirection direction) {
    return direction == TForceDirection::Normal ? TModeFamily::OutOfPlane : TModeFamily::InPlane;
}

// Bending stiffness out of the plane over torsional stiffness. With Jb and Jk unset it reduces to
// E / (2 G), which is 0.65625 for the default moduli.
double TorsionRatio(const TRingParams& params) { return params.E * SectionJb(params) / (params.G * SectionJk(params)); }

double ThinRingFrequency(const TRingParams& params, int n, TModeFamily family) {
    if (HasFoundation(params)) return FoundationFrequency(params, n, family);
    const double R2 = params.R * params.R;
    if (family == TModeFamily::OutOfPlane) {
        return std::sqrt(params.E * SectionJb(params) / (params.d * params.So * R2 * R2)) * n * (n * n - 1) /
               std::sqrt(n * n + TorsionRatio(params));
    }
    // For the default ring the root is about 14.21 and n = 2 multiplies it by 6 / sqrt(5), giving
    // about 38.1 rad/s; n = 3 gives about 107.8.
    return std::sqrt(params.E * params.Jn / (params.d * params.So * R2 * R2)) * n * (n * n - 1) /
           std::sqrt(n * n + 1.0);
}

double CriticalPressureFactor(TPressureLoad kind, int n) {
    // At n = 2 the factors are 3 for Follower, 4.5 for Central and 4 for Fixed. The Central form
    // divides by n^2 - 2, so n must be at least 2.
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

double OutOfPlaneCriticalPressureFactor(TPressureLoad kind, int n, double k) {
    // Here k is the torsion ratio, which Follower does not depend on. At n = 2 and k = 0.65625 the
    // factors are 3, about 2.58 for Central and about 1.93 for Fixed.
    const double n2 = n * n;
    switch (kind) {
    case TPressureLoad::Follower:
        return n2 - 1;
    case TPressureLoad::Central:
        return n2 * (n2 - 1) / (n2 + k);
    case TPressureLoad::Fixed:
        break;
    }
    return (n2 - 1) * (n2 - 1) / (n2 + k);
}

namespace {

// The factor of a family's critical pressure, in units of E J / R^3 with the family's J.
double FamilyFactor(const TRingParams& params, TPressureLoad kind, int n, TModeFamily family) {
    return family == TModeFamily::OutOfPlane ? OutOfPlaneCriticalPressureFactor(kind, n, TorsionRatio(params))
                                             : CriticalPressureFactor(kind, n);
}

// The family's second moment: Jn in the plane, Jb out of it.
double FamilyJ(const TRingParams& params, TModeFamily family) {
    return family == TModeFamily::OutOfPlane ? SectionJb(params) : params.Jn;
}

// The modes whose critical pressures are compared for the lowest: every factor rises with n for a
// positive torsion ratio, so this is a margin, not a search.
constexpr int kLastBucklingMode = 20;

} // namespace

double CriticalPressure(const TRingParams& params, TPressureLoad kind, int n, TModeFamily family) {
    if (HasFoundation(params)) return FoundationCriticalPressure(params, kind, n, family);
    // With the default inputs E Jn / R^3 is 9450, so n = 2 in the plane under a Fixed load buckles
    // at 4 * 9450 = 37800 N/m.
    return FamilyFactor(params, kind, n, family) * params.E * FamilyJ(params, family) /
           (params.R * params.R * params.R);
}

double CriticalPressure(const TRingParams& params) { return CriticalPressure(params, params.PressureLoad); }

double PressureFrequencyRatio(const TRingParams& params, int n, double P, TModeFamily family) {
    if (HasFoundation(params)) {
        // The squared frequency falls linearly with pressure: at three quarters of the critical
        // value the ratio is sqrt(0.25) = 0.5, and a negative P raises it above 1. From the
        // critical pressure on the result is NaN.
        const double remaining = 1 - P / FoundationCriticalPressure(params, params.PressureLoad, n, family);
        return remaining > 0 ? std::sqrt(remaining) : NAN;
    }
    // P R^3 / (factor E J) rather than P / P_n: the same number, in the rounding the fixed direction
    // has always had.
    const double remaining =
        1 - P * (params.R * params.R * params.R) /
                (FamilyFactor(params, params.PressureLoad, n, family) * params.E * FamilyJ(params, family));
    return remaining > 0 ? std::sqrt(remaining) : NAN;
}

bool FamilyCounts(const TRingParams& params, TModeFamily family) {
    return family == TModeFamily::InPlane || params.Support == TSupport::Free;
}

std::vector<TCriticalPressure> FamilyCriticalPressures(const TRingParams& params) {
    std::vector<TCriticalPressure> lowest;
    for (TModeFamily family : {TModeFamily::InPlane, TModeFamily::OutOfPlane}) {
        // The in-plane family always counts, so the list has one or two entries and is never
        // empty; GoverningCriticalPressure relies on that when it takes the first.
        if (!FamilyCounts(params, family)) continue;
        if (HasFoundation(params)) {
            lowest.push_back(LowestFoundationCriticalPressure(params, params.PressureLoad, family));
            continue;
        }
        TCriticalPressure c{CriticalPressure(params, params.PressureLoad, 2, family), family, 2};
        for (int n = 3; n <= kLastBucklingMode; ++n) {
            const double P = CriticalPressure(params, params.PressureLoad, n, family);
            if (P < c.P) c = {P, family, n};
        }
        lowest.push_back(c);
    }
    // Stable: on a tie the in-plane family stays first.
    if (lowest.size() == 2 && lowest[1].P < lowest[0].P) std::swap(lowest[0], lowest[1]);
    return lowest;
}

TCriticalPressure GoverningCriticalPressure(const TRingParams& params) { return FamilyCriticalPressures(params)[0]; }

bool PressureTiltsFreeRing(const TRingParams& params, double P) {
    return params.Support == TSupport::Free && params.PressureLoad == TPressureLoad::Fixed && P > 0;
}

double TranslationFrequency(const TRingParams& params, double P) {
    if (params.PressureLoad != TPressureLoad::Central) return 0;
    // A Central load of 100 on the otherwise default ring gives sqrt(100 / 93.6), about 1.03
    // rad/s. A negative pressure pushes the ring further off instead of back, hence NaN.
    return P >= 0 ? std::sqrt(P / (2 * params.d * params.So * params.R)) : NAN;
}

double OutOfPlaneTranslationFrequency(const TRingParams& params, double P) {
    if (params.PressureLoad != TPressureLoad::Central) return 0;
    return P >= 0 ? std::sqrt(P / (params.d * params.So * params.R)) : NAN;
}

double TiltFrequency(const TRingParams& params, double P) {
    if (params.PressureLoad != TPressureLoad::Fixed) return 0;
    // The signs are reversed against the translations: with a Fixed direction a negative pressure
    // rights a tilted ring and a positive one turns it further, which gives NaN.
    return P <= 0 ? std::sqrt(-P / (params.d * params.So * params.R)) : NAN;
}

bool StableUnderPressure(const TRingParams& params, double P, TModeFamily family) {
    // On a foundation a higher mode may buckle first.
    const double critical = HasFoundation(params)
                                ? LowestFoundationCriticalPressure(params, params.PressureLoad, family).P
                                : CriticalPressure(params, params.PressureLoad, 2, family);
    // A Central load with negative P is unstable whatever the critical pressure, matching the NaN
    // of the two translation frequencies. Reaching the critical pressure exactly already counts as
    // unstable.
    return P < critical && !(params.PressureLoad == TPressureLoad::Central && P < 0);
}

int NearestMode(const TRingParams& params, double w, TModeFamily family) {
    int best = 2;
    double bestDistance = INFINITY;
    for (int n = 2; n < kLastMode; ++n) {
        const double theory = ThinRingFrequency(params, n, family);
        if (!Usable(theory)) break;
        // Distance is measured as a frequency ratio, so half and double are equally far. For the
        // default ring and w = 50 the distances are about 0.27 to n = 2 and 0.77 to n = 3, so 2
        // wins. A w of zero or below never beats the initial infinity and also returns 2.
        const double distance = std::fabs(std::log(w / theory));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = n;
        }
        // Tested after the comparison, so the mode that ends the walk has still been considered.
        if (theory > 2 * w) break;
    }
    return best;
}

std::vector<int> ThinRingModesIn(const TRingParams& params, double from, double to, TModeFamily family) {
    std::vector<int> modes;
    for (int n = 2; n < kLastMode; ++n) {
        const double theory = ThinRingFrequency(params, n, family);
        if (!Usable(theory) || theory > to) break;
        // Both ends of the range are inclusive. The default ring between 50 and 300 rad/s gives
        // modes 3 and 4, at about 107.8 and 206.8.
        if (theory >= from) modes.push_back(n);
    }
    return modes;
}

std::pair<double, double> ModeNeighbourhood(const TRingParams& params, int n, TModeFamily family) {
    const double here = ThinRingFrequency(params, n, family), above = ThinRingFrequency(params, n + 1, family);
    // The bounds are geometric means with the neighbouring modes, so adjoining neighbourhoods
    // share a bound. Mode 2 has no lower neighbour, so one is mirrored from the mode above by the
    // same ratio: 38.1 and 107.8 give about 13.5, and bounds of about 22.7 and 64.1.
    const double below = n > 2 ? ThinRingFrequency(params, n - 1, family) : here * here / above;
    return {std::sqrt(below * here), std::sqrt(here * above)};
}

double ThinRingDeviation(const TRingParams& params, const TTracedMode& mode) {
    const double unstressed = ThinRingFrequency(params, mode.n);
    double deviation = 0;
    for (const TTracePoint& p : mode.points) {
        // Where the thin ring does not stand the pressure it has no curve to compare.
        if (!StableUnderPressure(params, p.P)) continue;
        const double d = std::fabs(unstressed * PressureFrequencyRatio(params, mode.n, p.P) / p.w - 1);
        // Returned at once because std::max would keep the old deviation and hide the NaN.
        if (std::isnan(d)) return d;
        deviation = std::max(deviation, d);
    }
    return deviation;
}

bool HasFoundation(const TRingParams& params) {
    for (const std::optional<double>& k : {params.FoundationKr, params.FoundationKt, params.FoundationKn}) {
        // A stiffness given as 0 counts as no foundation, so the bare formulas stay in use.
        if (k && *k != 0) return true;
    }
    return false;
}

double FoundationFrequency(const TRingParams& params, int n, TModeFamily family) {
    const double n2 = double(n) * n, R4 = params.R * params.R * params.R * params.R;
    const double mass = params.d * params.So; // per metre
    if (family == TModeFamily::OutOfPlane) {
        const double bending =
            params.E * SectionJb(params) * n2 * (n2 - 1) * (n2 - 1) / (R4 * (n2 + TorsionRatio(params)));
        return std::sqrt((bending + params.FoundationKn.value_or(0)) / mass);
    }
    const double bending = params.E * params.Jn * n2 * (n2 - 1) * (n2 - 1) / R4;
    // The tangential motion is 1 / n of the radial one; multiplying stiffness and mass by n^2
    // gives kr n^2 + kt over n^2 + 1. With a radial stiffness of 1e5, mode 2 of the default ring
    // rises from about 38.1 to 56.2 rad/s.
    return std::sqrt((bending + params.FoundationKr.value_or(0) * n2 + params.FoundationKt.value_or(0)) /
                     (mass * (n2 + 1)));
}

double FoundationModeStiffness(const TRingParams& params, int n, TModeFamily family) {
    // This is the same stiffness as in FoundationFrequency in another scaling: out of the plane,
    // dividing by R and the mass per metre gives the squared frequency; in the plane, a factor n^2
    // / (n^2 + 1) comes in as well. A change to one must be carried into the other.
    const double n2 = double(n) * n, R = params.R, R3 = R * R * R;
    if (family == TModeFamily::OutOfPlane)
        return params.E * SectionJb(params) * n2 * (n2 - 1) * (n2 - 1) / (R3 * (n2 + TorsionRatio(params))) +
               params.FoundationKn.value_or(0) * R;
    return params.E * params.Jn * (n2 - 1) * (n2 - 1) / R3 +
           (params.FoundationKr.value_or(0) + params.FoundationKt.value_or(0) / n2) * R;
}

double FoundationCriticalPressure(const TRingParams& params, TPressureLoad kind, int n, TModeFamily family) {
    // Without a foundation each case reduces to the bare factor times E J / R^3. With a radial
    // stiffness of 1e5, mode 2 in the plane under a Fixed load has B = 185050 and buckles at 4 *
    // 185050 / 9, about 82200 N/m.
    const double n2 = double(n) * n, B = FoundationModeStiffness(params, n, family);
    if (family == TModeFamily::OutOfPlane) {
        switch (kind) {
        case TPressureLoad::Follower:
            return B * (n2 + TorsionRatio(params)) / (n2 * (n2 - 1));
        case TPressureLoad::Central:
            return B / (n2 - 1);
        case TPressureLoad::Fixed:
            break;
        }
        return B / n2;
    }
    switch (kind) {
    case TPressureLoad::Follower:
        return B / (n2 - 1);
    case TPressureLoad::Central:
        return B / (n2 - 2);
    case TPressureLoad::Fixed:
        break;
    }
    return n2 * B / ((n2 - 1) * (n2 - 1));
}

TCriticalPressure LowestFoundationCriticalPressure(const TRingParams& params, TPressureLoad kind, TModeFamily family) {
    TCriticalPressure c{FoundationCriticalPressure(params, kind, 2, family), family, 2};
    // The bending's own part of each critical pressure rises with n without end: once it alone reaches
    // the lowest found, no higher mode can lie below it.
    TRingParams bare = params;
    bare.FoundationKr = bare.FoundationKt = bare.FoundationKn = std::nullopt;
    for (int n = 3; n < kLastMode; ++n) {
        const double P = FoundationCriticalPressure(params, kind, n, family);
        if (P < c.P) c = {P, family, n};
        // With a radial stiffness of 1e7 and a Fixed load, the default ring is lowest in its plane
        // at n = 6, about 6.34e5 N/m. The loop ends at n = 9, where bending alone needs 81 * 9450
        // = 7.65e5. The negated test also stops on NaN.
        if (!(FoundationCriticalPressure(bare, kind, n, family) < c.P)) break;
    }
    return c;
}

double TiltHoldingPressure(const TRingParams& params) {
    double sum = 0, re = 0, im = 0;
    for (const TAttachment& a : params.Attachments) {
        if (a.kn == 0) continue;
        // A tilt moves a spring by the sine of its angle from the tilt axis, and the squared sine
        // turns into a cosine of twice that angle, hence the doubling.
        const double theta = 2 * (2 * Pi * a.node / params.N);
        sum += a.kn;
        re += a.kn * std::cos(theta);
        im += a.kn * std::sin(theta);
    }
    // Subtracting the length of the summed vector picks the tilt axis that the springs hold least.
    // Two equal springs at opposite nodes point the same way after doubling and hold about
    // nothing, as the ring turns about the line through them; a quarter turn apart they cancel and
    // hold about kn / Pi.
    return params.FoundationKn.value_or(0) * params.R + (sum - std::hypot(re, im)) / (2 * Pi);
}
