// The design check a ring's review signs: how far the pressure is from buckling, how large the stress
// is against what the material allows, and how far the working frequency is from the nearest
// resonance of each family of modes. Each line carries its verdict.
#pragma once

#include <optional>
#include <vector>

#include "model/RingModel.h"
#include "model/Stress.h"
#include "model/ThinRing.h"
#include "solver/NodeRec.h"

enum class TVerdict { Pass, Fail, None };

// (a) The pressure against buckling: the safety factor critical / P against the required one, the
// critical pressure the lowest of its kind of both families that count for the support
// (GoverningCriticalPressure of the thin ring). A
// pressure of 0 or below does not buckle the ring (factor infinite, passed), except a central suction,
// which holds the ring nowhere (failed).
struct TBucklingCheck {
    TCriticalPressure critical;
    double pressure = 0;
    double factor = 0;
    double required = 0;
    TVerdict verdict = TVerdict::None;
};

// (b) The largest stress, static plus the amplitude of the oscillation at the worst fibre, against the
// allowable stress; no verdict without an allowable stress, none at all without a section of
// dimensions (typed constants have no fibres).
struct TStressCheck {
    bool hasFibres = false;
    double staticStress = 0;  // -P R / So
    TStressPeak peak;         // over the nodes and fibres, the curved beam's where the ring is thick
    bool curved = false;      // R / h below ThickRingRatio: peak is the curved beam's
    double straightTotal = 0; // the straight beam's |static| + amplitude, beside a curved one
    std::optional<double> allowable;
    TVerdict verdict = TVerdict::None;
};

// (c) The working frequency w against the nearest resonance of one family of the thin ring: the ratio
// w / w_n and the separation |w / w_n - 1| against the required one.
enum class TResonanceFamily { InPlaneBending, Breathing, OutOfPlaneBending };
struct TResonanceCheck {
    TResonanceFamily family = TResonanceFamily::InPlaneBending;
    int mode = 0;          // n
    double resonance = 0;  // w_n at the pressure, rad/s
    double ratio = 0;      // w / w_n
    double separation = 0; // |ratio - 1|
    double required = 0;
    TVerdict verdict = TVerdict::None;
};

struct TDesignCheck {
    TBucklingCheck buckling;
    TStressCheck stress;
    std::vector<TResonanceCheck> resonances; // the families that count for the ring's support
};

// The families' frequencies of the thin ring at the pressure P, rad/s (NaN where the mode has none):
// bending in the plane and out of it, n >= 2, as ThinRingFrequency of the family times the pressure's
// factor of its mode; the breathing mode sqrt(E / d) / R (n = 0).
double FamilyFrequency(const TRingParams& params, TResonanceFamily family, int n, double P);

// The check of a run: its parameter set and the node results it solved.
TDesignCheck CheckDesign(const TRingParams& params, const std::vector<TNodeRec>& Nodes);
