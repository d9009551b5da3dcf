// In-plane bending of a thin ring without pressure: the closed-form frequencies the resonances of the
// 160-piece model are compared with, and which of them a resonance belongs to.
#pragma once

#include <utility>
#include <vector>

#include "model/RingModel.h"

// The n-th in-plane bending frequency of the unstressed thin ring (n >= 2), rad/s:
// sqrt(E Jn / (d So R^4)) n (n^2 - 1) / sqrt(n^2 + 1).
double ThinRingFrequency(const TRingParams& params, int n);

// The bending mode n >= 2 whose thin-ring frequency lies nearest to w on a log scale.
int NearestMode(const TRingParams& params, double w);

// The modes whose thin-ring frequencies lie in [from, to], in increasing order.
std::vector<int> ThinRingModesIn(const TRingParams& params, double from, double to);

// The frequencies halfway (on a log scale) from mode n to its neighbouring modes: inside them the
// resonance of mode n is the only one of the bending family. Mode 2 gets a lower bound as far below
// it as the upper one lies above.
std::pair<double, double> ModeNeighbourhood(const TRingParams& params, int n);
