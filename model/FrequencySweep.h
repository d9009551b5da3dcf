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
    double w;         // rad/s, refined to the tolerance
    double amplitude; // modulus of Wb at the load node there, m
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
    // The results do not depend on the thread count, to the bit. When `cancel` becomes true the
    // threads stop after their current point and the result is incomplete.
    std::vector<TSweepPoint> Sweep(const std::vector<double>& frequencies, int threads = 0,
                                   const std::atomic<bool>* cancel = nullptr) const;

    // The local maxima of the load-node amplitude in a sweep, each refined by a golden-section search
    // between its neighbours until the bracket is narrower than `tolerance` rad/s.
    std::vector<TResonance> Resonances(const std::vector<TSweepPoint>& sweep, double tolerance = 0.01, int threads = 0,
                                       const std::atomic<bool>* cancel = nullptr) const;

private:
    TRingParams params_;
    std::optional<TFloatFaultKind> staticFault_;
};

// The n-th in-plane bending frequency of the unstressed thin ring (n >= 2), rad/s:
// sqrt(E Jn / (d So R^4)) n (n^2 - 1) / sqrt(n^2 + 1).
double ThinRingFrequency(const TRingParams& params, int n);

// COUNT frequencies evenly from `from` to `to` (both included; one point gives `from`).
std::vector<double> EvenFrequencies(double from, double to, int count);

// The number of threads a sweep uses for `tasks` tasks when asked for `threads` (0: one per core).
int SweepThreadCount(int threads, std::size_t tasks);
