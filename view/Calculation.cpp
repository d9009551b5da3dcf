#include "view/Calculation.h"

#include "view/FloatFault.h"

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

void ClearPicture(TCanvas& canvas, int pictureWidth, int pictureHeight) {
    canvas.SetBrushColor(Colors::Black);
    canvas.FillRect(0, 0, pictureWidth, pictureHeight);
}

void SolvePreStress(TRingSolver& solver, TRingParams& params) {
    ClearFloatFlags();
    StaticPreSolve(solver, params);
    CheckFloatFaults();
}

void BuildDynamicModel(TRingSolver& solver, const TRingParams& params) {
    ClearFloatFlags();
    BuildRingModel(solver.Nodes, params, params.w);
    CheckFloatFaults();
}

void SolveDynamic(TRingSolver& solver, const TRingParams& params) {
    if (params.w > SolveThreshold) {
        ClearFloatFlags();
        solver.SolveRing(params.N, params.w);
        CheckFloatFaults();
    }
}

TCalculation Calculate(const TRingParams& params, TCanvas& canvas, const TDiagramChoice& shown) {
    TCalculation result;
    TRingParams p = params;
    TRingSolver solver;
    TRunStage stage = TRunStage::StaticPreSolve;
    try {
        ClearPicture(canvas, PictureWidth, PictureHeight);
        SolvePreStress(solver, p);
        stage = TRunStage::Model;
        BuildDynamicModel(solver, p);
        stage = TRunStage::Scheme;
        DrawScheme(canvas, PictureWidth, PictureHeight, p, solver.Nodes);
        CheckFloatFaults();
        stage = TRunStage::DynamicSolve;
        SolveDynamic(solver, p);
        stage = TRunStage::Diagrams;
        result.maxima = LegendMaxima(solver.Nodes, p.N);
        DrawDiagrams(canvas, PictureWidth, PictureHeight, p, solver.Nodes, result.maxima, shown);
        CheckFloatFaults();
    } catch (const TFloatFault& fault) {
        result.fault = TRunFault{fault.Kind(), stage};
    }
    result.nodes = std::move(solver.Nodes);
    return result;
}

TCalculation Calculate(const TRingParams& params) {
    TNullCanvas canvas;
    return Calculate(params, canvas);
}
