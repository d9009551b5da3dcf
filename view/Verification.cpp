#include "view/Verification.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "model/Damping.h"
#include "model/FrequencySweep.h"
#include "model/Stress.h"
#include "view/Inputs.h"
#include "view/NumberFormat.h"
#include "view/SectionInput.h"

namespace {

constexpr double pi = std::numbers::pi;

// Points of the grid a resonance is looked for on between the mode's neighbours, and the solves of
// its refinement: as the comparison with the unstressed ring searches (model/ModeComparison).
constexpr int kModeGridPoints = 61;
constexpr std::size_t kResonanceSolves = kModeGridPoints + SolvesPerRefinement;

// ---------------------------------------------------------------------------------------------
// The right laws, each from its source.

double ThinRingLaw(const TRingParams& p, int n, TModeFamily family) {
    const double n2 = static_cast<double>(n) * n;
    if (family == TModeFamily::InPlane)
        return std::sqrt(p.E * p.Jn / (p.d * p.So * std::pow(p.R, 4))) * n * (n2 - 1) / std::sqrt(n2 + 1);
    const double Jb = SectionJb(p), k = p.E * Jb / (p.G * SectionJk(p));
    return std::sqrt(p.E * Jb / (p.d * p.So * std::pow(p.R, 4))) * n * (n2 - 1) / std::sqrt(n2 + k);
}

double AngularFrequency(double hertz) { return 2 * pi * hertz; }

double HoopForceLaw(double P, double R) { return -P * R; }

double CriticalPressureLaw(TPressureLoad kind, TModeFamily family, int n, double k) {
    const double n2 = static_cast<double>(n) * n;
    if (family == TModeFamily::InPlane) {
        switch (kind) {
        case TPressureLoad::Follower:
            return n2 - 1;
        case TPressureLoad::Central:
            return (n2 - 1) * (n2 - 1) / (n2 - 2);
        case TPressureLoad::Fixed:
            break;
        }
        return n2;
    }
    switch (kind) {
    case TPressureLoad::Follower:
        return n2 - 1;
    case TPressureLoad::Central:
        return n2 * (n2 - 1) / (n2 + k);
    case TPressureLoad::Fixed:
        break;
    }
    return (n2 - 1) * (n2 - 1) / (n2 + k);
}

double LossDampingRatioLaw(double eta, double pressureShare) { return eta / 2 / (1 - pressureShare); }

// Timoshenko & Goodier's table of k1 (Theory of Elasticity, torsion of rectangular bars), three
// decimals; NaN for a ratio it does not hold.
double RectangleTorsionTable(double aspect) {
    const struct {
        double aspect, k1;
    } table[] = {{1.0, 0.141}, {1.5, 0.196}, {2.0, 0.229}, {2.5, 0.249},
                 {3.0, 0.263}, {4.0, 0.281}, {5.0, 0.291}, {10.0, 0.312}};
    for (const auto& row : table) {
        if (row.aspect == aspect) return row.k1;
    }
    return NAN;
}

double ThinTubeLaw(TSectionConstant constant, double r, double t) {
    return (constant == TSectionConstant::Jn ? 1 : 2) * pi * r * r * r * t;
}

double MembraneStressLaw(double P, double R, double So) { return -P * R / So; }

// ---------------------------------------------------------------------------------------------
// The parts of the estimates.

double TorsionRatioOf(const TRingParams& p) { return p.E * SectionJb(p) / (p.G * SectionJk(p)); }

std::string Sci(double value) { return FormatNumber(value, TNumberFormat::Exponent2, "."); }

std::string Digit(int n) { return std::to_string(n); }

const char* FamilyWord(TModeFamily family) { return family == TModeFamily::InPlane ? "in-plane" : "out-of-plane"; }

// (pi / N)^2: the square of half a piece's angle, the scale of every discretisation term.
double PieceScale(const TRingParams& p) { return (pi / p.N) * (pi / p.N); }

// The 160 pieces against the continuous ring, relative, for mode n: the chords for the arcs (the
// polygon's length is the circle's less (pi / N)^2 / 6 while it carries the circle's mass: +1/4), and
// the compliance of each half piece lumped at its middle, which leaves out c^3 / 48 E J of a piece's
// flexibility against a force across it, as a shear stiffness would (+n^2 / 24). Out of the plane the
// kinks of the polygon turn the bending rotation into twist at points (a finite turn, sin h for h, in
// place of the arc's continuous coupling): some (pi / N)^2 more, whose coefficient the model's
// convergence with N measures (0.36 ... 0.39 at the default ring's k, less for a softer twist) and which is
// taken as 5/12 (docs/model-out-of-plane.md).
double PiecesTerm(const TRingParams& p, TModeFamily family, int n) {
    const double chords = family == TModeFamily::InPlane ? 1.0 / 4 : 2.0 / 3;
    return PieceScale(p) * (chords + n * n / 24.0);
}

std::string PiecesText(const TRingParams& p, TModeFamily family, int n, double factor = 1) {
    const bool inPlane = family == TModeFamily::InPlane;
    return std::string(factor == 2 ? "2 x " : "") + "160 pieces, (pi/160)^2 (" + (inPlane ? "1/4" : "2/3") +
           " + n^2/24) = " + Sci(factor * PiecesTerm(p, family, n)) + " (" +
           (inPlane ? "the chords for the arcs, each half piece's compliance at one point"
                    : "the chords for the arcs, each half piece's compliance at one point, the bending turned into "
                      "twist at the polygon's kinks") +
           ")";
}

// The node dampers and the material move a peak off the natural frequency by about zeta^2.
double DampingShift(const TRingParams& p, int n, double w) {
    const double zeta = PredictedDampingRatio(p, n, w);
    return std::isfinite(zeta) ? zeta * zeta : 0;
}

std::string DampingText(double shift) { return "the damping moves the peak by zeta^2 = " + Sci(shift); }

// The pre-stress acts on the rotations of the nodes, whose amplitude in mode n exceeds the wall's slope
// by tan(n h / 2) / (n h / 2) - 1 = (n h)^2 / 12, h = 2 pi / N the angle of a piece.
double PreStressTerm(const TRingParams& p, int n) {
    const double h = 2 * pi / p.N;
    return n * n * h * h / 12;
}

// How much a relative error of the pre-stress moves the critical pressure of mode n: the pre-stress's
// share of the stiffness the load takes away. The load's own terms take some of it back in the plane
// (follower, central), and out of it a central pull; a follower out of the plane turns with a twist
// that grows with k, and its law comes out of a cancellation: (k + n^2) / (n^2 - 1).
double PreStressAmplification(TPressureLoad kind, TModeFamily family, int n, double k) {
    const double n2 = static_cast<double>(n) * n;
    if (kind == TPressureLoad::Fixed) return 1;
    if (family == TModeFamily::InPlane)
        return kind == TPressureLoad::Follower ? (n2 - 1) / n2 : (n2 - 1) * (n2 - 1) / (n2 * (n2 - 2));
    return kind == TPressureLoad::Follower ? (k + n2) / (n2 - 1) : n2 / (n2 - 1);
}

// The damping ratio of a half-power band beside the other modes of the family: each adds its
// quasi-static response b of the resonant peak (its frequency w_m against the mode's w_n, every mode
// taking part alike at the load node: b = 2 zeta S, S = sum of w_n^2 / (w_m^2 - w_n^2), the rigid
// motions of the free ring counting -1 each), which widens the band by 2 b^2; one oscillator's band
// itself is zeta^2 / 2 wider than 2 zeta.
double HalfPowerTerm(const TReferenceLaws& laws, const TRingParams& p, TModeFamily family, int n, double zeta) {
    const double k = p.E * SectionJb(p) / (p.G * SectionJk(p));
    const double J = family == TModeFamily::InPlane ? p.Jn : SectionJb(p);
    auto squared = [&](int m) {
        const double Pm = laws.criticalPressure(p.PressureLoad, family, m, k) * p.E * J / std::pow(p.R, 3);
        const double w = laws.thinRing(p, m, family);
        return w * w * (1 - p.P / Pm);
    };
    const double wn2 = squared(n);
    double S = family == TModeFamily::InPlane ? -1 : -2;
    for (int m = 2; m <= n + 8; ++m) {
        if (m != n) S += wn2 / (squared(m) - wn2);
    }
    const double b = 2 * zeta * S;
    return zeta * zeta / 2 + 2 * b * b;
}

// ---------------------------------------------------------------------------------------------
// The rings of the cases.

const TPressureLoad kKinds[] = {TPressureLoad::Fixed, TPressureLoad::Follower, TPressureLoad::Central};

// "F", "W", "C": the letter of a kind in the ids.
const char* KindLetter(TPressureLoad kind) {
    switch (kind) {
    case TPressureLoad::Follower:
        return "W";
    case TPressureLoad::Central:
        return "C";
    case TPressureLoad::Fixed:
        break;
    }
    return "F";
}

std::string KindWords(TPressureLoad kind) { return PressureLoadName(kind).name; }

TRingParams Unstressed(TForceDirection force = TForceDirection::Radial) {
    TRingParams params;
    params.P = 0;
    params.Force = force;
    return params;
}

TForceDirection ForceOf(TModeFamily family) {
    return family == TModeFamily::InPlane ? TForceDirection::Radial : TForceDirection::Normal;
}

// The free ring of NAFEMS FV6: a circle of 0.1 m diameter, Jk its polar moment (the full pi: these are
// the benchmark's section and frequencies, not angles of the model).
TRingParams Nafems(TModeFamily family) {
    TRingParams params = Unstressed(ForceOf(family));
    const double radius = 0.05;
    params.So = pi * radius * radius;
    params.Jn = pi * std::pow(radius, 4) / 4;
    params.Jb = params.Jn;
    params.Jk = 2 * params.Jn;
    params.E = 2e11;
    params.G = params.E / (2 * (1 + 0.3));
    params.d = 8000;
    params.R = 1;
    return params;
}

// A flat bar 60 mm wide in the ring's plane and 10 mm thick across it, stiff in the plane and soft out of
// it: So = b t, Jn = t b^3 / 12, Jb = b t^3 / 12 and Jk = 0.299 b t^3 (Saint-Venant for b / t = 6),
// written as the decimals one types. Its node dampers are off: on a tenth of the default ring's mass
// they would damp its modes to zeta = 0.02 and move the peaks by zeta^2.
TRingParams FlatBar() {
    TRingParams params = Unstressed(TForceDirection::Normal);
    params.So = 6e-4;
    params.Jn = 1.8e-7;
    params.Jb = 5e-9;
    params.Jk = 1.794e-8;
    params.NodeDamp = 0;
    params.NodeRotDamp = 0;
    return params;
}

// The default ring with a soft twist: Jk = 4.5e-9, k = 13.1, its node dampers off as the flat bar's.
TRingParams SoftTwist() {
    TRingParams params = Unstressed(TForceDirection::Normal);
    params.Jk = 4.5e-9;
    params.NodeDamp = 0;
    params.NodeRotDamp = 0;
    return params;
}

// The default ring with a section of dimensions, its constants those of the section calculator, as
// --section gives them.
TRingParams WithSection(TSection section) {
    TRingParams params;
    params.Section = section;
    ApplySection(params);
    return params;
}

// ---------------------------------------------------------------------------------------------
// The cases.

const char* const kThinRingSource = "thin-ring in-plane bending (Hoppe 1871; Timoshenko, Vibration Problems in "
                                    "Engineering): w_n = sqrt(E Jn / (d So R^4)) n (n^2 - 1) / sqrt(n^2 + 1)";
const char* const kOutOfPlaneSource = "thin-ring bending out of its plane with the twist of the section (Timoshenko, "
                                      "Vibration Problems in Engineering): w_n = sqrt(E Jb / (d So R^4)) n (n^2 - 1) "
                                      "/ sqrt(n^2 + E Jb / (G Jk))";
const char* const kNafemsSource = "NAFEMS R0015, Selected Benchmarks for Natural Frequency Analysis, Test 6 (FV6): "
                                  "free thin ring, R = 1 m, circular section of 0.1 m, E = 2e11 N/m^2, nu = 0.3, "
                                  "8000 kg/m^3; the benchmark's thin-ring frequencies";
const char* const kTimoshenkoSource =
    "the continuous ring with the model's own assumptions, NAFEMS FV6's section: a curved Timoshenko beam "
    "(shear stiffness G So, rotary inertia d J of every rotation, torsion G Jk, a centre line that stretches), "
    "the lowest root of det(K - w^2 M) = 0 for harmonic n (model/TimoshenkoRing, docs/model-out-of-plane.md)";
const char* const kBucklingSource = "buckling of a thin ring under uniform pressure (Timoshenko & Gere, Theory of "
                                    "Elastic Stability; the three kinds: Boresi & Schmidt, Advanced Mechanics of "
                                    "Materials): P_n = E Jn / R^3 times n^2, n^2 - 1, (n^2 - 1)^2 / (n^2 - 2)";
const char* const kOutOfPlaneBucklingSource =
    "buckling of a thin ring out of its plane under uniform pressure (the energy of bending and twisting against "
    "the load's work on w = cos(n theta)): P_n = E Jb / R^3 times (n^2 - 1)^2 / (n^2 + k) for a fixed direction, "
    "n^2 (n^2 - 1) / (n^2 + k) for a central load and n^2 - 1 for a follower, k = E Jb / (G Jk)";
const char* const kHoopSource = "equilibrium of a ring under uniform pressure (Barlow's hoop force): Nk = -P R";

std::string SectionShareText(double term, const char* against) {
    return std::string("the section's shear, rotary inertia and stretch, which ") + against +
           " leaves out: the continuous Timoshenko ring lies " + Sci(std::fabs(term)) +
           (term < 0 ? " below" : " above") + " it";
}

TVerificationCase Case(std::string id, std::string title, std::string source, const TRingParams& params,
                       TVerifyQuantity quantity, double reference, const char* unit, double estimate, std::string why) {
    return {std::move(id), std::move(title), std::move(source),     params,        quantity, reference,
            unit,          estimate,         ToleranceOf(estimate), std::move(why)};
}

void AddResonanceCases(const TReferenceLaws& laws, std::vector<TVerificationCase>& cases) {
    const TReferenceLaws right = ReferenceLaws();
    for (TModeFamily family : {TModeFamily::InPlane, TModeFamily::OutOfPlane}) {
        const bool inPlane = family == TModeFamily::InPlane;
        for (int n = 2; n <= 6; ++n) {
            const TRingParams params = Unstressed(ForceOf(family));
            const double reference = laws.thinRing(params, n, family);
            const double section = ThickSectionShift(params, n, family);
            const double damping = DampingShift(params, n, right.thinRing(params, n, family));
            cases.push_back(
                Case((inPlane ? "IP-" : "OP-") + Digit(n),
                     std::string(inPlane ? "in-plane" : "out-of-plane") + " bending n = " + Digit(n) + ", default ring",
                     inPlane ? kThinRingSource : kOutOfPlaneSource, params, {TVerifyKind::Resonance, family, n},
                     reference, "rad/s", PiecesTerm(params, family, n) + std::fabs(section) + damping,
                     PiecesText(params, family, n) + "; " + SectionShareText(section, "the thin ring") + "; " +
                         DampingText(damping)));
        }
    }
    // The benchmark's frequencies in Hz, n = 2, 3, 4: those of the thin ring for its section, to five
    // digits.
    const double nafems[2][3] = {{53.382, 150.99, 289.51}, {51.849, 148.77, 286.98}};
    for (int n = 2; n <= 4; ++n) {
        for (TModeFamily family : {TModeFamily::InPlane, TModeFamily::OutOfPlane}) {
            const bool inPlane = family == TModeFamily::InPlane;
            const TRingParams params = Nafems(family);
            const double reference = laws.angularFrequency(nafems[inPlane ? 0 : 1][n - 2]);
            const double section = ThickSectionShift(params, n, family);
            const double damping = DampingShift(params, n, right.thinRing(params, n, family));
            cases.push_back(
                Case(std::string(inPlane ? "FV6-I" : "FV6-O") + Digit(n),
                     std::string("NAFEMS FV6 ") + FamilyWord(family) + " n = " + Digit(n), kNafemsSource, params,
                     {TVerifyKind::Resonance, family, n}, reference, "rad/s",
                     PiecesTerm(params, family, n) + std::fabs(section) + 1e-5 + damping,
                     "the section is thick (0.1 of the radius): " + SectionShareText(section, "the benchmark") +
                         " (the FV6T rows compare the model with that ring); " + PiecesText(params, family, n) +
                         "; the benchmark's five digits, 1e-05; " + DampingText(damping)));
        }
    }
    for (int n = 2; n <= 4; ++n) {
        for (TModeFamily family : {TModeFamily::InPlane, TModeFamily::OutOfPlane}) {
            const bool inPlane = family == TModeFamily::InPlane;
            const TRingParams params = Nafems(family);
            const double reference = TimoshenkoRingFrequency(params, n, family, laws.timoshenko);
            const double damping = DampingShift(params, n, right.thinRing(params, n, family));
            cases.push_back(Case(std::string(inPlane ? "FV6T-I" : "FV6T-O") + Digit(n),
                                 std::string("FV6 ") + FamilyWord(family) + " n = " + Digit(n) +
                                     " against the continuous Timoshenko ring",
                                 kTimoshenkoSource, params, {TVerifyKind::Resonance, family, n}, reference, "rad/s",
                                 PiecesTerm(params, family, n) + damping,
                                 PiecesText(params, family, n) + "; " + DampingText(damping)));
        }
    }
}

void AddPressureCases(const TReferenceLaws& laws, std::vector<TVerificationCase>& cases) {
    const TReferenceLaws right = ReferenceLaws();
    {
        const TRingParams params;
        const double chord = 1 - std::cos(pi / params.N);
        cases.push_back(Case("ST-1", "static hoop force, default ring", kHoopSource, params,
                             {TVerifyKind::StaticHoopForce}, laws.hoopForce(params.P, params.R), "N", chord,
                             "Nk acts along each piece, a chord that turns by pi/160 from the tangent at its node: "
                             "Nk = -P R cos(pi/160), 1 - cos(pi/160) = " +
                                 Sci(chord)));
    }
    // The critical pressures of mode 2 from the model's resonances at P = 0 and at half the right law.
    // The in-plane ring under a pressure of fixed direction is held in its plane: free, it would buckle
    // out of it at 18 266 N/m, below the half of its 37 800 in the plane.
    struct TRing {
        std::string id, ring;
        TRingParams params;
        TModeFamily family;
        std::vector<TPressureLoad> kinds;
        const char* note = "";
    };
    TRingParams heldInPlane = Unstressed();
    heldInPlane.Support = TSupport::InPlane;
    const TRing rings[] = {
        {"CP-", ", ring held in its plane", heldInPlane, TModeFamily::InPlane, {TPressureLoad::Fixed}},
        {"CP-", "", Unstressed(), TModeFamily::InPlane, {TPressureLoad::Follower, TPressureLoad::Central}},
        {"OCP-", ", default ring", Unstressed(TForceDirection::Normal), TModeFamily::OutOfPlane, {kKinds, kKinds + 3}},
        {"OCB-",
         ", flat bar",
         FlatBar(),
         TModeFamily::OutOfPlane,
         {kKinds, kKinds + 3},
         "; the node dampers are off: on the bar's tenth of the default ring's mass they would damp the mode to "
         "zeta = 0.02 and move its peaks by zeta^2, 4e-4 at each point and 1.4e-3 ... 2.8e-3 in the critical "
         "pressure"},
        {"OCK-",
         ", soft twist k = 13",
         SoftTwist(),
         TModeFamily::OutOfPlane,
         {TPressureLoad::Follower},
         "; the node dampers are off, as the flat bar's"},
    };
    for (const TRing& ring : rings) {
        for (TPressureLoad kind : ring.kinds) {
            TRingParams params = ring.params;
            params.PressureLoad = kind;
            const bool plane = ring.family == TModeFamily::InPlane;
            const double k = TorsionRatioOf(params);
            const double unit = params.E * (plane ? params.Jn : SectionJb(params)) / std::pow(params.R, 3);
            const double reference = laws.criticalPressure(kind, ring.family, 2, k) * unit;
            const double sample = 0.5 * right.criticalPressure(kind, ring.family, 2, k) * unit;
            const double pieces = 2 * PiecesTerm(params, ring.family, 2);
            const double amplification = PreStressAmplification(kind, ring.family, 2, k);
            const double preStress = amplification * PreStressTerm(params, 2);
            TRingParams half = params;
            half.P = sample;
            const double w0 = right.thinRing(params, 2, ring.family);
            const double damping = DampingShift(params, 2, w0) + DampingShift(half, 2, w0 * std::sqrt(0.5));
            cases.push_back(
                Case(ring.id + KindLetter(kind),
                     std::string(plane ? "in-plane" : "out-of-plane") + " critical pressure n = 2, " + KindWords(kind) +
                         ring.ring,
                     plane ? kBucklingSource : kOutOfPlaneBucklingSource, params,
                     {TVerifyKind::CriticalPressure, ring.family, 2, TSectionConstant::Jn, sample}, reference, "N/m",
                     pieces + preStress + damping,
                     "a critical pressure is a ratio of stiffnesses: " + PiecesText(params, ring.family, 2, 2) +
                         "; the pre-stress acts on the rotations of the nodes, (n h)^2/12 = " +
                         Sci(PreStressTerm(params, 2)) + " above the wall's slope (h = 2 pi/160), times " +
                         FormatNumber(amplification, TNumberFormat::Fixed2, ".") +
                         (kind == TPressureLoad::Follower && !plane
                              ? " = (k + n^2)/(n^2 - 1): the law is the difference of the pre-stress and the turn "
                                "with the twist, which grows with k"
                              : ", the pre-stress's share of the load's work") +
                         ": " + Sci(preStress) + "; " + DampingText(damping) + " at the two points" + ring.note));
        }
    }
}

void AddDampingCases(const TReferenceLaws& laws, std::vector<TVerificationCase>& cases) {
    const TReferenceLaws right = ReferenceLaws();
    // A loss factor alone (no node damping): the material loses the share eta of the elastic energy
    // every radian, the ratio eta / 2; the pressure's part of the stiffness loses nothing. The ring
    // under pressure is held in its plane, as CP-F's.
    const double eta = 0.02;
    const struct {
        const char* id;
        TModeFamily family;
        int n;
        double pressureShare; // P / P_n
    } lossCases[] = {{"DR-I2", TModeFamily::InPlane, 2, 0},
                     {"DR-I4", TModeFamily::InPlane, 4, 0},
                     {"DR-O2", TModeFamily::OutOfPlane, 2, 0},
                     {"DR-IP", TModeFamily::InPlane, 2, 0.5}};
    for (const auto& loss : lossCases) {
        TRingParams params = Unstressed(ForceOf(loss.family));
        params.NodeDamp = 0;
        params.NodeRotDamp = 0;
        params.Eta = eta;
        if (loss.pressureShare > 0) {
            params.Support = TSupport::InPlane;
            params.P = loss.pressureShare * right.criticalPressure(params.PressureLoad, loss.family, loss.n, 0) *
                       params.E * params.Jn / std::pow(params.R, 3);
        }
        const double reference = laws.lossDampingRatio(eta, loss.pressureShare);
        const double band =
            HalfPowerTerm(right, params, loss.family, loss.n, right.lossDampingRatio(eta, loss.pressureShare));
        cases.push_back(Case(loss.id,
                             "damping ratio, loss factor 0.02 alone, " + std::string(FamilyWord(loss.family)) +
                                 " n = " + Digit(loss.n) +
                                 (loss.pressureShare > 0 ? " at 0.5 P_n, ring held in its plane" : ""),
                             "a structural loss factor eta in every modulus: zeta = (eta / 2) / (1 - P / P_n) at the "
                             "half-power band of one oscillator (docs/damping.md)",
                             params, {TVerifyKind::DampingRatio, loss.family, loss.n}, reference, "-", band,
                             "the half-power rule holds for one oscillator, whose band is zeta^2/2 wider; beside "
                             "it every other mode of the family (and each rigid motion of the free ring) adds its "
                             "quasi-static response, which widens the band by 2 b^2, b = 2 zeta sum w_n^2/(w_m^2 - "
                             "w_n^2): together " +
                                 Sci(band)));
    }
}

void AddSolutionCases(const TReferenceLaws& laws, std::vector<TVerificationCase>& cases) {
    // The default ring without material damping: the node dampers take all the power the force brings.
    TRingParams elastic;
    elastic.TauE = 0;
    elastic.TauG = 0;
    cases.push_back(Case("RS-1", "power balance, default ring at w = 354 rad/s without material damping",
                         "the mean power of a harmonic force, (w/2) Q Im(conj(u)) at its node, equals what the "
                         "node dampers take, the sum of (w^2/2) c |u|^2 over every translation and rotation",
                         elastic, {.kind = TVerifyKind::PowerBalance, .rotationDampers = laws.rotationDampers}, 0, "-",
                         1e-11,
                         "rounding: the force's power rests on the imaginary part of its node's displacement, "
                         "1.5e-2 of the real part at 354 rad/s, between the resonances n = 5 and 6; the solve's "
                         "rounding, at most some 1e3 operations of 1.1e-16 on each value (1e-13 of it), is 7e-12 "
                         "of that part"));
    cases.push_back(Case("RS-2", "symmetry about the load node, default ring at w = 354 rad/s",
                         "symmetry of the ring and its loads about the load node: Wb even, Wk and Vn odd",
                         TRingParams{}, {.kind = TVerifyKind::SymmetryResidual, .evenWb = laws.evenWb}, 0, "-", 1e-11,
                         "rounding: the two sides of the load node come from different ends of the sweeps, some "
                         "1e3 operations of 1.1e-16 each on relations whose entries spread over some 1e2"));
}

void AddSectionCases(const TReferenceLaws& laws, std::vector<TVerificationCase>& cases) {
    // Flat bars of a 20 mm side across the plane: Jk against Timoshenko & Goodier's table of k1 for the
    // rectangle's aspect, three decimals.
    for (double aspect : {1.0, 1.5, 2.0, 4.0, 10.0}) {
        const double b = 0.02, h = b * aspect;
        const TRingParams params = WithSection({TSectionShape::Flat, {b, h}});
        const double k1 = laws.rectangleTorsion(aspect);
        const double table = RectangleTorsionTable(aspect);
        const std::string name = FormatNumber(aspect, TNumberFormat::General, ".");
        const std::string height = FormatNumber(h * 1000, TNumberFormat::General, ".");
        cases.push_back(
            Case("S-FLAT-" + height, "torsion constant Jk, flat bar 20 x " + height + " mm",
                 "Saint-Venant torsion of a rectangle a x c, a / c = " + name +
                     ": Jk = k1 a c^3, k1 = " + FormatNumber(table, TNumberFormat::General, ".") +
                     " (Timoshenko & Goodier, Theory of Elasticity, the table of the rectangle's series)",
                 params, {TVerifyKind::SectionConstant, TModeFamily::InPlane, 2, TSectionConstant::Jk},
                 k1 * h * b * b * b, "m^4", 0.0005 / table,
                 "the table's k1 has three decimals: half a unit of its last is " + Sci(0.0005 / table) + " of it"));
    }
    // A thin tube D = 200 mm, wall t = 2 mm, mean radius r = (D - t) / 2: the exact tube beside the
    // thin-wall formulas.
    {
        const double D = 0.2, t = 0.002, r = (D - t) / 2;
        const TRingParams params = WithSection({TSectionShape::Tube, {D, t}});
        const double thin = t * t / (4 * r * r);
        const char* const why = "the thin-wall formula leaves out the wall's own thickness: the exact value is "
                                "larger by t^2 / (4 r^2)";
        cases.push_back(Case("S-TUBE-Jn", "second moment Jn, thin tube 200 x 2 mm",
                             "thin tube of mean radius r: Jn = pi r^3 t", params,
                             {TVerifyKind::SectionConstant, TModeFamily::InPlane, 2, TSectionConstant::Jn},
                             laws.thinTube(TSectionConstant::Jn, r, t), "m^4", thin, why + (" = " + Sci(thin))));
        cases.push_back(Case("S-TUBE-Jk", "torsion constant Jk, thin tube 200 x 2 mm",
                             "closed thin tube (Bredt): Jk = 4 A^2 t / s = 2 pi r^3 t", params,
                             {TVerifyKind::SectionConstant, TModeFamily::InPlane, 2, TSectionConstant::Jk},
                             laws.thinTube(TSectionConstant::Jk, r, t), "m^4", thin, why + (" = " + Sci(thin))));
    }
    // The hoop stress of the flat bar's ring under the default pressure: the membrane stress, and the
    // fibres, which the polygon bends.
    const TRingParams params = WithSection({TSectionShape::Flat, {0.02, 0.03}});
    const char* const barlow = "membrane state of a ring under uniform pressure (Barlow): sigma = Nk / So = -P R / So "
                               "at every fibre, no bending";
    const double chord = 1 - std::cos(pi / params.N), h = 0.03;
    cases.push_back(Case("HS-1", "static hoop stress, mean of the fibres, flat bar 20 x 30 mm", barlow, params,
                         {TVerifyKind::StaticMembraneStress}, laws.membraneStress(params.P, params.R, params.So),
                         "N/m^2", chord,
                         "the 160 straight pieces carry the force along chords that turn by pi/160 from the "
                         "tangent at their nodes: Nk = -P R cos(pi/160), 1 - cos(pi/160) = " +
                             Sci(chord) + " below"));
    const double bending = 6 * (params.R / h) * chord;
    cases.push_back(Case("HS-2", "static hoop stress, extreme fibre, flat bar 20 x 30 mm", barlow, params,
                         {TVerifyKind::StaticFibreStress}, laws.membraneStress(params.P, params.R, params.So), "N/m^2",
                         bending + chord,
                         "the pressure lumped at the nodes bends each straight piece between them: the nodes carry "
                         "the moment P c^2 / 8 = P R^2 (1 - cos(pi/160)) of a chord c, which the continuous ring "
                         "has not; at the fibres it adds 6 (R / h) (1 - cos(pi/160)) = " +
                             Sci(bending) + " of the hoop stress for R / h = 33, beside the chords' " + Sci(chord) +
                             " (the stress outputs take the static stress as -P R / So and are not affected)"));
}

// The model's resonance of the case's mode: the grid between the mode's neighbours, moved by the
// thin ring's change with the pressure, then the peak search; with `damping`, the damping ratio of the
// resonance's half-power band there too (NaN where the band is not found).
double ModelResonance(const TRingParams& params, const TVerifyQuantity& quantity, TRingSolver& solver,
                      TSweepControl* control, double* damping = nullptr) {
    const int n = quantity.n;
    const double shift = params.P != 0 ? PressureFrequencyRatio(params, n, params.P, quantity.family) : 1;
    if (!(shift > 0)) return NAN;
    const auto [low, high] = ModeNeighbourhood(params, n, quantity.family);
    const TFrequencyResponse response(params);
    if (response.StaticFault()) return NAN;
    const std::optional<TPeakTop> top =
        response.ResonanceBetween(solver, low * shift, high * shift, kModeGridPoints, control);
    if (!top) return NAN;
    if (damping) {
        const std::optional<THalfPower> band = HalfPowerBand(*top, response.AmplitudeAt(solver, control), control);
        *damping = band ? DampingRatio(top->w, *band) : NAN;
    }
    return top->w;
}

double ModelDampingRatio(const TVerificationCase& c, TRingSolver& solver, TSweepControl* control) {
    double damping = NAN;
    ModelResonance(c.params, c.quantity, solver, control, &damping);
    return damping;
}

double ModelCriticalPressure(const TVerificationCase& c, TRingSolver& solver, TSweepControl* control) {
    TRingParams params = c.params;
    params.P = 0;
    const double w0 = ModelResonance(params, c.quantity, solver, control);
    params.P = c.quantity.samplePressure;
    const double wSample = ModelResonance(params, c.quantity, solver, control);
    return params.P * w0 * w0 / (w0 * w0 - wSample * wSample);
}

double StaticHoopForce(const TVerificationCase& c, TRingSolver& solver) {
    const TPreStress preStress = StaticPreSolve(solver, c.params);
    double farthest = NAN;
    for (const TComplex& Nk : preStress) {
        if (std::isnan(farthest) || std::fabs(Nk.re - c.reference) > std::fabs(farthest - c.reference))
            farthest = Nk.re;
    }
    return farthest;
}

double SectionConstant(const TVerificationCase& c) {
    return c.quantity.constant == TSectionConstant::Jn ? c.params.Jn : SectionJk(c.params);
}

// The static stresses of the case's section at the four fibres of every node, and the one (or the
// fibres' mean, with `mean`) farthest from the reference.
double StaticStressOfFibres(const TVerificationCase& c, TRingSolver& solver, bool mean) {
    const std::optional<TStressSection> section = StressSectionOf(c.params);
    if (!section) return NAN;
    StaticPreSolve(solver, c.params);
    double farthest = NAN;
    auto keep = [&](double sigma) {
        if (std::isnan(farthest) || std::fabs(sigma - c.reference) > std::fabs(farthest - c.reference))
            farthest = sigma;
    };
    for (int i = 0; i <= c.params.N; ++i) {
        const std::array<TComplex, FibreCount> sigma = FibreStresses(solver.Nodes[i], *section);
        if (mean) {
            double sum = 0;
            for (const TComplex& s : sigma) sum += s.re;
            keep(sum / FibreCount);
        } else {
            for (const TComplex& s : sigma) keep(s.re);
        }
    }
    return farthest;
}

// The dynamic solution of the case's parameter set, pre-stressed as every run is.
void SolveDynamic(const TRingParams& params, TRingSolver& solver, TSweepControl* control) {
    const TPreStress preStress = StaticPreSolve(solver, params);
    BuildRingModel(solver.Nodes, params, params.w, preStress);
    solver.SolveRing(params.N, params.w);
    if (control) control->solved.fetch_add(1, std::memory_order_relaxed);
}

double LargestDisp(const std::vector<TNodeRec>& nodes, int q) {
    double m = 0;
    for (const TNodeRec& node : nodes) m = std::max(m, CAbs(node.Disp[q]));
    return m;
}

// |the dampers' power over the force's - 1|. Every node of the model has its own dampers, node 0 and
// node N alike (the two faces of the cut).
double PowerBalance(const TVerificationCase& c, TRingSolver& solver, TSweepControl* control) {
    const TRingParams& params = c.params;
    SolveDynamic(params, solver, control);
    const double w = params.w;
    double taken = 0;
    for (int i = 0; i <= params.N; ++i) {
        const TNodeRec& node = solver.Nodes[i];
        for (int r = 0; r < 3; ++r) {
            const double u = CAbs(node.Disp[r]), turn = CAbs(node.Disp[3 + r]);
            taken += w * w / 2 * node.Damp[r] * u * u;
            if (c.quantity.rotationDampers) taken += w * w / 2 * node.RotDamp[r] * turn * turn;
        }
    }
    const TComplex u = solver.Nodes[LoadNodeIndex(params.N)].Disp[ForceComponent(params.Force)];
    const double brought = -w / 2 * params.Q * u.im;
    return std::fabs(taken / brought - 1);
}

double SymmetryResidual(const TVerificationCase& c, TRingSolver& solver, TSweepControl* control) {
    const TRingParams& params = c.params;
    SolveDynamic(params, solver, control);
    const std::vector<TNodeRec>& nodes = solver.Nodes;
    const int K = LoadNodeIndex(params.N);
    const double s0 = LargestDisp(nodes, 0), s2 = LargestDisp(nodes, 2), s4 = LargestDisp(nodes, 4);
    const double wbParity = c.quantity.evenWb ? -1 : 1;
    double residual = 0;
    for (int j = 1; j <= K && K + j <= params.N; ++j) {
        const TNodeRec& a = nodes[K - j];
        const TNodeRec& b = nodes[K + j];
        residual = std::max({residual, CAbs(CAdd(a.Disp[2], CScale(b.Disp[2], wbParity))) / s2,
                             CAbs(CAdd(a.Disp[0], b.Disp[0])) / s0, CAbs(CAdd(a.Disp[4], b.Disp[4])) / s4});
    }
    return residual;
}

std::size_t ExpectedSolves(const TVerificationCase& c) {
    switch (c.quantity.kind) {
    case TVerifyKind::Resonance:
        return kResonanceSolves;
    case TVerifyKind::CriticalPressure:
        return 2 * kResonanceSolves;
    case TVerifyKind::DampingRatio:
        return kResonanceSolves + MostHalfPowerSolves;
    case TVerifyKind::PowerBalance:
    case TVerifyKind::SymmetryResidual:
        return 1;
    case TVerifyKind::StaticHoopForce:
    case TVerifyKind::SectionConstant:
    case TVerifyKind::StaticMembraneStress:
    case TVerifyKind::StaticFibreStress:
        break;
    }
    return 0;
}

} // namespace

double ToleranceOf(double estimate) {
    const double twice = 2 * std::fabs(estimate);
    if (!(twice > 0) || !std::isfinite(twice)) return twice;
    const double unit = std::pow(10.0, std::floor(std::log10(twice)) - 1);
    // The quotient of a double that is a whole number of units already (3.9e-4 / 1e-5) may come out a
    // hair above it: such a one keeps its value.
    const double units = twice / unit;
    const double whole = std::nearbyint(units);
    return (std::fabs(units - whole) < 1e-9 * whole ? whole : std::ceil(units)) * unit;
}

TReferenceLaws ReferenceLaws() {
    return {ThinRingLaw,
            AngularFrequency,
            TTimoshenkoAssumptions{},
            HoopForceLaw,
            CriticalPressureLaw,
            LossDampingRatioLaw,
            RectangleTorsionTable,
            ThinTubeLaw,
            MembraneStressLaw,
            true,
            true};
}

std::vector<TVerificationCase> MakeVerificationCases(const TReferenceLaws& laws) {
    std::vector<TVerificationCase> cases;
    AddResonanceCases(laws, cases);
    AddPressureCases(laws, cases);
    AddDampingCases(laws, cases);
    AddSolutionCases(laws, cases);
    AddSectionCases(laws, cases);
    return cases;
}

const std::vector<TVerificationCase>& VerificationCases() {
    static const std::vector<TVerificationCase> cases = MakeVerificationCases(ReferenceLaws());
    return cases;
}

const TVerificationCase& VerificationCaseById(const std::string& id) {
    for (const TVerificationCase& c : VerificationCases()) {
        if (c.id == id) return c;
    }
    throw std::out_of_range("no verification case " + id);
}

std::vector<std::string> FailedCases(const std::vector<TVerificationResult>& results) {
    std::vector<std::string> failed;
    for (const TVerificationCase& c : VerificationCases()) {
        const auto r = std::find_if(results.begin(), results.end(),
                                    [&c](const TVerificationResult& result) { return result.verificationCase == &c; });
        if (r == results.end() || !r->passed) failed.push_back(c.id);
    }
    return failed;
}

double Deviation(const TVerificationCase& c, double value) {
    return c.reference == 0 ? std::fabs(value) : std::fabs(value / c.reference - 1);
}

TVerificationResult RunVerificationCase(const TVerificationCase& c, TRingSolver& solver, TSweepControl* control) {
    double value = NAN;
    // A floating-point fault leaves a non-finite value, which no tolerance passes.
    switch (c.quantity.kind) {
    case TVerifyKind::Resonance:
        value = ModelResonance(c.params, c.quantity, solver, control);
        break;
    case TVerifyKind::CriticalPressure:
        value = ModelCriticalPressure(c, solver, control);
        break;
    case TVerifyKind::DampingRatio:
        value = ModelDampingRatio(c, solver, control);
        break;
    case TVerifyKind::StaticHoopForce:
        value = StaticHoopForce(c, solver);
        break;
    case TVerifyKind::PowerBalance:
        value = PowerBalance(c, solver, control);
        break;
    case TVerifyKind::SymmetryResidual:
        value = SymmetryResidual(c, solver, control);
        break;
    case TVerifyKind::SectionConstant:
        value = SectionConstant(c);
        break;
    case TVerifyKind::StaticMembraneStress:
        value = StaticStressOfFibres(c, solver, true);
        break;
    case TVerifyKind::StaticFibreStress:
        value = StaticStressOfFibres(c, solver, false);
        break;
    }
    const double deviation = std::isfinite(value) ? Deviation(c, value) : NAN;
    return {&c, value, deviation, deviation <= c.tolerance};
}

std::vector<TVerificationResult> RunVerification(int threads, TSweepControl* control) {
    const std::vector<TVerificationCase>& cases = VerificationCases();
    std::vector<std::optional<TVerificationResult>> results(cases.size());
    ForEachTask(cases.size(), threads, control, [&](TRingSolver& solver, std::size_t i) {
        results[i] = RunVerificationCase(cases[i], solver, control);
    });
    std::vector<TVerificationResult> done;
    for (const auto& r : results) {
        if (r) done.push_back(*r);
    }
    return done;
}

std::size_t ExpectedVerificationSolves() {
    std::size_t solves = 0;
    for (const TVerificationCase& c : VerificationCases()) solves += ExpectedSolves(c);
    return solves;
}

std::string QuantityText(const TVerifyQuantity& quantity) {
    const std::string n = std::to_string(quantity.n);
    const std::string family = FamilyWord(quantity.family);
    switch (quantity.kind) {
    case TVerifyKind::Resonance:
        return family + " resonance n = " + n;
    case TVerifyKind::CriticalPressure:
        return family + " critical pressure n = " + n + " from w_" + n +
               "^2 at P = 0 and P = " + SignificantNumber(quantity.samplePressure, 7) + " N/m";
    case TVerifyKind::DampingRatio:
        return "damping ratio (w2 - w1) / (2 w) of the half-power band of the " + family + " resonance n = " + n;
    case TVerifyKind::StaticHoopForce:
        return "static axial force Nk, farthest node";
    case TVerifyKind::PowerBalance:
        return std::string("|the node dampers' power") + (quantity.rotationDampers ? "" : " (translations alone)") +
               " / the force's - 1|";
    case TVerifyKind::SymmetryResidual:
        return std::string("max departure from symmetry (Wb ") + (quantity.evenWb ? "even" : "odd") +
               ", Wk and Vn odd) / max |Disp|";
    case TVerifyKind::SectionConstant:
        return std::string("the model's ") + (quantity.constant == TSectionConstant::Jn ? "Jn" : "Jk") +
               " from the section calculator";
    case TVerifyKind::StaticMembraneStress:
        return "mean of the static normal stress N / So + M c / J at the four extreme fibres, farthest node";
    case TVerifyKind::StaticFibreStress:
        return "static normal stress N / So + M c / J at the four extreme fibres, farthest node and fibre";
    }
    return "";
}

std::string InputsText(const TRingParams& params) {
    const TRingParams defaults;
    std::string text;
    auto add = [&text](const std::string& option) { text += (text.empty() ? "--" : " --") + option; };
    const bool section = params.Section.shape != TSectionShape::Typed;
    if (section) add(std::string(SectionRow.option) + " " + SectionText(params.Section));
    for (const TInput& input : Inputs) {
        // The constants a section of dimensions owns come from it.
        if (section &&
            std::find(SectionOwnedBoxes.begin(), SectionOwnedBoxes.end(), input.box) != SectionOwnedBoxes.end())
            continue;
        if (IsDefault(params, input)) continue;
        const std::optional<double> value = InputValue(params, input);
        add(std::string(input.option) + " " + (value ? ExactNumber(*value) : std::string("''")));
    }
    for (const TChoice& choice : Choices) {
        const std::size_t value = choice.get(params);
        if (value != choice.get(defaults)) add(std::string(choice.option) + " " + choice.text(value).name);
    }
    return text.empty() ? "defaults" : text;
}
