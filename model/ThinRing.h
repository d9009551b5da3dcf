// Bending of a thin ring, in its plane and out of it: the closed-form frequencies the resonances of the
// 160-piece model are compared with, which of them a resonance belongs to, and the critical pressures.
//
// A plane ring bends in two families that never couple: in its plane (radial and tangential motion,
// bending about n, the stiffness E Jn) and out of it (motion across the plane with the twist of the
// section about the ring's line, bending about b and twisting, the stiffnesses E Jb and G Jk). Shear
// and rotary inertia are left out of every formula here.
#pragma once

#include <utility>
#include <vector>

#include "model/PressureTrace.h"
#include "model/RingModel.h"

enum class TModeFamily : unsigned char { InPlane, OutOfPlane };

// The family a point force of the given direction drives: a radial or tangential force the in-plane
// modes, a force across the plane the out-of-plane ones. A force whose family does not count for the
// ring as it is held (FamilyCounts) has nothing to drive.
TModeFamily ForceFamily(TForceDirection direction);

// k = E Jb / (G Jk): how much the twist that goes with bending out of the plane softens the ring. A
// torsion-rigid ring has k = 0.
double TorsionRatio(const TRingParams& params);

// The n-th bending frequency of the unstressed thin ring (n >= 2) of a family, rad/s:
// in the plane sqrt(E Jn / (d So R^4)) n (n^2 - 1) / sqrt(n^2 + 1), where the tangential motion adds
// its inertia; out of it sqrt(E Jb / (d So R^4)) n (n^2 - 1) / sqrt(n^2 + k), where the twist that
// lets the section follow the bent line takes the part k of the stiffness.
double ThinRingFrequency(const TRingParams& params, int n, TModeFamily family = TModeFamily::InPlane);

// The critical pressure of mode n >= 2 of the thin ring in units of E Jn / R^3: the pressure at which
// the load's work on the mode's shape w = cos(n theta), v = -sin(n theta) / n cancels its bending
// energy. n^2 for a pressure of fixed direction; n^2 - 1 for a follower pressure, whose turn with the
// wall lowers it; (n^2 - 1)^2 / (n^2 - 2) for a central load, whose pull back towards the centre
// raises it (n = 2: 4, 3 and 4.5).
double CriticalPressureFactor(TPressureLoad kind, int n);

// The critical pressure of the out-of-plane mode n >= 2 in units of E Jb / R^3, k the torsion ratio:
// the pressure at which the work of the load on the mode w = cos(n theta) with the twist that costs
// least cancels the energy of bending and twisting, E Jb n^2 (n^2 - 1)^2 / (n^2 + k) (in units of
// W^2 / R^3 per half turn). The hoop force P R works on the slope of w alike for every kind: n^2, which
// gives (n^2 - 1)^2 / (n^2 + k) for a pressure of fixed direction. A central load pulls back along n by
// P / R per metre of w: n^2 - 1 and n^2 (n^2 - 1) / (n^2 + k). A follower turns with the twist of the
// section towards the side the ring moves to: n^2 - 1 whatever k (n = 2, default ring: 1.93, 2.58, 3).
double OutOfPlaneCriticalPressureFactor(TPressureLoad kind, int n, double k);

// The critical pressure of mode n of a family under a pressure of the given kind, N/m.
double CriticalPressure(const TRingParams& params, TPressureLoad kind, int n = 2,
                        TModeFamily family = TModeFamily::InPlane);

// The lowest in-plane critical pressure of the ring under its own kind of pressure (params.PressureLoad),
// N/m: that of the oval mode n = 2, where the ring buckles in its plane.
double CriticalPressure(const TRingParams& params);

// The factor by which the pressure P of the parameter set's kind changes the bending frequency of
// mode n of a family: sqrt(1 - P / P_n), P_n the mode's critical pressure. NaN at or beyond P_n, where
// the mode has no real frequency.
double PressureFrequencyRatio(const TRingParams& params, int n, double P, TModeFamily family = TModeFamily::InPlane);

// Whether a family's modes count for the ring as it is held: the in-plane ones always, the
// out-of-plane ones for a free ring only (a ring held in its plane neither vibrates nor buckles out of
// it).
bool FamilyCounts(const TRingParams& params, TModeFamily family);

// A critical pressure with the mode it belongs to.
struct TCriticalPressure {
    double P = 0; // N/m
    TModeFamily family = TModeFamily::InPlane;
    int n = 2;
};

// The lowest critical pressure of each family that counts under the parameter set's kind of pressure,
// lowest first (on a tie the in-plane family first): the first is the one that governs, the other the
// one to name beside it. One entry for a ring held in its plane.
std::vector<TCriticalPressure> FamilyCriticalPressures(const TRingParams& params);

// The first of FamilyCriticalPressures: where the ring buckles.
TCriticalPressure GoverningCriticalPressure(const TRingParams& params);

// Whether the pressure P tilts the free ring as a whole (the out-of-plane mode n = 1, no bending): a
// pressure of fixed direction keeps the directions of its forces while the ring's plane turns, and
// their moment turns it further, so a free ring under such a pressure (P > 0) has no stiffness against
// the tilt at all. The supports that hold its rigid motions must hold this one too, against a moment
// that grows with P; it is named, not counted as the ring's buckling. A follower or a central load
// turns with the ring: the tilt is neutral. A ring held in its plane does not tilt.
bool PressureTiltsFreeRing(const TRingParams& params, double P);

// The ring moving sideways as a whole (mode n = 1, no bending), rad/s. A central load, held towards the
// fixed centre, pulls the ring back like the spokes of a wheel: a move u turns the pull P of every
// metre by the part of u along the ring over R, which is u / (2 R) on average, so w^2 = P / (2 d So R).
// The other kinds do not hold the ring: 0. A central suction (P < 0) pushes the ring off the centre:
// NaN, there is no stable position.
double TranslationFrequency(const TRingParams& params, double P);

// The out-of-plane rigid motions of the free ring under the pressure P of its kind, rad/s (no bending;
// the mass d So per metre). Moving across its plane as a whole (n = 0): a central load pulls every metre
// back by P / R per metre of the move, w^2 = P / (d So R); NaN for a central suction, which pushes the
// ring off; the other kinds do not hold it: 0. Tilting as a whole (n = 1): a pressure of fixed
// direction turns it further by P per metre of the tilt's amplitude, w^2 = -P / (d So R), so a suction
// holds the tilt and a pressure has no stable position (NaN, see PressureTiltsFreeRing); the tilt is
// neutral under a central or follower load: 0.
double OutOfPlaneTranslationFrequency(const TRingParams& params, double P);
double TiltFrequency(const TRingParams& params, double P);

// Whether the thin ring's family stands the pressure P of its kind: below the family's critical
// pressure, and for a central load not a suction (which pushes the ring off the centre, in its plane
// as across it).
bool StableUnderPressure(const TRingParams& params, double P, TModeFamily family = TModeFamily::InPlane);

// The bending mode n >= 2 of a family whose thin-ring frequency lies nearest to w on a log scale.
int NearestMode(const TRingParams& params, double w, TModeFamily family = TModeFamily::InPlane);

// The modes of a family whose thin-ring frequencies lie in [from, to], in increasing order.
std::vector<int> ThinRingModesIn(const TRingParams& params, double from, double to,
                                 TModeFamily family = TModeFamily::InPlane);

// The frequencies halfway (on a log scale) from mode n to its neighbouring modes of the same family:
// inside them the resonance of mode n is the only one of that family. Mode 2 gets a lower bound as far
// below it as the upper one lies above.
std::pair<double, double> ModeNeighbourhood(const TRingParams& params, int n,
                                            TModeFamily family = TModeFamily::InPlane);

// How far the thin ring lies from a traced mode of the model: the largest |w_n(P) / w - 1| over the
// mode's points where the thin ring stands the pressure, w_n(P) = ThinRingFrequency ·
// PressureFrequencyRatio at each point's pressure. 0 for a mode without such points.
double ThinRingDeviation(const TRingParams& params, const TTracedMode& mode);

// ---------------------------------------------------------------------------------------------------
// The ring on an elastic foundation (stiffness per metre kr, kt, kn, N/m^2; TRingParams). The thin-ring
// functions above take the foundation when the ring has one; these give its laws. Energy method with the
// inextensional modes w = W cos(n theta), v = -(W / n) sin(n theta) in the plane and w = W cos(n theta)
// with its twist out of it; the foundation stores (1/2) pi R W^2 (kr + kt / n^2) in the plane and
// (1/2) pi R W^2 kn out of it (docs/model.md).

// Whether the ring lies on a foundation (any of its three stiffnesses given and not 0).
bool HasFoundation(const TRingParams& params);

// The frequency of mode n >= 0 of a family on the foundation, rad/s: in the plane
// w^2 = (E Jn n^2 (n^2 - 1)^2 / R^4 + kr n^2 + kt) / (d So (n^2 + 1)), out of it
// w^2 = E Jb n^2 (n^2 - 1)^2 / (d So R^4 (n^2 + k)) + kn / (d So). The rigid motions come out of the
// same laws: the turn about the centre (n = 0 in the plane) at kt / (d So), the move sideways (n = 1) at
// (kr + kt) / (2 d So), the move across the plane and the tilt (n = 0, 1 out of it) at kn / (d So).
double FoundationFrequency(const TRingParams& params, int n, TModeFamily family = TModeFamily::InPlane);

// The stiffness B_n of mode n of a family against a pressure, N/m per unit of the pressure's factor:
// in the plane E Jn (n^2 - 1)^2 / R^3 + (kr + kt / n^2) R, out of it
// E Jb n^2 (n^2 - 1)^2 / (R^3 (n^2 + k)) + kn R.
double FoundationModeStiffness(const TRingParams& params, int n, TModeFamily family = TModeFamily::InPlane);

// The critical pressure of mode n >= 2 of a family on the foundation, N/m. In the plane a pressure of
// fixed direction n^2 B / (n^2 - 1)^2, a follower B / (n^2 - 1), a central load B / (n^2 - 2); out of it
// B / n^2, B (n^2 + k) / (n^2 (n^2 - 1)) and B / (n^2 - 1). Without a foundation these are the factors of
// CriticalPressureFactor and OutOfPlaneCriticalPressureFactor.
double FoundationCriticalPressure(const TRingParams& params, TPressureLoad kind, int n,
                                  TModeFamily family = TModeFamily::InPlane);

// The lowest of FoundationCriticalPressure over n >= 2 with its mode: a stiff foundation moves it to
// higher n (about n^4 = kr R^4 / (E Jn) in the plane).
TCriticalPressure LowestFoundationCriticalPressure(const TRingParams& params, TPressureLoad kind,
                                                   TModeFamily family = TModeFamily::InPlane);

// The pressure of fixed direction up to which the supports hold the free ring's tilt (the out-of-plane
// rigid motion n = 1), N/m: the tilt of amplitude a (the ring's motion a sin(theta - psi) across the
// plane) costs the foundation (1/2) pi R kn a^2 and the attachments (1/2) a^2 sum k_i sin^2(theta_i -
// psi), and the pressure gives (1/2) pi P a^2 back; the weakest axis psi gives
// kn R + (sum k_i - |sum k_i e^(2 i theta_i)|) / (2 pi), theta_i the angle of attachment i's node.
// 0 without supports across the plane.
double TiltHoldingPressure(const TRingParams& params);
