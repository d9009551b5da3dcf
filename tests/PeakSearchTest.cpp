#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>

#include "model/FrequencySweep.h"
#include "model/PeakSearch.h"

namespace {

// Seven significant digits as "%.7g" writes them, but with "." whatever the locale.
std::string Digits(double w) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, w, std::chars_format::general, 7).ptr;
    return std::string(text, end);
}

double Read(const char* text) {
    double value = 0;
    std::from_chars(text, text + std::strlen(text), value);
    return value;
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
        EXPECT_EQ(lattice.At(k), Read(c.nearest)) << c.name; // the double of its text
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

// The oscillator with a rounding noise of relative size `noise` on every amplitude, the same at the
// same frequency: far larger than the fall over a lattice step near the top, as the ring's near its
// critical pressure, so that the lattice has many local maxima there.
struct TNoisyOscillator : TOscillator {
    double noise = 3e-8;

    double Noisy(double w) const {
        std::uint64_t bits;
        std::memcpy(&bits, &w, sizeof bits);
        bits += 0x9e3779b97f4a7c15ull; // splitmix64: a spread of the bits, the same for the same w
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9ull;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111ebull;
        bits ^= bits >> 31;
        const double unit = static_cast<double>(bits >> 11) / 9007199254740992.0; // [0, 1)
        return Amplitude(w) * (1 + noise * (2 * unit - 1));
    }
    TPeakPoint NoisyPoint(double w) const { return {w, Noisy(w)}; }
    TAmplitudeAt NoisyProbe() const {
        return [this](double w) -> std::optional<double> {
            ++calls;
            return Noisy(w);
        };
    }
    // The highest noisy lattice point within 2000 steps of the top, by trying every one.
    double HighestNoisyPoint() const {
        const TResonanceLattice lattice(38.08);
        const long long top = lattice.Nearest(std::sqrt(w0 * w0 - damping * damping / 2));
        long long best = top;
        for (long long k = top - 2000; k <= top + 2000; ++k) {
            if (Noisy(lattice.At(k)) > Noisy(lattice.At(best))) best = k;
        }
        return lattice.At(best);
    }
};

// Where the noise exceeds the fall over a lattice step, a climb ends on whichever local maximum lies
// next to its start; the peak search ends on the highest point of the top from every start and every
// bracket, with or without the top of a nearby pressure to go by.
TEST(PeakSearchTest, EveryStartOnANoisyTopEndsOnItsHighestPoint) {
    const TNoisyOscillator peak;
    const double highest = peak.HighestNoisyPoint();
    const TResonanceLattice lattice(highest);
    std::set<double> climbs;
    for (int offset = -60; offset <= 60; offset += 6) {
        const double start = highest + offset * lattice.Step();
        const auto climbed = ClimbLattice(start, peak.NoisyProbe());
        ASSERT_TRUE(climbed) << offset;
        climbs.insert(climbed->w);
        const auto top = TopOfPeak(start, peak.NoisyProbe());
        ASSERT_TRUE(top) << offset;
        EXPECT_EQ(top->w, highest) << "from " << offset << " steps";
        EXPECT_EQ(top->amplitude, peak.Noisy(highest)) << offset;
    }
    EXPECT_GE(climbs.size(), 4u); // the fixture is noisy: the climbs end on several local maxima

    const TBracket brackets[] = {
        {"a grid of 0.5 rad/s", 37.5, 38, 38.5},
        {"lopsided, the top right of the middle", 36, 37.9, 38.3},
        {"narrow", 38.078, 38.081, 38.083},
        {"reversed ends", 39, 38.2, 37},
    };
    std::optional<TPeakTop> previous;
    for (const TBracket& b : brackets) {
        const auto r =
            RefineResonance(peak.NoisyPoint(b.low), peak.NoisyPoint(b.mid), peak.NoisyPoint(b.high), peak.NoisyProbe());
        ASSERT_TRUE(r) << b.name;
        EXPECT_EQ(r->w, highest) << b.name;
        previous = r;
    }
    // As the pressure trace asks: from a prediction near the top, with the top found before.
    for (int offset = -40; offset <= 40; offset += 8) {
        const auto top = TopOfPeak(previous->vertex + offset * lattice.Step(), peak.NoisyProbe(), nullptr, &*previous);
        ASSERT_TRUE(top) << offset;
        EXPECT_EQ(top->w, highest) << "from " << offset << " steps, with the previous top";
    }
    // The noise grows toward the critical pressure: a clean top before does not make three noisy points clean.
    const TOscillator clean;
    const auto cleanTop = TopOfPeak(38.0806, clean.Probe());
    ASSERT_TRUE(cleanTop);
    for (int offset = -40; offset <= 40; offset += 8) {
        const auto top = TopOfPeak(previous->vertex + offset * lattice.Step(), peak.NoisyProbe(), nullptr, &*cleanTop);
        ASSERT_TRUE(top) << offset;
        EXPECT_EQ(top->w, highest) << "from " << offset << " steps, after a clean top";
    }
}

// A tie for the highest point (a top that is flat over five lattice points, as the amplitude of a ring
// whose rounding gives the same double at neighbouring frequencies) is settled for the lowest of them,
// from every start: the noisy top's look decides it, not where the climb happened to end.
TEST(PeakSearchTest, ATieForTheTopGoesToTheLowestPoint) {
    const TResonanceLattice lattice(38.08);
    const long long middle = lattice.Nearest(38.08);
    const TAmplitudeAt flat = [&](double w) -> std::optional<double> {
        const long long off = std::llabs(lattice.Nearest(w) - middle);
        const double out = static_cast<double>(std::max<long long>(off - 2, 0));
        return 1 / std::sqrt(1 + 1e-4 * out * out);
    };
    for (int offset = -30; offset <= 30; offset += 3) {
        const auto top = TopOfPeak(lattice.At(middle + offset), flat);
        ASSERT_TRUE(top) << offset;
        EXPECT_EQ(top->w, lattice.At(middle - 2)) << "from " << offset << " steps";
    }
}

// Beside its highest lattice point the search learns the smooth peak: its vertex and the curvature of
// (A(vertex) / A)^2, from which the trace predicts the next pressure's peak.
TEST(PeakSearchTest, TheTopKnowsTheSmoothPeak) {
    const TOscillator peak;
    const double vertex = std::sqrt(peak.w0 * peak.w0 - peak.damping * peak.damping / 2);
    const double h = 1e-3, ratio = peak.Amplitude(vertex) / peak.Amplitude(vertex + h);
    const double curvature = (ratio * ratio - 1) / (h * h);
    const TResonanceLattice lattice(vertex);
    for (const double start : {38.075, 38.0806, 38.0865}) {
        const auto top = TopOfPeak(start, peak.Probe());
        ASSERT_TRUE(top) << start;
        EXPECT_EQ(top->w, peak.HighestLatticePoint()) << start;
        EXPECT_NEAR(top->vertex, vertex, 0.05 * lattice.Step()) << start;
        EXPECT_NEAR(top->curvature, curvature, 0.01 * curvature) << start;
        EXPECT_LT(top->noise, 1e-3 * top->curvature * lattice.Step() * lattice.Step()) << start;
    }
}

// The pressure trace predicts each peak to a fraction of a lattice step: from the top of the same peak
// found before, a clean top is confirmed by its point and the two beside it. Without it, the search
// looks at more points to judge the noise.
TEST(PeakSearchTest, AHitOnACleanTopIsConfirmedFromThreePoints) {
    const TOscillator peak;
    peak.calls = 0;
    const auto first = TopOfPeak(38.0806, peak.Probe());
    ASSERT_TRUE(first);
    const int alone = peak.calls;
    EXPECT_GE(alone, 7); // the climb's three, two more for the local parabola, the wide pair
    peak.calls = 0;
    const auto again = TopOfPeak(first->vertex, peak.Probe(), nullptr, &*first);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->w, first->w);
    EXPECT_EQ(peak.calls, 3);
    // Within a step of the top, the climb takes one more at most.
    const TResonanceLattice lattice(first->w);
    const double near = first->vertex + 0.9 * lattice.Step();
    peak.calls = 0;
    ASSERT_TRUE(TopOfPeak(near, peak.Probe(), nullptr, &*first));
    EXPECT_EQ(peak.calls, 3 + std::abs(lattice.Nearest(near) - lattice.Nearest(first->w)));
    // A start three steps off is no hit: the noise is judged before the climb's end counts.
    peak.calls = 0;
    const auto off = TopOfPeak(first->vertex + 3 * lattice.Step(), peak.Probe(), nullptr, &*first);
    ASSERT_TRUE(off);
    EXPECT_EQ(off->w, first->w);
    EXPECT_GT(peak.calls, 6);
    // A noisy previous top does not let three points decide.
    TPeakTop noisy = *first;
    noisy.noise = first->curvature * lattice.Step() * lattice.Step();
    peak.calls = 0;
    const auto checked = TopOfPeak(first->vertex, peak.Probe(), nullptr, &noisy);
    ASSERT_TRUE(checked);
    EXPECT_EQ(checked->w, first->w);
    EXPECT_GT(peak.calls, 3);
}

// A bracket around an expected frequency that misses the peak moves uphill, toward it, and doubles
// until its middle is highest; a bracket that never closes around a peak finds none.
TEST(PeakSearchTest, ABracketThatMissesMovesTowardThePeak) {
    const TOscillator peak;
    const double highest = peak.HighestLatticePoint();
    struct Case {
        const char* name;
        double w, half;
        bool found;
    };
    const Case cases[] = {
        {"around the peak", 38.1, 0.3, true},
        {"below it: up three times", 36.5, 0.2, true},
        {"above it: down four times", 40.0, 0.1, true},
        {"far above, beyond six moves", 60, 0.01, false},
    };
    for (const Case& c : cases) {
        const auto r = SearchAround(c.w, c.half, peak.Probe());
        ASSERT_EQ(r.has_value(), c.found) << c.name;
        if (r) {
            EXPECT_EQ(r->w, highest) << c.name;
        }
    }
    const TAmplitudeAt rising = [](double w) -> std::optional<double> { return w; };
    EXPECT_FALSE(SearchAround(10, 0.1, rising));
    const TAmplitudeAt silent = [](double) -> std::optional<double> { return std::nullopt; };
    EXPECT_FALSE(SearchAround(38, 0.1, silent));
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
    EXPECT_EQ(Digits(climbed->w), "38.08459");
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
