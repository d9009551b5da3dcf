#include "model/PressureTrace.h"

#include <algorithm>
#include <cmath>

#include "model/ThinRing.h"

namespace {

// Points of the grid that finds a resonance at the first pressure between its neighbouring modes.
constexpr int kStartSearchPoints = 61;
// Beyond this mode no window a user sets holds a resonance; it also ends the loop for parameter sets
// without finite frequencies.
constexpr int kLastTracedMode = 1000;
// How often the bracket around a predicted frequency may move and double before the peak counts as
// lost: 2^6 times the first half-width reaches well into the neighbouring modes.
constexpr int kBracketMoves = 6;
// The least half-width of that bracket, relative to the frequency: wider than the difference between
// the model and the thin-ring prediction over one step.
constexpr double kMinBracket = 2e-3;

// The thin-ring frequency of mode n under the pressure P of fixed direction; NaN beyond its critical pressure.
double PressedFrequency(const TRingParams& params, int n, double P) {
    return ThinRingFrequency(params, n) * PressureFrequencyRatio(params, n, P);
}

// ModeNeighbourhood with every frequency lowered by the pressure.
std::pair<double, double> PressedNeighbourhood(const TRingParams& params, int n, double P) {
    const double here = PressedFrequency(params, n, P), above = PressedFrequency(params, n + 1, P);
    const double below = n > 2 ? PressedFrequency(params, n - 1, P) : here * here / above;
    return {std::sqrt(below * here), std::sqrt(here * above)};
}

bool Finite(std::pair<double, double> range) {
    return range.first > 0 && std::isfinite(range.first) && std::isfinite(range.second);
}

// The modes whose neighbourhood at the pressure P overlaps [wFrom, wTo].
std::vector<int> CandidateModes(const TRingParams& params, double wFrom, double wTo, double P) {
    std::vector<int> modes;
    for (int n = 2; n < kLastTracedMode; ++n) {
        const auto range = PressedNeighbourhood(params, n, P);
        if (!Finite(range) || range.first > wTo) break;
        if (range.second >= wFrom) modes.push_back(n);
    }
    return modes;
}

struct TStepResult {
    std::optional<TResonance> resonance;
    TTraceStop stop = TTraceStop::Complete;
    std::optional<TFloatFaultKind> fault;
};

// The resonance of mode n at the next pressure, near the frequency the thin ring predicts from the
// previous one: a bracket around the prediction moves toward the higher amplitude until its middle
// is highest, and the peak search then starts from its three points.
TStepResult FollowStep(const TFrequencyResponse& response, TRingSolver& solver, const TRingParams& params, int n,
                       double previousP, double previousW, double P, TSweepControl* control) {
    TStepResult result;
    const double predicted =
        previousW * (PressureFrequencyRatio(params, n, P) / PressureFrequencyRatio(params, n, previousP));
    double centre = predicted;
    double half = std::max(0.5 * std::fabs(predicted - previousW), kMinBracket * predicted);
    auto solve = [&](double w) {
        const TSweepPoint p = response.Solve(solver, w, control);
        if (p.fault) result.fault = p.fault;
        return p;
    };
    for (int move = 0; move <= kBracketMoves; ++move) {
        if (Cancelled(control)) {
            result.stop = TTraceStop::Cancelled;
            return result;
        }
        const double low = centre - half, high = centre + half;
        const TSweepPoint a = solve(low), m = solve(centre), b = solve(high);
        if (result.fault) {
            result.stop = TTraceStop::Fault;
            return result;
        }
        if (!a.solved || !m.solved || !b.solved) break; // the peak went down to where the ring is not solved
        const double A = CAbs(a.loadDisp), M = CAbs(m.loadDisp), B = CAbs(b.loadDisp);
        if (M >= A && M >= B) {
            result.resonance = response.RefinePeak(solver, a, m, b, control);
            break;
        }
        centre = A > B ? low : high;
        half *= 2;
    }
    const auto [from, to] = PressedNeighbourhood(params, n, P);
    if (Cancelled(control)) {
        result.stop = TTraceStop::Cancelled;
        result.resonance.reset();
    } else if (!result.resonance || !(result.resonance->w > from && result.resonance->w < to)) {
        // No peak, or the one of a neighbouring mode.
        result.stop = TTraceStop::Lost;
        result.resonance.reset();
    }
    return result;
}

TRingParams AtPressure(const TRingParams& params, double P) {
    TRingParams p = params;
    p.P = P;
    return p;
}

} // namespace

TRange DefaultPressureRange(const TRingParams& params) {
    const double critical = CriticalPressure(params);
    return {-critical, 0.95 * critical, 51};
}

std::size_t ExpectedTraceSolves(const TRingParams& params, double wFrom, double wTo, std::size_t pressures) {
    if (pressures == 0) return 1;
    const std::size_t modes = CandidateModes(params, wFrom, wTo, 0).size();
    return pressures + modes * (kStartSearchPoints + pressures * SolvesPerTraceStep);
}

TPressureTrace TracePressure(const TRingParams& params, double wFrom, double wTo, const std::vector<double>& pressures,
                             int threads, TSweepControl* control) {
    TPressureTrace trace;
    trace.pressures = pressures;
    trace.criticalPressure = CriticalPressure(params);
    if (pressures.empty() || !(pressures.front() < trace.criticalPressure)) return trace;

    // The static pre-stress of every pressure below the critical one, shared by all modes.
    std::size_t below = 0;
    while (below < pressures.size() && pressures[below] < trace.criticalPressure) ++below;
    std::vector<std::optional<TFrequencyResponse>> responses(below);
    ForEachTask(below, threads, control, [&](TRingSolver&, std::size_t k) {
        if (control) control->solved.fetch_add(1, std::memory_order_relaxed);
        responses[k].emplace(AtPressure(params, pressures[k]));
    });
    if (Cancelled(control)) return trace;
    if ((trace.fault = responses[0]->StaticFault())) return trace;

    const std::vector<int> modes = CandidateModes(params, wFrom, wTo, pressures[0]);
    std::vector<std::optional<TTracedMode>> traced(modes.size());
    ForEachTask(modes.size(), threads, control, [&](TRingSolver& solver, std::size_t i) {
        const int n = modes[i];
        const auto [low, high] = PressedNeighbourhood(params, n, pressures[0]);
        const auto start = responses[0]->ResonanceBetween(solver, low, high, kStartSearchPoints, control);
        if (!start || start->w < wFrom || start->w > wTo) return;
        TTracedMode mode;
        mode.n = n;
        mode.points.push_back({pressures[0], start->w, start->amplitude});
        for (std::size_t k = 1; k < pressures.size(); ++k) {
            if (k >= below) {
                mode.stop = TTraceStop::Critical;
            } else if (const auto fault = responses[k]->StaticFault()) {
                mode.stop = TTraceStop::Fault;
                mode.fault = fault;
            } else {
                const TTracePoint& last = mode.points.back();
                const TStepResult step =
                    FollowStep(*responses[k], solver, params, n, last.P, last.w, pressures[k], control);
                if (step.resonance) {
                    mode.points.push_back({pressures[k], step.resonance->w, step.resonance->amplitude});
                    continue;
                }
                mode.stop = step.stop;
                mode.fault = step.fault;
            }
            mode.stopPressure = pressures[k];
            break;
        }
        traced[i] = std::move(mode);
    });
    for (auto& mode : traced) {
        if (mode) trace.modes.push_back(std::move(*mode));
    }
    return trace;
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
