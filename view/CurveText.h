// The resonance curve as tab-separated text, for the clipboard: a header line, then per point the
// frequency, |Wb| at the loaded node and the largest |Wb| on the ring, in the window's number format.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/FrequencySweep.h"

// The displacement is that along the force (W b, W k or W n, LoadDisplacement).
std::string CurveText(const std::vector<TSweepPoint>& points, std::string_view separator,
                      TForceDirection force = TForceDirection::Radial);
