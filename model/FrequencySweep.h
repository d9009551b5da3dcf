// The frequency response of the ring: one static pre-solve for the pressure, then the dynamic
// solve at any number of frequencies, exactly as a calculation run does it, on several threads.
#pragma once

#include <atomic>
#include <optional>
#include <vector>

#include "model/ResultQuantities.h"
#include "model/RingModel.h"
#include "solver/Complex.h"
#include "solver/FloatFlags.h"
#include "solver/RingSolver.h"

struct TSweepPoint {
    double w = 0;
    bool solved = false;                  // above the threshold: the dynamic solve ran
    std::optional<TFloatFaultKind> fault; // a floating-point fault at this frequency
    TDiagramMaxima maxima{0, 0, 0, 0};    // the four legend maxima (W b, V n, N b, M n)
    TComplex loadDisp{0, 0};              // the complex amplitude of Wb at the load node
    double maxDisp = 0;                   // largest modulus of Wb over all nodes
};

struct TResonance {
    double w;         // rad/s, a point of the refinement lattice (see ResonanceDigits)
    double amplitude; // modulus of Wb at the load node there, m
};

// A resonance is refined to the multiple of 10^(floor(log10 w) - ResonanceDigits + 1) rad/s with the
// largest amplitude, i.e. to ResonanceDigits significant digits (better than 1e-6 of its frequency).
// The lattice, not the bracket a search starts from, decides the result: every range and grid that
// finds a resonance gives it the same frequency, to the bit.
inline constexpr int ResonanceDigits = 7;

// Lets another thread follow a long computation and stop it.
struct TSweepControl {
    std::atomic<bool> cancel{false};    // set: the threads stop after their current solve
    std::atomic<std::size_t> solved{0}; // dynamic solves done so far
};

// A resonance of a ring under pressure beside the thin-ring mode it belongs to and the resonance of
// the same mode of the same ring without pressure.
struct TModeComparison {
    int n = 2;                        // the thin-ring mode nearest to the resonance
    double thinRing = 0;              // its frequency w_n, rad/s
    std::optional<double> unstressed; // the model's resonance of mode n at P = 0, rad/s
};

class TFrequencyResponse {
public:
    // Runs the static pre-solve for the pressure of the parameter set.
    explicit TFrequencyResponse(const TRingParams& params);

    // A fault of the static pre-solve: then nothing else can be solved.
    std::optional<TFloatFaultKind> StaticFault() const { return staticFault_; }

    // One frequency on the given workspace.
    TSweepPoint Solve(TRingSolver& solver, double w) const;
    TSweepPoint Solve(double w) const;

    // Every frequency, on `threads` threads (0: one per core), each with a workspace of its own.
    // The results do not depend on the thread count, to the bit. When the control's `cancel` becomes
    // true the threads stop after their current point and the result is incomplete.
    std::vector<TSweepPoint> Sweep(const std::vector<double>& frequencies, int threads = 0,
                                   TSweepControl* control = nullptr) const;

    // The local maxima of the load-node amplitude in a sweep, each refined between its neighbours by a
    // golden-section search and a climb on the lattice of ResonanceDigits.
    std::vector<TResonance> Resonances(const std::vector<TSweepPoint>& sweep, int threads = 0,
                                       TSweepControl* control = nullptr) const;

    // The highest resonance between `low` and `high`, found on `points` even frequencies and refined
    // as Resonances does; none when the highest point lies at an end.
    std::optional<TResonance> ResonanceBetween(TRingSolver& solver, double low, double high, int points,
                                               TSweepControl* control = nullptr) const;

private:
    TSweepPoint Evaluate(TRingSolver& solver, double w, TSweepControl* control) const;
    std::optional<TResonance> Refine(TRingSolver& solver, double a, double b, TSweepControl* control) const;

    TRingParams params_;
    std::optional<TFloatFaultKind> staticFault_;
};

// For every resonance of a ring: its thin-ring mode and the resonance of that mode of the same ring
// at P = 0, computed by the same solver and refined the same way (so a ring without pressure compares
// exactly equal with itself). Each mode is searched inside its ModeNeighbourhood.
std::vector<TModeComparison> CompareWithUnstressed(const TRingParams& params, const std::vector<TResonance>& resonances,
                                                   int threads = 0, TSweepControl* control = nullptr);

// The dynamic solves CompareWithUnstressed and the refinement spend on one resonance, about: for a
// progress estimate made before the resonances are known.
inline constexpr int SolvesPerResonance = 110;

// COUNT frequencies evenly from `from` to `to` (both included; one point gives `from`).
std::vector<double> EvenFrequencies(double from, double to, int count);

// The number of threads a sweep uses for `tasks` tasks when asked for `threads` (0: one per core).
int SweepThreadCount(int threads, std::size_t tasks);
