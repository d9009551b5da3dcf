// The top of one resonance peak of the load-node amplitude: Brent's search from three points of the
// peak narrows it down to a step of a decimal lattice, a climb on that lattice ends on a local maximum,
// and where the amplitude's rounding noise could hide a higher point nearby, the search looks at every
// such point. The lattice, not the search, decides the digits of a resonance.
#pragma once

#include <cmath>
#include <functional>
#include <optional>

#include "model/ParallelTasks.h"

struct TResonance {
    double w;         // rad/s, a point of the refinement lattice (see ResonanceDigits)
    double amplitude; // modulus of Wb at the load node there, m
    // The damping ratio the curve shows (model/Damping.h: HalfPowerBand, DampingRatio); none where
    // it was not measured or the peak does not fall to half power on both sides.
    std::optional<double> damping = std::nullopt;
    // The damping ratio the model's damping inputs predict for the nearest thin-ring mode
    // (PredictedDampingRatio); NaN where it was not asked for.
    double modelDamping = NAN;
};

// A resonance is refined to the multiple of 10^(floor(log10 w) - ResonanceDigits + 1) rad/s with the
// largest amplitude, i.e. to ResonanceDigits significant digits (better than 1e-6 of its frequency).
// The lattice, not the bracket a search starts from, decides the result: every range and grid that
// finds a resonance gives it the same frequency, to the bit.
inline constexpr int ResonanceDigits = 7;

// The frequencies k * 10^exponent of ResonanceDigits significant digits around a frequency. Each is
// computed as one correctly rounded operation on exact operands, so it is the double nearest to its
// decimal text and reads back as ResonanceDigits digits.
struct TResonanceLattice {
    int exponent;
    explicit TResonanceLattice(double w);
    double At(long long k) const;
    long long Nearest(double w) const; // the k of the lattice point nearest w
    double Step() const { return At(1); }
};

// A resonance with what the search learnt about the smooth peak around it: from these the pressure
// trace predicts the next pressure's peak and judges its noise. Near the top the amplitude A follows
// (A(vertex) / A(w))^2 = 1 + curvature (w - vertex)^2, up to the noise.
struct TPeakTop : TResonance {
    double vertex = 0;    // rad/s: the top of the smooth peak, between lattice points
    double curvature = 0; // (rad/s)^-2
    double noise = 0;     // the largest relative rounding error of (A(vertex) / A)^2 seen near the top
};

// A frequency, rad/s, and the amplitude there.
struct TPeakPoint {
    double w;
    double amplitude;
};

// The amplitude at a frequency; none where there is no answer (not solved, a floating-point fault).
using TAmplitudeAt = std::function<std::optional<double>(double w)>;

// The highest lattice point of the peak on which w lies. A climb from w ends on a local maximum of the
// lattice; where rounding noise exceeds the fall of the amplitude over a lattice step, the lattice has
// several local maxima around the top, and every point the noise could lift above the best is looked
// at, so that every start on the peak ends on the same point. `previous`, the top of the same peak at
// a nearby pressure, lets a clean top be confirmed from the climb's last three points; without it two
// more points show the noise. None when the amplitude at w is missing, on cancel, or after 1000 steps.
std::optional<TPeakTop> TopOfPeak(double w, const TAmplitudeAt& amplitudeAt, const TSweepControl* control = nullptr,
                                  const TPeakTop* previous = nullptr);

// The resonance of the peak between low and high, where `peak` lies between them and answers at least
// as much as either: Brent's search narrows it down to a lattice step, and TopOfPeak starts there.
// None for a bracket whose middle is not highest, when the amplitude is missing on the way, or on cancel.
std::optional<TPeakTop> RefineResonance(const TPeakPoint& low, const TPeakPoint& peak, const TPeakPoint& high,
                                        const TAmplitudeAt& amplitudeAt, const TSweepControl* control = nullptr,
                                        const TPeakTop* previous = nullptr);

// The resonance of a peak expected near w, within about `half` of it: the bracket w - half, w, w + half
// moves toward its higher end and doubles until its middle is highest (at most six times), and
// RefineResonance starts from its three points. None when the bracket never closes around a peak.
std::optional<TPeakTop> SearchAround(double w, double half, const TAmplitudeAt& amplitudeAt,
                                     const TSweepControl* control = nullptr, const TPeakTop* previous = nullptr);

// From the lattice point nearest w, a climb over the lattice points ends on a local maximum of the
// amplitude (on a tie, the lower one); on a clean peak that is its highest point. None when the
// amplitude at the start is missing, on cancel, or after 1000 steps.
std::optional<TResonance> ClimbLattice(double w, const TAmplitudeAt& amplitudeAt,
                                       const TSweepControl* control = nullptr);
