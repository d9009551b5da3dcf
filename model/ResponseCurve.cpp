/*
 * Solves the response in two sweeps, a strided subset of the frequencies and then the rest, and
 * merges them back into frequency order. The merged points feed a resonance search for each of the
 * two mode families, and each list of resonances is then paired with its modes. One curve object
 * grows through these steps and is handed out by reference at every stage, so the order is fixed:
 * the search needs the merged points, the comparisons need the resonances. Cancellation is tested
 * after each sweep, search and comparison at P = 0, before its result is used.
 */
#include "model/ResponseCurve.h"

#include <algorithm>
#include <cmath>

#include "model/ThinRing.h"

namespace {

// The dynamic solves the refinement and the comparison at P = 0 spend on one mode, about: the search
// grid at P = 0 and a few more for each refinement.
constexpr std::size_t kSolvesPerMode = 75;

std::optional<TFloatFaultKind> FirstFault(const std::vector<TSweepPoint>& points) {
    for (const TSweepPoint& p : points) {
        if (p.fault) return p.fault;
    }
    return std::nullopt;
}

} // namespace

TRange DefaultCurveRange(const TRingParams& params) {
    // A w of 500 gives 750, one of 400 or less gives 600. An infinite w would make the range
    // infinite, hence the test.
    const double to = std::isfinite(params.w) ? std::max(600.0, 1.5 * params.w) : 600.0;
    return TRange{1, to, 1000};
}

std::vector<std::size_t> PreviewIndices(std::size_t count) {
    std::vector<std::size_t> indices;
    // Rounded up, so the stride yields at most PreviewPoints indices: 1000 points give stride 5
    // and 0, 5 .. 995, to which 999 is added. Up to 200 points the stride is 1 and the preview is
    // the whole sweep. A count of 0 gives stride 0, but then the loop does not run.
    const std::size_t stride = (count + PreviewPoints - 1) / PreviewPoints;
    for (std::size_t i = 0; i < count; i += stride) indices.push_back(i);
    if (count > 0 && indices.back() != count - 1) indices.push_back(count - 1);
    return indices;
}

void ComputeResponseCurve(const TRingParams& params, const std::vector<double>& frequencies, int threads,
                          TSweepControl* control,
                          const std::function<void(TCurveStage, const TResponseCurve&)>& deliver) {
    TResponseCurve curve;
    const TFrequencyResponse response(params);
    // A fault ends the computation with nothing but the fault.
    auto faulted = [&](std::optional<TFloatFaultKind> fault) {
        if (!fault) return false;
        deliver(TCurveStage::Complete, TResponseCurve{{}, {}, {}, fault, {}, {}});
        return true;
    };
    if (faulted(response.StaticFault())) return;

    // The preview's frequencies first, then the rest; each point keeps its place in the sweep.
    const std::vector<std::size_t> preview = PreviewIndices(frequencies.size());
    std::vector<bool> inPreview(frequencies.size(), false);
    std::vector<double> first;
    for (std::size_t i : preview) {
        inPreview[i] = true;
        first.push_back(frequencies[i]);
    }
    std::vector<TSweepPoint> firstPoints = response.Sweep(first, threads, control);
    if (Cancelled(control)) return;
    // The fault reported is the first in the order of the frequencies, as a whole sweep finds it: after
    // a fault in the preview only the frequencies below it are still needed.
    std::size_t end = frequencies.size();
    // With stride 5 and the first preview fault at index 10, only 1-4 and 6-9 are still solved; a
    // fault among them takes precedence.
    for (std::size_t k = 0; k < firstPoints.size(); ++k) {
        if (firstPoints[k].fault) {
            end = preview[k];
            break;
        }
    }
    std::vector<double> rest;
    for (std::size_t i = 0; i < end; ++i) {
        if (!inPreview[i]) rest.push_back(frequencies[i]);
    }
    if (end == frequencies.size() && !rest.empty()) {
        // Copied, since the merge below still needs firstPoints.
        curve.points = firstPoints;
        deliver(TCurveStage::Preview, curve);
    }
    const std::vector<TSweepPoint> restPoints = response.Sweep(rest, threads, control);
    if (Cancelled(control)) return;
    curve.points.resize(frequencies.size());
    // Both sweeps were solved in increasing index, so one running counter each finds the matching
    // point. After a preview fault the places above it that were not solved stay default, but
    // FirstFault then ends the computation before they are delivered.
    for (std::size_t i = 0, f = 0, r = 0; i < frequencies.size(); ++i) {
        if (inPreview[i])
            curve.points[i] = std::move(firstPoints[f++]);
        else if (i < end)
            curve.points[i] = restPoints[r++];
    }
    if (faulted(FirstFault(curve.points))) return;
    deliver(TCurveStage::Curve, curve);

    const TModeFamily own = ForceFamily(params.Force);
    const TModeFamily other = own == TModeFamily::InPlane ? TModeFamily::OutOfPlane : TModeFamily::InPlane;
    curve.resonances = response.Resonances(curve.points, threads, control);
    if (Cancelled(control)) return;
    curve.otherResonances = response.Resonances(curve.points, threads, control, TResponseOf::OtherFamily);
    if (Cancelled(control)) return;
    // Index i of a comparison belongs to index i of its resonances; AllResonances relies on this.
    curve.comparisons = NearestModes(params, curve.resonances, own);
    curve.otherComparisons = NearestModes(params, curve.otherResonances, other);
    deliver(TCurveStage::Resonances, curve);

    curve.comparisons = CompareWithUnstressed(params, curve.resonances, own, threads, control);
    if (Cancelled(control)) return;
    curve.otherComparisons = CompareWithUnstressed(params, curve.otherResonances, other, threads, control);
    if (Cancelled(control)) return;
    deliver(TCurveStage::Complete, curve);
}

// The result points into the curve, which must outlive it with its vectors unchanged. Resonances
// without a comparison are left out.
std::vector<TCurveResonance> AllResonances(const TResponseCurve& curve) {
    std::vector<TCurveResonance> all;
    for (std::size_t i = 0; i < curve.resonances.size() && i < curve.comparisons.size(); ++i)
        all.push_back({&curve.resonances[i], &curve.comparisons[i]});
    for (std::size_t i = 0; i < curve.otherResonances.size() && i < curve.otherComparisons.size(); ++i)
        all.push_back({&curve.otherResonances[i], &curve.otherComparisons[i]});
    // Stable, so at equal frequency the force's own family comes first.
    std::stable_sort(all.begin(), all.end(), [](const TCurveResonance& a, const TCurveResonance& b) {
        return a.resonance->w < b.resonance->w;
    });
    return all;
}

std::size_t ExpectedCurveSolves(const TRingParams& params, const std::vector<double>& frequencies) {
    // Keeps front() and back() off an empty list. Otherwise 1000 frequencies with 4 modes between
    // the first and last give 1000 + 4 * 75 = 1300.
    if (frequencies.empty()) return 1;
    std::size_t modes = ThinRingModesIn(params, frequencies.front(), frequencies.back()).size();
    if (FamilyCounts(params, TModeFamily::OutOfPlane))
        modes += ThinRingModesIn(params, frequencies.front(), frequencies.back(), TModeFamily::OutOfPlane).size();
    return frequencies.size() + modes * kSolvesPerMode;
}
