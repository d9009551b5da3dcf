#include "view/Verification.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "model/Damping.h"
#include "model/FrequencySweep.h"
#include "model/Stress.h"
#include "model/ThinRing.h"
#include "view/Inputs.h"
#include "view/NumberFormat.h"
#include "view/SectionInput.h"

namespace {

// Points of the grid a resonance is looked for on between the mode's neighbours, and the solves of
// its refinement: as the comparison with the unstressed ring searches (model/ModeComparison).
constexpr int kModeGridPoints = 61;
constexpr std::size_t kResonanceSolves = kModeGridPoints + SolvesPerRefinement;

const char* const kThinRingSource = "thin-ring in-plane bending (Hoppe 1871; Timoshenko, Vibration Problems in "
                                    "Engineering): w_n = sqrt(E Jn / (d So R^4)) n (n^2 - 1) / sqrt(n^2 + 1)";
const char* const kOutOfPlaneSource = "thin-ring bending out of its plane with the twist of the section (Timoshenko, "
                                      "Vibration Problems in Engineering): w_n = sqrt(E Jb / (d So R^4)) n (n^2 - 1) "
                                      "/ sqrt(n^2 + E Jb / (G Jk))";
const char* const kNafemsSource = "NAFEMS R0015, Selected Benchmarks for Natural Frequency Analysis, Test 6 (FV6): "
                                  "free thin ring, R = 1 m, circular section of 0.1 m, E = 2e11 N/m^2, nu = 0.3, "
                                  "8000 kg/m^3";
const char* const kBucklingSource = "buckling of a thin ring under uniform pressure (Timoshenko & Gere, Theory of "
                                    "Elastic Stability; the three kinds: Boresi & Schmidt, Advanced Mechanics of "
                                    "Materials): P_2 = 4, 3, 4.5 E Jn / R^3";
const char* const kOutOfPlaneBucklingSource =
    "buckling of a thin ring out of its plane under uniform pressure (the energy of bending and twisting against "
    "the load's work on w = cos(n theta)): P_n = E Jb / R^3 times (n^2 - 1)^2 / (n^2 + k) for a fixed direction, "
    "n^2 (n^2 - 1) / (n^2 + k) for a central load and n^2 - 1 for a follower, k = E Jb / (G Jk)";
const char* const kLawSource = "thin ring under pressure: w_n(P)^2 = w_n(0)^2 (1 - P / P_n) with the P_n of its kind";
const char* const kHoopSource = "equilibrium of a ring under uniform pressure (Barlow's hoop force): Nk = -P R";

const char* const kPieces = "160 straight pieces with lumped masses and a shear-flexible section stand for the "
                            "curved thin ring; the gap grows with n, as fewer pieces span a wave";
const char* const kThick = "the section is thick (0.1 of the radius): the model's shear flexibility and rotary "
                           "inertia, which the thin ring leaves out, lower the frequencies more with every n";
const char* const kLinearLaw = "the model's w_2^2 is not exactly linear in P, and its pre-stress is that of 160 chords";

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

// The free ring of NAFEMS FV6: a circle of 0.1 m diameter, Jk its polar moment (the full pi: these are
// the benchmark's section and frequencies, not angles of the model).
TRingParams Nafems(TForceDirection force) {
    TRingParams params = Unstressed(force);
    const double radius = 0.05;
    params.So = std::numbers::pi * radius * radius;
    params.Jn = std::numbers::pi * std::pow(radius, 4) / 4;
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
// written as the decimals one types.
TRingParams FlatBar() {
    TRingParams params = Unstressed(TForceDirection::Normal);
    params.So = 6e-4;
    params.Jn = 1.8e-7;
    params.Jb = 5e-9;
    params.Jk = 1.794e-8;
    return params;
}

std::string Digit(int n) { return std::to_string(n); }

// The default ring with a section of dimensions, its constants those of the section calculator, as
// --section gives them.
TRingParams WithSection(TSection section) {
    TRingParams params;
    params.Section = section;
    ApplySection(params);
    return params;
}

const char* const kOpenTorsionSource = "Saint-Venant torsion of an open section of thin walls: Jk = sum of b t^3 / 3 "
                                       "over its walls (Timoshenko & Goodier, Theory of Elasticity)";
const char* const kRounding = "the same closed form evaluated in another order: rounding only";

// The section constants against hand formulas: a flat bar, a solid round, a thin tube, an I and a T.
void AddSectionCases(std::vector<TVerificationCase>& cases) {
    using enum TSectionConstant;
    const char* const names[] = {"So", "Jn", "Jb", "Jk"};
    auto add = [&cases, &names](const char* shape, const char* ring, const TRingParams& params,
                                TSectionConstant constant, const char* source, double reference, double tolerance,
                                const char* why) {
        const char* name = names[static_cast<int>(constant)];
        cases.push_back({std::string("S-") + shape + "-" + name,
                         std::string("section constant ") + name + ", " + ring,
                         source,
                         params,
                         {TVerifyKind::SectionConstant, TModeFamily::InPlane, 2, constant},
                         reference,
                         constant == So ? "m^2" : "m^4",
                         tolerance,
                         why});
    };

    // A flat bar b = 20 mm across the plane, h = 30 mm radial: So = b h, Jn = b h^3 / 12, Jb = h b^3 / 12
    // by hand, and Jk = 0.196 h b^3 of the table of rectangles for h / b = 1.5.
    {
        const TRingParams params = WithSection({TSectionShape::Flat, {0.02, 0.03}});
        const char* ring = "flat bar 20 x 30 mm";
        add("FLAT", ring, params, So, "area of a rectangle: So = b h = 0.02 * 0.03", 6.00e-4, 1e-12, kRounding);
        add("FLAT", ring, params, Jn, "rectangle about its axis across the plane: Jn = b h^3 / 12", 4.50e-8, 1e-12,
            kRounding);
        add("FLAT", ring, params, Jb, "rectangle about its radial axis: Jb = h b^3 / 12", 2.00e-8, 1e-12, kRounding);
        add("FLAT", ring, params, Jk,
            "Saint-Venant torsion of a rectangle a x c, a / c = 1.5: Jk = 0.196 a c^3 (Timoshenko & Goodier, Theory "
            "of Elasticity, table of the rectangle's series)",
            0.196 * 0.03 * 0.02 * 0.02 * 0.02, 2.6e-3,
            "the table's coefficient has three digits (0.196 for 0.1958): half a unit of its last is 2.6e-3 of it");
    }
    // A solid round bar D = 50 mm.
    {
        const double D = 0.05, pi = std::numbers::pi;
        const TRingParams params = WithSection({TSectionShape::Round, {D}});
        const char* ring = "round bar D = 50 mm";
        add("ROUND", ring, params, So, "area of a circle: So = pi D^2 / 4", pi * D * D / 4, 1e-12, kRounding);
        add("ROUND", ring, params, Jn, "circle about a diameter: Jn = pi D^4 / 64", pi * D * D * D * D / 64, 1e-12,
            kRounding);
        add("ROUND", ring, params, Jb, "circle about a diameter: Jb = pi D^4 / 64", pi * D * D * D * D / 64, 1e-12,
            kRounding);
        add("ROUND", ring, params, Jk,
            "torsion of a circular shaft, which does not warp: Jk = the polar moment pi D^4 / 32",
            pi * D * D * D * D / 32, 1e-12, kRounding);
    }
    // A thin tube D = 200 mm, wall t = 2 mm, mean radius r = (D - t) / 2: the thin-wall formulas.
    {
        const double D = 0.2, t = 0.002, r = (D - t) / 2, pi = std::numbers::pi;
        const TRingParams params = WithSection({TSectionShape::Tube, {D, t}});
        const char* ring = "thin tube 200 x 2 mm";
        const char* thin = "the thin-wall formula leaves out the wall's own thickness: the exact value is larger "
                           "by t^2 / (4 r^2) = 1.02e-4";
        add("TUBE", ring, params, So, "thin tube: So = 2 pi r t of the mean radius r (exact)", 2 * pi * r * t, 1e-12,
            kRounding);
        add("TUBE", ring, params, Jn, "thin tube: Jn = pi r^3 t", pi * r * r * r * t, 2e-4, thin);
        add("TUBE", ring, params, Jb, "thin tube: Jb = pi r^3 t", pi * r * r * r * t, 2e-4, thin);
        add("TUBE", ring, params, Jk, "closed thin tube (Bredt): Jk = 4 A^2 t / s = 2 pi r^3 t", 2 * pi * r * r * r * t,
            2e-4, thin);
    }
    // An I of flanges B x TF = 100 x 10 mm and a web TW x HW = 6 x 180 mm, overall height H = 200 mm: the
    // full rectangle less the two side gaps, where the program sums its rectangles by parallel axes.
    {
        const double B = 0.1, TF = 0.01, HW = 0.18, TW = 0.006, H = HW + 2 * TF;
        const TRingParams params = WithSection({TSectionShape::I, {B, TF, HW, TW}});
        const char* ring = "I 200 x 100 x 6 x 10 mm";
        add("I", ring, params, So, "I: So = 2 B TF + HW TW", 2 * B * TF + HW * TW, 1e-12, kRounding);
        add("I", ring, params, Jn, "I about its axis across the plane: Jn = (B H^3 - (B - TW) HW^3) / 12",
            (B * H * H * H - (B - TW) * HW * HW * HW) / 12, 1e-12, kRounding);
        add("I", ring, params, Jb, "I about its radial axis: Jb = 2 TF B^3 / 12 + HW TW^3 / 12",
            2 * TF * B * B * B / 12 + HW * TW * TW * TW / 12, 1e-12, kRounding);
        add("I", ring, params, Jk, kOpenTorsionSource, (2 * B * TF * TF * TF + HW * TW * TW * TW) / 3, 1e-12,
            "the thin-wall rule is the program's own model of an open section's torsion (it leaves out the "
            "junctions of web and flanges): compared as a formula, rounding only");
    }
    // A T of one flange B x TF = 100 x 10 mm outside and a web TW x HW = 8 x 90 mm: Jn about the inner face
    // less So times the centroid's distance squared, where the program sums by parallel axes.
    {
        const double B = 0.1, TF = 0.01, HW = 0.09, TW = 0.008, H = HW + TF;
        const double area = B * TF + HW * TW;
        const double centroid = (TW * HW * HW / 2 + B * TF * (HW + TF / 2)) / area;
        const TRingParams params = WithSection({TSectionShape::T, {B, TF, HW, TW}, false});
        const char* ring = "T 100 x 100 x 8 x 10 mm";
        add("T", ring, params, So, "T: So = B TF + HW TW", area, 1e-12, kRounding);
        add("T", ring, params, Jn,
            "T about its axis across the plane: Jn = TW HW^3 / 3 + B (H^3 - HW^3) / 3 - So y^2, y the centroid "
            "from the web's inner end",
            TW * HW * HW * HW / 3 + B * (H * H * H - HW * HW * HW) / 3 - area * centroid * centroid, 1e-12,
            "the same second moment by another route; the subtraction keeps about 14 digits");
        add("T", ring, params, Jb, "T about its radial axis: Jb = TF B^3 / 12 + HW TW^3 / 12",
            TF * B * B * B / 12 + HW * TW * TW * TW / 12, 1e-12, kRounding);
        add("T", ring, params, Jk, kOpenTorsionSource, (B * TF * TF * TF + HW * TW * TW * TW) / 3, 1e-12,
            "the thin-wall rule is the program's own model of an open section's torsion (it leaves out the "
            "junction of web and flange): compared as a formula, rounding only");
    }

    // The hoop stress of the flat bar's ring under the default pressure: the membrane stress, and the
    // fibres, which the polygon bends.
    const TRingParams params = WithSection({TSectionShape::Flat, {0.02, 0.03}});
    const char* const barlow = "membrane state of a ring under uniform pressure (Barlow): sigma = Nk / So = -P R / So "
                               "at every fibre, no bending";
    cases.push_back({"HS-1",
                     "static hoop stress, mean of the fibres, flat bar 20 x 30 mm",
                     barlow,
                     params,
                     {TVerifyKind::StaticMembraneStress},
                     -params.P * params.R / params.So,
                     "N/m^2",
                     5e-4,
                     "the 160 straight pieces carry the force along chords that turn by pi/160 from the tangent "
                     "at their nodes: Nk = -P R cos(pi/160), 1.93e-4 below"});
    cases.push_back({"HS-2",
                     "static hoop stress, extreme fibre, flat bar 20 x 30 mm",
                     barlow,
                     params,
                     {TVerifyKind::StaticFibreStress},
                     -params.P * params.R / params.So,
                     "N/m^2",
                     4e-2,
                     "the static solution of the 160 straight pieces carries a uniform moment Mn = -P R^2 (1 - "
                     "cos(pi/160)), which the continuous ring has not; at the fibres it adds 6 (R / h) (1 - "
                     "cos(pi/160)) = 3.86e-2 of the hoop stress for R / h = 33 (it grows with R / h; the stress "
                     "outputs take the static stress as -P R / So and are not affected)"});
}

std::vector<TVerificationCase> MakeCases() {
    std::vector<TVerificationCase> cases;
    for (int n = 2; n <= 6; ++n) {
        const TRingParams params = Unstressed();
        cases.push_back({"IP-" + Digit(n),
                         "in-plane bending n = " + Digit(n) + ", default ring",
                         kThinRingSource,
                         params,
                         {TVerifyKind::Resonance, TModeFamily::InPlane, n},
                         ThinRingFrequency(params, n),
                         "rad/s",
                         1e-3,
                         kPieces});
    }
    for (int n = 2; n <= 6; ++n) {
        const TRingParams params = Unstressed(TForceDirection::Normal);
        cases.push_back({"OP-" + Digit(n),
                         "out-of-plane bending n = " + Digit(n) + ", default ring",
                         kOutOfPlaneSource,
                         params,
                         {TVerifyKind::Resonance, TModeFamily::OutOfPlane, n},
                         ThinRingFrequency(params, n, TModeFamily::OutOfPlane),
                         "rad/s",
                         1e-3,
                         kPieces});
    }
    // The benchmark's frequencies in Hz, n = 2, 3, 4: those of the thin ring for its section.
    const double nafemsInPlane[] = {53.382, 150.99, 289.51}, nafemsOutOfPlane[] = {51.849, 148.77, 286.98};
    // The shorter the wave, the more the thick section's shear and rotary inertia lower the frequency.
    const double nafemsTolerance[] = {5e-3, 1e-2, 2e-2};
    for (int n = 2; n <= 4; ++n) {
        cases.push_back({"FV6-I" + Digit(n),
                         "NAFEMS FV6 in-plane n = " + Digit(n),
                         kNafemsSource,
                         Nafems(TForceDirection::Radial),
                         {TVerifyKind::Resonance, TModeFamily::InPlane, n},
                         2 * std::numbers::pi * nafemsInPlane[n - 2],
                         "rad/s",
                         nafemsTolerance[n - 2],
                         kThick});
        cases.push_back({"FV6-O" + Digit(n),
                         "NAFEMS FV6 out-of-plane n = " + Digit(n),
                         kNafemsSource,
                         Nafems(TForceDirection::Normal),
                         {TVerifyKind::Resonance, TModeFamily::OutOfPlane, n},
                         2 * std::numbers::pi * nafemsOutOfPlane[n - 2],
                         "rad/s",
                         nafemsTolerance[n - 2],
                         kThick});
    }

    cases.push_back({"ST-1",
                     "static hoop force, default ring",
                     kHoopSource,
                     TRingParams{},
                     {TVerifyKind::StaticHoopForce},
                     -TRingParams{}.P * TRingParams{}.R,
                     "N",
                     5e-4,
                     "Nk acts along each piece, a chord that turns by pi/160 from the tangent at its node: "
                     "Nk = -P R cos(pi/160)"});

    for (TPressureLoad kind : kKinds) {
        TRingParams params = Unstressed();
        params.PressureLoad = kind;
        cases.push_back({std::string("CP-") + KindLetter(kind),
                         "in-plane critical pressure n = 2, " + KindWords(kind),
                         kBucklingSource,
                         params,
                         {TVerifyKind::CriticalPressure, TModeFamily::InPlane, 2},
                         CriticalPressure(params, kind, 2),
                         "N/m",
                         1e-3,
                         kLinearLaw});
    }
    for (TModeFamily family : {TModeFamily::InPlane, TModeFamily::OutOfPlane}) {
        const bool inPlane = family == TModeFamily::InPlane;
        for (TPressureLoad kind : kKinds) {
            TRingParams params = Unstressed(inPlane ? TForceDirection::Radial : TForceDirection::Normal);
            params.PressureLoad = kind;
            params.P = 0.5 * CriticalPressure(params, kind, 2, family);
            cases.push_back(
                {(inPlane ? "PL-" : "OPL-") + std::string(KindLetter(kind)),
                 (inPlane ? "in-plane" : "out-of-plane") + std::string(" w_2 at 0.5 P_2, ") + KindWords(kind),
                 kLawSource,
                 params,
                 {TVerifyKind::Resonance, family, 2},
                 ThinRingFrequency(params, 2, family) * PressureFrequencyRatio(params, 2, params.P, family),
                 "rad/s",
                 1e-3,
                 kPieces});
        }
    }
    const struct {
        const char* id;
        const char* ring;
        TRingParams params;
        double tolerance;
        const char* why;
    } outOfPlaneRings[] = {
        {"OCP-", "default ring", Unstressed(TForceDirection::Normal), 1e-3, kLinearLaw},
        {"OCB-", "flat bar", FlatBar(), 5e-3,
         "a section wide in the plane carries a large rotary inertia of twist, d (Jn + Jb) per metre, which the "
         "thin ring leaves out; it shifts the share of twist in the mode as the pressure grows"},
    };
    for (const auto& ring : outOfPlaneRings) {
        for (TPressureLoad kind : kKinds) {
            TRingParams params = ring.params;
            params.PressureLoad = kind;
            cases.push_back({ring.id + std::string(KindLetter(kind)),
                             "out-of-plane critical pressure n = 2, " + KindWords(kind) + ", " + ring.ring,
                             kOutOfPlaneBucklingSource,
                             params,
                             {TVerifyKind::CriticalPressure, TModeFamily::OutOfPlane, 2},
                             CriticalPressure(params, kind, 2, TModeFamily::OutOfPlane),
                             "N/m",
                             ring.tolerance,
                             ring.why});
        }
    }

    // A loss factor alone (no node damping): the material loses the share eta of the elastic energy
    // every radian, the ratio eta / 2; the pressure's part of the stiffness loses nothing.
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
        TRingParams params =
            Unstressed(loss.family == TModeFamily::InPlane ? TForceDirection::Radial : TForceDirection::Normal);
        params.NodeDamp = 0;
        params.NodeRotDamp = 0;
        params.Eta = eta;
        params.P = loss.pressureShare * CriticalPressure(params, params.PressureLoad, loss.n, loss.family);
        const std::string family = loss.family == TModeFamily::InPlane ? "in-plane" : "out-of-plane";
        cases.push_back({loss.id,
                         "damping ratio, loss factor 0.02 alone, " + family + " n = " + Digit(loss.n) +
                             (loss.pressureShare > 0 ? " at 0.5 P_n" : ""),
                         "a structural loss factor eta in every modulus: zeta = (eta / 2) / (1 - P / P_n) at the "
                         "half-power band of one oscillator (docs/damping.md)",
                         params,
                         {TVerifyKind::DampingRatio, loss.family, loss.n},
                         eta / 2 / (1 - loss.pressureShare),
                         "-",
                         5e-3,
                         "the half-power rule holds for one oscillator: the neighbouring modes add a little to "
                         "the band, and its edges are points of the resonance's lattice"});
    }

    cases.push_back({"RS-1",
                     "closure at the cut, default ring at w = 354 rad/s",
                     "closure condition of the transfer sweeps: node 0 and node N are one point of the ring",
                     TRingParams{},
                     {TVerifyKind::ClosureResidual},
                     0,
                     "-",
                     1e-12,
                     "the cut forces come from an elimination without pivoting in double precision"});
    cases.push_back({"RS-2",
                     "symmetry about the load node, default ring at w = 354 rad/s",
                     "symmetry of the ring and its loads about the load node: Wb even, Wk and Vn odd",
                     TRingParams{},
                     {TVerifyKind::SymmetryResidual},
                     0,
                     "-",
                     1e-10,
                     "the ring built with Pi = 3.1415926 does not close exactly (node N lies 1.07e-7 R beside "
                     "node 0)"});
    AddSectionCases(cases);
    return cases;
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
    params.P = 0.5 * c.reference;
    const double wHalf = ModelResonance(params, c.quantity, solver, control);
    return params.P * w0 * w0 / (w0 * w0 - wHalf * wHalf);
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
    switch (c.quantity.constant) {
    case TSectionConstant::So:
        return c.params.So;
    case TSectionConstant::Jn:
        return c.params.Jn;
    case TSectionConstant::Jb:
        return SectionJb(c.params);
    case TSectionConstant::Jk:
        break;
    }
    return SectionJk(c.params);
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

double ClosureResidual(const TRingParams& params, TRingSolver& solver, TSweepControl* control) {
    SolveDynamic(params, solver, control);
    const std::vector<TNodeRec>& nodes = solver.Nodes;
    double residual = 0;
    for (int q = 0; q < 6; ++q) {
        const double scale = LargestDisp(nodes, q);
        if (scale > 0) residual = std::max(residual, CAbs(CSub(nodes[0].Disp[q], nodes[params.N].Disp[q])) / scale);
    }
    return residual;
}

double SymmetryResidual(const TRingParams& params, TRingSolver& solver, TSweepControl* control) {
    SolveDynamic(params, solver, control);
    const std::vector<TNodeRec>& nodes = solver.Nodes;
    const int K = LoadNodeIndex(params.N);
    const double s0 = LargestDisp(nodes, 0), s2 = LargestDisp(nodes, 2), s4 = LargestDisp(nodes, 4);
    double residual = 0;
    for (int j = 1; j <= K && K + j <= params.N; ++j) {
        const TNodeRec& a = nodes[K - j];
        const TNodeRec& b = nodes[K + j];
        residual = std::max({residual, CAbs(CSub(a.Disp[2], b.Disp[2])) / s2, CAbs(CAdd(a.Disp[0], b.Disp[0])) / s0,
                             CAbs(CAdd(a.Disp[4], b.Disp[4])) / s4});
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
    case TVerifyKind::ClosureResidual:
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

const std::vector<TVerificationCase>& VerificationCases() {
    static const std::vector<TVerificationCase> cases = MakeCases();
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
    case TVerifyKind::ClosureResidual:
        value = ClosureResidual(c.params, solver, control);
        break;
    case TVerifyKind::SymmetryResidual:
        value = SymmetryResidual(c.params, solver, control);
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
    const std::string family = quantity.family == TModeFamily::InPlane ? "in-plane" : "out-of-plane";
    switch (quantity.kind) {
    case TVerifyKind::Resonance:
        return family + " resonance n = " + n;
    case TVerifyKind::CriticalPressure:
        return family + " critical pressure n = " + n + " from w_" + n + "^2 at P = 0 and 0.5 P_ref";
    case TVerifyKind::DampingRatio:
        return "damping ratio (w2 - w1) / (2 w) of the half-power band of the " + family + " resonance n = " + n;
    case TVerifyKind::StaticHoopForce:
        return "static axial force Nk, farthest node";
    case TVerifyKind::ClosureResidual:
        return "max |Disp(N) - Disp(0)| / max |Disp|";
    case TVerifyKind::SymmetryResidual:
        return "max departure from symmetry / max |Disp|";
    case TVerifyKind::SectionConstant: {
        const char* const names[] = {"So", "Jn", "Jb", "Jk"};
        return std::string("the model's ") + names[static_cast<int>(quantity.constant)] +
               " from the section calculator";
    }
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
