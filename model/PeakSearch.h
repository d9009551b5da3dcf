// The top of one resonance peak of the load-node amplitude: Brent's search from three points of the
// peak narrows it down to a step of a decimal lattice, and a climb on that lattice ends on its
// highest point. The lattice, not the search, decides the digits of a resonance.
#pragma once

#include <functional>
#include <optional>

#include "model/ParallelTasks.h"

struct TResonance {
    double w;         // rad/s, a point of the refinement lattice (see ResonanceDigits)
    double amplitude; // modulus of Wb at the load node there, m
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

// A frequency, rad/s, and the amplitude there.
struct TPeakPoint {
    double w;
    double amplitude;
};

// The amplitude at a frequency; none where there is no answer (not solved, a floating-point fault).
using TAmplitudeAt = std::function<std::optional<double>(double w)>;

// The resonance of the peak between low and high, where `peak` lies between them and answers at least
// as much as either: Brent's search narrows it down to a lattice step, and ClimbLattice ends on the
// highest lattice point. None for a bracket whose middle is not highest, when the amplitude is missing
// on the way, or on cancel.
std::optional<TResonance> RefineResonance(const TPeakPoint& low, const TPeakPoint& peak, const TPeakPoint& high,
                                          const TAmplitudeAt& amplitudeAt, const TSweepControl* control = nullptr);

// From the lattice point nearest w, a climb over the lattice points ends on the one with the largest
// amplitude (on a tie, the lower one). A climb from any point on the same peak ends there too. None
// when the amplitude at the start is missing, on cancel, or after 1000 steps.
std::optional<TResonance> ClimbLattice(double w, const TAmplitudeAt& amplitudeAt,
                                       const TSweepControl* control = nullptr);
