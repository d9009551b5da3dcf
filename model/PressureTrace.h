// The bending resonances of the ring followed over a range of pressures: each resonance found in a
// frequency window at the first pressure is predicted at every next pressure from its curve's last
// points and confirmed on the lattice of its digits, so that a whole chart costs about three solves
// per point rather than a sweep per pressure.
#pragma once

#include <optional>
#include <vector>

#include "model/FrequencySweep.h"
#include "model/Range.h"
#include "model/RingModel.h"

struct TTracePoint {
    double P;         // pressure, N/m
    double w;         // the resonance there, rad/s (a point of the lattice of ResonanceDigits)
    double amplitude; // modulus of Disp[2] at the load node, m
};

// Why a curve ends before the last pressure of the range.
enum class TTraceStop {
    Complete,  // every pressure traced
    Critical,  // the pressure reached the critical P2: the ring buckles, no frequency is left to trace
    Lost,      // no peak near the previous frequency, or it fell to where nothing is solved
    Fault,     // a floating-point fault at the next pressure
    Cancelled, // the computation was stopped
};

struct TTracedMode {
    int n = 2;                       // the thin-ring bending mode
    std::vector<TTracePoint> points; // one per pressure from the first on, up to the stop
    TTraceStop stop = TTraceStop::Complete;
    double stopPressure = 0; // the first pressure without a point, unless Complete
    std::optional<TFloatFaultKind> fault;
};

struct TPressureTrace {
    std::vector<double> pressures;        // the pressure steps, N/m
    double criticalPressure = 0;          // P2 of the kind of pressure (CriticalPressure), N/m
    std::vector<TTracedMode> modes;       // in increasing n
    std::optional<TFloatFaultKind> fault; // of the static pre-solve at the first pressure: nothing traced
    // Candidate modes beyond MostTracedModes, not searched.
    std::size_t modesLeftOut = 0;
};

// The default pressure range: from -P2 (from 0 for a central load, which a suction pushes off the
// centre) to 0.95 P2 in 50 steps.
TRange DefaultPressureRange(const TRingParams& params);
// The same at the governing critical pressure: the lowest of the families that count (for a free ring
// under a pressure of fixed direction or a central one, that out of the plane), rounded to five
// significant digits when it is out of the plane; DefaultPressureRange where the in-plane one governs.
TRange GoverningPressureRange(const TRingParams& params);
// The most pressures of one trace.
inline constexpr int MaxTracePressures = 1001;

// The solves the trace of one mode spends on one pressure step, about (most take three): for a
// progress estimate.
inline constexpr int SolvesPerTraceStep = 3;
// The solves a trace is expected to take, for a progress bar.
std::size_t ExpectedTraceSolves(const TRingParams& params, double wFrom, double wTo, std::size_t pressures);

// The most modes one trace searches: beyond them (an extreme ring whose modes crowd into the window)
// the trace stops with a note (TPressureTrace::modesLeftOut).
inline constexpr std::size_t MostTracedModes = 100;
// The most solves one step of a traced mode may take on average; about four times the most seen near
// P2 (docs/performance-search.md).
inline constexpr std::size_t MostSolvesPerTraceStep = 400;
// The most solves a trace from firstPressure over `pressures` pressures may take (static pre-solves
// included): the start search of each traced mode and MostSolvesPerTraceStep for each of its steps. A trace that
// reaches it stops, its curves with TTraceStop::Cancelled.
std::size_t TraceSolveLimit(const TRingParams& params, double wFrom, double wTo, double firstPressure,
                            std::size_t pressures);

// Follows every bending resonance that lies in [wFrom, wTo] at pressures[0] over the pressures (in the
// given order), with the other fields of `params`, up to the critical pressure of its kind. Each point is the resonance
// a search afresh finds at its pressure (see TopOfPeak). The modes are traced step by step on `threads` threads (0: one
// per core); the result does not depend on the thread count, to the bit.
TPressureTrace TracePressure(const TRingParams& params, double wFrom, double wTo, const std::vector<double>& pressures,
                             int threads = 0, TSweepControl* control = nullptr);

// The traces of both families of a free ring from the same static pre-stresses and the same solves
// (each solve carries a force of either family, see TFrequencyResponse): the in-plane one, each mode up
// to the in-plane critical pressure of the kind, and the out-of-plane one, up to the lowest
// out-of-plane critical pressure. A ring held in its plane has no out-of-plane trace. The in-plane
// trace is that of TracePressure for a force in the plane, to the bit.
struct TFamilyTraces {
    TPressureTrace inPlane;
    std::optional<TPressureTrace> outOfPlane;
};
TFamilyTraces TraceBothFamilies(const TRingParams& params, double wFrom, double wTo,
                                const std::vector<double>& pressures, int threads = 0,
                                TSweepControl* control = nullptr);
// The solves TraceBothFamilies is expected to take.
std::size_t ExpectedFamilyTraceSolves(const TRingParams& params, double wFrom, double wTo, std::size_t pressures);

struct TPressureCrossing {
    double P; // N/m
    int n;
    bool outOfPlane = false; // a curve of the out-of-plane family
};

// Where the traced curves cross the frequency w, in increasing pressure. Between two steps the square
// of the frequency is taken as linear in the pressure, as it is for a thin ring.
std::vector<TPressureCrossing> Crossings(const TPressureTrace& trace, double w);
// The same for both families of a free ring, the out-of-plane crossings marked as such, all in
// increasing pressure (on a tie the in-plane one first); that of the in-plane trace alone for a ring
// held in its plane.
std::vector<TPressureCrossing> Crossings(const TFamilyTraces& traces, double w);
