#include <gtest/gtest.h>

#include "view/CurveText.h"

namespace {

// A header, then one line per point, unsolved points (zero amplitudes) included; every number in the
// window's format with the given separator.
TEST(CurveTextTest, OneLinePerPointInTheWindowsFormat) {
    TSweepPoint unsolved;
    unsolved.w = 0.5;
    TSweepPoint solved;
    solved.w = 354.25;
    solved.solved = true;
    solved.loadDisp = {3e-6, -4e-6}; // |Wb| = 5e-6
    solved.maxDisp = 6.25e-6;
    const std::vector<TSweepPoint> points{unsolved, solved};
    EXPECT_EQ(CurveText(points, "."), "w\tWb_load_abs\tWb_abs_max\n"
                                      "0.5\t0\t0\n"
                                      "354.25\t5e-06\t6.25e-06\n");
    EXPECT_EQ(CurveText(points, ","), "w\tWb_load_abs\tWb_abs_max\n"
                                      "0,5\t0\t0\n"
                                      "354,25\t5e-06\t6,25e-06\n");
    EXPECT_EQ(CurveText({}, ","), "w\tWb_load_abs\tWb_abs_max\n");
}

} // namespace
