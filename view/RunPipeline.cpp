#include "view/RunPipeline.h"

#include <string>

#include "view/BucklingNote.h"
#include "view/ChoiceRules.h"
#include "view/FloatFault.h"
#include "view/NodeItems.h"

TNegativeInput::TNegativeInput(TBox box)
    : std::invalid_argument(std::string(InputOf(box).name) + " " + MustNotBeNegative), box_(box) {}

void RefuseNegativeInputs(const TRingParams& params) {
    for (const TInput& input : Inputs) {
        const std::optional<double> value = InputValue(params, input);
        if (value && !SignAllowed(input, *value)) throw TNegativeInput(input.box);
    }
}

void TRunPipeline::Run(TCanvas& canvas, int pictureWidth, int pictureHeight, TLegend& legend,
                       std::string_view separator) {
    stage = TRunStage::Input;
    RefuseNegativeInputs(params);
    RefuseBadItems(params);
    RefuseForceOfSupport(params);
    hasResults = false;
    try {
        RunStages(canvas, pictureWidth, pictureHeight, legend, separator);
    } catch (const TFloatFault&) {
        // No value of the legend belongs to this run, and those of the last one no longer match the
        // picture.
        ClearLegend(legend, QuantitiesOf(params));
        throw;
    }
    hasResults = true;
}

void TRunPipeline::RunStages(TCanvas& canvas, int pictureWidth, int pictureHeight, TLegend& legend,
                             std::string_view separator) {
    canvas.SetBrushColor(ScreenPalette.background);
    canvas.FillRect(0, 0, pictureWidth, pictureHeight);

    // Each stage clears the fault flags where its own arithmetic begins and checks them before any of
    // its results is used.

    // The pre-stress belongs to the pressure and to the ring it acts on: it is solved again whenever
    // any input of the static model differs from those of the last static solution, the first run
    // included, and only then.
    if (!staticParams_ || !SameStaticModel(*staticParams_, params)) {
        // Until it has succeeded, no cached solution is valid: a fault leaves the cache empty, and the
        // next run solves again from scratch.
        staticParams_.reset();
        ++staticSolveCount;
        stage = TRunStage::StaticPreSolve;
        ClearFloatFlags();
        preStress_ = StaticPreSolve(solver, params);
        CheckFloatFaults();
        staticParams_ = params;
    }

    stage = TRunStage::Model;
    ClearFloatFlags();
    BuildRingModel(solver.Nodes, params, params.w, preStress_);
    CheckFloatFaults();

    stage = TRunStage::Scheme;
    DrawScheme(canvas, pictureWidth, pictureHeight, params, solver.Nodes);
    CheckFloatFaults();

    // At or below the threshold the node results stay zero, as the builder left them.
    if (params.w > SolveThreshold) {
        stage = TRunStage::DynamicSolve;
        ClearFloatFlags();
        solver.SolveRing(params.N, params.w);
        CheckFloatFaults();
    }

    stage = TRunStage::Diagrams;
    phaseAngle = TPhaseAngle::Of(phase, solver.Nodes, params.N);
    maxima = DrawDiagrams(canvas, pictureWidth, pictureHeight, params, solver.Nodes, legend, separator, phaseAngle);
    DrawBucklingNote(canvas, params, separator);
    CheckFloatFaults();
}
