// The work of the peak search, counted in solves: a search that becomes many times more expensive
// fails here, whatever its results (a count, not a time: bench/SearchBench.cpp measures the times).
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "cli/Cli.h"
#include "cli/Options.h"
#include "cli/Writers.h"
#include "model/FrequencySweep.h"
#include "model/PressureTrace.h"
#include "model/Range.h"
#include "model/ThinRing.h"

namespace {

struct TWork {
    std::size_t solves = 0, points = 0;
};

TWork TraceWork(TPressureLoad kind, double from, double to, int count, double wTo) {
    TRingParams params;
    params.PressureLoad = kind;
    TSweepControl control;
    const TPressureTrace trace = TracePressure(params, 1, wTo, RangeValues(TRange{from, to, count}), 2, &control);
    TWork work{control.solved.load(), 0};
    for (const TTracedMode& mode : trace.modes) work.points += mode.points.size();
    return work;
}

// The solves per traced point near the critical pressure of each kind (the last 0.3 % below P2 of the
// fixed, follower and central pressure, where the tops are noisy) and far from it. The bounds are
// about three times what the search takes today (docs/performance-search.md): the wide pair's vertex
// turned the wrong way, say, takes 20 to 40 times as many.
TEST(SearchWorkTest, SolvesPerTracedPoint) {
    struct Case {
        const char* name;
        TPressureLoad kind;
        double from, to;
        int count;
        double wTo;
        double mostPerPoint;
    };
    const Case cases[] = {
        // Today: 194, 111, 33 and 11 solves per point.
        {"fixed near P2", TPressureLoad::Fixed, 37700, 37799.9, 12, 60, 600},
        {"follower near P2", TPressureLoad::Follower, 28000, 28349.9, 12, 60, 350},
        {"central near P2", TPressureLoad::Central, 42000, 42524.9, 12, 60, 100},
        {"fixed far", TPressureLoad::Fixed, 0, 18900, 12, 600, 32},
    };
    for (const Case& c : cases) {
        const TWork work = TraceWork(c.kind, c.from, c.to, c.count, c.wTo);
        const double perPoint = static_cast<double>(work.solves) / static_cast<double>(work.points);
        ASSERT_GT(work.points, 0u) << c.name;
        EXPECT_LE(perPoint, c.mostPerPoint) << c.name;
    }
}

// The solves per refined resonance of --resonances 1:600, the half-power band included, far from P2
// and at 0.999 P2 of each kind (today 14 to 15 far, 29 to 77 near).
TEST(SearchWorkTest, SolvesPerRefinedResonance) {
    for (const TPressureLoad kind : {TPressureLoad::Fixed, TPressureLoad::Follower, TPressureLoad::Central}) {
        for (const double share : {0.0026, 0.999}) {
            TRingParams params;
            params.PressureLoad = kind;
            params.P = share * CriticalPressure(params);
            const TFrequencyResponse response(params);
            const std::vector<TSweepPoint> points = response.Sweep(EvenFrequencies(1, 600, 1199), 2);
            TSweepControl control;
            const std::vector<TResonance> found = response.Resonances(points, 2, &control);
            ASSERT_GE(found.size(), 4u) << share;
            const double perResonance = static_cast<double>(control.solved.load()) / static_cast<double>(found.size());
            EXPECT_LE(perResonance, share < 0.5 ? 40 : 200) << static_cast<int>(kind) << " at " << share << " P2";
        }
    }
}

// The command line's run of a command as RunCli makes it: the solves counted, the limit set.
struct TCliWork {
    std::size_t solves, limit;
    std::string out, stopped;
};
TCliWork CliWork(const std::vector<std::string>& args) {
    const TCommand command = ParseArgs(args);
    TSweepControl control;
    control.limit = SolveLimit(command);
    std::ostringstream out;
    std::string stopped;
    WriteOutput(command, out, &control, &stopped);
    return {control.solved.load(), control.limit, out.str(), stopped};
}

// Accepted but extreme rings end after a bounded number of solves (the two of them within 5 s on two
// cores): one whose window run faults stops every output at once, and its search alone stays within
// its limit; the other prints what it found and says on the error output that the search stopped;
// exit 0.
TEST(SearchWorkTest, ExtremeRingsEndWithANote) {
    const std::vector<std::string> noise{"--E",
                                         "0",
                                         "--G",
                                         "2.2250738585072014e-308",
                                         "--Jn",
                                         "1e-300",
                                         "--d",
                                         "7e10",
                                         "--So",
                                         "0.006",
                                         "--R",
                                         "0.8886078117169605",
                                         "--pressure-load",
                                         "central",
                                         "--P",
                                         "100",
                                         "--threads",
                                         "2"};
    std::vector<std::string> resonances = noise;
    resonances.insert(resonances.end(), {"--resonances", "1:100"});
    // The window's run of this ring stops at a floating-point fault, so every output of the command
    // line stops at once with the same message (exit 3), before any search.
    {
        std::ostringstream out, err;
        EXPECT_EQ(RunCli(resonances, out, err), CliFloatFault);
        EXPECT_EQ(out.str(), "");
    }
    // Its search, run without the window's run, ends at its limit of solves.
    const TCommand command = ParseArgs(resonances);
    TSweepControl control;
    control.limit = SolveLimit(command);
    EXPECT_LE(control.limit, 2000u); // the grid of 199 points and eight modes' worth of refinements
    const TFrequencyResponse response(command.params);
    const std::vector<TSweepPoint> points = response.Sweep(EvenFrequencies(1, 100, 199), 2, &control);
    response.Resonances(points, 2, &control);
    EXPECT_LE(control.solved.load(), control.limit + 2);

    const std::vector<std::string> follower{"--pressure-load", "follower",     "--R",   "296592",    "--pressure-sweep",
                                            "-37800:0:5",      "--resonances", "1:100", "--threads", "2"};
    const TCliWork b = CliWork(follower);
    EXPECT_LE(b.solves, MostTracedModes * 70 + 5); // the start grids of 100 modes
    EXPECT_NE(b.out.find("# no resonance between 1 and 100 rad/s at P = -37800\n"), std::string::npos) << b.out;
    EXPECT_NE(b.stopped.find("the search stopped after 100 candidate modes"), std::string::npos) << b.stopped;

    for (const auto& args : {follower}) {
        std::ostringstream out, err;
        EXPECT_EQ(RunCli(args, out, err), CliOk);
        const std::string note = err.str();
        EXPECT_EQ(note.rfind("ringvib-cli: the search stopped", 0), 0u) << note;
        EXPECT_EQ(std::count(note.begin(), note.end(), '\n'), 1) << note;
    }
    // An ordinary ring says nothing of the kind.
    const TCliWork ordinary = CliWork({"--resonances", "1:600", "--threads", "2"});
    EXPECT_EQ(ordinary.stopped, "");
    EXPECT_LE(ordinary.solves, ordinary.limit / 2);
}

// The progress estimate of --resonances counts the refinements: the run takes no more solves than
// expected, and not many fewer.
TEST(SearchWorkTest, TheProgressOfResonancesIncludesTheRefinements) {
    const std::vector<std::string> args{"--resonances", "1:600", "--threads", "2"};
    const TCliWork work = CliWork(args);
    const std::size_t expected = ExpectedSolves(ParseArgs(args));
    EXPECT_GE(expected, work.solves);
    EXPECT_LE(static_cast<double>(expected), 1.2 * static_cast<double>(work.solves));
}

} // namespace
