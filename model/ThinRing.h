// In-plane bending of a thin ring without pressure: the closed-form frequencies the resonances of the
// 160-piece model are compared with, and which of them a resonance belongs to.
#pragma once

#include <utility>
#include <vector>

#include "model/PressureTrace.h"
#include "model/RingModel.h"

// The n-th in-plane bending frequency of the unstressed thin ring (n >= 2), rad/s:
// sqrt(E Jn / (d So R^4)) n (n^2 - 1) / sqrt(n^2 + 1).
double ThinRingFrequency(const TRingParams& params, int n);

// The critical pressure of mode n >= 2 of the thin ring in units of E Jn / R^3: the pressure at which
// the load's work on the mode's shape w = cos(n theta), v = -sin(n theta) / n cancels its bending
// energy. n^2 for a pressure of fixed direction; n^2 - 1 for a follower pressure, whose turn with the
// wall lowers it; (n^2 - 1)^2 / (n^2 - 2) for a central load, whose pull back towards the centre
// raises it (n = 2: 4, 3 and 4.5).
double CriticalPressureFactor(TPressureLoad kind, int n);

// The critical pressure of mode n under a pressure of the given kind, N/m.
double CriticalPressure(const TRingParams& params, TPressureLoad kind, int n = 2);

// The lowest critical pressure of the ring under its own kind of pressure (params.PressureLoad), N/m:
// that of the oval mode n = 2, where the ring buckles.
double CriticalPressure(const TRingParams& params);

// The factor by which the pressure P of the parameter set's kind changes the bending frequency of
// mode n: sqrt(1 - P / P_n), P_n the mode's critical pressure. NaN at or beyond P_n, where the mode
// has no real frequency.
double PressureFrequencyRatio(const TRingParams& params, int n, double P);

// The ring moving sideways as a whole (mode n = 1, no bending), rad/s. A central load, held towards the
// fixed centre, pulls the ring back like the spokes of a wheel: a move u turns the pull P of every
// metre by the part of u along the ring over R, which is u / (2 R) on average, so w^2 = P / (2 d So R).
// The other kinds do not hold the ring: 0. A central suction (P < 0) pushes the ring off the centre:
// NaN, there is no stable position.
double TranslationFrequency(const TRingParams& params, double P);

// Whether the thin ring stands the pressure P of its kind: below the critical pressure, and for a
// central load not a suction.
bool StableUnderPressure(const TRingParams& params, double P);

// The bending mode n >= 2 whose thin-ring frequency lies nearest to w on a log scale.
int NearestMode(const TRingParams& params, double w);

// The modes whose thin-ring frequencies lie in [from, to], in increasing order.
std::vector<int> ThinRingModesIn(const TRingParams& params, double from, double to);

// The frequencies halfway (on a log scale) from mode n to its neighbouring modes: inside them the
// resonance of mode n is the only one of the bending family. Mode 2 gets a lower bound as far below
// it as the upper one lies above.
std::pair<double, double> ModeNeighbourhood(const TRingParams& params, int n);

// How far the thin ring lies from a traced mode of the model: the largest |w_n(P) / w - 1| over the
// mode's points where the thin ring stands the pressure, w_n(P) = ThinRingFrequency ·
// PressureFrequencyRatio at each point's pressure. 0 for a mode without such points.
double ThinRingDeviation(const TRingParams& params, const TTracedMode& mode);
