// The whole calculation of one parameter set without a window: the stages of every run
// (view/RunPipeline.h) on a pipeline of its own, so the static pre-stress is always solved. The
// command line, the case files it runs and the tests use it.
#pragma once

#include <optional>
#include <vector>

#include "model/ResultQuantities.h"
#include "model/RingModel.h"
#include "solver/FloatFlags.h"
#include "solver/NodeRec.h"
#include "view/Canvas.h"
#include "view/Drawing.h"
#include "view/RunPipeline.h"

// The diagrams a run draws when no one ticks a box: "W b", as the window starts.
inline constexpr TDiagramChoice StartDiagrams{true, false, false, false};

struct TRunFault {
    TFloatFaultKind kind;
    TRunStage stage;
};

struct TCalculation {
    // The node table with the results; zero results at or below the solve threshold.
    std::vector<TNodeRec> nodes;
    // What the legend shows (LegendCaption turns them into its captions), at the phase.
    TDiagramMaxima maxima{0, 0, 0, 0};
    // The angle of the phase for these results.
    TPhaseAngle phase;
    // The first floating-point fault and the stage it stopped; nodes and maxima are then incomplete.
    std::optional<TRunFault> fault;
};

// The calculation drawn on `canvas` (the picture is cleared first), with the chosen diagrams at the
// phase. A negative value where its input allows none throws TNegativeInput before anything is computed.
TCalculation Calculate(const TRingParams& params, TCanvas& canvas, const TDiagramChoice& shown = StartDiagrams,
                       const TPhase& phase = {});
// The same on a canvas that keeps nothing: the drawing's arithmetic, and so its faults, still run.
TCalculation Calculate(const TRingParams& params, const TPhase& phase = {});
TCalculation Calculate(const TRingParams& params, const TDiagramChoice& shown, const TPhase& phase = {});
