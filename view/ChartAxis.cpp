#include "view/ChartAxis.h"

#include <cmath>

#include "view/NumberFormat.h"

double TickStep(double span, double ticks) {
    const double rough = span / ticks;
    const double decade = std::pow(10.0, std::floor(std::log10(rough)));
    return rough / decade <= 2 ? 2 * decade : rough / decade <= 5 ? 5 * decade : 10 * decade;
}

int TickDecimals(double step) {
    int decimals = 0;
    // A step of 2, 5 or 10 times a power of ten, written with a little room for its rounding.
    while (decimals < 15 && std::fabs(step - std::round(step)) > 1e-9 * std::fabs(step)) {
        step *= 10;
        ++decimals;
    }
    return decimals;
}

TDecades DecadeRange(double low, double high) {
    if (!(high > 0)) {
        low = 1e-12;
        high = 1;
    }
    TDecades decades{std::pow(10.0, std::floor(std::log10(low))), std::pow(10.0, std::ceil(std::log10(high)))};
    if (decades.high == decades.low) decades.high *= 10;
    return decades;
}

std::string DecadeLabel(int exponent) { return std::string("1").append(ExponentText(exponent)); }

// Written and read back, the value is the double nearest to the text the user sees, without the
// binary tail of the rounding arithmetic. The separator does not change the value.
double PointerFrequency(double w) { return ParseNumber(FormatNumber(w, TNumberFormat::Fixed2)); }

double PointerPressure(double P, double from, double to) {
    const double width = to - from;
    if (!(width > 0) || !std::isfinite(width)) return P;
    const double unit = std::pow(10.0, std::floor(std::log10(width)) - 3);
    return ParseNumber(FormatNumber(std::round(P / unit) * unit, TNumberFormat::General));
}
