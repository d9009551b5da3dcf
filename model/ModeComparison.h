// The resonances of a ring under pressure beside the thin-ring modes they belong to and beside the
// resonances of the same modes of the same ring without pressure.
#pragma once

#include <optional>
#include <vector>

#include "model/FrequencySweep.h"
#include "model/RingModel.h"
#include "model/ThinRing.h"

// A resonance of a ring under pressure beside the thin-ring mode it belongs to and the resonance of
// the same mode of the same ring without pressure.
struct TModeComparison {
    TModeFamily family = TModeFamily::InPlane; // whose mode: in the ring's plane or out of it
    int n = 2;                                 // the thin-ring mode nearest to the resonance
    double thinRing = 0;                       // its frequency w_n, rad/s
    std::optional<double> unstressed;          // the model's resonance of mode n at P = 0, rad/s
};

// Which displacement of a sweep of the parameter set answers in the family's resonances: the force's
// own for its family, the other family's beside it (see TFrequencyResponse).
TResponseOf ResponseOf(const TRingParams& params, TModeFamily family);

// For every resonance of a ring of the family: its thin-ring mode and that mode's thin-ring frequency.
std::vector<TModeComparison> NearestModes(const TRingParams& params, const std::vector<TResonance>& resonances,
                                          TModeFamily family);
std::vector<TModeComparison> NearestModes(const TRingParams& params, const std::vector<TResonance>& resonances);

// For every resonance of a ring: its thin-ring mode and the resonance of that mode of the same ring
// at P = 0, computed by the same solver and refined by the same peak search (so a ring without pressure
// compares exactly equal with itself). Each mode is searched on a grid inside its ModeNeighbourhood and
// refined around the grid's highest point.
// The family is that of the parameter set's force unless named.
std::vector<TModeComparison> CompareWithUnstressed(const TRingParams& params, const std::vector<TResonance>& resonances,
                                                   int threads = 0, TSweepControl* control = nullptr);
std::vector<TModeComparison> CompareWithUnstressed(const TRingParams& params, const std::vector<TResonance>& resonances,
                                                   TModeFamily family, int threads, TSweepControl* control);
