// One frame of the moving ring: the points of nodes 0..N at a phase and the calls that draw them,
// on a canvas that only counts; and the preparation that a calculation run pays once.
#include <benchmark/benchmark.h>

#include "model/RingModel.h"
#include "solver/RingSolver.h"
#include "view/DeformedShape.h"

namespace {

constexpr int kWidth = 644;
constexpr int kHeight = 515;

// Stands in for a drawing surface, so BM_DeformedFrame times the calls that make up a frame and
// not the filling of pixels.
class TCountingCanvas : public TCanvas {
public:
    std::int64_t calls = 0;
    void SetFont(const std::string&, int, TColor) override { ++calls; }
    void SetPen(TPenStyle, TColor, int) override { ++calls; }
    void SetPenColor(TColor) override { ++calls; }
    void SetPenWidth(int) override { ++calls; }
    void SetBrushColor(TColor) override { ++calls; }
    void FillRect(std::int64_t, std::int64_t, std::int64_t, std::int64_t) override { ++calls; }

protected:
    // Adds coordinates and not one per line, so that the computed points feed the total handed to
    // DoNotOptimize. That makes `calls` a checksum, not a number of calls.
    void DrawLine(TPixel from, TPixel to) override { calls += from.x + to.y; }
    std::int64_t DrawText(TPixel, const std::string& text) override { return static_cast<std::int64_t>(text.size()); }
};

// The order matters: the static solve yields the pre-stress that the build takes, and the build
// fills the nodes that SolveRing then works on. The result stays in solver.Nodes, so the caller
// keeps the solver for as long as it reads them.
TRingParams SolvedDefaultRing(TRingSolver& solver) {
    TRingParams params;
    const TPreStress preStress = StaticPreSolve(solver, params);
    BuildRingModel(solver.Nodes, params, params.w, preStress);
    solver.SolveRing(params.N, params.w);
    return params;
}

void BM_PrepareDeformedShape(benchmark::State& state) {
    TRingSolver solver;
    const TRingParams params = SolvedDefaultRing(solver);
    for (auto _ : state) {
        TDeformedShape shape = PrepareDeformedShape(kWidth, kHeight, params, solver.Nodes);
        benchmark::DoNotOptimize(shape.amplitude.data());
    }
}
BENCHMARK(BM_PrepareDeformedShape);

void BM_DeformedFrame(benchmark::State& state) {
    TRingSolver solver;
    const TRingParams params = SolvedDefaultRing(solver);
    const TDeformedShape shape = PrepareDeformedShape(kWidth, kHeight, params, solver.Nodes);
    TCountingCanvas canvas;
    // Declared outside the loop so that the frames share one buffer.
    std::vector<TPixel> points;
    double theta = 0;
    for (auto _ : state) {
        DrawDeformedShape(canvas, shape, theta, ".", points);
        // Moves the phase on so that successive frames differ; it is not wrapped and grows with
        // the number of iterations.
        theta += 0.1;
    }
    benchmark::DoNotOptimize(canvas.calls);
}
BENCHMARK(BM_DeformedFrame);

} // namespace
