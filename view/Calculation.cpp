/*
 * Runs one calculation without a window and returns its nodes, maxima, phase angle and, if one
 * occurred, its floating-point fault. The overloads without a canvas pass one that draws nothing
 * to the first, so all three take the same path through a fresh pipeline.
 */
#include "view/Calculation.h"

#include "view/FloatFault.h"
#include "view/HeadlessHost.h"

namespace {

// Draws nothing: a run whose picture nobody sees still checks every pixel it would draw.
class TNullCanvas : public TCanvas {
public:
    void SetFont(const std::string&, int, TColor) override {}
    void SetPen(TPenStyle, TColor, int) override {}
    void SetPenColor(TColor) override {}
    void SetPenWidth(int) override {}
    void SetBrushColor(TColor) override {}
    void FillRect(std::int64_t, std::int64_t, std::int64_t, std::int64_t) override {}

protected:
    void DrawLine(TPixel, TPixel) override {}
    std::int64_t DrawText(TPixel, const std::string&) override { return 0; }
};

} // namespace

TCalculation Calculate(const TRingParams& params, TCanvas& canvas, const TDiagramChoice& shown, const TPhase& phase) {
    TRunPipeline run;
    run.params = params;
    run.phase = phase;
    // A legend nobody sees, ticked as chosen.
    THeadlessHost legend;
    for (int i = 0; i < DiagramCount; ++i) legend.boxes[i].checked = shown[i];
    TCalculation result;
    try {
        run.Run(canvas, PictureWidth, PictureHeight, legend, ".");
    } catch (const TFloatFault& fault) {
        // The pipeline's stage still names where the run stopped. Only this fault becomes part of
        // the result; other exceptions reach the caller.
        result.fault = TRunFault{fault.Kind(), run.stage};
    }
    // Reached after a fault too, so check the fault before using these values. The solver is
    // local, so its table can be moved out.
    result.nodes = std::move(run.solver.Nodes);
    result.maxima = run.maxima;
    result.phase = run.phaseAngle;
    return result;
}

TCalculation Calculate(const TRingParams& params, const TPhase& phase) {
    TNullCanvas canvas;
    return Calculate(params, canvas, StartDiagrams, phase);
}

TCalculation Calculate(const TRingParams& params, const TDiagramChoice& shown, const TPhase& phase) {
    TNullCanvas canvas;
    return Calculate(params, canvas, shown, phase);
}
