// The verification manual: the reference problems the program must meet, each with its source, its
// inputs, an independent reference value, the estimate of the model's error for that case and the
// tolerance that estimate gives, run on demand (ringvib-cli --verify), written into
// docs/verification.md (scripts/verification), run once per build for the report (the status the
// build carries) and by the unit tests, so that a case and its test are one row.
//
// Every reference comes from a law of its own (TReferenceLaws), never from the code it checks, and
// every law can be swapped for a plausible wrong one: the tests show that each family of rows then
// fails.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/ParallelTasks.h"
#include "model/RingModel.h"
#include "model/ThinRing.h"
#include "model/TimoshenkoRing.h"

// What a case computes with the 160-piece model.
enum class TVerifyKind : unsigned char {
    // The resonance of mode n of a family at the pressure of the parameter set, rad/s: the peak of
    // the load node's amplitude found on a grid around the mode and refined to its lattice.
    Resonance,
    // The critical pressure of mode n under the parameter set's kind of pressure, N/m: where the
    // squared resonance of the model, taken at P = 0 and at the quantity's sample pressure, falls to
    // zero on the straight line through them (the thin ring's w^2 is linear in P).
    CriticalPressure,
    // The axial force of the static pressure-only solution at the node farthest from the reference, N.
    StaticHoopForce,
    // The power balance of the dynamic solution at the parameter set's frequency: |the dampers' mean
    // power over the point force's - 1|, with or without the rotations' dampers (TVerifyQuantity).
    PowerBalance,
    // Symmetry about the load node: the largest departure of Wb (even, or odd as the quantity says),
    // Wk and Vn (odd) at nodes N/2 - j and N/2 + j, over the largest modulus of each.
    SymmetryResidual,
    // The damping ratio of the resonance of mode n of a family from its half-power band, as every
    // resonance of the program gets it (model/Damping.h).
    DampingRatio,
    // A constant of the parameter set's section of dimensions as the model takes it (Jn, Jk), computed
    // by the section calculator, m^4.
    SectionConstant,
    // The normal stress of the static pressure-only solution at the four extreme fibres of the
    // parameter set's section of dimensions (model/Stress), N/m^2: their mean, the membrane stress
    // N / So (a section symmetric about its centroid bends its opposite fibres alike and opposite), at
    // the node farthest from the reference.
    StaticMembraneStress,
    // The same stresses, the node and fibre farthest from the reference: membrane and bending.
    StaticFibreStress,
};

// The constants of a section a case can check.
enum class TSectionConstant : unsigned char { Jn, Jk };

struct TVerifyQuantity {
    TVerifyKind kind;
    TModeFamily family = TModeFamily::InPlane;
    int n = 2;                                        // the mode of a resonance or a critical pressure
    TSectionConstant constant = TSectionConstant::Jn; // the constant of a SectionConstant case
    double samplePressure = 0;                        // CriticalPressure: the second point, N/m
    bool rotationDampers = true;                      // PowerBalance: the rotations' dampers count
    bool evenWb = true;                               // SymmetryResidual: Wb even about the load node
};

struct TVerificationCase {
    std::string id;     // "IP-2": stable, named by the tests and the manual
    std::string title;  // what is compared, in a few words
    std::string source; // where the reference comes from
    TRingParams params; // the inputs
    TVerifyQuantity quantity;
    double reference;
    const char* unit;
    // The expected size of the deviation: the model's error for this case, from the terms `why` names.
    double estimate;
    // The largest deviation that passes, twice the estimate rounded up to two digits (ToleranceOf):
    // relative |value / reference - 1|, or, for a reference of 0 (a residual), the value itself.
    double tolerance;
    std::string why; // why the model differs from the reference, term by term, with each term's size
};

// Twice the estimate, rounded up to two significant digits: the margin over the terms an estimate
// leaves out (the next order, the looser of its coefficients).
double ToleranceOf(double estimate);

// The laws the references come from. Each is written here from its source, independently of the
// model's code; ReferenceLaws() gives the right ones, and a test puts a wrong one in its place.
struct TReferenceLaws {
    // The thin ring's bending frequency of mode n of a family, rad/s.
    double (*thinRing)(const TRingParams& params, int n, TModeFamily family);
    // The benchmark's frequency in Hz as an angular frequency, rad/s.
    double (*angularFrequency)(double hertz);
    // The continuous ring the FV6T rows compare with, and with which the thick section's share of the
    // other rows' estimates is computed.
    TTimoshenkoAssumptions timoshenko;
    // The static hoop force of a ring of radius R under the pressure P, N.
    double (*hoopForce)(double P, double R);
    // The critical pressure of mode n of a family in units of E J / R^3 (J = Jn in the plane, Jb out of
    // it), k the torsion ratio E Jb / (G Jk).
    double (*criticalPressure)(TPressureLoad kind, TModeFamily family, int n, double k);
    // The damping ratio of a mode under a loss factor eta alone, at the share P / P_n of its critical
    // pressure.
    double (*lossDampingRatio)(double eta, double pressureShare);
    // The factor k1 of the torsion constant k1 a c^3 of a rectangle a x c, a >= c, at a / c.
    double (*rectangleTorsion)(double aspect);
    // The thin tube's constant of mean radius r and wall t, m^4.
    double (*thinTube)(TSectionConstant constant, double r, double t);
    // The membrane stress of a ring of radius R and area So under the pressure P, N/m^2.
    double (*membraneStress)(double P, double R, double So);
    // Whether the power balance counts the rotations' dampers, and whether Wb is even about the load.
    bool rotationDampers;
    bool evenWb;
};

TReferenceLaws ReferenceLaws();

// Every case the laws give, in the manual's order. The estimates and the sample pressures of the
// critical pressures come from the right laws whatever `laws` says: a wrong law changes the references
// alone (and the power balance's and the symmetry's own computation), never what the model computes.
std::vector<TVerificationCase> MakeVerificationCases(const TReferenceLaws& laws);

// Every case of the right laws, in the manual's order.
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
