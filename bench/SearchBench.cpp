#include <benchmark/benchmark.h>

#include <algorithm>

#include "model/FrequencySweep.h"
#include "model/PressureTrace.h"
#include "model/Range.h"
#include "model/ThinRing.h"

namespace {

// The work of the peak search: how many solves a traced point and a refined resonance take, near the
// critical pressure P2 of each kind (where the amplitude's rounding noise makes the tops noisy) and
// far from it. The counters are the figures; the times follow from them.

struct TTraceCase {
    const char* name;
    TPressureLoad kind;
    double from, to;
    int pressures;
    double wTo;
};

// Near P2: the ranges of the known slow-downs, the last pressure within 0.0003 P2 of the critical one;
// far: from 0 to half of P2.
const TTraceCase kTraceCases[] = {
    {"fixed near P2", TPressureLoad::Fixed, 37700, 37799.9, 50, 60},
    {"follower near P2", TPressureLoad::Follower, 28000, 28349.9, 40, 60},
    {"central near P2", TPressureLoad::Central, 42000, 42524.9, 40, 60},
    {"fixed far", TPressureLoad::Fixed, 0, 18900, 50, 600},
    {"follower far", TPressureLoad::Follower, 0, 14175, 50, 600},
    {"central far", TPressureLoad::Central, 0, 21262.5, 50, 600},
};

// Counters: "solves" of the whole trace (static and dynamic), "per point" per traced point.
void BM_TraceSolves(benchmark::State& state) {
    const TTraceCase& c = kTraceCases[state.range(0)];
    TRingParams params;
    params.PressureLoad = c.kind;
    const std::vector<double> pressures = RangeValues(TRange{c.from, c.to, c.pressures});
    std::size_t solves = 0, points = 0;
    for (auto _ : state) {
        TSweepControl control;
        const TPressureTrace trace = TracePressure(params, 1, c.wTo, pressures, 2, &control);
        benchmark::DoNotOptimize(trace.modes.data());
        solves = control.solved.load();
        points = 0;
        for (const TTracedMode& mode : trace.modes) points += mode.points.size();
    }
    state.SetLabel(c.name);
    state.counters["solves"] = static_cast<double>(solves);
    state.counters["per point"] = static_cast<double>(solves) / static_cast<double>(std::max<std::size_t>(points, 1));
}
BENCHMARK(BM_TraceSolves)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->UseRealTime();

// The resonances of a 0.5 rad/s grid from 1 to 600 rad/s (as --resonances 1:600) at a share of P2 of
// each kind. Counter "per resonance": the solves beyond the grid per refined resonance, the half-power
// band included.
void BM_RefineSolves(benchmark::State& state) {
    const auto kind = static_cast<TPressureLoad>(state.range(0));
    const double share = static_cast<double>(state.range(1)) / 10000;
    TRingParams params;
    params.PressureLoad = kind;
    params.P = share * CriticalPressure(params);
    const std::vector<double> grid = EvenFrequencies(1, 600, 1199);
    std::size_t solves = 0, resonances = 0;
    for (auto _ : state) {
        const TFrequencyResponse response(params);
        const std::vector<TSweepPoint> points = response.Sweep(grid, 2);
        TSweepControl control;
        const std::vector<TResonance> found = response.Resonances(points, 2, &control);
        benchmark::DoNotOptimize(found.data());
        solves = control.solved.load();
        resonances = found.size();
    }
    state.counters["resonances"] = static_cast<double>(resonances);
    state.counters["per resonance"] =
        static_cast<double>(solves) / static_cast<double>(std::max<std::size_t>(resonances, 1));
}
BENCHMARK(BM_RefineSolves)->ArgsProduct({{0, 1, 2}, {26, 9990, 9999}})->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
