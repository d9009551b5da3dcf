/*
 * Derives the notes from a finished trace: its first pressure settles the buckling and suction
 * flags, its modes the stops.
 */
#include "view/TraceNotes.h"

TTraceNotes DecideTraceNotes(const TRingParams& params, const TPressureTrace& trace) {
    TTraceNotes notes;
    const bool traced = !trace.pressures.empty();
    const double first = traced ? trace.pressures.front() : 0;
    // The negated comparison also counts a NaN, for the pressure or the critical value, as not
    // below.
    notes.aboveCritical = !trace.fault && traced && !(first < trace.criticalPressure);
    notes.noResonance = trace.modes.empty();
    // Below the critical pressure, where there is anything to trace at all.
    notes.suction =
        traced && params.PressureLoad == TPressureLoad::Central && first < 0 && first < trace.criticalPressure;
    for (const TTracedMode& mode : trace.modes)
        if (mode.stop != TTraceStop::Complete)
            notes.stops.push_back({mode.n, mode.stopPressure, mode.stop, mode.fault});
    return notes;
}
