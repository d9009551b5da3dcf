#include <benchmark/benchmark.h>

#include <algorithm>

#include "model/FrequencySweep.h"
#include "model/PressureTrace.h"
#include "model/Range.h"
#include "model/ResponseCurve.h"

namespace {

// A 1000-frequency sweep of the default ring from 1 to 600 rad/s, the static pre-solve included, on
// the given number of threads. Items: frequencies.
void BM_Sweep1000(benchmark::State& state) {
    const int threads = static_cast<int>(state.range(0));
    const std::vector<double> frequencies = EvenFrequencies(1, 600, 1000);
    for (auto _ : state) {
        const TFrequencyResponse response{TRingParams{}};
        const std::vector<TSweepPoint> points = response.Sweep(frequencies, threads);
        benchmark::DoNotOptimize(points.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(frequencies.size()));
}
BENCHMARK(BM_Sweep1000)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the resonance window computes for its default range: the 1000-point sweep of the default
// ring and the refinement of its resonances, on both cores.
void BM_ResonanceCurveDefault(benchmark::State& state) {
    const std::vector<double> frequencies = EvenFrequencies(1, 600, 1000);
    for (auto _ : state) {
        const TFrequencyResponse response{TRingParams{}};
        const std::vector<TSweepPoint> points = response.Sweep(frequencies, 2);
        const std::vector<TResonance> resonances = response.Resonances(points, 2);
        benchmark::DoNotOptimize(resonances.data());
    }
}
BENCHMARK(BM_ResonanceCurveDefault)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// What the resonance window waits for after a change, with its default range on both cores: until
// the stage given is ready (0: the preview, the first picture; 2: the whole curve with its refined
// resonances; 3: complete, with the resonances at P = 0).
void BM_ResonanceWindowStage(benchmark::State& state) {
    const auto until = static_cast<TCurveStage>(state.range(0));
    const std::vector<double> frequencies = EvenFrequencies(1, 600, 1000);
    for (auto _ : state) {
        TSweepControl control;
        ComputeResponseCurve(TRingParams{}, frequencies, 2, &control,
                             [&](TCurveStage stage, const TResponseCurve& curve) {
                                 benchmark::DoNotOptimize(curve.points.data());
                                 if (stage == until) control.cancel = true;
                             });
    }
}
BENCHMARK(BM_ResonanceWindowStage)
    ->Arg(0)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// A chart of the pressure tab on both cores: the resonances of the default ring between 1 rad/s and
// WTO traced over its default pressure range in the given number of pressures. Counters: "solves", the
// static and dynamic solves of one chart, and "per point", those solves per traced point.
void PressureChart(benchmark::State& state, double wTo, int pressures) {
    const TRingParams params;
    const TRange range = DefaultPressureRange(params);
    const std::vector<double> steps = RangeValues(TRange{range.from, range.to, pressures});
    std::size_t solves = 0, points = 0;
    for (auto _ : state) {
        TSweepControl control;
        const TPressureTrace trace = TracePressure(params, 1, wTo, steps, 2, &control);
        benchmark::DoNotOptimize(trace.modes.data());
        solves = control.solved.load();
        points = 0;
        for (const TTracedMode& mode : trace.modes) points += mode.points.size();
    }
    state.counters["solves"] = static_cast<double>(solves);
    state.counters["per point"] = static_cast<double>(solves) / static_cast<double>(std::max<std::size_t>(points, 1));
}

// The default chart: modes 2 to 6 (1 to 600 rad/s) over 51 pressures.
void BM_PressureChartDefault(benchmark::State& state) { PressureChart(state, 600, 51); }
BENCHMARK(BM_PressureChartDefault)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The default chart of the free ring with both families (the resonances between 1 and 600 rad/s of
// either family, traced from the same solves) over the default range at the governing critical
// pressure, on both cores; compare with BM_Sweep1000/2.
void BM_PressureChartBothFamilies(benchmark::State& state) {
    const TRingParams params;
    const TRange range = GoverningPressureRange(params);
    const std::vector<double> steps = RangeValues(range);
    std::size_t solves = 0, points = 0;
    for (auto _ : state) {
        TSweepControl control;
        const TFamilyTraces traces = TraceBothFamilies(params, 1, 600, steps, 2, &control);
        benchmark::DoNotOptimize(traces.inPlane.modes.data());
        solves = control.solved.load();
        points = 0;
        for (const TTracedMode& mode : traces.inPlane.modes) points += mode.points.size();
        if (traces.outOfPlane)
            for (const TTracedMode& mode : traces.outOfPlane->modes) points += mode.points.size();
    }
    state.counters["solves"] = static_cast<double>(solves);
    state.counters["per point"] = static_cast<double>(solves) / static_cast<double>(std::max<std::size_t>(points, 1));
}
BENCHMARK(BM_PressureChartBothFamilies)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// A wide chart: modes 2 to 8 (1 to 1000 rad/s) over 201 pressures.
void BM_PressureChartWide(benchmark::State& state) { PressureChart(state, 1000, 201); }
BENCHMARK(BM_PressureChartWide)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace
