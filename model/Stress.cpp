/*
 * Converts the axial force and the two bending moments of each node into complex stress amplitudes
 * at four extreme fibres, then searches all nodes for the largest. StressSectionOf must come
 * first, since it fixes the fibre distances and, for a thick ring, the curved-beam factors that
 * FibreStresses multiplies in.
 */
#include "model/Stress.h"

#include <cmath>

std::array<double, 2> CurvedBeamFactors(const TSection& section, double R) {
    const TSectionProps p = SectionProps(section);
    const double neutral = p.So / SectionAreaOverRadius(section, R);
    // e is small beside R (h^2 / 12 R for a rectangle); the subtraction keeps about log10(R / e) fewer
    // digits, plenty at the R / h below 5 where it is used.
    const double e = R - neutral;
    const double ri = R - p.inner, ro = R + p.outer;
    return {p.Jn * (neutral - ri) / (p.So * e * ri * p.inner), p.Jn * (ro - neutral) / (p.So * e * ro * p.outer)};
}

std::optional<TStressSection> StressSectionOf(const TRingParams& params, bool straight) {
    if (params.Section.shape == TSectionShape::Typed) return std::nullopt;
    const TSectionProps p = SectionProps(params.Section);
    TStressSection s;
    s.So = p.So;
    s.Jn = p.Jn;
    s.Jb = p.Jb;
    s.inner = p.inner;
    s.outer = p.outer;
    s.halfWidth = p.halfWidth;
    // Requiring R beyond the inner fibre keeps the radii in the curved-beam integral positive;
    // otherwise both factors stay 1. A flat bar with h = 0.2 at R = 0.9 is below 5 * 0.2 = 1 and
    // gets the factors.
    if (!straight && params.R < ThickRingRatio * (p.inner + p.outer) && params.R > p.inner) {
        const std::array<double, 2> k = CurvedBeamFactors(params.Section, params.R);
        s.innerFactor = k[0];
        s.outerFactor = k[1];
        s.curved = true;
    }
    return s;
}

std::array<TComplex, FibreCount> FibreStresses(const TNodeRec& node, const TStressSection& s) {
    const TComplex N = node.Force[0], Mn = node.Force[4], Mb = node.Force[5];
    const double inner = -s.innerFactor * s.inner / s.Jn, outer = s.outerFactor * s.outer / s.Jn;
    const double across = s.halfWidth / s.Jb;
    auto at = [&](double radial, double side) {
        return TComplex{N.re / s.So + Mn.re * radial + side * Mb.re * across,
                        N.im / s.So + Mn.im * radial + side * Mb.im * across};
    };
    return {at(inner, -1), at(inner, 1), at(outer, -1), at(outer, 1)};
}

// Positive pressure gives compression: the default inputs yield -100 * 1 / 0.006, about -16667
// N/m^2.
double StaticStress(const TRingParams& params) { return -params.P * params.R / params.So; }

TStressPeak LargestStress(const std::vector<TNodeRec>& Nodes, const TStressSection& section, double staticStress) {
    TStressPeak peak;
    for (int i = 0; i < static_cast<int>(Nodes.size()); ++i) {
        const std::array<TComplex, FibreCount> sigma = FibreStresses(Nodes[i], section);
        for (int f = 0; f < FibreCount; ++f) {
            const double amplitude = CAbs(sigma[f]);
            // The strict comparison keeps the first node and fibre on a tie and passes over NaN;
            // with no nodes the peak stays at its zero defaults.
            if (amplitude > peak.amplitude) {
                peak.node = i;
                peak.fibre = static_cast<TFibre>(f);
                peak.amplitude = amplitude;
            }
        }
    }
    peak.total = std::abs(staticStress) + peak.amplitude;
    return peak;
}
