#include <benchmark/benchmark.h>

#include "model/FrequencySweep.h"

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
BENCHMARK(BM_ResonanceCurveDefault)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
