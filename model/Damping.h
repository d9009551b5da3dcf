// The damping of a resonance: the damping ratio zeta a curve shows, from the half-power bandwidth of
// its peak, and the zeta the model's damping inputs predict for the mode.
//
// Near a resonance of a lightly damped ring the amplitude follows that of one oscillator,
// A(w) = A_r / sqrt(1 + ((w - w_r) / (zeta w_r))^2), so it falls to A_r / sqrt(2) ("half power") at
// w_r -+ zeta w_r: zeta = (w2 - w1) / (2 w_r). The same rule serves the model's curve (the crossings
// searched on the resonance's lattice) and a measured one (the crossings interpolated between its
// samples).
#pragma once

#include <optional>
#include <span>

#include "model/PeakSearch.h"
#include "model/RingModel.h"

// The two frequencies around a peak where its amplitude falls to 1 / sqrt(2) of the peak's, rad/s.
struct THalfPower {
    double low;
    double high;
};

// The share of the peak's amplitude that bounds the half-power band: 1 / sqrt(2).
double HalfPowerLevel();

// zeta = (high - low) / (2 w): the damping ratio of a resonance at w with that band.
double DampingRatio(double w, const THalfPower& band);

// The most solves the half-power search spends on one resonance (both sides together).
inline constexpr int MostHalfPowerSolves = 10;

// The half-power band of a refined peak of the model: on each side a secant search on
// sqrt((A_top / A)^2 - 1), which for one oscillator is linear in w - vertex and reaches 1 at the
// crossing, starts from the distance the top's curvature foresees; each crossing is the point of the
// resonance's lattice (TResonanceLattice) nearest where the search ends, once its step falls below a
// lattice step. At most MostHalfPowerSolves solves; none when a side does not converge (a peak that
// does not fall to half power before the next one rises, a heavily damped peak), when an amplitude is
// missing on the way, or on cancel.
std::optional<THalfPower> HalfPowerBand(const TPeakTop& top, const TAmplitudeAt& amplitudeAt,
                                        const TSweepControl* control = nullptr);

// The half-power band of the peak at `peak` of sampled amplitudes (frequencies increasing): on each
// side the first sample at or below the half-power level, the crossing interpolated linearly between it
// and the sample before it. None when the curve does not fall that far on both sides.
std::optional<THalfPower> HalfPowerBandOfSamples(std::span<const TPeakPoint> samples, std::size_t peak);

// The damping ratio the model's damping gives the bending resonance of thin-ring mode n >= 2 at w
// (rad/s) under the pressure of the parameter set, in three parts that add (each small):
// - the nodes' viscous coefficient c against each node's lumped mass m = 2 Pi R So d / N: c / (2 m w)
//   for the translations, and as much again times the mode's squared section rotation per squared
//   displacement, for c damps the rotations too (about 1.8 times more for n = 2 of a ring of 1 m);
// - the material: eta / 2 with a loss factor, w tau / 2 for Kelvin-Voigt (tau of E for an in-plane
//   mode; for an out-of-plane mode, driven by a normal force, tau of E and of G weighted by the shares
//   of bending and torsion in the mode's strain energy);
// - the pre-stress: a pressure P below the mode's critical P_n takes away the share P / P_n of the
//   stiffness without taking any of the material's loss, so the material's part is divided by
//   1 - P / P_n = (w / w0)^2; a suction multiplies it likewise.
// NaN where the thin ring does not stand the pressure.
double PredictedDampingRatio(const TRingParams& params, int n, double w);
