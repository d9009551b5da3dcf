// A range of evenly spaced values: from, to and how many, both ends included. The frequency range of
// the resonance curve, the pressure range of the traced resonances and the sweeps of the command line
// are all of this type.
#pragma once

#include <vector>

struct TRange {
    double from, to;
    int count; // values, both ends included
};

// The values of the range, from + i·(to − from)/(count − 1) for i = 0 .. count − 1, the first exactly
// from and the last exactly to (one value: from). Each is the double nearest to that value taken in the
// decimals from and to are written with (their shortest texts), so that -37800 .. 35910 in 51 steps
// gives 22642.2 and not 22642.199999999997; where those decimals have too many digits for an exact
// quotient of two doubles, it is from + (to − from)·i/(count − 1).
std::vector<double> RangeValues(const TRange& range);
