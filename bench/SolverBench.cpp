#include <benchmark/benchmark.h>

#include "model/RingModel.h"
#include "solver/RingSolver.h"

namespace {

void BM_BuildRingModel(benchmark::State& state) {
    TRingParams params;
    std::vector<TNodeRec> nodes;
    for (auto _ : state) {
        BuildRingModel(nodes, params, params.w);
        benchmark::DoNotOptimize(nodes.data());
    }
}
BENCHMARK(BM_BuildRingModel);

// The dynamic solve of the default ring with the pressure pre-stress.
void BM_SolveRingDynamic(benchmark::State& state) {
    TRingSolver solver;
    TRingParams params;
    const TPreStress preStress = StaticPreSolve(solver, params);
    BuildRingModel(solver.Nodes, params, params.w, preStress);
    for (auto _ : state) {
        solver.SolveRing(params.N, params.w);
        benchmark::DoNotOptimize(solver.Nodes.data());
    }
}
BENCHMARK(BM_SolveRingDynamic);

// The same solve under a follower (1) or a central (2) pressure of 5000 N/m: the load stiffness of
// every node on top.
void BM_SolveRingDynamicMovingPressure(benchmark::State& state) {
    TRingSolver solver;
    TRingParams params;
    params.P = 5000;
    params.PressureLoad = static_cast<TPressureLoad>(state.range(0));
    const TPreStress preStress = StaticPreSolve(solver, params);
    BuildRingModel(solver.Nodes, params, params.w, preStress);
    for (auto _ : state) {
        solver.SolveRing(params.N, params.w);
        benchmark::DoNotOptimize(solver.Nodes.data());
    }
}
BENCHMARK(BM_SolveRingDynamicMovingPressure)->Arg(1)->Arg(2);

// What one calculation run with a changed pressure costs in the core: the static pre-solve (build and
// solve at rest), then the dynamic build and solve.
void BM_StaticAndDynamicPair(benchmark::State& state) {
    TRingSolver solver;
    TRingParams params;
    for (auto _ : state) {
        const TPreStress preStress = StaticPreSolve(solver, params);
        BuildRingModel(solver.Nodes, params, params.w, preStress);
        solver.SolveRing(params.N, params.w);
        benchmark::DoNotOptimize(solver.Nodes.data());
    }
}
BENCHMARK(BM_StaticAndDynamicPair);

// The same pair on an elastic foundation with two attachments and a further force: every node holds a
// spring, so the static pre-solve absorbs a node stiffness at every node as the dynamic solve does.
void BM_StaticAndDynamicPairHeld(benchmark::State& state) {
    TRingSolver solver;
    TRingParams params;
    params.FoundationKr = 1e6;
    params.Attachments = {{0, 0, 1e9, 0, 0, 0}, {40, 2, 0, 1e6, 0, 0}};
    params.Forces = {{20, TForceDirection::Tangential, 500, 90}};
    for (auto _ : state) {
        const TPreStress preStress = StaticPreSolve(solver, params);
        BuildRingModel(solver.Nodes, params, params.w, preStress);
        solver.SolveRing(params.N, params.w);
        benchmark::DoNotOptimize(solver.Nodes.data());
    }
}
BENCHMARK(BM_StaticAndDynamicPairHeld);

} // namespace
