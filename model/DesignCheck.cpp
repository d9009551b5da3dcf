/*
 * Judges one run by separate checks that CheckDesign gathers: buckling and the resonances from the
 * parameter set alone, stress from the solved nodes as well. Each check fills in its numbers
 * before its verdict, so one that cannot be made keeps the default verdict None. FamilyFrequency
 * supplies the resonances and takes the pressure as an argument, so it can be asked about
 * pressures other than the set's own.
 */
#include "model/DesignCheck.h"

#include <cmath>
#include <limits>

namespace {

constexpr int kLastMode = 1000;

TVerdict VerdictOf(bool passed) { return passed ? TVerdict::Pass : TVerdict::Fail; }

TBucklingCheck CheckBuckling(const TRingParams& params) {
    TBucklingCheck c;
    c.critical = GoverningCriticalPressure(params);
    c.pressure = params.P;
    c.required = params.RequiredSafety;
    if (params.P > 0) {
        // A critical pressure of 3 against P = 1 gives a factor of 3, which passes a required 2.5.
        // Equality passes as well, and a NaN factor fails.
        c.factor = c.critical.P / params.P;
        c.verdict = VerdictOf(c.factor >= c.required);
    } else {
        c.factor = std::numeric_limits<double>::infinity();
        c.verdict = VerdictOf(!(params.PressureLoad == TPressureLoad::Central && params.P < 0));
    }
    return c;
}

TStressCheck CheckStress(const TRingParams& params, const std::vector<TNodeRec>& Nodes) {
    TStressCheck c;
    c.allowable = params.Allowable;
    const std::optional<TStressSection> section = StressSectionOf(params);
    // Without fibres the stresses stay 0 and the verdict None, even when an allowable stress is
    // given.
    if (!section) return c;
    c.hasFibres = true;
    c.staticStress = StaticStress(params);
    c.peak = LargestStress(Nodes, *section, c.staticStress);
    c.curved = section->curved;
    // A curved section needs a second pass over the nodes with the straight beam's section;
    // otherwise the peak already is the straight beam's.
    c.straightTotal =
        c.curved ? LargestStress(Nodes, *StressSectionOf(params, true), c.staticStress).total : c.peak.total;
    if (c.allowable) c.verdict = VerdictOf(c.peak.total <= *c.allowable);
    return c;
}

// The mode of the family nearest to w on a log scale.
TResonanceCheck Nearest(const TRingParams& params, TResonanceFamily family) {
    TResonanceCheck c;
    c.family = family;
    c.required = params.RequiredSeparation;
    double best = std::numeric_limits<double>::infinity();
    const int first = family == TResonanceFamily::Breathing ? 0 : 2;
    const int last = family == TResonanceFamily::Breathing ? 0 : kLastMode;
    for (int n = first; n <= last; ++n) {
        const double wn = FamilyFrequency(params, family, n, params.P);
        if (!(wn > 0) || !std::isfinite(wn)) continue;
        // The logarithm treats ratios alike on both sides: for w = 100, modes at 50 and 200 are
        // equally far (ln 2), and the strict comparison keeps the first one found.
        const double distance = std::fabs(std::log(params.w / wn));
        if (distance < best) {
            best = distance;
            c.mode = n;
            c.resonance = wn;
        }
        // The frequencies grow with n: once far above w, no later mode comes nearer.
        if (wn > 2 * params.w) break;
    }
    // The resonance is still 0 when no mode was usable, and also for w = 0, where every distance
    // is infinite; the verdict then stays None. Otherwise w = 90 against a mode at 100 gives the
    // ratio 0.9 and the separation 0.1.
    if (c.resonance > 0) {
        c.ratio = params.w / c.resonance;
        c.separation = std::fabs(c.ratio - 1);
        c.verdict = VerdictOf(c.separation >= c.required);
    }
    return c;
}

} // namespace

double FamilyFrequency(const TRingParams& params, TResonanceFamily family, int n, double P) {
    switch (family) {
    case TResonanceFamily::InPlaneBending:
        return ThinRingFrequency(params, n, TModeFamily::InPlane) *
               PressureFrequencyRatio(params, n, P, TModeFamily::InPlane);
    case TResonanceFamily::Breathing:
        // Neither n nor P enters here.
        return std::sqrt(params.E / params.d) / params.R;
    case TResonanceFamily::OutOfPlaneBending:
        return ThinRingFrequency(params, n, TModeFamily::OutOfPlane) *
               PressureFrequencyRatio(params, n, P, TModeFamily::OutOfPlane);
    }
    return NAN;
}

TDesignCheck CheckDesign(const TRingParams& params, const std::vector<TNodeRec>& Nodes) {
    TDesignCheck check;
    check.buckling = CheckBuckling(params);
    check.stress = CheckStress(params, Nodes);
    check.resonances.push_back(Nearest(params, TResonanceFamily::InPlaneBending));
    check.resonances.push_back(Nearest(params, TResonanceFamily::Breathing));
    // A ring held in its plane has no out-of-plane modes to keep away from.
    if (FamilyCounts(params, TModeFamily::OutOfPlane))
        check.resonances.push_back(Nearest(params, TResonanceFamily::OutOfPlaneBending));
    return check;
}
