#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "model/Damping.h"
#include "model/FrequencySweep.h"
#include "model/ThinRing.h"

namespace {

// One oscillator's amplitude: resonance wr, damping ratio zeta, static deflection 1.
double Oscillator(double w, double wr, double zeta) {
    const double a = wr * wr - w * w, b = 2 * zeta * w * wr;
    return wr * wr / std::sqrt(a * a + b * b);
}

// Its half-power band, exactly: the roots of (wr^2 - w^2)^2 + (2 zeta w wr)^2 = 2 (2 zeta wr^2)^2 (1 - zeta^2)
// around the peak at wr sqrt(1 - 2 zeta^2).
THalfPower OscillatorBand(double wr, double zeta) {
    const double peak2 = 1 / (4 * zeta * zeta * (1 - zeta * zeta)); // (A_peak / A_static)^2
    // x = (w / wr)^2: (1 - x)^2 + 4 zeta^2 x = 1 / (2 * peak2 / ...): solve x^2 - 2 (1 - 2 zeta^2) x + 1 - 2 / peak2 =
    // 0.
    const double b = 1 - 2 * zeta * zeta, c = 1 - 2 / peak2, root = std::sqrt(b * b - c);
    return {wr * std::sqrt(b - root), wr * std::sqrt(b + root)};
}

// The model's search on one oscillator finds its band on the lattice within at most ten solves, from a
// top as the peak search leaves it (lattice top, vertex, curvature), and from a top without a curvature.
TEST(DampingTest, HalfPowerBandOfAnOscillator) {
    struct Case {
        const char* name;
        double wr, zeta;
        bool curvature;
    };
    const Case cases[] = {
        {"light, as the default ring", 38.08, 4.5e-4, true},
        {"a loss factor of 0.02", 107.8, 0.01, true},
        {"heavy", 490, 0.08, true},
        {"no curvature known", 206.7, 1e-3, false},
        {"very light, high", 12345.6, 2e-5, true},
    };
    for (const Case& c : cases) {
        const double peakW = c.wr * std::sqrt(1 - 2 * c.zeta * c.zeta);
        const TResonanceLattice lattice(peakW);
        TPeakTop top;
        top.w = lattice.At(lattice.Nearest(peakW));
        top.amplitude = Oscillator(top.w, c.wr, c.zeta);
        top.vertex = peakW;
        // (A_top / A)^2 = 1 + ((w - wr) / (zeta wr))^2 near the top; a search's estimate is off a little.
        top.curvature = c.curvature ? 1.03 / std::pow(c.zeta * c.wr, 2) : 0;
        int solves = 0;
        const TAmplitudeAt at = [&](double w) -> std::optional<double> {
            ++solves;
            return Oscillator(w, c.wr, c.zeta);
        };
        const std::optional<THalfPower> band = HalfPowerBand(top, at);
        ASSERT_TRUE(band) << c.name;
        EXPECT_LE(solves, MostHalfPowerSolves) << c.name;
        const THalfPower exact = OscillatorBand(c.wr, c.zeta);
        // Each crossing is the lattice point nearest the true one, give or take the amplitude's
        // difference between the lattice top and the true peak.
        EXPECT_NEAR(band->low, exact.low, 1.5 * lattice.Step()) << c.name;
        EXPECT_NEAR(band->high, exact.high, 1.5 * lattice.Step()) << c.name;
        EXPECT_EQ(band->low, lattice.At(lattice.Nearest(band->low))) << c.name;
        EXPECT_EQ(band->high, lattice.At(lattice.Nearest(band->high))) << c.name;
        EXPECT_NEAR(DampingRatio(top.w, *band), c.zeta, 0.02 * c.zeta + lattice.Step() / c.wr) << c.name;
    }
}

// Where the curve does not fall to half power, or an amplitude is missing, there is no band; a search
// that cannot close in on a crossing stops within the bound of solves.
TEST(DampingTest, NoBandWithoutTwoCrossings) {
    TPeakTop top;
    top.w = 100;
    top.vertex = 100;
    top.curvature = 1;
    top.amplitude = 1;
    struct Case {
        const char* name;
        TAmplitudeAt at;
    };
    // A peak on a plateau: above 100 the amplitude never falls below 0.9 of the top.
    const Case cases[] = {
        {"a plateau on one side",
         [](double w) -> std::optional<double> { return w > 100 ? 0.9 : 1 / std::sqrt(1 + (w - 100) * (w - 100)); }},
        {"a missing amplitude",
         [](double w) -> std::optional<double> {
             if (w > 100) return std::nullopt;
             return 1 / std::sqrt(1 + (w - 100) * (w - 100));
         }},
        {"a flat curve", [](double) -> std::optional<double> { return 1.0; }},
        {"a curve rising again",
         [](double w) -> std::optional<double> {
             return 1 / (1 + 0.01 * std::fabs(w - 100)) + 0.0001 * w * std::fabs(w - 100);
         }},
    };
    for (const Case& c : cases) {
        int solves = 0;
        const TAmplitudeAt counted = [&](double w) {
            ++solves;
            return c.at(w);
        };
        EXPECT_FALSE(HalfPowerBand(top, counted)) << c.name;
        EXPECT_LE(solves, MostHalfPowerSolves) << c.name;
    }
}

// A sampled peak: the crossings interpolated between the samples on either side of the level.
TEST(DampingTest, HalfPowerBandOfSamples) {
    const double level = HalfPowerLevel();
    const std::vector<TPeakPoint> samples{{1, 0.1}, {2, 0.5}, {3, 1.0}, {4, 0.8}, {5, 0.6}, {6, 0.2}};
    const std::optional<THalfPower> band = HalfPowerBandOfSamples(samples, 2);
    ASSERT_TRUE(band);
    EXPECT_DOUBLE_EQ(band->low, 2 + (level - 0.5) / 0.5);
    EXPECT_DOUBLE_EQ(band->high, 4 + (0.8 - level) / 0.2);
    EXPECT_DOUBLE_EQ(DampingRatio(3, *band), (band->high - band->low) / 6);
    // A peak at the end, or one whose flank stays above the level, has no band.
    EXPECT_FALSE(HalfPowerBandOfSamples(samples, 0));
    EXPECT_FALSE(HalfPowerBandOfSamples(std::vector<TPeakPoint>{{1, 0.9}, {2, 1}, {3, 0.2}}, 1));
    EXPECT_FALSE(HalfPowerBandOfSamples(samples, 6));
    // A sample exactly at the level is the crossing.
    const std::vector<TPeakPoint> exact{{1, level}, {2, 1}, {3, level}};
    ASSERT_TRUE(HalfPowerBandOfSamples(exact, 1));
    EXPECT_DOUBLE_EQ(HalfPowerBandOfSamples(exact, 1)->low, 1);
    EXPECT_DOUBLE_EQ(HalfPowerBandOfSamples(exact, 1)->high, 3);
}

// The resonances of a sweep, as the resonance table and --resonances show them. Each is refined on its
// own lattice whatever the grid, so a grid 2 rad/s apart, which still has one point highest near
// every peak of these rings, gives the same resonances and damping ratios to the bit as one four
// times finer, at a quarter of the solves.
std::vector<TResonance> ResonancesTo600(const TRingParams& params) {
    const TFrequencyResponse response(params);
    return response.Resonances(response.Sweep(EvenFrequencies(1, 600, 300), 2), 2);
}

// A loss factor of 0.02 without node damping gives every in-plane resonance zeta = eta / 2 = 0.01 (the
// default pressure is a fraction of a percent of the modes' critical ones).
TEST(DampingTest, LossFactorGivesEveryResonanceHalfOfIt) {
    TRingParams params;
    params.Eta = 0.02;
    params.NodeDamp = 0;
    params.NodeRotDamp = 0;
    const std::vector<TResonance> resonances = ResonancesTo600(params);
    ASSERT_EQ(resonances.size(), 5u); // n = 2 .. 6
    for (const TResonance& r : resonances) {
        ASSERT_TRUE(r.damping) << r.w;
        EXPECT_NEAR(*r.damping, 0.01, 0.02 * 0.01) << r.w;
    }
}

// The zeta of every resonance agrees with the model's prediction to 2 %: the node damping with its
// rotations, the material's Kelvin-Voigt time or loss factor, and near the critical pressure the
// pre-stress, which multiplies the material's part (about 10 times at 0.9 P2 for n = 2). The table's
// zeta of n = 2 at the defaults agrees within 0.4 %.
TEST(DampingTest, ResonancesAgreeWithThePrediction) {
    struct Case {
        const char* name;
        double c, tauE, P;
        std::optional<double> eta;
        double R = 1;
        double cRot = -1; // the rotations' coefficient; below 0: that of the translations
    };
    const Case cases[] = {
        {"the defaults", NodeDamping, RetardationTime, 100, std::nullopt},
        {"node damping alone", 0.5, 0, 100, std::nullopt},
        {"node damping on a larger ring", 1, 0, 10, std::nullopt, 2},
        {"Kelvin-Voigt alone", 0, 2e-5, 100, std::nullopt},
        {"a loss factor near the critical pressure", 0, 0, 0.9 * 37800, 0.01},
        {"Kelvin-Voigt under a suction", 0, 2e-5, -30000, std::nullopt},
        {"the rotations damped alone", 0, 0, 100, std::nullopt, 1, 0.3},
        {"the translations damped alone", 0.3, 0, 100, std::nullopt, 1, 0},
    };
    for (const Case& c : cases) {
        TRingParams params;
        params.NodeDamp = c.c;
        params.NodeRotDamp = c.cRot < 0 ? c.c : c.cRot;
        params.TauE = c.tauE;
        params.TauG = c.tauE;
        params.Eta = c.eta;
        params.P = c.P;
        params.R = c.R;
        const std::vector<TResonance> resonances = ResonancesTo600(params);
        ASSERT_GE(resonances.size(), 2u) << c.name;
        for (const TResonance& r : resonances) {
            const int n = NearestMode(params, r.w);
            // Beyond n = 10 (fewer than 16 pieces a wave) the pieces bend the mode's shape away from
            // the thin ring's, on which the node part is reckoned.
            if (n > 10) continue;
            ASSERT_TRUE(r.damping) << c.name << ", n = " << n;
            const double predicted = PredictedDampingRatio(params, n, r.w);
            EXPECT_NEAR(*r.damping / predicted, 1, 0.02) << c.name << ", n = " << n << ": " << *r.damping;
        }
    }
}

// Out of the plane a Kelvin-Voigt ring damps each mode by both retardation times, each weighted by the
// share of the strain energy it delays: bending (tau of E) and torsion (tau of G). Without pressure
// (whose factor the prediction leaves to the plane) the half-power zeta of every out-of-plane resonance
// n = 2 .. 5 of the solved ring, whose twist runs through G Jk (1 + i w tauG) piece by piece, agrees
// with the prediction within twice the pieces' (n pi / 160)^2 (under 2 %) and a little for the
// curve's lattice. With tauG ten times tauE the torsion gives more than half of the damping of n = 2,
// so a prediction that took tauE for tauG, or swapped the shares, would be 40 % or more off.
TEST(DampingTest, OutOfPlaneResonancesAreDampedByTheTorsionsOwnTime) {
    struct Case {
        const char* name;
        double tauE, tauG;
        double c, cRot;
    };
    const Case cases[] = {
        {"tau of G ten times tau of E", 1e-5, 1e-4, 0, 0},
        {"tau of G alone", 0, 1e-4, 0, 0},
        {"tau of E alone", 1e-4, 0, 0, 0},
        {"with the default node damping", 1e-5, 1e-4, NodeDamping, NodeRotDamping},
    };
    for (const Case& c : cases) {
        TRingParams params;
        params.Force = TForceDirection::Normal;
        params.P = 0;
        params.TauE = c.tauE;
        params.TauG = c.tauG;
        params.NodeDamp = c.c;
        params.NodeRotDamp = c.cRot;
        const TFrequencyResponse response(params);
        const std::vector<TResonance> resonances = response.Resonances(response.Sweep(EvenFrequencies(20, 400, 150)));
        ASSERT_EQ(resonances.size(), 4u) << c.name;
        for (const TResonance& r : resonances) {
            const int n = NearestMode(params, r.w, TModeFamily::OutOfPlane);
            ASSERT_TRUE(r.damping) << c.name << ", n = " << n;
            const double predicted = PredictedDampingRatio(params, n, r.w);
            const double pieces = n * Pi / params.N;
            EXPECT_NEAR(*r.damping / predicted, 1, 2 * pieces * pieces + 2e-3)
                << c.name << ", n = " << n << ": " << *r.damping;
            // The resonance table's prediction is this one.
            EXPECT_EQ(r.modelDamping, predicted) << c.name << ", n = " << n;
        }
    }
}

// A loss factor eta at one frequency w is the Kelvin-Voigt material with tauE = tauG = eta / w there:
// both moduli are X (1 + i eta). Solved at that w the two rings answer alike in both families (the
// in-plane one through E, the out-of-plane one through G Jk as well), with the node damping on and off,
// to the rounding of eta / w * w times the peak's amplification (about 1e-14). A loss factor of the
// wrong sign would undamp the material: the response differs in its phase at once. And a damped ring
// takes work from the force: the displacement along the force lags it (Im < 0 for a positive Q).
TEST(DampingTest, ALossFactorIsTheKelvinVoigtMaterialAtOneFrequency) {
    struct Case {
        const char* name;
        double w, eta, c, cRot;
    };
    const Case cases[] = {
        {"near n = 5 of the plane, node damping on", 334.6, 0.02, NodeDamping, NodeRotDamping},
        {"near n = 5 of the plane, no node damping", 334.6, 0.02, 0, 0},
        {"near n = 2, no node damping", 38.08, 0.01, 0, 0},
        {"between the resonances, heavy", 150, 0.1, NodeDamping, 0},
    };
    for (const Case& c : cases) {
        TRingParams lossy;
        lossy.Eta = c.eta;
        lossy.NodeDamp = c.c;
        lossy.NodeRotDamp = c.cRot;
        TRingParams kelvin = lossy;
        kelvin.Eta.reset();
        kelvin.TauE = c.eta / c.w;
        kelvin.TauG = c.eta / c.w;
        const TSweepPoint a = TFrequencyResponse(lossy).Solve(c.w);
        const TSweepPoint b = TFrequencyResponse(kelvin).Solve(c.w);
        ASSERT_TRUE(a.solved && b.solved) << c.name;
        for (const auto& [family, u, v] : {std::tuple{"in the plane", a.loadDisp, b.loadDisp},
                                           std::tuple{"out of the plane", a.otherLoadDisp, b.otherLoadDisp}}) {
            ASSERT_GT(CAbs(u), 0) << c.name << ", " << family;
            EXPECT_LT(CAbs(CSub(u, v)), 1e-9 * CAbs(u)) << c.name << ", " << family;
            EXPECT_LT(u.im, 0) << c.name << ", " << family;
        }
    }
}

// Each part of the prediction on its own, from its closed form: a wrong mass, rotation share, material
// time or pressure factor fails here.
TEST(DampingTest, PredictionParts) {
    TRingParams params;
    params.TauE = 0;
    params.TauG = 0;
    const double m = 2 * Pi * 1.0 * 0.006 * 7800 / 160;
    // n = 2, R = 1: the section turns (4 - 1)^2 / (4 + 1) = 1.8 times as much, squared, as the ring
    // moves; the rotations' inertia adds Jn / So = 7.5e-6 m^2 of that to the mass.
    EXPECT_NEAR(PredictedDampingRatio(params, 2, 40), (0.05 + 0.05 * 1.8) / (2 * m * 40 * (1 + 7.5e-6 * 1.8)), 1e-15);
    params.NodeDamp = 0.01;
    params.NodeRotDamp = 0.2;
    EXPECT_NEAR(PredictedDampingRatio(params, 2, 40), (0.01 + 0.2 * 1.8) / (2 * m * 40 * (1 + 7.5e-6 * 1.8)), 1e-15);
    // Out of the plane, nu = E Jb / (G Jk) = 2.1e11 / (1.6e11 * 2) = 0.65625: the slope 2 u / R and the
    // twist B u / R, B = -4 * 1.65625 / 4.65625 = -1.4228188, B^2 = 2.0244133; the slope turns about Jb
    // (4.5e-8), the twist about the polar Jn + Jb (9e-8), each over So = 6e-3.
    params.Force = TForceDirection::Normal;
    const double B2 = 2.0244133;
    EXPECT_NEAR(PredictedDampingRatio(params, 2, 40),
                (0.01 + 0.2 * (4 + B2)) / (2 * m * 40 * (1 + (4.5e-8 * 4 + 9e-8 * B2) / 6e-3)), 1e-9);
    params.Force = TForceDirection::Radial;
    params.NodeDamp = 0;
    params.NodeRotDamp = 0;
    params.TauE = 1e-4;
    params.TauG = 7e-4; // not seen by an in-plane mode
    params.P = 0;
    EXPECT_DOUBLE_EQ(PredictedDampingRatio(params, 3, 100), 100 * 1e-4 / 2);
    params.P = 0.5 * CriticalPressure(params, TPressureLoad::Fixed, 3);
    EXPECT_DOUBLE_EQ(PredictedDampingRatio(params, 3, 100), 100 * 1e-4 / 2 / 0.5);
    params.Eta = 0.04;
    EXPECT_DOUBLE_EQ(PredictedDampingRatio(params, 3, 100), 0.02 / 0.5);
    params.P = 2 * CriticalPressure(params, TPressureLoad::Fixed, 3);
    EXPECT_TRUE(std::isnan(PredictedDampingRatio(params, 3, 100)));
}

} // namespace
