// The round numbers of the charts' axes: the step between their ticks and the value a pointer picks.
#pragma once

// The tick step for a span of values shown with about `ticks` ticks: 2, 5 or 10 times a power of ten,
// at least span / ticks, so that the labels never crowd, and less than 2.5 times that.
double TickStep(double span, double ticks);

// The frequency the resonance curve's pointer line shows and a click picks for a pointer at w: w
// rounded to 0.01 rad/s, as the line writes it.
double PointerFrequency(double w);

// The pressure a click at P picks on a chart from `from` to `to`: rounded to four significant digits
// of the range's width, as the line writes it; P itself when the range has no width.
double PointerPressure(double P, double from, double to);
