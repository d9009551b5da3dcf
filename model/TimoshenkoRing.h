// The continuous ring with the 160-piece model's own assumptions, as an independent reference for its
// frequencies: a curved Timoshenko beam whose centre line stretches (E So), whose section shears with
// the stiffness k G So (the model's k = 1), bends (E Jn in the plane, E Jb across it), twists (G Jk) and
// turns with the rotary inertia d J of each rotation (d Jn, d Jb, and d (Jn + Jb) for the twist).
//
// For harmonic n the three amplitudes of a family — in the plane the radial w = W cos(n theta), the
// tangential v = V sin(n theta) and the section's turn psi = Psi sin(n theta); out of it the motion
// across the plane u = U cos(n theta), the bending rotation chi = X sin(n theta) and the twist
// beta = B cos(n theta) — give a 3 x 3 stiffness K and mass M, and the frequencies are the roots of
// det(K - w^2 M) = 0 (docs/model-out-of-plane.md, "NAFEMS free ring"). Nothing here uses the solver.
#pragma once

#include "model/RingModel.h"
#include "model/ThinRing.h"

// What the continuous ring assumes; the defaults are the model's.
struct TTimoshenkoAssumptions {
    double shearCoefficient = 1; // the share of G So that carries the shear
    bool rotaryInertia = true;   // d J on every rotation
};

// The stiffness and the mass of harmonic n of a family, per (pi R / 2) of the ring: the energies are
// (pi R / 2) a^T K a and (pi R / 2) w^2 a^T M a for the amplitudes a = (W, V, Psi) or (U, X, B).
struct TRingHarmonic {
    double K[3][3];
    double M[3][3];
};

TRingHarmonic TimoshenkoHarmonic(const TRingParams& params, int n, TModeFamily family,
                                 const TTimoshenkoAssumptions& assumptions = {});

// The lowest circular frequency of harmonic n >= 2 of the family without pressure, rad/s: the bending
// mode (the stretching and shearing modes of the harmonic lie far above it).
double TimoshenkoRingFrequency(const TRingParams& params, int n, TModeFamily family,
                               const TTimoshenkoAssumptions& assumptions = {});

// The continuous ring's frequency of harmonic n against the thin ring's, relative, to first order in
// (r / R)^2: the thick section's share of a thin-ring comparison, negative (docs/model-out-of-plane.md).
// In the plane the shear n^2 E / G, the rotary inertia (n^2 - 1)^2 / (n^2 + 1) and the stretch of the
// centre line 4 n^4 / (n^2 + 1)^2, each times -(Jn / So) / (2 R^2); out of the plane the shear
// (E Jb / G) (n^2 - 1)^2 / (n^2 + k) and the rotary inertia of the bending rotation, Jb n^2, and of the
// twist, (Jn + Jb) b^2 with b = n^2 (k + 1) / (k + n^2) the thin ring's twist per U / R, each times
// -1 / (2 So R^2); k = E Jb / (G Jk).
double ThickSectionShift(const TRingParams& params, int n, TModeFamily family);
