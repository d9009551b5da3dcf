#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/FrequencySweep.h"
#include "model/PeakSearch.h"

namespace {

std::string Digits(double w) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", w);
    return text;
}

// The lattice point nearest a frequency is the double of its seven-digit text, half a step from it at most.
TEST(PeakSearchTest, TheLatticeHoldsTheFrequenciesOfSevenDigits) {
    struct Case {
        const char* name;
        double w;
        int exponent;
        const char* nearest;
    };
    const Case cases[] = {
        {"below one", 0.0123456789, -8, "0.01234568"},
        {"a low resonance near buckling", 8.45345249, -6, "8.453452"},
        {"the default n = 2", 38.084849, -5, "38.08485"},
        {"just below a power of ten", 99.9999949, -5, "99.99999"},
        {"a power of ten", 100, -4, "100"},
        {"a high mode", 12345.67891, -2, "12345.68"},
        {"above the digits", 123456789, 2, "1.234568e+08"},
    };
    for (const Case& c : cases) {
        const TResonanceLattice lattice(c.w);
        EXPECT_EQ(lattice.exponent, c.exponent) << c.name;
        const double step = std::pow(10.0, c.exponent);
        EXPECT_DOUBLE_EQ(lattice.Step(), step) << c.name;
        const long long k = lattice.Nearest(c.w);
        EXPECT_LE(std::fabs(lattice.At(k) - c.w), 0.5 * step) << c.name;
        EXPECT_EQ(Digits(lattice.At(k)), c.nearest) << c.name;
        EXPECT_EQ(lattice.At(k), std::strtod(c.nearest, nullptr)) << c.name; // the double of its text
        EXPECT_EQ(lattice.Nearest(lattice.At(k + 1)), k + 1) << c.name;
    }
}

// Three points of a peak, named for the failure messages.
struct TBracket {
    const char* name;
    double low, mid, high;
};

// A lightly damped oscillator: one smooth peak, so that the highest lattice point is known by counting.
struct TOscillator {
    double w0 = 38.0848512345;
    double damping = 0.8;
    mutable int calls = 0;

    double Amplitude(double w) const { return 1 / std::sqrt(std::pow(w0 * w0 - w * w, 2) + std::pow(damping * w, 2)); }
    TPeakPoint Point(double w) const { return {w, Amplitude(w)}; }
    TAmplitudeAt Probe() const {
        return [this](double w) -> std::optional<double> {
            ++calls;
            return Amplitude(w);
        };
    }
    // The highest lattice point within 2000 steps of the top, by trying every one.
    double HighestLatticePoint() const {
        const double top = std::sqrt(w0 * w0 - damping * damping / 2);
        const TResonanceLattice lattice(top);
        long long best = lattice.Nearest(top);
        for (long long k = best - 2000; k <= best + 2000; ++k) {
            if (Amplitude(lattice.At(k)) > Amplitude(lattice.At(best))) best = k;
        }
        return lattice.At(best);
    }
};

TEST(PeakSearchTest, EveryBracketOfAPeakEndsOnItsHighestLatticePoint) {
    const TOscillator peak;
    const double highest = peak.HighestLatticePoint();
    const TBracket brackets[] = {
        {"a grid of 0.5 rad/s", 37.5, 38, 38.5},
        {"a grid of 2 rad/s", 36.5, 38.5, 40.5},
        {"lopsided, the top right of the middle", 36, 37.9, 38.3},
        {"narrow", 38.078, 38.081, 38.083},
        {"the middle on the top", 38.0, highest, 38.2},
        {"reversed ends", 39, 38.2, 37},
    };
    for (const TBracket& b : brackets) {
        const auto r = RefineResonance(peak.Point(b.low), peak.Point(b.mid), peak.Point(b.high), peak.Probe());
        ASSERT_TRUE(r) << b.name;
        EXPECT_EQ(r->w, highest) << b.name;
        EXPECT_EQ(r->amplitude, peak.Amplitude(highest)) << b.name;
    }
    // The climb alone gets there from either side, within its thousand steps.
    for (double start : {38.075, 38.0806, 38.0865}) {
        const auto r = ClimbLattice(start, peak.Probe());
        ASSERT_TRUE(r) << start;
        EXPECT_EQ(r->w, highest) << start;
    }
    EXPECT_EQ(Digits(highest), "38.08065");
}

// Brent's search does the narrowing: from a coarse bracket it needs a few dozen amplitudes, where the
// climb from the bracket's middle would take one per lattice step.
TEST(PeakSearchTest, TheSearchNarrowsBeforeItClimbs) {
    const TOscillator peak;
    peak.calls = 0;
    ASSERT_TRUE(RefineResonance(peak.Point(37.5), peak.Point(38), peak.Point(38.5), peak.Probe()));
    EXPECT_LE(peak.calls, 40);
    EXPECT_GE(peak.calls, 3); // the climb looks at the top and both its neighbours
}

TEST(PeakSearchTest, ABracketWithoutItsHighestPointInsideIsRefused) {
    const TOscillator peak;
    const TBracket brackets[] = {
        {"the left end higher", 38, 38.5, 39},
        {"the right end higher", 37, 37.5, 38},
        {"the middle at an end", 38.5, 38.5, 37.5},
        {"the middle outside", 37.9, 38.1, 38.0},
    };
    for (const TBracket& b : brackets) {
        peak.calls = 0;
        EXPECT_FALSE(RefineResonance(peak.Point(b.low), peak.Point(b.mid), peak.Point(b.high), peak.Probe())) << b.name;
        EXPECT_EQ(peak.calls, 0) << b.name;
    }
}

TEST(PeakSearchTest, AMissingAmplitudeEndsTheSearch) {
    const TOscillator peak;
    const TAmplitudeAt silentAboveTheTop = [&](double w) -> std::optional<double> {
        if (w > 38.07) return std::nullopt; // below the top
        return peak.Amplitude(w);
    };
    EXPECT_FALSE(RefineResonance(peak.Point(37.5), peak.Point(38), peak.Point(38.5), silentAboveTheTop));
    const TAmplitudeAt silent = [](double) -> std::optional<double> { return std::nullopt; };
    EXPECT_FALSE(ClimbLattice(38, silent));
}

// A cancel stops the search after the amplitude during which it came.
TEST(PeakSearchTest, ACancelStopsTheSearch) {
    const TOscillator peak;
    TSweepControl control;
    int calls = 0;
    const TAmplitudeAt cancelling = [&](double w) -> std::optional<double> {
        ++calls;
        control.cancel = true;
        return peak.Amplitude(w);
    };
    EXPECT_FALSE(RefineResonance(peak.Point(37.5), peak.Point(38), peak.Point(38.5), cancelling, &control));
    EXPECT_EQ(calls, 1);

    calls = 0;
    EXPECT_FALSE(ClimbLattice(38, cancelling, &control));
    EXPECT_EQ(calls, 0);
    control.cancel = false;
    EXPECT_FALSE(ClimbLattice(38, cancelling, &control)); // the climb ends at its first step after the cancel
    EXPECT_LE(calls, 3);
}

// On the ring itself: the brackets a sweep, a grid search and a pressure step give the n = 2 peak of the
// default ring all end on the same lattice point, the one the climb finds alone.
TEST(PeakSearchTest, BracketsOfTheRingsPeakAgree) {
    const TFrequencyResponse response{TRingParams{}};
    TRingSolver solver;
    const TAmplitudeAt amplitudeAt = [&](double w) -> std::optional<double> {
        return CAbs(response.Solve(solver, w).loadDisp);
    };
    const auto climbed = ClimbLattice(38.08, amplitudeAt);
    ASSERT_TRUE(climbed);
    EXPECT_EQ(Digits(climbed->w), "38.08485");
    const TBracket brackets[] = {
        {"a sweep of 0.5 rad/s", 37.5, 38, 38.5},
        {"a coarse grid", 35.5, 38.5, 41.5},
        {"a pressure step", 38.0, 38.076, 38.152},
    };
    for (const TBracket& b : brackets) {
        const auto r =
            response.RefinePeak(solver, response.Solve(b.low), response.Solve(b.mid), response.Solve(b.high));
        ASSERT_TRUE(r) << b.name;
        EXPECT_EQ(r->w, climbed->w) << b.name;
        EXPECT_EQ(r->amplitude, climbed->amplitude) << b.name;
    }
    const auto between = response.ResonanceBetween(solver, 30, 45, 31);
    ASSERT_TRUE(between);
    EXPECT_EQ(between->w, climbed->w);
}

} // namespace
