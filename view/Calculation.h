// The whole calculation of one parameter set without a window: static pre-stress, dynamic model,
// scheme, dynamic solve and diagrams, in the order and with the fault checks of the window's
// calculation run. The command line and the tests use it; the window reads its boxes and then runs
// the same stages (view/CalcRun.h).
#pragma once

#include <optional>
#include <vector>

#include "model/ResultQuantities.h"
#include "model/RingModel.h"
#include "solver/FloatFlags.h"
#include "solver/NodeRec.h"
#include "solver/RingSolver.h"
#include "view/Canvas.h"
#include "view/Drawing.h"

// The picture of the main window in pixels: what a run without a window draws on.
inline constexpr int PictureWidth = 646;
inline constexpr int PictureHeight = 517;

// The diagrams a run draws when no one ticks a box: "W b", as the window starts.
inline constexpr TDiagramChoice StartDiagrams{true, false, false, false};

// The stages of a run, in their order; a floating-point fault stops the run in one of them (Input:
// the window's reading of its boxes).
enum class TRunStage { Input, StaticPreSolve, Model, Scheme, DynamicSolve, Diagrams };

struct TRunFault {
    TFloatFaultKind kind;
    TRunStage stage;
};

struct TCalculation {
    // The node table with the results; zero results at or below the solve threshold.
    std::vector<TNodeRec> nodes;
    // What the legend shows (LegendCaption turns them into its captions).
    TDiagramMaxima maxima{0, 0, 0, 0};
    // The first floating-point fault and the stage it stopped; nodes and maxima are then incomplete.
    std::optional<TRunFault> fault;
};

// The calculation drawn on `canvas` (the picture is cleared first), with the chosen diagrams.
TCalculation Calculate(const TRingParams& params, TCanvas& canvas, const TDiagramChoice& shown = StartDiagrams);
// The same on a canvas that keeps nothing: the drawing's arithmetic, and so its faults, still run.
TCalculation Calculate(const TRingParams& params);

// The stages, shared with the window's run. Each clears the fault flags where a stage of its own
// begins and throws the TFloatFault it raised.

// The picture cleared to black.
void ClearPicture(TCanvas& canvas, int pictureWidth, int pictureHeight);
// The static pressure-only solution into params.StaticNk.
void SolvePreStress(TRingSolver& solver, TRingParams& params);
// The dynamic model at params.w into the solver's node table.
void BuildDynamicModel(TRingSolver& solver, const TRingParams& params);
// The dynamic solve at params.w when it is above the solve threshold; otherwise the results stay
// zero, as the builder left them.
void SolveDynamic(TRingSolver& solver, const TRingParams& params);
