// The round numbers of the charts' axes: the step between their ticks and the value a pointer picks.
#pragma once

#include <string>

// The tick step for a span of values shown with about `ticks` ticks: 2, 5 or 10 times a power of ten,
// at least span / ticks, so that the labels never crowd, and less than 2.5 times that.
double TickStep(double span, double ticks);

// The decimals a label needs to write every multiple of a tick step exactly (0 for a step of 1 or more,
// 1 for 0.5, 2 for 0.02), at most 15: the charts write plain decimals, never an exponent, so that
// their labels look alike whatever the locale.
int TickDecimals(double step);

// The label of the decade 10^exponent on a logarithmic axis: "1e-03", "1e+00", as the window writes an
// exponent whatever the locale.
std::string DecadeLabel(int exponent);

// The whole decades of a logarithmic axis that shows positive values from `low` to `high`: powers of ten
// at or below `low` and at or above `high`, at least one decade apart; 1e-12 to 1 when there is no
// positive value (high not above 0).
struct TDecades {
    double low, high;
};
TDecades DecadeRange(double low, double high);

// The frequency the resonance curve's pointer line shows and a click picks for a pointer at w: w
// rounded to 0.01 rad/s, as the line writes it.
double PointerFrequency(double w);

// The pressure a click at P picks on a chart from `from` to `to`: rounded to four significant digits
// of the range's width, as the line writes it; P itself when the range has no width.
double PointerPressure(double P, double from, double to);
