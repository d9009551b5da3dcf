// The resonance curve of a ring as the resonance window shows it, computed in stages so that a
// picture is there long before the last resonance is refined.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "model/FrequencySweep.h"
#include "model/ModeComparison.h"
#include "model/Range.h"

// The stages in the order they become ready; each shows more than the one before.
enum class TCurveStage {
    Preview,    // every k-th frequency of the sweep and the last one: the shape of the curve
    Curve,      // every frequency
    Resonances, // the refined resonances with their thin-ring modes as well
    Complete,   // the resonances of the same modes at P = 0 as well; or a fault, which ends at once
};

struct TResponseCurve {
    std::vector<TSweepPoint> points;
    // The resonances of the force's own displacement (the curve's peaks), of its family.
    std::vector<TResonance> resonances;
    std::vector<TModeComparison> comparisons; // without the resonances at P = 0 before Complete
    std::optional<TFloatFaultKind> fault;     // then nothing else
    // The resonances of the other family in the same sweep (TSweepPoint::otherLoadDisp), with their
    // comparisons: none for a ring held in its plane.
    std::vector<TResonance> otherResonances;
    std::vector<TModeComparison> otherComparisons;
};

// A resonance of either family of a curve, in increasing frequency.
struct TCurveResonance {
    const TResonance* resonance;
    const TModeComparison* mode;
};
std::vector<TCurveResonance> AllResonances(const TResponseCurve& curve);

// The frequency range a curve starts with: 1 rad/s to 600 rad/s, or to 1.5 w when the ring is driven
// above 400 rad/s, in 1000 points.
TRange DefaultCurveRange(const TRingParams& params);

// About this many points make the preview: a few dozen milliseconds of solves on two cores.
inline constexpr std::size_t PreviewPoints = 200;

// The indices of a sweep of `count` points that the preview takes: an even stride, and the last one.
std::vector<std::size_t> PreviewIndices(std::size_t count);

// Computes the curve of the ring over `frequencies` (on `threads` threads, 0: one per core) and hands
// every stage to `deliver` on the calling thread as soon as it is ready. The stages share their
// solves: the whole costs what the complete curve alone costs. A preview comes only when it leaves
// points out. Once the control is cancelled nothing more is delivered.
void ComputeResponseCurve(const TRingParams& params, const std::vector<double>& frequencies, int threads,
                          TSweepControl* control,
                          const std::function<void(TCurveStage, const TResponseCurve&)>& deliver);

// The dynamic solves one computation is expected to take: for a progress estimate made before the
// resonances are known.
std::size_t ExpectedCurveSolves(const TRingParams& params, const std::vector<double>& frequencies);
