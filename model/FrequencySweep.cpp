/*
 * Solves the ring over frequencies, reduces each solve to a sweep point and finds the resonances
 * between the points. The constructor computes the static pre-stress once; the const methods then
 * only read it, so that parallel tasks can share one object while each works on its own solver.
 * Solve is the one path to a point: Sweep calls it directly, the searches through the function
 * AmplitudeAt returns. Resonances expects a finished sweep in order of frequency, brackets each
 * local maximum by its neighbours, refines it and adds the damping.
 */
#include "model/FrequencySweep.h"

#include <algorithm>

#include "model/Damping.h"
#include "model/ThinRing.h"

namespace {

// A point can be solved and still carry a fault, so both are asked before its amplitude is
// compared with another's.
bool Usable(const TSweepPoint& p) { return p.solved && !p.fault; }
double Amplitude(const TSweepPoint& p, TResponseOf of = TResponseOf::Force) {
    return CAbs(of == TResponseOf::Force ? p.loadDisp : p.otherLoadDisp);
}
TPeakPoint PeakPoint(const TSweepPoint& p, TResponseOf of) { return {p.w, Amplitude(p, of)}; }

// The other family's displacement at the load node: W n beside a force in the plane, W b beside one
// across it.
const TResultQuantity& OtherDisplacement(TForceDirection force) {
    return force == TForceDirection::Normal ? Quantity(TQuantity::Wb) : Quantity(TOutOfPlaneQuantity::Wn);
}

} // namespace

// The sweep's own points plus an allowance for the searches: 100 points over a range with 3
// thin-ring modes give 100 + (3 + 8) * 8 = 100 + 88 times SolvesPerRefinement. The added 8 leaves
// room for peaks even where the thin ring has no mode.
std::size_t ResonanceSolveLimit(const TRingParams& params, double from, double to, std::size_t count) {
    return count + (ThinRingModesIn(params, from, to).size() + 8) * 8 * SolvesPerRefinement;
}

std::vector<double> EvenFrequencies(double from, double to, int count) {
    std::vector<double> w;
    if (count <= 0) return w;
    w.reserve(static_cast<std::size_t>(count));
    // Both ends are included: 10 to 20 in 5 points gives 10, 12.5, 15, 17.5, 20. A single point is
    // `from`, which also avoids dividing by count - 1 = 0.
    for (int i = 0; i < count; ++i) w.push_back(count == 1 ? from : from + (to - from) * i / (count - 1));
    return w;
}

TFrequencyResponse::TFrequencyResponse(const TRingParams& params)
    : params_(params), otherFamily_(params.Support == TSupport::Free) {
    TRingSolver solver;
    ClearFloatFlags();
    // The flags are cleared just before and read just after, so staticFault_ tells of this
    // pre-solve and of nothing earlier.
    preStress_ = StaticPreSolve(solver, params_);
    staticFault_ = RaisedFloatFault();
}

TSweepPoint TFrequencyResponse::Solve(TRingSolver& solver, double w, TSweepControl* control) const {
    // Counted before the static fault is looked at, so a point given up there counts too. Relaxed
    // order is enough for a plain counter that guards no other data.
    if (control) control->solved.fetch_add(1, std::memory_order_relaxed);
    TSweepPoint point;
    point.w = w;
    // Without a valid pre-stress no frequency can be solved, so each point returns with the static
    // fault, and Usable keeps it out of the searches.
    if (staticFault_) {
        point.fault = staticFault_;
        return point;
    }
    ClearFloatFlags();
    const int K = LoadNodeIndex(params_.N);
    // The force across the plane beside a tangential one, as beside a radial one.
    const TLoadSet both =
        params_.Force == TForceDirection::Tangential ? TLoadSet::ChosenAndNormal : TLoadSet::RadialAndNormal;
    // On a free ring one solve carries both loads, so the other family's response costs no second
    // solve.
    BuildRingModel(solver.Nodes, params_, w, preStress_, otherFamily_ ? both : TLoadSet::Chosen);
    // At or below the threshold the solver is not run, but the maxima and displacements are still
    // read from the nodes as the model's build left them. Usable turns such a point away.
    point.solved = w > SolveThreshold;
    if (point.solved) solver.SolveRing(params_.N, w);
    point.maxima = LegendMaxima(solver.Nodes, params_.N, QuantitiesOf(params_));
    const TResultQuantity& W = LoadDisplacement(params_.Force);
    point.loadDisp = Amplitude(W, solver.Nodes[K]);
    // A NaN amplitude compares false in std::max and is passed over here, so maxDisp alone does
    // not reveal it.
    for (const TNodeRec& node : solver.Nodes) point.maxDisp = std::max(point.maxDisp, CAbs(Amplitude(W, node)));
    if (otherFamily_) point.otherLoadDisp = Amplitude(OtherDisplacement(params_.Force), solver.Nodes[K]);
    // Read last, so that a fault raised while the maxima and amplitudes are formed counts as well
    // as one from the solve.
    point.fault = RaisedFloatFault();
    return point;
}

TSweepPoint TFrequencyResponse::Solve(double w) const {
    TRingSolver solver;
    return Solve(solver, w);
}

// Each task writes only the slot of its own index, so the points need no lock and come back in the
// order of the frequencies, whichever thread finishes first.
std::vector<TSweepPoint> TFrequencyResponse::Sweep(const std::vector<double>& frequencies, int threads,
                                                   TSweepControl* control) const {
    std::vector<TSweepPoint> points(frequencies.size());
    ForEachTask(frequencies.size(), threads, control,
                [&](TRingSolver& solver, std::size_t i) { points[i] = Solve(solver, frequencies[i], control); });
    return points;
}

// The returned function refers to this object and to the solver, so both must outlive it, and it
// must not run while another task uses that solver. An unusable point gives no amplitude; `fault`
// receives the latest fault and is not reset by a later good solve.
TAmplitudeAt TFrequencyResponse::AmplitudeAt(TRingSolver& solver, TSweepControl* control,
                                             std::optional<TFloatFaultKind>* fault, TResponseOf of) const {
    return [this, &solver, control, fault, of](double w) -> std::optional<double> {
        const TSweepPoint p = Solve(solver, w, control);
        if (p.fault && fault) *fault = p.fault;
        if (!Usable(p)) return std::nullopt;
        return Amplitude(p, of);
    };
}

std::optional<TPeakTop> TFrequencyResponse::RefinePeak(TRingSolver& solver, const TSweepPoint& low,
                                                       const TSweepPoint& peak, const TSweepPoint& high,
                                                       TSweepControl* control, TResponseOf of) const {
    // All three points must be usable, for the refinement starts from their amplitudes as its
    // bracket.
    if (!Usable(low) || !Usable(peak) || !Usable(high)) return std::nullopt;
    return RefineResonance(PeakPoint(low, of), PeakPoint(peak, of), PeakPoint(high, of),
                           AmplitudeAt(solver, control, nullptr, of), control);
}

std::optional<TPeakTop> TFrequencyResponse::ResonanceOfGrid(TRingSolver& solver, std::span<const TSweepPoint> grid,
                                                            TSweepControl* control, TResponseOf of) const {
    std::size_t best = 0;
    for (std::size_t i = 1; i < grid.size(); ++i) {
        if (Usable(grid[i]) && (!Usable(grid[best]) || Amplitude(grid[i], of) > Amplitude(grid[best], of))) best = i;
    }
    // The highest point needs a neighbour on both sides: amplitudes 1, 4, 9, 5 give index 2 and
    // the bracket 1 to 3, while 1, 4, 9 give none, as the peak may lie beyond the range. An empty
    // grid or one without usable points leaves best at 0 and ends here too.
    if (best == 0 || best + 1 >= grid.size()) return std::nullopt;
    return RefinePeak(solver, grid[best - 1], grid[best], grid[best + 1], control, of);
}

// Solves its grid one point after another on the caller's solver. A cancel drops the partial grid,
// and fewer than 3 points cannot bracket a peak, so they give none.
std::optional<TPeakTop> TFrequencyResponse::ResonanceBetween(TRingSolver& solver, double low, double high, int points,
                                                             TSweepControl* control, TResponseOf of) const {
    std::vector<TSweepPoint> grid;
    for (double w : EvenFrequencies(low, high, points)) {
        if (Cancelled(control)) return std::nullopt;
        grid.push_back(Solve(solver, w, control));
    }
    return ResonanceOfGrid(solver, grid, control, of);
}

std::vector<TResonance> TFrequencyResponse::Resonances(const std::vector<TSweepPoint>& sweep, int threads,
                                                       TSweepControl* control, TResponseOf of) const {
    if (of == TResponseOf::OtherFamily && !otherFamily_) return {};
    // Local maxima of the load-node amplitude: the sweep's points around each are its bracket.
    std::vector<std::size_t> peaks;
    // Written as i + 1 < size because size() - 1 would wrap around for an empty sweep.
    for (std::size_t i = 1; i + 1 < sweep.size(); ++i) {
        const TSweepPoint &left = sweep[i - 1], &mid = sweep[i], &right = sweep[i + 1];
        if (!Usable(left) || !Usable(mid) || !Usable(right)) continue;
        // Strict on the left only, so that two equal tops count once: of 1, 5, 5, 2 the first 5 is
        // taken and the second is not.
        if (Amplitude(mid, of) > Amplitude(left, of) && Amplitude(mid, of) >= Amplitude(right, of)) peaks.push_back(i);
    }

    std::vector<std::optional<TResonance>> refined(peaks.size());
    // One task per peak, each filling its own slot; a peak that cannot be refined leaves its slot
    // empty.
    ForEachTask(peaks.size(), threads, control, [&](TRingSolver& solver, std::size_t k) {
        const std::size_t i = peaks[k];
        const std::optional<TPeakTop> top = RefinePeak(solver, sweep[i - 1], sweep[i], sweep[i + 1], control, of);
        if (!top) return;
        refined[k] = *top;
        // The damping the model predicts for the mode of the family whose displacement this is.
        TRingParams forMode = params_;
        // PredictedDampingRatio tells the plane of the mode from the force direction, so the
        // copy's force must be switched to the other family before the mode and its damping are
        // looked up.
        if (of == TResponseOf::OtherFamily)
            forMode.Force =
                ForceFamily(params_.Force) == TModeFamily::InPlane ? TForceDirection::Normal : TForceDirection::Radial;
        const TModeFamily family = ForceFamily(forMode.Force);
        refined[k]->modelDamping = PredictedDampingRatio(forMode, NearestMode(forMode, top->w, family), top->w);
        // The band costs further solves, up to MostHalfPowerSolves for the peak. Without a band
        // the resonance is kept and only its measured damping is left unset.
        if (const auto band = HalfPowerBand(*top, AmplitudeAt(solver, control, nullptr, of), control))
            refined[k]->damping = DampingRatio(top->w, *band);
    });

    // Two neighbouring grid maxima on the flanks of one peak end on the same lattice point (and measure
    // the same band).
    std::vector<TResonance> result;
    // The slots follow the order of the sweep, so equal tops stand side by side and comparing with
    // the last one kept is enough.
    for (const auto& r : refined) {
        if (r && (result.empty() || result.back().w != r->w)) result.push_back(*r);
    }
    return result;
}
