// What is to be said under a pressure trace, decided once for every output that shows one (the
// pressure tab, the report, ringvib-cli --pressure-sweep): why there are no curves, whether a central
// suction leaves the ring without a stable position, and where and why curves stop. Each output
// words the decision in its own language.
#pragma once

#include <optional>
#include <vector>

#include "model/PressureTrace.h"
#include "model/RingModel.h"

// A traced curve that stops before the last pressure.
struct TTraceStopNote {
    int n = 0;                            // the mode
    double pressure = 0;                  // where it stops, N/m
    TTraceStop stop{};                    // why
    std::optional<TFloatFaultKind> fault; // the fault, for TTraceStop::Fault
};

struct TTraceNotes {
    // The first pressure is not below the critical one: the ring buckles there, nothing is traced
    // (never said of a trace whose static pre-solve faulted).
    bool aboveCritical = false;
    // No resonance of the frequency range at the first pressure: no curve at all.
    bool noResonance = false;
    // A central pressure below zero pushes the ring off its centre: no stable position there.
    bool suction = false;
    // The curves that stop short, in the order of the trace's modes.
    std::vector<TTraceStopNote> stops;
};

// The notes of a trace of a ring under params' kind of pressure.
TTraceNotes DecideTraceNotes(const TRingParams& params, const TPressureTrace& trace);
