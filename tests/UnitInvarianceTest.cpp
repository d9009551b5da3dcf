// The model knows no units: a ring typed in mm, N, t (tonnes) and s is the same ring as in m, N, kg and
// s, and must resonate at the same frequencies with the same motion, converted. A term of the wrong
// dimension (a rotary inertia of mass times a second moment, a rotation damped by the translations'
// coefficient) breaks this, the more the further the units are from the ones it happened to be right in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "model/FrequencySweep.h"
#include "model/RingModel.h"
#include "solver/RingSolver.h"

namespace {

// The factors from SI to mm, N, t, s: a length 1e3, an area 1e6, a second moment 1e12, a modulus 1e-6
// (N/mm^2), a density 1e-12 (t/mm^3), a line load 1e-3 (N/mm), the translations' damping 1e-3 (N*s/mm)
// and the rotations' 1e3 (N*mm*s). Forces, frequencies and times keep their numbers.
TRingParams InMillimetres(const TRingParams& si) {
    TRingParams mm = si;
    mm.So = si.So * 1e6;
    mm.Jn = si.Jn * 1e12;
    if (si.Jb) mm.Jb = *si.Jb * 1e12;
    if (si.Jk) mm.Jk = *si.Jk * 1e12;
    mm.E = si.E * 1e-6;
    mm.G = si.G * 1e-6;
    mm.d = si.d * 1e-12;
    mm.R = si.R * 1e3;
    mm.P = si.P * 1e-3;
    mm.NodeDamp = si.NodeDamp * 1e-3;
    mm.NodeRotDamp = si.NodeRotDamp * 1e3;
    return mm;
}

// NAFEMS FV6: a circle of 0.1 m diameter bent to a ring of 1 m radius, steel.
TRingParams Fv6(TForceDirection force) {
    TRingParams p;
    const double r = 0.05;
    p.So = std::numbers::pi * r * r;
    p.Jn = std::numbers::pi * r * r * r * r / 4;
    p.Jb = p.Jn;
    p.Jk = 2 * p.Jn;
    p.E = 2e11;
    p.G = 2e11 / 2.6;
    p.d = 8000;
    p.R = 1;
    p.P = 0;
    p.Force = force;
    return p;
}

TRingParams DefaultRing(TForceDirection force, double P) {
    TRingParams p;
    p.Force = force;
    p.P = P;
    p.Jb = 9e-8; // Jb apart from Jn, so that a unit mix-up of one of them shows
    p.NodeRotDamp = 0.02;
    return p;
}

struct TUnitCase {
    const char* name;
    TRingParams si;
    double from, to; // rad/s: the range searched
    // Of the amplitudes and node results, relative to the largest of each. Without pressure the two
    // solves differ by rounding alone (1e-9 leaves the solve's conditioning room). Under pressure the
    // static pre-solve of the free ring starts each sweep at the end node's flexibility 1000 in the
    // units typed, some 1e7 times the ring's own; its rounding holds the pre-stress to about 3e-5 in
    // mm (1e-9 in m), and the pre-stress moves the response by P / P_n = 3e-3 of that: 1e-7.
    double tolerance;
};

void PrintTo(const TUnitCase& c, std::ostream* os) { *os << c.name; }

// Each resonance is refined on its own lattice whatever the grid: 2 rad/s apart gives these rings the
// same resonances, to the bit, as 0.5 rad/s, at a quarter of the solves.
std::vector<TResonance> ResonancesOf(const TRingParams& params, double from, double to) {
    const TFrequencyResponse response(params);
    const int count = static_cast<int>((to - from) / 2) + 1;
    return response.Resonances(response.Sweep(EvenFrequencies(from, to, count)));
}

class UnitInvarianceTest : public testing::TestWithParam<TUnitCase> {};

TEST_P(UnitInvarianceTest, SameResonancesAndMotionInMillimetres) {
    const TUnitCase& c = GetParam();
    const TRingParams mm = InMillimetres(c.si);

    const std::vector<TResonance> a = ResonancesOf(c.si, c.from, c.to);
    const std::vector<TResonance> b = ResonancesOf(mm, c.from, c.to);
    ASSERT_GE(a.size(), 2u);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(b[i].w, a[i].w, 1e-9 * a[i].w) << i;
        EXPECT_NEAR(b[i].amplitude, 1e3 * a[i].amplitude, c.tolerance * 1e3 * a[i].amplitude) << i;
        ASSERT_EQ(a[i].damping.has_value(), b[i].damping.has_value()) << i;
        if (a[i].damping) {
            EXPECT_NEAR(*b[i].damping, *a[i].damping, 1e-6 * *a[i].damping) << i;
        }
    }

    // Every force and displacement of every node at the first resonance and between the first two,
    // converted: translations and moments by 1e3, forces and rotations as they are.
    for (double w : {a[0].w, 0.5 * (a[0].w + a[1].w)}) {
        TRingSolver si, milli;
        BuildRingModel(si.Nodes, c.si, w, StaticPreSolve(si, c.si));
        si.SolveRing(c.si.N, w);
        BuildRingModel(milli.Nodes, mm, w, StaticPreSolve(milli, mm));
        milli.SolveRing(mm.N, w);
        for (int q = 0; q < 6; ++q) {
            const double dispScale = q < 3 ? 1e3 : 1, forceScale = q < 3 ? 1 : 1e3;
            double dispMax = 0, forceMax = 0;
            for (const TNodeRec& node : si.Nodes) {
                dispMax = std::max(dispMax, CAbs(node.Disp[q]));
                forceMax = std::max(forceMax, CAbs(node.Force[q]));
            }
            for (std::size_t i = 0; i < si.Nodes.size(); ++i) {
                const TNodeRec &s = si.Nodes[i], &m = milli.Nodes[i];
                const TComplex dispGap = CAdd(m.Disp[q], CScale(s.Disp[q], -dispScale));
                const TComplex forceGap = CAdd(m.Force[q], CScale(s.Force[q], -forceScale));
                EXPECT_LE(CAbs(dispGap), c.tolerance * dispScale * dispMax)
                    << "Disp[" << q << "] node " << i << " w " << w;
                EXPECT_LE(CAbs(forceGap), c.tolerance * forceScale * forceMax)
                    << "Force[" << q << "] node " << i << " w " << w;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rings, UnitInvarianceTest,
    testing::Values(TUnitCase{"Fv6InThePlane", Fv6(TForceDirection::Radial), 200, 2000, 1e-9},
                    TUnitCase{"Fv6OutOfThePlane", Fv6(TForceDirection::Normal), 200, 2000, 1e-9},
                    TUnitCase{"DefaultRingUnderPressure", DefaultRing(TForceDirection::Radial, 100), 1, 600, 1e-6},
                    TUnitCase{"DefaultRingAcrossThePlane", DefaultRing(TForceDirection::Normal, 0), 1, 600, 1e-9},
                    TUnitCase{"DefaultRingAcrossThePlaneUnderPressure", DefaultRing(TForceDirection::Normal, 100), 1,
                              600, 1e-6}),
    [](const testing::TestParamInfo<TUnitCase>& info) { return std::string(info.param.name); });

} // namespace
