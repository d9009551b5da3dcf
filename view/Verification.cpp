#include "view/Verification.h"

#include <algorithm>
#include <cmath>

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
const char* const kBucklingSource = "buckling of a thin ring under uniform pressure (Timoshenko & Gere, Theory of "
                                    "Elastic Stability; the three kinds: Boresi & Schmidt, Advanced Mechanics of "
                                    "Materials): P_2 = 4, 3, 4.5 E Jn / R^3";
const char* const kLawSource = "thin ring under pressure: w_n(P)^2 = w_n(0)^2 (1 - P / P_n) with the P_n of its kind";
const char* const kHoopSource = "equilibrium of a ring under uniform pressure (Barlow's hoop force): Nk = -P R";

const char* const kPieces = "160 straight pieces with lumped masses and a shear-flexible section stand for the "
                            "curved thin ring; the gap grows with n, as fewer pieces span a wave";

TRingParams Unstressed() {
    TRingParams params;
    params.P = 0;
    return params;
}

TRingParams OfKind(TPressureLoad kind, double P = 0) {
    TRingParams params;
    params.PressureLoad = kind;
    params.P = P;
    return params;
}

std::vector<TVerificationCase> MakeCases() {
    std::vector<TVerificationCase> cases;
    static const char* const inPlaneIds[] = {"IP-2", "IP-3", "IP-4", "IP-5", "IP-6"};
    static const char* const inPlaneTitles[] = {
        "in-plane bending n = 2, default ring", "in-plane bending n = 3, default ring",
        "in-plane bending n = 4, default ring", "in-plane bending n = 5, default ring",
        "in-plane bending n = 6, default ring"};
    for (int n = 2; n <= 6; ++n) {
        const TRingParams params = Unstressed();
        cases.push_back({inPlaneIds[n - 2],
                         inPlaneTitles[n - 2],
                         kThinRingSource,
                         params,
                         {TVerifyKind::Resonance, TModeFamily::InPlane, n},
                         ThinRingFrequency(params, n),
                         "rad/s",
                         1e-3,
                         kPieces});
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

    static const char* const criticalIds[] = {"CP-F", "CP-W", "CP-C"};
    static const char* const criticalTitles[] = {"critical pressure n = 2, fixed direction",
                                                 "critical pressure n = 2, follower",
                                                 "critical pressure n = 2, central"};
    static const char* const lawIds[] = {"PL-F", "PL-W", "PL-C"};
    static const char* const lawTitles[] = {"w_2 at 0.5 P_2, fixed direction", "w_2 at 0.5 P_2, follower",
                                            "w_2 at 0.5 P_2, central"};
    const TPressureLoad kinds[] = {TPressureLoad::Fixed, TPressureLoad::Follower, TPressureLoad::Central};
    for (int k = 0; k < 3; ++k) {
        const TRingParams params = OfKind(kinds[k]);
        cases.push_back({criticalIds[k],
                         criticalTitles[k],
                         kBucklingSource,
                         params,
                         {TVerifyKind::CriticalPressure, TModeFamily::InPlane, 2},
                         CriticalPressure(params, kinds[k], 2),
                         "N/m",
                         1e-3,
                         "the model's w_2^2 is not exactly linear in P, and its pre-stress is that of 160 chords"});
    }
    for (int k = 0; k < 3; ++k) {
        const TRingParams params = OfKind(kinds[k], 0.5 * CriticalPressure(OfKind(kinds[k]), kinds[k], 2));
        cases.push_back({lawIds[k],
                         lawTitles[k],
                         kLawSource,
                         params,
                         {TVerifyKind::Resonance, TModeFamily::InPlane, 2},
                         ThinRingFrequency(params, 2) * PressureFrequencyRatio(params, 2, params.P),
                         "rad/s",
                         1e-3,
                         kPieces});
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
// thin ring's change with the pressure, then the peak search.
double ModelResonance(const TRingParams& params, int n, TRingSolver& solver, TSweepControl* control) {
    const double shift = params.P != 0 ? PressureFrequencyRatio(params, n, params.P) : 1;
    if (!(shift > 0)) return NAN;
    const auto [low, high] = ModeNeighbourhood(params, n);
    const TFrequencyResponse response(params);
    if (response.StaticFault()) return NAN;
    const std::optional<TPeakTop> top =
        response.ResonanceBetween(solver, low * shift, high * shift, kModeGridPoints, control);
    return top ? top->w : NAN;
}

double ModelCriticalPressure(const TVerificationCase& c, TRingSolver& solver, TSweepControl* control) {
    TRingParams params = c.params;
    params.P = 0;
    const double w0 = ModelResonance(params, c.quantity.n, solver, control);
    params.P = 0.5 * c.reference;
    const double wHalf = ModelResonance(params, c.quantity.n, solver, control);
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
        value = ModelResonance(c.params, c.quantity.n, solver, control);
        break;
    case TVerifyKind::CriticalPressure:
        value = ModelCriticalPressure(c, solver, control);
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
    switch (quantity.kind) {
    case TVerifyKind::Resonance:
        return "in-plane resonance n = " + n;
    case TVerifyKind::CriticalPressure:
        return "critical pressure n = " + n + " from w_" + n + "^2 at P = 0 and 0.5 P_ref";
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
