// The verification manual: the reference problems the program must meet, each with its source, its
// inputs, the reference value and the tolerance, run on demand (ringvib-cli --verify), written into
// docs/verification.md (scripts/verification) and run by the unit tests, so that a case and its test
// are one row.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/ParallelTasks.h"
#include "model/RingModel.h"
#include "model/ThinRing.h"

// What a case computes with the 160-piece model.
enum class TVerifyKind : unsigned char {
    // The resonance of mode n of a family at the pressure of the parameter set, rad/s: the peak of
    // the load node's amplitude found on a grid around the mode and refined to its lattice.
    Resonance,
    // The critical pressure of mode n under the parameter set's kind of pressure, N/m: where the
    // squared resonance of the model, taken at P = 0 and at half the reference, falls to zero on the
    // straight line through them (the thin ring's w^2 is linear in P).
    CriticalPressure,
    // The axial force of the static pressure-only solution at the node farthest from the reference, N.
    StaticHoopForce,
    // Closure: the largest |Disp(node N) - Disp(node 0)| of a component over its largest modulus on
    // the ring, in the dynamic solution at the parameter set's frequency.
    ClosureResidual,
    // Symmetry about the load node: the largest departure of Wb (even), Wk and Vn (odd) at nodes
    // N/2 - j and N/2 + j, over the largest modulus of each.
    SymmetryResidual,
    // The damping ratio of the resonance of mode n of a family from its half-power band, as every
    // resonance of the program gets it (model/Damping.h).
    DampingRatio,
    // A constant of the parameter set's section of dimensions as the model takes it (So, Jn, and
    // Jb and Jk as SectionJb and SectionJk give them), computed by the section calculator, m^2 or m^4.
    SectionConstant,
    // The normal stress of the static pressure-only solution at the four extreme fibres of the
    // parameter set's section of dimensions (model/Stress), N/m^2: their mean, the membrane stress
    // N / So (a section symmetric about its centroid bends its opposite fibres alike and opposite), at
    // the node farthest from the reference.
    StaticMembraneStress,
    // The same stresses, the node and fibre farthest from the reference: membrane and bending.
    StaticFibreStress,
};

// The four constants of a section.
enum class TSectionConstant : unsigned char { So, Jn, Jb, Jk };

struct TVerifyQuantity {
    TVerifyKind kind;
    TModeFamily family = TModeFamily::InPlane;
    int n = 2;                                        // the mode of a resonance or a critical pressure
    TSectionConstant constant = TSectionConstant::So; // the constant of a SectionConstant case
};

struct TVerificationCase {
    std::string id;     // "IP-2": stable, named by the tests and the manual
    std::string title;  // what is compared, in a few words
    const char* source; // where the reference comes from
    TRingParams params; // the inputs
    TVerifyQuantity quantity;
    double reference;
    const char* unit;
    // The largest deviation that passes: relative |value / reference - 1|, or, for a reference of 0
    // (a residual), the value itself.
    double tolerance;
    const char* why; // why the model may differ from the reference
};

// Every case, in the manual's order.
const std::vector<TVerificationCase>& VerificationCases();

// The case of an id ("FV6-I2"); throws std::out_of_range for an id the table does not hold.
const TVerificationCase& VerificationCaseById(const std::string& id);

struct TVerificationResult {
    const TVerificationCase* verificationCase;
    double value;     // what ringvib computes; NaN where it found nothing (a lost resonance, a fault)
    double deviation; // as the tolerance measures it; NaN with the value
    bool passed;      // the deviation within the tolerance
};

// The deviation of a value from the case's reference, as its tolerance measures it.
double Deviation(const TVerificationCase& verificationCase, double value);

// One case computed on the given workspace, its solves counted in the control.
TVerificationResult RunVerificationCase(const TVerificationCase& verificationCase, TRingSolver& solver,
                                        TSweepControl* control = nullptr);

// Every case on `threads` threads (0: one per core), in the table's order; the results do not depend
// on the thread count. After a cancel the cases not run are missing.
std::vector<TVerificationResult> RunVerification(int threads = 0, TSweepControl* control = nullptr);

// The ids of the cases that failed or are missing from the results (a cancelled run), in the table's
// order; empty when every case passes.
std::vector<std::string> FailedCases(const std::vector<TVerificationResult>& results);

// The dynamic solves RunVerification takes, about: for a progress line.
std::size_t ExpectedVerificationSolves();

// What the case computes, in words: "in-plane resonance n = 2".
std::string QuantityText(const TVerifyQuantity& quantity);

// The case's inputs as the command-line options that differ from the defaults ("--P 0
// --pressure-load follower"); "defaults" when none does.
std::string InputsText(const TRingParams& params);
