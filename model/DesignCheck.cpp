#include "model/DesignCheck.h"

#include <cmath>
#include <limits>

#include "model/ThinRing.h"

namespace {

constexpr int kLastMode = 1000;

TVerdict VerdictOf(bool passed) { return passed ? TVerdict::Pass : TVerdict::Fail; }

TBucklingCheck CheckBuckling(const TRingParams& params) {
    TBucklingCheck c;
    c.critical = GoverningCriticalPressure(params);
    c.pressure = params.P;
    c.required = params.RequiredSafety;
    if (params.P > 0) {
        c.factor = c.critical.pressure / params.P;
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
    if (!section) return c;
    c.hasFibres = true;
    c.staticStress = StaticStress(params);
    c.peak = LargestStress(Nodes, *section, c.staticStress);
    c.curved = section->curved;
    c.straightTotal =
        c.curved ? LargestStress(Nodes, *StressSectionOf(params, true), c.staticStress).total : c.peak.total;
    if (c.allowable) c.verdict = VerdictOf(c.peak.total <= *c.allowable);
    return c;
}

// The mode of the family nearest to w on a log scale.
TResonanceCheck Nearest(const TRingParams& params, TModeFamily family) {
    TResonanceCheck c;
    c.family = family;
    c.required = params.RequiredSeparation;
    double best = std::numeric_limits<double>::infinity();
    const int first = family == TModeFamily::Breathing ? 0 : 2;
    const int last = family == TModeFamily::Breathing ? 0 : kLastMode;
    for (int n = first; n <= last; ++n) {
        const double wn = FamilyFrequency(params, family, n, params.P);
        if (!(wn > 0) || !std::isfinite(wn)) continue;
        const double distance = std::fabs(std::log(params.w / wn));
        if (distance < best) {
            best = distance;
            c.mode = n;
            c.resonance = wn;
        }
        // The frequencies grow with n: once far above w, no later mode comes nearer.
        if (wn > 2 * params.w) break;
    }
    if (c.resonance > 0) {
        c.ratio = params.w / c.resonance;
        c.separation = std::fabs(c.ratio - 1);
        c.verdict = VerdictOf(c.separation >= c.required);
    }
    return c;
}

} // namespace

TGoverningCritical GoverningCriticalPressure(const TRingParams& params) {
    // The in-plane oval mode under the ring's kind of pressure.
    return {CriticalPressure(params), 2, true};
}

double FamilyFrequency(const TRingParams& params, TModeFamily family, int n, double P) {
    const double R2 = params.R * params.R;
    switch (family) {
    case TModeFamily::InPlaneBending:
        return ThinRingFrequency(params, n) * PressureFrequencyRatio(params, n, P);
    case TModeFamily::Breathing:
        return std::sqrt(params.E / params.d) / params.R;
    case TModeFamily::OutOfPlaneBending: {
        const double Jb = params.Jb.value_or(params.Jn), Jk = params.Jk.value_or(2 * params.Jn);
        const double n2 = n * n;
        return std::sqrt(params.E * Jb * n2 * (n2 - 1) * (n2 - 1) /
                         (params.d * params.So * R2 * R2 * (n2 + params.E * Jb / (params.G * Jk))));
    }
    }
    return NAN;
}

TDesignCheck CheckDesign(const TRingParams& params, const std::vector<TNodeRec>& Nodes) {
    TDesignCheck check;
    check.buckling = CheckBuckling(params);
    check.stress = CheckStress(params, Nodes);
    check.resonances.push_back(Nearest(params, TModeFamily::InPlaneBending));
    check.resonances.push_back(Nearest(params, TModeFamily::Breathing));
    // A ring held in its plane has no out-of-plane modes to keep away from.
    if (params.Support == TSupport::Free) check.resonances.push_back(Nearest(params, TModeFamily::OutOfPlaneBending));
    return check;
}
