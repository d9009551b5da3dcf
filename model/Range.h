// A range of evenly spaced values: from, to and how many, both ends included. The frequency range of
// the resonance curve, the pressure range of the traced resonances and the sweeps of the command line
// are all of this type.
#pragma once

struct TRange {
    double from, to;
    int count; // values, both ends included
};
