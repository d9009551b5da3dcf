// The frequency response of the ring: one static pre-solve for the pressure, then the dynamic solve at
// any number of frequencies, exactly as a calculation run does it, on several threads; the resonances
// of a sweep, each refined by the peak search.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "model/ParallelTasks.h"
#include "model/PeakSearch.h"
#include "model/ResultQuantities.h"
#include "model/RingModel.h"
#include "solver/Complex.h"
#include "solver/FloatFlags.h"
#include "solver/RingSolver.h"

struct TSweepPoint {
    double w = 0;
    bool solved = false;                  // above the threshold: the dynamic solve ran
    std::optional<TFloatFaultKind> fault; // a floating-point fault at this frequency
    // Of the family the force excites (QuantitiesOf): W b, V n, N b, M n in the plane, W n, V b, M k,
    // M b out of it.
    TDiagramMaxima maxima{0, 0, 0, 0}; // the four legend maxima
    TComplex loadDisp{0, 0};           // the complex amplitude of the displacement along the force at its node
    double maxDisp = 0;                // largest modulus of that displacement over all nodes
    // The other family's answer in the same solve (see TFrequencyResponse): W n at the load node under a
    // force across the plane beside a force in the plane, W b under a radial force beside one across.
    // Zero for a ring held in its plane, whose out-of-plane family does not count.
    TComplex otherLoadDisp{0, 0};
};

// Whose resonances: the peaks of the force's own displacement (loadDisp) or of the other family's
// (otherLoadDisp).
enum class TResponseOf : unsigned char { Force, OtherFamily };

// Every solve loads the load node with the parameter set's force and, where the other family counts (a
// free ring), with a force of the same amplitude of the other family: across the plane beside a force
// in it, radial beside a force across it. The two families do not couple in a plane ring, so the
// force's own results are those of the force alone, to the bit, and one sweep shows the resonances of
// both families.
class TFrequencyResponse {
public:
    // Runs the static pre-solve for the pressure of the parameter set.
    explicit TFrequencyResponse(const TRingParams& params);

    // A fault of the static pre-solve: then nothing else can be solved.
    std::optional<TFloatFaultKind> StaticFault() const { return staticFault_; }

    // One frequency on the given workspace, counted in the control.
    TSweepPoint Solve(TRingSolver& solver, double w, TSweepControl* control = nullptr) const;
    TSweepPoint Solve(double w) const;

    // Every frequency, on `threads` threads (0: one per core), each with a workspace of its own.
    // The results do not depend on the thread count, to the bit. When the control's `cancel` becomes
    // true the threads stop after their current point and the result is incomplete.
    std::vector<TSweepPoint> Sweep(const std::vector<double>& frequencies, int threads = 0,
                                   TSweepControl* control = nullptr) const;

    // Whether the solves carry the other family's force too (a free ring).
    bool HasOtherFamily() const { return otherFamily_; }

    // The local maxima of the load-node amplitude in a sweep, each refined from the sweep's points
    // around it (see RefinePeak), of the force's own displacement or of the other family's, with the
    // damping ratio of its half-power band (HalfPowerBand).
    std::vector<TResonance> Resonances(const std::vector<TSweepPoint>& sweep, int threads = 0,
                                       TSweepControl* control = nullptr, TResponseOf of = TResponseOf::Force) const;

    // The amplitude at the load node as the peak search asks for it, each solve on `solver` and counted
    // in the control: none where the ring is not solved or a floating-point fault comes up (which is
    // kept in `fault`, when given).
    TAmplitudeAt AmplitudeAt(TRingSolver& solver, TSweepControl* control = nullptr,
                             std::optional<TFloatFaultKind>* fault = nullptr,
                             TResponseOf of = TResponseOf::Force) const;

    // The resonance of the peak between the solved points low and high, where `peak` between them
    // answers at least as much as either, found by RefineResonance. None when a point cannot be
    // solved, when `peak` is not the highest, or when the control cancels.
    std::optional<TPeakTop> RefinePeak(TRingSolver& solver, const TSweepPoint& low, const TSweepPoint& peak,
                                       const TSweepPoint& high, TSweepControl* control = nullptr,
                                       TResponseOf of = TResponseOf::Force) const;

    // The resonance refined by RefinePeak from the highest point of the grid (a sweep of increasing
    // frequencies) and its neighbours; none when the highest point lies at an end.
    std::optional<TPeakTop> ResonanceOfGrid(TRingSolver& solver, std::span<const TSweepPoint> grid,
                                            TSweepControl* control = nullptr,
                                            TResponseOf of = TResponseOf::Force) const;

    // The resonance of ResonanceOfGrid on `points` even frequencies from `low` to `high`.
    std::optional<TPeakTop> ResonanceBetween(TRingSolver& solver, double low, double high, int points,
                                             TSweepControl* control = nullptr,
                                             TResponseOf of = TResponseOf::Force) const;

private:
    TRingParams params_;
    bool otherFamily_ = false;
    TPreStress preStress_;
    std::optional<TFloatFaultKind> staticFault_;
};

// The solves that refining one resonance of a sweep takes, about: Brent's search, the climb and the
// look at its top, and the half-power band (about three solves a side). For a progress estimate.
inline constexpr std::size_t SolvesPerRefinement = 21;

// The most solves the resonances of a sweep of `count` frequencies from `from` to `to` may take, the
// sweep included: eight times SolvesPerRefinement for each thin-ring mode of the range and for eight
// more (a curve of rounding noise, modes the pressure moved in). Searches that reach it stop with the
// resonances they have refined; an ordinary ring takes a fraction of it (docs/performance-search.md).
std::size_t ResonanceSolveLimit(const TRingParams& params, double from, double to, std::size_t count);

// COUNT frequencies evenly from `from` to `to` (both included; one point gives `from`).
std::vector<double> EvenFrequencies(double from, double to, int count);
