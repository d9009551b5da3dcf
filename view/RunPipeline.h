// The stages of a calculation run from its parameter set on, in their order: the one way every run
// goes, the window's (view/CalcRun.h, which first reads the parameter set from the boxes) and
// Calculate's (view/Calculation.h: the command line, the case files it runs and the tests).
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "model/ResultQuantities.h"
#include "model/RingModel.h"
#include "solver/RingSolver.h"
#include "view/Canvas.h"
#include "view/Drawing.h"
#include "view/Inputs.h"
#include "view/Phase.h"

// The picture of the main window in pixels: what a run without a window draws on.
inline constexpr int PictureWidth = 646;
inline constexpr int PictureHeight = 517;

// The stages of a run, in their order; a floating-point fault stops the run in one of them (Input:
// the reading of the parameter set).
enum class TRunStage { Input, StaticPreSolve, Model, Scheme, DynamicSolve, Diagrams };

// An input below zero whose sign the input table does not allow (So, Jn, E, G, d, R, the other section
// constants and the damping): a section, a stiffness, a density, a radius or a damping below zero has
// no meaning, so nothing is computed with it. Zero keeps its meaning (a rigid ring, a massless one, a
// fault for a zero radius).
class TNegativeInput : public std::invalid_argument {
public:
    explicit TNegativeInput(TBox box);
    TBox Box() const { return box_; }

private:
    TBox box_;
};

// Throws TNegativeInput for the first input, in the order of the table, that is negative where it
// must not be.
void RefuseNegativeInputs(const TRingParams& params);

class TRunPipeline {
public:
    TRingParams params;
    // Holds the node table the picture and the result list show.
    TRingSolver solver;
    // The stage the last run reached: where it stopped if it failed.
    TRunStage stage = TRunStage::Input;
    // The largest value of every diagram, as the legend of the last completed run shows it.
    TDiagramMaxima maxima{0, 0, 0, 0};
    // The phase at which the diagrams, the legend and the result list show the results: a setting of
    // the presentation, read by the diagram stage.
    TPhase phase;
    // Its angle for the node table of the last completed run.
    TPhaseAngle phaseAngle;
    // Whether the node table holds the results of a completed run. A run clears it as soon as it starts
    // to change the table (after the refusal of negative inputs) and sets it when it completes, so a
    // fault leaves it false: nothing there is a result.
    bool hasResults = false;
    // How many static pre-solves have run (the cache is meant to spare them).
    int staticSolveCount = 0;

    // One run on params: negative inputs refused (TNegativeInput, before anything is drawn), a bad
    // attachment or force (TItemError, view/NodeItems.h) and a force the support refuses (TRefusedForce,
    // view/ChoiceRules.h), the
    // picture cleared, the static pre-stress solved again when any of its inputs differs from those
    // of the last static solution (StaticPreSolve), the dynamic model at params.w, the scheme, the
    // dynamic solve above the solve threshold, and the diagrams with the legend's captions at the
    // phase, those of its ticked boxes drawn. A floating-point fault throws TFloatFault at the stage
    // where it occurs, after the legend's captions are cleared of their values; what was drawn so far
    // stays.
    void Run(TCanvas& canvas, int pictureWidth, int pictureHeight, TLegend& legend, std::string_view separator);

private:
    // Everything after the refusal: picture, pre-stress, model, scheme, solve, diagrams.
    void RunStages(TCanvas& canvas, int pictureWidth, int pictureHeight, TLegend& legend, std::string_view separator);
    // The parameter set whose static model the cached pre-stress belongs to (SameStaticModel): none
    // until a static solve has succeeded.
    std::optional<TRingParams> staticParams_;
    // Its static solution's axial forces.
    TPreStress preStress_;
};
