// The calculation report: what one run computed, with the model and the inputs it was computed with,
// so that it can be handed on and repeated. The window (Ctrl+R) and the program's --report option
// fill the same run and the same results; ui/Report writes them as a PDF.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/PressureTrace.h"
#include "model/Range.h"
#include "model/ResponseCurve.h"
#include "model/RingModel.h"
#include "view/Calculation.h"
#include "view/MeasuredCurve.h"

// Everything a report depends on besides the program's version and the date: the report is a function
// of this and nothing else. A new input of the window gets its field here and its row in the report's
// table of inputs (ui/Report.cpp).
struct TReportRun {
    // Every input of the tables, the choices among them.
    TRingParams params;
    // The diagrams drawn on the picture, in diagram order, and the phase they show.
    TDiagramChoice diagrams = StartDiagrams;
    TPhase phase;
    // The frequency range of the resonance curve and its resonances.
    TRange curveRange{1, 600, 1000};
    // The pressures of the frequencies against the pressure.
    TRange pressureRange{0, 1, 51};
    // The name of the case file the inputs came from (without its folder); empty when they were typed.
    std::string caseFile;
    // The decimal separator of the numbers shown (the case text keeps ".").
    std::string separator = ".";
    // The title block of the first page, each left out when empty: the project, who made the
    // calculation and who checked it.
    std::string project, author, checker;
};

// The run of a parameter set with the ranges the resonance window starts with.
TReportRun DefaultReportRun(const TRingParams& params);

// Where a result quantity is largest along the ring.
struct TRingExtreme {
    double magnitude = 0; // the largest absolute value of its real part
    double value = 0;     // that real part as the result list shows it (with the list's sign)
    int node = 0;         // the first node where it occurs
    double angle = 0;     // of that node from node 0 along the ring, degrees
};

// For every quantity of the family's table, in that order: its largest absolute value over nodes 0..N
// at the phase. The four diagram quantities give the legend's maxima.
std::vector<TRingExtreme> RingExtremes(const std::vector<TNodeRec>& Nodes, int N,
                                       const TPhaseAngle& phase = TPhaseAngle(),
                                       TQuantityTable table = ResultQuantities);

struct TReportResults {
    // The run itself: the node table, the legend maxima, or the fault that stopped it.
    TCalculation run;
    // Of the quantities of the family the force excites (QuantitiesOf), in the order of its table.
    std::vector<TRingExtreme> extremes;
    // The complete resonance curve over run.curveRange and the resonances traced over the pressures;
    // none while not yet computed, and none after a cancel.
    std::optional<TResponseCurve> curve;
    std::optional<TPressureTrace> trace;
    // The out-of-plane curves of a free ring, traced with `trace` from the same solves
    // (TraceBothFamilies); none for a ring held in its plane.
    std::optional<TPressureTrace> outOfPlaneTrace;
    // The measured curve laid over the resonance curve in the resonance window, if any.
    std::optional<TMeasuredCurve> measured;
};

// The run's calculation and its extremes; the curve and the trace are left to CompleteReport. A negative
// input that allows none throws TNegativeInput.
TReportResults CalculateReport(const TReportRun& run);

// The dynamic solves CompleteReport is expected to spend on what `results` lacks, for a progress bar.
std::size_t ExpectedReportSolves(const TReportRun& run, const TReportResults& results);

// Computes the curve and the trace that `results` does not hold yet (nothing when the run faulted), on
// every core. A cancel through the control leaves the unfinished one out. The program's verification is
// not computed here: the build ran it once, and the report states that (ui/BuildVerification.h).
void CompleteReport(const TReportRun& run, TReportResults& results, TSweepControl* control = nullptr);
