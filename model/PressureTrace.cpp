#include "model/PressureTrace.h"

#include <algorithm>
#include <cmath>

#include "model/ModeComparison.h"
#include "model/ThinRing.h"

namespace {

// Points of the grid that finds a resonance at the first pressure between its neighbouring modes.
constexpr int kStartSearchPoints = 61;
// Beyond this mode no window a user sets holds a resonance; it also ends the loop for parameter sets
// without finite frequencies.
constexpr int kLastTracedMode = 1000;
// The least half-width of the first step's bracket, relative to the frequency: wider than the
// difference between the model and the thin-ring prediction over one step.
constexpr double kMinBracket = 2e-3;
// A prediction expected to hit within this many lattice steps is checked by a climb from it (three
// solves when it hits); a worse one gets a bracket and Brent's search.
constexpr double kClimbSteps = 8;
// The bracket of a step is this many times as wide as the miss of the previous prediction.
constexpr double kMissMargin = 2;

// The thin-ring frequency of mode n of the family under the pressure P of the parameter set's kind;
// NaN beyond its critical pressure.
double PressedFrequency(const TRingParams& params, int n, double P, TModeFamily family) {
    return ThinRingFrequency(params, n, family) * PressureFrequencyRatio(params, n, P, family);
}

// ModeNeighbourhood with every frequency lowered by the pressure.
std::pair<double, double> PressedNeighbourhood(const TRingParams& params, int n, double P, TModeFamily family) {
    const double here = PressedFrequency(params, n, P, family), above = PressedFrequency(params, n + 1, P, family);
    const double below = n > 2 ? PressedFrequency(params, n - 1, P, family) : here * here / above;
    return {std::sqrt(below * here), std::sqrt(here * above)};
}

// The family whose resonances `of` are, and the lowest critical pressure of that family.
TModeFamily FamilyOfResponse(const TRingParams& params, TResponseOf of) {
    const TModeFamily own = ForceFamily(params.Force);
    if (of == TResponseOf::Force) return own;
    return own == TModeFamily::InPlane ? TModeFamily::OutOfPlane : TModeFamily::InPlane;
}

double FamilyCriticalPressure(const TRingParams& params, TModeFamily family) {
    if (family == TModeFamily::InPlane) return CriticalPressure(params);
    for (const TCriticalPressure& c : FamilyCriticalPressures(params)) {
        if (c.family == family) return c.P;
    }
    return INFINITY;
}

bool Finite(std::pair<double, double> range) {
    return range.first > 0 && std::isfinite(range.first) && std::isfinite(range.second);
}

// The modes whose neighbourhood at the pressure P overlaps [wFrom, wTo].
std::vector<int> CandidateModes(const TRingParams& params, double wFrom, double wTo, double P, TModeFamily family) {
    std::vector<int> modes;
    for (int n = 2; n < kLastTracedMode; ++n) {
        const auto range = PressedNeighbourhood(params, n, P, family);
        if (!Finite(range) || range.first > wTo) break;
        if (range.second >= wFrom) modes.push_back(n);
    }
    return modes;
}

// One traced mode between its steps.
struct TModeTrace {
    TModeFamily family = TModeFamily::InPlane;
    TResponseOf of = TResponseOf::Force;
    TTracedMode mode;
    std::vector<double> vertices; // the smooth top at each traced pressure, rad/s
    TPeakTop top;                 // at the last traced pressure
    double missed = NAN;          // how far the last prediction lay from its top, rad/s; none before the second
};

// The frequency expected at the pressure P from the tops traced so far. The square of a bending
// frequency is nearly linear in the pressure (for the thin ring exactly so), so a parabola through the
// last three squared frequencies extrapolates it to a fraction of a lattice step, and a line through
// two nearly as well; from one top the thin-ring factor carries it over. NaN when neither foresees a
// frequency there.
double Predicted(const TRingParams& params, const TModeTrace& trace, double P) {
    const std::vector<TTracePoint>& points = trace.mode.points;
    const std::size_t m = points.size(), used = std::min<std::size_t>(m, 3);
    const double thinRing =
        trace.vertices[m - 1] * (PressureFrequencyRatio(params, trace.mode.n, P, trace.family) /
                                 PressureFrequencyRatio(params, trace.mode.n, points[m - 1].P, trace.family));
    if (used == 1) return thinRing;
    double square = 0; // Lagrange's form of the polynomial through the last points
    for (std::size_t i = m - used; i < m; ++i) {
        double weight = 1;
        for (std::size_t j = m - used; j < m; ++j) {
            if (j != i) weight *= (P - points[j].P) / (points[i].P - points[j].P);
        }
        square += weight * trace.vertices[i] * trace.vertices[i];
    }
    return square > 0 ? std::sqrt(square) : thinRing;
}

struct TStepResult {
    std::optional<TPeakTop> top;
    double predicted = 0;
    TTraceStop stop = TTraceStop::Complete;
    std::optional<TFloatFaultKind> fault;
};

// The resonance of the traced mode at the next pressure P, near the frequency predicted for it. A
// prediction that the last one's miss says will hit is checked by a climb from it; otherwise a bracket
// as wide as that miss suggests (at the first step, as the change the thin-ring factor predicts)
// moves toward the higher amplitude until its middle is highest, and the peak search starts there.
TStepResult FollowStep(const TFrequencyResponse& response, TRingSolver& solver, const TRingParams& params,
                       const TModeTrace& trace, double P, TSweepControl* control) {
    TStepResult result;
    const double predicted = Predicted(params, trace, P);
    result.predicted = predicted;
    const TAmplitudeAt amplitudeAt = response.AmplitudeAt(solver, control, &result.fault, trace.of);
    if (std::isfinite(predicted) && predicted > 0) {
        const double expected = kMissMargin * trace.missed; // NaN at the first step
        if (expected <= kClimbSteps * TResonanceLattice(predicted).Step()) {
            result.top = TopOfPeak(predicted, amplitudeAt, control, &trace.top);
        } else {
            const double half = std::isnan(expected) ? std::max(0.5 * std::fabs(predicted - trace.mode.points.back().w),
                                                                kMinBracket * predicted)
                                                     : expected;
            result.top = SearchAround(predicted, half, amplitudeAt, control, &trace.top);
        }
    }
    const auto [from, to] = PressedNeighbourhood(params, trace.mode.n, P, trace.family);
    if (Cancelled(control)) {
        result.stop = TTraceStop::Cancelled;
        result.top.reset();
    } else if (result.fault) {
        result.stop = TTraceStop::Fault;
        result.top.reset();
    } else if (!result.top || !(result.top->w > from && result.top->w < to)) {
        // No peak, or the one of a neighbouring mode.
        result.stop = TTraceStop::Lost;
        result.top.reset();
    }
    return result;
}

TRingParams AtPressure(const TRingParams& params, double P) {
    TRingParams p = params;
    p.P = P;
    return p;
}

std::size_t ExpectedTraceSolves(const TRingParams& params, double wFrom, double wTo, std::size_t pressures,
                                bool bothFamilies);

} // namespace

std::size_t TraceSolveLimit(const TRingParams& params, double wFrom, double wTo, double firstPressure,
                            std::size_t pressures) {
    // The modes of every family that counts, each family's at most MostTracedModes.
    std::size_t modes = 0;
    for (const TModeFamily family : {TModeFamily::InPlane, TModeFamily::OutOfPlane}) {
        if (FamilyCounts(params, family))
            modes += std::min(CandidateModes(params, wFrom, wTo, firstPressure, family).size(), MostTracedModes);
    }
    return pressures + modes * (kStartSearchPoints + 4 * SolvesPerRefinement + pressures * MostSolvesPerTraceStep);
}

TRange DefaultPressureRange(const TRingParams& params) {
    const double critical = CriticalPressure(params);
    // A central load holds the ring at its centre only while it pushes inwards.
    const double from = params.PressureLoad == TPressureLoad::Central ? 0 : -critical;
    return {from, 0.95 * critical, 51};
}

TRange GoverningPressureRange(const TRingParams& params) {
    const TCriticalPressure governing = GoverningCriticalPressure(params);
    if (governing.family == TModeFamily::InPlane) return DefaultPressureRange(params);
    // Out of the plane the critical pressure is seldom a round number: the range starts at it rounded
    // to five significant digits, which the boxes show as typed.
    double critical = governing.P;
    if (critical > 0 && std::isfinite(critical)) {
        const double scale = std::pow(10.0, std::floor(std::log10(critical)) - 4);
        critical = std::round(critical / scale) * scale;
    }
    const double from = params.PressureLoad == TPressureLoad::Central ? 0 : -critical;
    return {from, 0.95 * critical, 51};
}

namespace {

std::size_t ExpectedTraceSolves(const TRingParams& params, double wFrom, double wTo, std::size_t pressures,
                                bool bothFamilies) {
    if (pressures == 0) return 1;
    std::size_t modes = CandidateModes(params, wFrom, wTo, 0, ForceFamily(params.Force)).size();
    if (bothFamilies && FamilyCounts(params, TModeFamily::OutOfPlane))
        modes += CandidateModes(params, wFrom, wTo, 0, FamilyOfResponse(params, TResponseOf::OtherFamily)).size();
    return pressures + modes * (kStartSearchPoints + pressures * SolvesPerTraceStep);
}

std::vector<TPressureTrace> TraceFamilies(const TRingParams& params, double wFrom, double wTo,
                                          const std::vector<double>& pressures, const std::vector<TResponseOf>& which,
                                          int threads, TSweepControl* control) {
    std::vector<TPressureTrace> traces(which.size());
    double highest = -INFINITY; // the static pre-stress is needed below the highest critical pressure
    for (std::size_t f = 0; f < which.size(); ++f) {
        traces[f].pressures = pressures;
        traces[f].criticalPressure = FamilyCriticalPressure(params, FamilyOfResponse(params, which[f]));
        highest = std::max(highest, traces[f].criticalPressure);
    }
    if (pressures.empty() || !(pressures.front() < highest)) return traces;

    // The static pre-stress of every pressure below the critical one, shared by all modes.
    std::size_t below = 0;
    while (below < pressures.size() && pressures[below] < highest) ++below;
    std::vector<std::optional<TFrequencyResponse>> responses(below);
    ForEachTask(below, threads, control, [&](TRingSolver&, std::size_t k) {
        if (control) control->solved.fetch_add(1, std::memory_order_relaxed);
        responses[k].emplace(AtPressure(params, pressures[k]));
    });
    if (Cancelled(control)) return traces;
    if (const auto fault = responses[0]->StaticFault()) {
        for (TPressureTrace& t : traces) t.fault = fault;
        return traces;
    }

    // Each mode is a chain of steps, one per pressure; the chains of every family share the threads
    // step by step.
    struct TChainStart {
        std::size_t trace;
        TModeFamily family;
        TResponseOf of;
        int n;
        std::size_t below; // the pressures under the family's critical one
    };
    std::vector<TChainStart> starts;
    for (std::size_t f = 0; f < which.size(); ++f) {
        const TModeFamily family = FamilyOfResponse(params, which[f]);
        if (!(pressures.front() < traces[f].criticalPressure)) continue;
        std::size_t familyBelow = 0;
        while (familyBelow < pressures.size() && pressures[familyBelow] < traces[f].criticalPressure) ++familyBelow;
        std::vector<int> modes = CandidateModes(params, wFrom, wTo, pressures[0], family);
        if (modes.size() > MostTracedModes) {
            traces[f].modesLeftOut = modes.size() - MostTracedModes;
            modes.resize(MostTracedModes);
        }
        for (int n : modes) starts.push_back({f, family, which[f], n, familyBelow});
    }
    // The first resonance of every mode is found on a grid between its neighbours. Every solve answers
    // in both families, so the modes n of the two families, which lie close together, share one grid
    // over both their neighbourhoods; all grids are solved in one sweep.
    std::vector<int> gridModes;
    std::vector<std::pair<double, double>> windows;
    std::vector<std::size_t> gridOf(starts.size());
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const auto [low, high] = PressedNeighbourhood(params, starts[i].n, pressures[0], starts[i].family);
        const auto known = std::find(gridModes.begin(), gridModes.end(), starts[i].n);
        gridOf[i] = static_cast<std::size_t>(known - gridModes.begin());
        if (known == gridModes.end()) {
            gridModes.push_back(starts[i].n);
            windows.push_back({low, high});
        } else {
            windows[gridOf[i]] = {std::min(windows[gridOf[i]].first, low), std::max(windows[gridOf[i]].second, high)};
        }
    }
    std::vector<double> gridFrequencies;
    for (const auto& [low, high] : windows) {
        const std::vector<double> grid = EvenFrequencies(low, high, kStartSearchPoints);
        gridFrequencies.insert(gridFrequencies.end(), grid.begin(), grid.end());
    }
    const std::vector<TSweepPoint> grids = responses[0]->Sweep(gridFrequencies, threads, control);
    if (Cancelled(control)) return traces;

    std::vector<std::optional<TModeTrace>> traced(starts.size());
    RunChains(starts.size(), threads, control, [&](TRingSolver& solver, std::size_t i) {
        const TChainStart& s = starts[i];
        if (!traced[i]) {
            const std::span<const TSweepPoint> grid(grids.data() + gridOf[i] * kStartSearchPoints, kStartSearchPoints);
            const auto start = responses[0]->ResonanceOfGrid(solver, grid, control, s.of);
            if (!start || start->w < wFrom || start->w > wTo) return false;
            TModeTrace& chain = traced[i].emplace();
            chain.family = s.family;
            chain.of = s.of;
            chain.mode.n = s.n;
            chain.mode.points.push_back({pressures[0], start->w, start->amplitude});
            chain.vertices.push_back(start->vertex);
            chain.top = *start;
            return pressures.size() > 1;
        }
        TModeTrace& chain = *traced[i];
        TTracedMode& mode = chain.mode;
        const std::size_t k = mode.points.size();
        if (k >= s.below) {
            mode.stop = TTraceStop::Critical;
        } else if (const auto fault = responses[k]->StaticFault()) {
            mode.stop = TTraceStop::Fault;
            mode.fault = fault;
        } else {
            const TStepResult step = FollowStep(*responses[k], solver, params, chain, pressures[k], control);
            if (step.top) {
                mode.points.push_back({pressures[k], step.top->w, step.top->amplitude});
                chain.vertices.push_back(step.top->vertex);
                chain.missed = std::fabs(step.top->vertex - step.predicted);
                chain.top = *step.top;
                return k + 1 < pressures.size();
            }
            mode.stop = step.stop;
            mode.fault = step.fault;
        }
        mode.stopPressure = pressures[k];
        return false;
    });
    for (std::size_t i = 0; i < traced.size(); ++i) {
        if (!traced[i]) continue;
        TTracedMode& mode = traced[i]->mode;
        // A cancel leaves a curve unfinished between two of its steps.
        if (mode.stop == TTraceStop::Complete && mode.points.size() < pressures.size()) {
            mode.stop = TTraceStop::Cancelled;
            mode.stopPressure = pressures[mode.points.size()];
        }
        traces[starts[i].trace].modes.push_back(std::move(mode));
    }
    return traces;
}

} // namespace

std::size_t ExpectedTraceSolves(const TRingParams& params, double wFrom, double wTo, std::size_t pressures) {
    return ExpectedTraceSolves(params, wFrom, wTo, pressures, false);
}

std::size_t ExpectedFamilyTraceSolves(const TRingParams& params, double wFrom, double wTo, std::size_t pressures) {
    return ExpectedTraceSolves(params, wFrom, wTo, pressures, true);
}

TPressureTrace TracePressure(const TRingParams& params, double wFrom, double wTo, const std::vector<double>& pressures,
                             int threads, TSweepControl* control) {
    return TraceFamilies(params, wFrom, wTo, pressures, {TResponseOf::Force}, threads, control)[0];
}

TFamilyTraces TraceBothFamilies(const TRingParams& params, double wFrom, double wTo,
                                const std::vector<double>& pressures, int threads, TSweepControl* control) {
    // The in-plane family first, whichever the force excites.
    const TResponseOf inPlane = ResponseOf(params, TModeFamily::InPlane);
    const TResponseOf outOfPlane = ResponseOf(params, TModeFamily::OutOfPlane);
    TFamilyTraces result;
    if (!FamilyCounts(params, TModeFamily::OutOfPlane)) {
        result.inPlane = TraceFamilies(params, wFrom, wTo, pressures, {inPlane}, threads, control)[0];
        return result;
    }
    std::vector<TPressureTrace> traces =
        TraceFamilies(params, wFrom, wTo, pressures, {inPlane, outOfPlane}, threads, control);
    result.inPlane = std::move(traces[0]);
    result.outOfPlane = std::move(traces[1]);
    return result;
}

std::vector<TPressureCrossing> Crossings(const TPressureTrace& trace, double w) {
    std::vector<TPressureCrossing> crossings;
    for (const TTracedMode& mode : trace.modes) {
        const std::vector<TTracePoint>& p = mode.points;
        for (std::size_t k = 0; k < p.size(); ++k) {
            if (p[k].w == w) {
                crossings.push_back({p[k].P, mode.n});
            } else if (k + 1 < p.size() && p[k + 1].w != w && (p[k].w < w) != (p[k + 1].w < w)) {
                const double w0 = p[k].w * p[k].w, w1 = p[k + 1].w * p[k + 1].w;
                crossings.push_back({p[k].P + (p[k + 1].P - p[k].P) * ((w * w - w0) / (w1 - w0)), mode.n});
            }
        }
    }
    std::sort(crossings.begin(), crossings.end(),
              [](const TPressureCrossing& a, const TPressureCrossing& b) { return a.P < b.P; });
    return crossings;
}

std::vector<TPressureCrossing> Crossings(const TFamilyTraces& traces, double w) {
    std::vector<TPressureCrossing> crossings = Crossings(traces.inPlane, w);
    if (!traces.outOfPlane) return crossings;
    for (TPressureCrossing c : Crossings(*traces.outOfPlane, w)) {
        c.outOfPlane = true;
        crossings.push_back(c);
    }
    std::stable_sort(crossings.begin(), crossings.end(),
                     [](const TPressureCrossing& a, const TPressureCrossing& b) { return a.P < b.P; });
    return crossings;
}
