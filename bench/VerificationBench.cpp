#include <benchmark/benchmark.h>

#include "view/Verification.h"

namespace {

// The whole verification table on one and on two threads, as ringvib-cli --verify runs it and each
// build once (cli/VerificationStatusMain.cpp); "cases" and "solves" are the counters.
void BM_Verification(benchmark::State& state) {
    const int threads = static_cast<int>(state.range(0));
    std::size_t cases = 0, solves = 0;
    for (auto _ : state) {
        TSweepControl control;
        const std::vector<TVerificationResult> results = RunVerification(threads, &control);
        benchmark::DoNotOptimize(results.data());
        cases = results.size();
        solves = control.solved.load();
    }
    state.counters["cases"] = static_cast<double>(cases);
    state.counters["solves"] = static_cast<double>(solves);
}
BENCHMARK(BM_Verification)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The section rows alone: no dynamic solve, a static one for the stresses.
void BM_SectionCases(benchmark::State& state) {
    TRingSolver solver;
    for (auto _ : state) {
        for (const TVerificationCase& c : VerificationCases()) {
            if (c.quantity.kind == TVerifyKind::SectionConstant ||
                c.quantity.kind == TVerifyKind::StaticMembraneStress ||
                c.quantity.kind == TVerifyKind::StaticFibreStress)
                benchmark::DoNotOptimize(RunVerificationCase(c, solver).value);
        }
    }
}
BENCHMARK(BM_SectionCases)->Unit(benchmark::kMicrosecond);

} // namespace
