#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "view/ChartAxis.h"

namespace {

TEST(ChartAxisTest, TickStepsAreRoundAndNeverCrowd) {
    struct TCase {
        const char* name;
        double span, ticks, step;
    };
    const TCase cases[] = {
        {"the default curve, 5 ticks", 599, 5, 200},
        {"exactly a power of ten per tick", 1000, 10, 200},
        {"the default pressure range", 73710, 5, 20000},
        {"just above five", 300, 5, 100},
        {"two and a half per tick", 250000, 10, 50000},
        {"a third of a tenth (0.3 / 0.1 lies below 3)", 0.9, 3, 0.5},
        {"below one", 0.012, 6, 0.002},
        {"many ticks on a short span", 2, 10, 0.2},
    };
    for (const TCase& c : cases) EXPECT_EQ(TickStep(c.span, c.ticks), c.step) << c.name;
}

// Over many spans and tick counts: the step is 2, 5 or 10 times a power of ten, at least the even
// share of the span (no more ticks than asked) and less than 2.5 times it.
TEST(ChartAxisTest, TickStepsStayWithinTheirBounds) {
    for (double span = 1e-6; span < 1e9; span *= 1.37) {
        for (double ticks : {2.0, 3.7, 5.0, 10.0}) {
            const double step = TickStep(span, ticks);
            const double rough = span / ticks;
            EXPECT_GE(step, rough) << span << " / " << ticks;
            EXPECT_LT(step, 2.5 * rough) << span << " / " << ticks;
            const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
            EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 ||
                        std::fabs(mantissa - 5) < 1e-9)
                << span << " / " << ticks << ": step " << step;
        }
    }
}

// The value is the double of the text the pointer line writes, without a binary tail.
TEST(ChartAxisTest, PointerFrequencyIsTheTwoDecimalText) {
    struct TCase {
        double w, picked;
    };
    const TCase cases[] = {
        {204.8078, 204.81}, {38.084849, 38.08}, {0.004, 0}, {599.995001, 600}, {1.005, 1.0}, {354, 354},
    };
    for (const TCase& c : cases) EXPECT_EQ(PointerFrequency(c.w), c.picked) << c.w;
}

TEST(ChartAxisTest, PointerPressureKeepsFourDigitsOfTheRangesWidth) {
    const double inf = std::numeric_limits<double>::infinity();
    struct TCase {
        const char* name;
        double P, from, to, picked;
    };
    const TCase cases[] = {
        {"the default range: steps of 10 N/m", 20003.7, -37800, 35910, 20000},
        {"negative pressures", -1234.56, -37800, 35910, -1230},
        {"a width of 1: steps of 0.001", 0.12345, 0, 1, 0.123},
        {"no binary tail (300 * 0.001)", 0.3, 0, 1, 0.3},
        {"a wide range: steps of 1e6", 123456789, 0, 2e9, 123000000},
        {"no width", 17.123456, 5, 5, 17.123456},
        {"reversed", 17.123456, 10, 5, 17.123456},
        {"an infinite width", 17.123456, -inf, 5, 17.123456},
    };
    for (const TCase& c : cases) EXPECT_EQ(PointerPressure(c.P, c.from, c.to), c.picked) << c.name;
}

} // namespace

// The decades of a log axis hold every value shown and start and end on powers of ten; a curve of one
// value still spans a decade, and a curve with no positive value gets the fixed span.
TEST(ChartAxisTest, DecadeRangeHoldsTheValuesInWholeDecades) {
    struct TCase {
        double low, high, wantLow, wantHigh;
    } cases[] = {
        {3e-6, 0.02, 1e-6, 0.1}, {1e-3, 1e-3, 1e-3, 1e-2}, {0.5, 7, 0.1, 10},
        {INFINITY, 0, 1e-12, 1}, {1, 1000, 1, 1000},
    };
    for (const TCase& c : cases) {
        const TDecades d = DecadeRange(c.low, c.high);
        EXPECT_DOUBLE_EQ(d.low, c.wantLow) << c.low << ".." << c.high;
        EXPECT_DOUBLE_EQ(d.high, c.wantHigh) << c.low << ".." << c.high;
    }
}
