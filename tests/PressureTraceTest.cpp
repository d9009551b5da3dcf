#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "model/PressureTrace.h"
#include "model/Range.h"
#include "model/ThinRing.h"
#include "tests/NodeCompare.h"

namespace {

const TTracedMode* Mode(const TPressureTrace& trace, int n) {
    for (const TTracedMode& m : trace.modes) {
        if (m.n == n) return &m;
    }
    return nullptr;
}

// The model's own resonance at pressure P, searched afresh on a grid of `points` between low and high.
std::optional<double> SearchedResonance(TRingParams params, double P, double low, double high, int points = 121) {
    params.P = P;
    const TFrequencyResponse response(params);
    TRingSolver solver;
    const auto r = response.ResonanceBetween(solver, low, high, points);
    return r ? std::optional<double>(r->w) : std::nullopt;
}

// E Jn / R^3 of the default ring, N/m: the unit of the critical pressures.
constexpr double kBendingUnit = 2.1e11 * 4.5e-08;

// The three kinds of pressure with the critical pressures of the thin ring's modes n = 2, 3, 4 in units
// of E Jn / R^3.
struct TKindCase {
    const char* name;
    TPressureLoad kind;
    double factor[3];
};
void PrintTo(const TKindCase& c, std::ostream* out) { *out << c.name; }

const TKindCase kKinds[] = {
    {"fixed direction", TPressureLoad::Fixed, {4, 9, 16}},
    {"follower", TPressureLoad::Follower, {3, 8, 15}},
    {"central", TPressureLoad::Central, {4.5, 64.0 / 7, 225.0 / 14}},
};

// The modes 2 and 3 of the default ring, from no pressure to half the critical one in 10 steps.
class PressureTraceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        critical = CriticalPressure(TRingParams{});
        pressures = EvenFrequencies(0, 0.5 * critical, 11);
        trace = TracePressure(TRingParams{}, 1, 150, pressures);
    }
    static inline double critical;
    static inline std::vector<double> pressures;
    static inline TPressureTrace trace;
};

TEST_F(PressureTraceTest, CriticalPressureOfTheDefaultRing) {
    EXPECT_DOUBLE_EQ(critical, 4 * 2.1e11 * 4.5e-08); // R = 1
    EXPECT_FALSE(trace.fault);
    ASSERT_EQ(trace.modes.size(), 2u);
    EXPECT_EQ(trace.modes[0].n, 2);
    EXPECT_EQ(trace.modes[1].n, 3);
}

// A pressure of fixed direction lowers the squared frequency of mode n in proportion to P / (n^2 E Jn / R^3).
TEST_F(PressureTraceTest, HalfTheCriticalPressureLowersModesAsTheThinRingDoes) {
    ASSERT_EQ(pressures.back(), 0.5 * critical);
    for (int n : {2, 3}) {
        const TTracedMode* mode = Mode(trace, n);
        ASSERT_TRUE(mode) << n;
        ASSERT_EQ(mode->points.size(), pressures.size()) << n;
        EXPECT_EQ(mode->stop, TTraceStop::Complete) << n;
        const auto [low, high] = ModeNeighbourhood(TRingParams{}, n);
        const auto unstressed = SearchedResonance(TRingParams{}, 0, low, high);
        ASSERT_TRUE(unstressed) << n;
        EXPECT_EQ(mode->points.front().w, *unstressed) << n; // the same lattice point
        const double ratio = mode->points.back().w / *unstressed;
        EXPECT_NEAR(ratio, std::sqrt(1 - 0.5 * critical / (n * n * 2.1e11 * 4.5e-08)), 1e-3) << n;
        EXPECT_NEAR(ratio, PressureFrequencyRatio(TRingParams{}, n, 0.5 * critical), 1e-3) << n;
    }
}

TEST_F(PressureTraceTest, FrequenciesFallAsThePressureRises) {
    for (const TTracedMode& mode : trace.modes) {
        for (std::size_t k = 1; k < mode.points.size(); ++k) {
            EXPECT_EQ(mode.points[k].P, pressures[k]) << mode.n << " step " << k;
            EXPECT_LT(mode.points[k].w, mode.points[k - 1].w) << mode.n << " step " << k;
        }
    }
}

// Each traced point is the resonance a search afresh at its pressure finds: the trace refines by the
// same peak search as the resonance table.
TEST_F(PressureTraceTest, EveryTracedPointIsTheResonanceOfItsPressure) {
    for (const TTracedMode& mode : trace.modes) {
        for (const TTracePoint& p : mode.points) {
            const auto searched = SearchedResonance(TRingParams{}, p.P, 0.9 * p.w, 1.1 * p.w);
            ASSERT_TRUE(searched) << mode.n << " at P = " << p.P;
            EXPECT_EQ(p.w, *searched) << mode.n << " at P = " << p.P;
        }
    }
}

// Where a curve crosses the line at w, the resonance curve of that pressure has its peak at w.
TEST_F(PressureTraceTest, CrossingsLieWhereTheResonanceOfThatPressureIs) {
    struct TCase {
        const char* name;
        double w;
        int n;
    };
    const TCase cases[] = {{"mode 2 at 30 rad/s", 30, 2}, {"mode 3 at 100 rad/s", 100, 3}};
    for (const TCase& c : cases) {
        const std::vector<TPressureCrossing> crossings = Crossings(trace, c.w);
        ASSERT_EQ(crossings.size(), 1u) << c.name;
        EXPECT_EQ(crossings[0].n, c.n) << c.name;
        const auto peak = SearchedResonance(TRingParams{}, crossings[0].P, 0.8 * c.w, 1.2 * c.w);
        ASSERT_TRUE(peak) << c.name;
        EXPECT_NEAR(*peak, c.w, 1e-4 * c.w) << c.name;
    }
    EXPECT_TRUE(Crossings(trace, 200).empty());
}

// Steps so coarse that the predictions miss and the brackets must move, and modes up to n = 14: every
// curve is followed to the end, and each point is the resonance a search afresh finds at its pressure.
TEST(PressureTrace, CoarseStepsFollowEveryModeToTheEnd) {
    const double critical = CriticalPressure(TRingParams{});
    struct TCase {
        const char* name;
        int pressures;
        double wTo;
        int lastMode;
    };
    const TCase cases[] = {
        {"3 pressures, n = 2 to 11", 3, 2000, 11},
        {"4 pressures, n = 2 to 14", 4, 3000, 14},
        {"5 pressures, n = 2 to 8", 5, 1000, 8},
    };
    for (const TCase& c : cases) {
        const std::vector<double> pressures = EvenFrequencies(-critical, 0.95 * critical, c.pressures);
        const TPressureTrace trace = TracePressure(TRingParams{}, 1, c.wTo, pressures);
        ASSERT_EQ(static_cast<int>(trace.modes.size()), c.lastMode - 1) << c.name;
        EXPECT_EQ(trace.modes.back().n, c.lastMode) << c.name;
        for (const TTracedMode& mode : trace.modes) {
            EXPECT_EQ(mode.stop, TTraceStop::Complete) << c.name << ", n = " << mode.n;
            ASSERT_EQ(mode.points.size(), pressures.size()) << c.name << ", n = " << mode.n;
            for (const TTracePoint& p : mode.points) {
                const auto searched = SearchedResonance(TRingParams{}, p.P, 0.98 * p.w, 1.02 * p.w, 25);
                ASSERT_TRUE(searched) << c.name << ", n = " << mode.n << " at P = " << p.P;
                EXPECT_EQ(p.w, *searched) << c.name << ", n = " << mode.n << " at P = " << p.P;
            }
        }
    }
}

// Close to the critical pressure the amplitude's rounding noise exceeds its fall over a lattice step,
// and the lattice has many local maxima around the top; the trace and a search afresh still end on the
// same, highest, point.
TEST(PressureTrace, NearTheCriticalPressureTheTraceAgreesWithAFreshSearch) {
    const double critical = CriticalPressure(TRingParams{});
    std::vector<double> pressures = EvenFrequencies(0.93 * critical, 0.99 * critical, 13);
    pressures.push_back(37000);
    const TPressureTrace trace = TracePressure(TRingParams{}, 1, 60, pressures);
    const TTracedMode* mode = Mode(trace, 2);
    ASSERT_TRUE(mode);
    ASSERT_EQ(mode->points.size(), pressures.size());
    for (const TTracePoint& p : mode->points) {
        const auto searched = SearchedResonance(TRingParams{}, p.P, 0.9 * p.w, 1.1 * p.w);
        ASSERT_TRUE(searched) << "P = " << p.P;
        EXPECT_EQ(p.w, *searched) << "P = " << p.P;
    }
    // There a climb from the lattice point two steps above ends on a lower local maximum.
    EXPECT_EQ(mode->points.back().w, 5.572748);
}

// The trace predicts each resonance from its curve to a fraction of a lattice step, so that most
// steps take three solves: the prediction and its two neighbours.
TEST(PressureTrace, MostStepsOfTheDefaultChartTakeThreeSolves) {
    const TRange range = DefaultPressureRange(TRingParams{});
    const std::vector<double> pressures = RangeValues(range);
    TSweepControl chart, first;
    const TPressureTrace trace = TracePressure(TRingParams{}, 1, 600, pressures, 0, &chart);
    TracePressure(TRingParams{}, 1, 600, {pressures[0]}, 0, &first);
    ASSERT_EQ(trace.modes.size(), 5u);
    const std::size_t steps = 5 * (pressures.size() - 1);
    // Without the search at the first pressure and the static pre-solves of the others.
    const std::size_t solves = chart.solved.load() - first.solved.load() - (pressures.size() - 1);
    EXPECT_LE(solves, 3.5 * steps);
    EXPECT_GE(solves, 3 * steps);
}

// Each curve stops at the critical pressure of the parameter set's kind of pressure. (Under a central
// load the ring's sideways resonance lies beside the oval mode in this range, and the search at the
// first pressure would take it for mode 2.)
// The text under the pressure chart says how far the thin ring lies from the traced curves: for the
// default ring a few tenths of a per mille up to half the critical pressure, and exactly the largest
// ratio over the points of a mode.
TEST_F(PressureTraceTest, ThinRingDeviationOfTheTracedModes) {
    const TRingParams params;
    for (const TTracedMode& mode : trace.modes) {
        const double deviation = ThinRingDeviation(params, mode);
        EXPECT_GT(deviation, 0) << mode.n;
        EXPECT_LT(deviation, 2e-3) << mode.n;
    }
    TTracedMode made;
    made.n = 3;
    const double theory = ThinRingFrequency(params, 3);
    made.points = {{0, theory, 1},
                   {0.5 * critical, theory * std::sqrt(1 - 0.5 * critical / (9 * kBendingUnit)) * 1.01, 1},
                   {0.25 * critical, theory * std::sqrt(1 - 0.25 * critical / (9 * kBendingUnit)) / 1.002, 1}};
    EXPECT_NEAR(ThinRingDeviation(params, made), 1 - 1 / 1.01, 1e-12);
    made.points.clear();
    EXPECT_EQ(ThinRingDeviation(params, made), 0);
}

TEST(PressureTrace, ARangeThatReachesTheCriticalPressureStopsThere) {
    for (const TKindCase& c : kKinds) {
        if (c.kind == TPressureLoad::Central) continue;
        TRingParams params;
        params.PressureLoad = c.kind;
        const double critical = CriticalPressure(params);
        const std::vector<double> pressures = EvenFrequencies(0.6 * critical, 1.2 * critical, 7); // 0.6, 0.7, ..
        const TPressureTrace trace = TracePressure(params, 1, 60, pressures);
        EXPECT_EQ(trace.criticalPressure, critical) << c.name;
        const TTracedMode* mode = Mode(trace, 2);
        ASSERT_TRUE(mode) << c.name;
        EXPECT_EQ(mode->stop, TTraceStop::Critical) << c.name;
        EXPECT_GE(mode->stopPressure, critical) << c.name;
        ASSERT_FALSE(mode->points.empty()) << c.name;
        for (const TTracePoint& p : mode->points) EXPECT_LT(p.P, critical) << c.name;
        EXPECT_EQ(mode->points.size(), 4u) << c.name; // 0.6 .. 0.9 P2
        for (std::size_t k = 1; k < mode->points.size(); ++k)
            EXPECT_LT(mode->points[k].w, mode->points[k - 1].w) << c.name;

        // Starting at or beyond it, nothing is traced.
        EXPECT_TRUE(TracePressure(params, 1, 600, {critical, 1.1 * critical}).modes.empty()) << c.name;
    }
}

TEST(PressureTrace, TheTraceDoesNotDependOnTheThreadCount) {
    const double critical = CriticalPressure(TRingParams{});
    const std::vector<double> pressures = EvenFrequencies(-critical, 0, 4);
    const TPressureTrace one = TracePressure(TRingParams{}, 100, 350, pressures, 1);
    const TPressureTrace two = TracePressure(TRingParams{}, 100, 350, pressures, 2);
    ASSERT_EQ(one.modes.size(), two.modes.size());
    ASSERT_FALSE(one.modes.empty());
    for (std::size_t i = 0; i < one.modes.size(); ++i) {
        ASSERT_EQ(one.modes[i].points.size(), two.modes[i].points.size());
        for (std::size_t k = 0; k < one.modes[i].points.size(); ++k) {
            const TTracePoint &a = one.modes[i].points[k], &b = two.modes[i].points[k];
            EXPECT_TRUE(SameBits(&a, &b, sizeof a)) << one.modes[i].n << " step " << k;
        }
    }
}

// Under tension the frequencies rise: a mode above the window at no pressure can lie in it at the
// first pressure, and only the modes inside the window there are traced.
TEST(PressureTrace, OnlyTheModesInTheWindowAtTheFirstPressureAreTraced) {
    const double critical = CriticalPressure(TRingParams{});
    // n = 2 lies near 38 rad/s without pressure and near 54 rad/s at -P2.
    const TPressureTrace tension = TracePressure(TRingParams{}, 45, 60, {-critical, -0.9 * critical});
    ASSERT_EQ(tension.modes.size(), 1u);
    EXPECT_EQ(tension.modes[0].n, 2);
    EXPECT_TRUE(TracePressure(TRingParams{}, 45, 60, {0, 0.1 * critical}).modes.empty());
}

TEST(PressureTrace, CancelledBeforeItStartsTracesNothing) {
    TSweepControl control;
    control.cancel = true;
    const TPressureTrace trace = TracePressure(TRingParams{}, 1, 600, {0, 100}, 0, &control);
    EXPECT_TRUE(trace.modes.empty());
}

TEST(PressureTrace, CrossingsInterpolateTheSquaredFrequencyLinearly) {
    TPressureTrace trace;
    TTracedMode three;
    three.n = 3;
    three.points = {{0, 100, 1}, {1000, 80, 1}, {2000, 60, 1}};
    TTracedMode two;
    two.n = 2;
    two.points = {{0, 40, 1}, {1000, 30, 1}};
    trace.modes = {two, three};
    struct TCase {
        const char* name;
        double w;
        std::vector<TPressureCrossing> expected;
    };
    const TCase cases[] = {
        {"between two steps", 90, {{1000 * (100.0 * 100 - 90 * 90) / (100.0 * 100 - 80 * 80), 3}}},
        {"on a step, once", 80, {{1000, 3}}},
        {"on the first step", 40, {{0, 2}}},
        {"two modes, by pressure", 35, {{1000 * (40.0 * 40 - 35 * 35) / (40.0 * 40 - 30 * 30), 2}}},
        {"below every curve", 10, {}},
    };
    for (const TCase& c : cases) {
        const std::vector<TPressureCrossing> got = Crossings(trace, c.w);
        ASSERT_EQ(got.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_DOUBLE_EQ(got[i].P, c.expected[i].P) << c.name;
            EXPECT_EQ(got[i].n, c.expected[i].n) << c.name;
        }
    }
    three.points.push_back({3000, 30, 1});
    trace.modes = {two, three};
    const std::vector<TPressureCrossing> both = Crossings(trace, 35);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].n, 2);
    EXPECT_EQ(both[1].n, 3);
    EXPECT_LT(both[0].P, both[1].P);

    // Both families of a free ring: the out-of-plane crossings marked and merged by pressure between
    // the in-plane ones; a ring held in its plane has the in-plane ones alone, none marked.
    TPressureTrace out;
    TTracedMode outTwo;
    outTwo.n = 2;
    outTwo.points = {{0, 38, 1}, {1000, 32, 1}};
    out.modes = {outTwo};
    const std::vector<TPressureCrossing> families = Crossings(TFamilyTraces{trace, out}, 35);
    ASSERT_EQ(families.size(), 3u);
    EXPECT_DOUBLE_EQ(families[0].P, 1000 * (38.0 * 38 - 35 * 35) / (38.0 * 38 - 32 * 32));
    EXPECT_EQ(families[0].n, 2);
    EXPECT_TRUE(families[0].outOfPlane);
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(families[i].P, both[i - 1].P);
        EXPECT_EQ(families[i].n, both[i - 1].n);
        EXPECT_FALSE(families[i].outOfPlane);
    }
    const std::vector<TPressureCrossing> held = Crossings(TFamilyTraces{trace, std::nullopt}, 35);
    ASSERT_EQ(held.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(held[i].P, both[i].P);
        EXPECT_FALSE(held[i].outOfPlane);
    }
}

TEST(PressureTrace, ThinRingCriticalPressuresOfEachKind) {
    for (const TKindCase& c : kKinds) {
        TRingParams params;
        params.PressureLoad = c.kind;
        for (int n = 2; n <= 4; ++n) {
            const std::string row = std::string(c.name) + ", n = " + std::to_string(n);
            const double factor = c.factor[n - 2];
            EXPECT_DOUBLE_EQ(CriticalPressureFactor(c.kind, n), factor) << row;
            EXPECT_DOUBLE_EQ(CriticalPressure(params, c.kind, n), factor * kBendingUnit) << row;
            // The frequency ratio reads the kind of the parameter set.
            EXPECT_DOUBLE_EQ(PressureFrequencyRatio(params, n, 0.75 * factor * kBendingUnit), 0.5) << row;
            EXPECT_TRUE(std::isnan(PressureFrequencyRatio(params, n, 1.000001 * factor * kBendingUnit))) << row;
        }
        EXPECT_EQ(CriticalPressure(params), CriticalPressure(params, c.kind, 2)) << c.name;
        // A ring twice as large buckles at an eighth.
        params.R = 2;
        EXPECT_DOUBLE_EQ(CriticalPressure(params), c.factor[0] * kBendingUnit / 8) << c.name;
    }
    // The default ring: fixed 37800, follower 28350, central 42525 N/m.
    const TRingParams params;
    EXPECT_DOUBLE_EQ(CriticalPressure(params, TPressureLoad::Fixed), 37800);
    EXPECT_DOUBLE_EQ(CriticalPressure(params, TPressureLoad::Follower), 28350);
    EXPECT_DOUBLE_EQ(CriticalPressure(params, TPressureLoad::Central), 42525);
}

// A central load holds the ring to the centre like spokes: the model has a resonance of the whole ring
// moving sideways where the thin ring has it, and a central suction leaves no stable position. The
// other kinds neither hold the ring nor push it off.
TEST(PressureTrace, ACentralLoadHoldsTheRingLikeSpokes) {
    TRingParams params;
    params.PressureLoad = TPressureLoad::Central;
    for (double P : {5000.0, 20000.0}) {
        params.P = P;
        const double expected = std::sqrt(P / (2 * 7800 * 0.006));
        EXPECT_DOUBLE_EQ(TranslationFrequency(params, P), expected) << P;
        const auto found = SearchedResonance(params, P, 0.8 * expected, 1.2 * expected);
        ASSERT_TRUE(found) << P;
        EXPECT_NEAR(*found / expected, 1, 1e-4) << P;
    }
    EXPECT_TRUE(std::isnan(TranslationFrequency(params, -1)));
    for (TPressureLoad kind : {TPressureLoad::Fixed, TPressureLoad::Follower}) {
        params.PressureLoad = kind;
        EXPECT_EQ(TranslationFrequency(params, 5000), 0.0);
        EXPECT_EQ(TranslationFrequency(params, -5000), 0.0);
    }

    struct Case {
        const char* name;
        TPressureLoad kind;
        double P;
        bool stable;
    };
    const Case cases[] = {
        {"fixed, strong suction", TPressureLoad::Fixed, -1e6, true},
        {"fixed, below P2", TPressureLoad::Fixed, 37799, true},
        {"fixed, at P2", TPressureLoad::Fixed, 37800, false},
        {"follower, below P2", TPressureLoad::Follower, 28349, true},
        {"follower, at P2", TPressureLoad::Follower, 28350, false},
        {"follower, suction", TPressureLoad::Follower, -1e6, true},
        {"central, no pressure", TPressureLoad::Central, 0, true},
        {"central, below P2", TPressureLoad::Central, 42524, true},
        {"central, at P2", TPressureLoad::Central, 42525, false},
        {"central, suction", TPressureLoad::Central, -1, false},
    };
    for (const Case& c : cases) {
        params.PressureLoad = c.kind;
        EXPECT_EQ(StableUnderPressure(params, c.P), c.stable) << c.name;
    }
}

// The traced modes n = 2, 3, 4 of each kind of pressure, from the tension -P4 through no pressure to
// 0.9 P2 (beyond P2 the oval mode has buckled and nothing is traced), with -P3 and -P2 among the steps.
class PressureKindTraceTest : public ::testing::TestWithParam<TKindCase> {
protected:
    static void SetUpTestSuite() {
        for (const TKindCase& c : kKinds) {
            TRingParams params;
            params.PressureLoad = c.kind;
            const double P2 = c.factor[0] * kBendingUnit, P3 = c.factor[1] * kBendingUnit,
                         P4 = c.factor[2] * kBendingUnit;
            std::vector<double> pressures = {-P4, -(P4 + P3) / 2, -P3, -(P3 + P2) / 2, -P2, -P2 / 2, 0};
            for (int k = 1; k <= 6; ++k) pressures.push_back(0.15 * k * P2);
            traces[static_cast<int>(c.kind)] = TracePressure(params, 1, 350, pressures);
        }
    }
    static const TPressureTrace& Trace(TPressureLoad kind) { return traces[static_cast<int>(kind)]; }
    static inline TPressureTrace traces[3];
};

// Each resonance follows the thin ring's law of its kind, w_n(P)^2 = w_n(0)^2 (1 - P / P_n), from
// -P_n on.
TEST_P(PressureKindTraceTest, ResonancesFollowTheThinRingLawOfTheirKind) {
    const TKindCase& c = GetParam();
    const TPressureTrace& trace = Trace(c.kind);
    EXPECT_EQ(trace.criticalPressure, c.factor[0] * kBendingUnit);
    ASSERT_EQ(trace.modes.size(), 3u);
    for (int n = 2; n <= 4; ++n) {
        const TTracedMode* mode = Mode(trace, n);
        ASSERT_TRUE(mode) << "n = " << n;
        ASSERT_EQ(mode->points.size(), trace.pressures.size()) << "n = " << n;
        EXPECT_EQ(mode->stop, TTraceStop::Complete) << "n = " << n;
        const double Pn = c.factor[n - 2] * kBendingUnit;
        const auto unpressed =
            std::find_if(mode->points.begin(), mode->points.end(), [](const TTracePoint& p) { return p.P == 0; });
        ASSERT_NE(unpressed, mode->points.end());
        const double w0 = unpressed->w;
        for (const TTracePoint& p : mode->points) {
            if (p.P < -Pn) continue;
            EXPECT_NEAR(p.w * p.w / (w0 * w0), 1 - p.P / Pn, 1e-3) << "n = " << n << " at P = " << p.P;
        }
    }
}

// Where the squared frequency of the oval mode, straight in P, reaches zero: the model's own critical
// pressure, against the literature's 4, 3 and 4.5 E Jn / R^3.
TEST_P(PressureKindTraceTest, TheOvalModeBucklesAtTheCriticalPressureOfItsKind) {
    const TKindCase& c = GetParam();
    const TTracedMode* mode = Mode(Trace(c.kind), 2);
    ASSERT_TRUE(mode);
    ASSERT_GE(mode->points.size(), 2u);
    const TTracePoint& a = mode->points[mode->points.size() - 2];
    const TTracePoint& b = mode->points.back();
    const double wa2 = a.w * a.w, wb2 = b.w * b.w;
    const double buckling = b.P + (b.P - a.P) * wb2 / (wa2 - wb2);
    EXPECT_NEAR(buckling / kBendingUnit, c.factor[0], 1e-3 * c.factor[0]);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PressureKindTraceTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<TKindCase>& info) {
                             switch (info.param.kind) {
                             case TPressureLoad::Follower:
                                 return std::string("Follower");
                             case TPressureLoad::Central:
                                 return std::string("Central");
                             case TPressureLoad::Fixed:
                                 break;
                             }
                             return std::string("FixedDirection");
                         });

} // namespace
