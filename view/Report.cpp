#include "view/Report.h"

#include <algorithm>
#include <cmath>
#include <cstring>

TReportRun DefaultReportRun(const TRingParams& params) {
    TReportRun run;
    run.params = params;
    run.curveRange = DefaultCurveRange(params);
    // As the pressure tab starts: up to the governing critical pressure (that of the ring's plane for a
    // ring held in it).
    run.pressureRange = GoverningPressureRange(params);
    return run;
}

std::vector<TRingExtreme> RingExtremes(const std::vector<TNodeRec>& Nodes, int N, const TPhaseAngle& phase,
                                       TQuantityTable table) {
    std::vector<TRingExtreme> extremes(table.size());
    const int last = std::min<int>(N, static_cast<int>(Nodes.size()) - 1);
    double phi = 0; // summed as the diagrams sum it
    for (int j = 0; j <= last; ++j) {
        if (j > 0) phi += Nodes[j].SegAngles[1];
        for (std::size_t i = 0; i < table.size(); ++i) {
            const TResultQuantity& q = table[i];
            const double v = phase.Shown(Amplitude(q, Nodes[j]));
            // Strictly greater, as the legend takes it: the first node of a tie (node 0 before node N,
            // the same point of the ring).
            if (std::fabs(v) > extremes[i].magnitude) {
                extremes[i] = {std::fabs(v), WithSign(q.listSign, v), j, phi * 180 / Pi};
            }
        }
    }
    return extremes;
}

TReportResults CalculateReport(const TReportRun& run) {
    TReportResults results;
    results.run = Calculate(run.params, run.diagrams, run.phase);
    results.extremes = RingExtremes(results.run.nodes, run.params.N, results.run.phase, QuantitiesOf(run.params));
    return results;
}

namespace {

std::vector<double> Pressures(const TReportRun& run) {
    return EvenFrequencies(run.pressureRange.from, run.pressureRange.to, run.pressureRange.count);
}

} // namespace

std::size_t ExpectedReportSolves(const TReportRun& run, const TReportResults& results) {
    std::size_t solves = 0;
    if (!results.curve)
        solves += ExpectedCurveSolves(run.params,
                                      EvenFrequencies(run.curveRange.from, run.curveRange.to, run.curveRange.count));
    if (!results.trace)
        solves += ExpectedFamilyTraceSolves(run.params, run.curveRange.from, run.curveRange.to,
                                            static_cast<std::size_t>(run.pressureRange.count));
    return solves;
}

void CompleteReport(const TReportRun& run, TReportResults& results, TSweepControl* control) {
    if (results.run.fault) return;
    if (!results.curve) {
        ComputeResponseCurve(run.params, EvenFrequencies(run.curveRange.from, run.curveRange.to, run.curveRange.count),
                             0, control, [&](TCurveStage stage, const TResponseCurve& curve) {
                                 if (stage == TCurveStage::Complete) results.curve = curve;
                             });
    }
    if (!results.trace && !Cancelled(control)) {
        // Both families of a free ring from the same solves, the in-plane one that of TracePressure to
        // the bit; the in-plane one alone for a ring held in its plane.
        TFamilyTraces traces =
            TraceBothFamilies(run.params, run.curveRange.from, run.curveRange.to, Pressures(run), 0, control);
        if (!Cancelled(control)) {
            results.trace = std::move(traces.inPlane);
            results.outOfPlaneTrace = std::move(traces.outOfPlane);
        }
    }
}
