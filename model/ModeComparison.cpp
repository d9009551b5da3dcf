/*
 * Pairs each resonance of a ring with its nearest thin-ring mode and, on request, with the
 * frequency that mode has at zero pressure. The thin-ring part comes first and stands by itself;
 * the zero-pressure part then sweeps one grid per distinct mode and refines each grid's peak. The
 * position of a mode in the list of distinct modes ties its grid, its refined peak and its
 * comparisons together.
 */
#include "model/ModeComparison.h"

#include <algorithm>

#include "model/ThinRing.h"

namespace {

// Points of the search grid of one mode between its neighbours: the grid's highest point is the
// one next to the peak even when the peak is narrower than the grid step.
constexpr std::size_t kModeSearchPoints = 61;

} // namespace

TResponseOf ResponseOf(const TRingParams& params, TModeFamily family) {
    return family == ForceFamily(params.Force) ? TResponseOf::Force : TResponseOf::OtherFamily;
}

std::vector<TModeComparison> NearestModes(const TRingParams& params, const std::vector<TResonance>& resonances,
                                          TModeFamily family) {
    std::vector<TModeComparison> comparisons;
    for (const TResonance& r : resonances) {
        TModeComparison c;
        c.family = family;
        c.n = NearestMode(params, r.w, family);
        c.thinRing = ThinRingFrequency(params, c.n, family);
        comparisons.push_back(c);
    }
    return comparisons;
}

std::vector<TModeComparison> NearestModes(const TRingParams& params, const std::vector<TResonance>& resonances) {
    return NearestModes(params, resonances, ForceFamily(params.Force));
}

std::vector<TModeComparison> CompareWithUnstressed(const TRingParams& params, const std::vector<TResonance>& resonances,
                                                   int threads, TSweepControl* control) {
    return CompareWithUnstressed(params, resonances, ForceFamily(params.Force), threads, control);
}

std::vector<TModeComparison> CompareWithUnstressed(const TRingParams& params, const std::vector<TResonance>& resonances,
                                                   TModeFamily family, int threads, TSweepControl* control) {
    std::vector<TModeComparison> comparisons = NearestModes(params, resonances, family);
    std::vector<int> modes; // each mode once, however many resonances lie near it
    for (const TModeComparison& c : comparisons) {
        // Keeps the order of first appearance: resonances with n = 3, 2, 3 give modes 3, 2.
        if (std::find(modes.begin(), modes.end(), c.n) == modes.end()) modes.push_back(c.n);
    }

    TRingParams unstressedParams = params;
    unstressedParams.P = 0;
    const TFrequencyResponse unstressed(unstressedParams);
    // The comparisons still carry their thin-ring values; only `unstressed` stays empty.
    if (unstressed.StaticFault()) return comparisons;
    // The search grids of all modes in one sweep, so that the threads share the work evenly.
    std::vector<double> frequencies;
    for (int n : modes) {
        const auto [low, high] = ModeNeighbourhood(params, n, family);
        const std::vector<double> grid = EvenFrequencies(low, high, kModeSearchPoints);
        // Grids lie end to end, so mode m starts at m * 61: the third one at 122.
        frequencies.insert(frequencies.end(), grid.begin(), grid.end());
    }
    const std::vector<TSweepPoint> grids = unstressed.Sweep(frequencies, threads, control);
    // A stopped sweep is incomplete, so its slices must not be searched.
    if (Cancelled(control)) return comparisons;

    std::vector<std::optional<TResonance>> found(modes.size());
    // Each task writes only its own preallocated slot, so the threads need no lock.
    ForEachTask(modes.size(), threads, control, [&](TRingSolver& solver, std::size_t m) {
        const std::span<const TSweepPoint> grid(grids.data() + m * kModeSearchPoints, kModeSearchPoints);
        found[m] = unstressed.ResonanceOfGrid(solver, grid, control, ResponseOf(params, family));
    });
    for (TModeComparison& c : comparisons) {
        // The lookup cannot miss, since `modes` was built from these same comparisons; resonances
        // sharing a mode get the same frequency.
        const auto& r = found[static_cast<std::size_t>(std::find(modes.begin(), modes.end(), c.n) - modes.begin())];
        // An empty slot means a highest point at the grid's end, a failed solve or a cancel.
        if (r) c.unstressed = r->w;
    }
    return comparisons;
}
