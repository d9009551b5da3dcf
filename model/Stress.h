// The normal stress of the ring's section: at every node the extreme fibres' sigma = N / So ± M c / J
// of the axial force and the two bending moments, the static stress of the pressure, and where the
// ring is thick the curved beam's distribution in place of the straight beam's.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "model/RingModel.h"
#include "solver/NodeRec.h"

// Below this R / h (h the radial extent of the section) the ring is thick: the bending stress follows
// the curved beam's hyperbolic distribution (Winkler), which the straight beam's M c / J understates
// at the inner fibre by some 7 % at R / h = 5 already.
inline constexpr double ThickRingRatio = 5;

// The four extreme fibres: the inner and the outer radial fibre, each at either edge across the plane
// (minus: towards -n).
enum class TFibre { InnerMinus, InnerPlus, OuterMinus, OuterPlus };
inline constexpr int FibreCount = 4;

// What the stresses need of the section and the ring.
struct TStressSection {
    double So = 0, Jn = 0, Jb = 0;
    double inner = 0, outer = 0, halfWidth = 0; // fibre distances from the centroid, m
    // The curved beam's bending stress over the straight beam's M c / Jn at the inner and the outer
    // fibre; 1 for a thin ring.
    double innerFactor = 1, outerFactor = 1;
    bool curved = false; // R / h below ThickRingRatio: the factors are in use
};

// The curved beam (Winkler) of a section about the radius R of its centroid: the neutral axis at
// r_n = So / (integral of dA / r), e = R - r_n, the bending stress M (r_n - r) / (So e r) at radius r;
// over the straight beam's M (R - r) / Jn this is Jn (r_n - r) / (So e r (R - r)) at each fibre.
// Returns the factors at the inner and the outer fibre (about 1.20 and 0.85 for a rectangle at
// R / h = 2).
std::array<double, 2> CurvedBeamFactors(const TSection& section, double R);

// The stress section of the parameter set; none for a typed section, which has no fibres. `straight`
// keeps the straight beam's distribution even where the ring is thick (the value beside the curved one).
std::optional<TStressSection> StressSectionOf(const TRingParams& params, bool straight = false);

// The complex amplitudes of the normal stress at the four fibres of a node from its result forces:
// the axial force Force[0], the moment about n Force[4] (bending in the plane) and about b Force[5]
// (bending out of it), N/m^2. A positive moment about n stretches the outer fibre: under a point force
// pushing inwards the solver's Mn is negative, and there the ring flattens and its inner side
// lengthens.
std::array<TComplex, FibreCount> FibreStresses(const TNodeRec& node, const TStressSection& section);

// The static stress of the pressure alone: the hoop force -P R of the membrane state over the area,
// N/m^2, the same at every fibre (uniform pressure does not bend a circular ring).
double StaticStress(const TRingParams& params);

// The largest stress of a run over the nodes 0..N and the four fibres.
struct TStressPeak {
    int node = 0;
    TFibre fibre = TFibre::InnerMinus;
    double amplitude = 0; // the largest amplitude of the oscillating stress over the period
    double total = 0;     // the largest |static + oscillating| over the period: |static| + amplitude
};
TStressPeak LargestStress(const std::vector<TNodeRec>& Nodes, const TStressSection& section, double staticStress);
