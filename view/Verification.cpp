#include "view/Verification.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/Damping.h"
#include "model/FrequencySweep.h"
#include "model/ThinRing.h"
#include "view/Inputs.h"
#include "view/NumberFormat.h"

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
        break;
    }
    return 0;
}

} // namespace

const std::vector<TVerificationCase>& VerificationCases() {
    static const std::vector<TVerificationCase> cases = MakeCases();
    return cases;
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
    }
    return "";
}

std::string InputsText(const TRingParams& params) {
    const TRingParams defaults;
    std::string text;
    auto add = [&text](const std::string& option) { text += (text.empty() ? "--" : " --") + option; };
    for (const TInput& input : Inputs) {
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
