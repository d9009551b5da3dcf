#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "model/Section.h"

namespace {

constexpr double pi = std::numbers::pi;

TSection Flat(double b, double h) { return {TSectionShape::Flat, {b, h, 0, 0}, false}; }
TSection Round(double D) { return {TSectionShape::Round, {D, 0, 0, 0}, false}; }
TSection Tube(double D, double t) { return {TSectionShape::Tube, {D, t, 0, 0}, false}; }
TSection IBeam(double B, double TF, double HW, double TW) { return {TSectionShape::I, {B, TF, HW, TW}, false}; }
TSection TBeam(double B, double TF, double HW, double TW, bool inside) {
    return {TSectionShape::T, {B, TF, HW, TW}, inside};
}

struct TShapeCase {
    const char* name;
    TSection section;
    TSectionProps expected; // from the hand formulas of each shape
    double margin;          // relative
};

// Hand values: the rectangle's b h^3 / 12 and h b^3 / 12; the disc's pi D^4 / 64 and its polar moment;
// the I's B H^3 / 12 minus the two voids beside the web; the T's centroid and Steiner sum worked on
// paper; thin-walled torsion as the sum of length x thickness^3 / 3 of the walls. The rectangle's
// torsion uses the table of Saint-Venant's factor beta (J = beta a c^3): 0.1406 for the square, 0.196
// at a / c = 1.5, 0.229 at 2, 0.312 at 10, good to three figures.
const TShapeCase kShapes[] = {
    {"flat 20 x 30 mm, h radial",
     Flat(0.02, 0.03),
     {6.00e-4, 4.5e-8, 2.0e-8, 0.196 * 0.03 * 8e-6, 0.015, 0.015, 0.01, 0.015},
     2e-3},
    {"flat 30 x 20 mm, b radial",
     Flat(0.03, 0.02),
     {6.00e-4, 2.0e-8, 4.5e-8, 0.196 * 0.03 * 8e-6, 0.01, 0.01, 0.015, 0.01},
     2e-3},
    {"square 10 mm", Flat(0.01, 0.01), {1e-4, 1e-8 / 12, 1e-8 / 12, 0.1406e-8, 0.005, 0.005, 0.005, 0.005}, 1e-3},
    {"flat 1:2",
     Flat(0.01, 0.02),
     {2e-4, 0.01 * 8e-6 / 12, 0.02 * 1e-6 / 12, 0.229 * 0.02 * 1e-6, 0.01, 0.01, 0.005, 0.01},
     2e-3},
    {"flat 1:10",
     Flat(0.1, 0.01),
     {1e-3, 0.1 * 1e-6 / 12, 0.01 * 1e-3 / 12, 0.312 * 0.1 * 1e-6, 0.005, 0.005, 0.05, 0.005},
     2e-3},
    {"round D 40 mm",
     Round(0.04),
     {pi * 4e-4, pi * 2.56e-6 / 64, pi * 2.56e-6 / 64, pi * 2.56e-6 / 32, 0.02, 0.02, 0.02, 0.02},
     1e-14},
    {"tube 60 x 5 mm",
     Tube(0.06, 0.005),
     {pi * (0.0036 - 0.0025) / 4, pi*(1.296e-5 - 6.25e-6) / 64, pi*(1.296e-5 - 6.25e-6) / 64,
      pi*(1.296e-5 - 6.25e-6) / 32, 0.03, 0.03, 0.03, 0.03},
     1e-13},
    {"I 100 x 10, web 100 x 5 mm",
     IBeam(0.1, 0.01, 0.1, 0.005),
     {0.0025, (0.1 * 1.728e-3 - 0.095 * 1e-3) / 12, (2 * 0.01 * 1e-3 + 0.1 * 1.25e-7) / 12,
      (2 * 0.1 * 1e-6 + 0.1 * 1.25e-7) / 3, 0.06, 0.06, 0.05, 0.06},
     1e-12},
    // Web 0..100 mm (area 5e-4 at 50 mm), flange 100..110 mm (1e-3 at 105 mm): centroid 86.667 mm;
    // Jn = 4.1667e-7 + 5e-4 * 36.667e-3^2 + 8.333e-9 + 1e-3 * 18.333e-3^2 = 1.43333e-6.
    {"T flange outside",
     TBeam(0.1, 0.01, 0.1, 0.005, false),
     {1.5e-3, 1.433333e-6, (0.01 * 1e-3 + 0.1 * 1.25e-7) / 12, (0.1 * 1e-6 + 0.1 * 1.25e-7) / 3, 0.0866667, 0.0233333,
      0.05, 0.0866667},
     1e-5},
    {"T flange inside",
     TBeam(0.1, 0.01, 0.1, 0.005, true),
     {1.5e-3, 1.433333e-6, (0.01 * 1e-3 + 0.1 * 1.25e-7) / 12, (0.1 * 1e-6 + 0.1 * 1.25e-7) / 3, 0.0233333, 0.0866667,
      0.05, 0.0233333},
     1e-5},
};

void ExpectRelative(double actual, double expected, double margin, const std::string& what) {
    EXPECT_NEAR(actual, expected, margin * std::abs(expected)) << what;
}

TEST(SectionTest, ConstantsOfEveryShapeAgainstHandFormulas) {
    for (const TShapeCase& c : kShapes) {
        ASSERT_EQ(SectionFault(c.section), nullptr) << c.name;
        const TSectionProps p = SectionProps(c.section);
        const std::string name = c.name;
        ExpectRelative(p.So, c.expected.So, c.margin, name + ": So");
        ExpectRelative(p.Jn, c.expected.Jn, c.margin, name + ": Jn");
        ExpectRelative(p.Jb, c.expected.Jb, c.margin, name + ": Jb");
        ExpectRelative(p.Jk, c.expected.Jk, c.margin, name + ": Jk");
        ExpectRelative(p.inner, c.expected.inner, c.margin, name + ": inner fibre");
        ExpectRelative(p.outer, c.expected.outer, c.margin, name + ": outer fibre");
        ExpectRelative(p.halfWidth, c.expected.halfWidth, c.margin, name + ": half width");
        ExpectRelative(p.centroid, c.expected.centroid, c.margin, name + ": centroid");
    }
}

TEST(SectionTest, FlatBarOfTheDialogFillsTheDefaultRing) {
    // 20 x 30 mm with the 30 mm radial: exactly the default boxes' So and Jn.
    const TSectionProps p = SectionProps(Flat(0.02, 0.03));
    EXPECT_DOUBLE_EQ(p.So, 6.00e-04);
    EXPECT_DOUBLE_EQ(p.Jn, 4.50e-08);
}

TEST(SectionTest, ThinTubeAgainstItsThinWallLaws) {
    // Mean radius r, wall t: J = pi r^3 t and Jk = 2 pi r^3 t, exact but for (t / 2r)^2 = 2.5e-5.
    const double D = 0.2, t = 0.001, r = (D - t) / 2;
    const TSectionProps p = SectionProps(Tube(D, t));
    EXPECT_NEAR(p.Jn / (pi * r * r * r * t), 1, 1e-4);
    EXPECT_NEAR(p.Jb / (pi * r * r * r * t), 1, 1e-4);
    EXPECT_NEAR(p.Jk / (2 * pi * r * r * r * t), 1, 1e-4);
    EXPECT_NEAR(p.So / (2 * pi * r * t), 1, 1e-12);
}

TEST(SectionTest, RectangleTorsionSeriesAgainstItsLimits) {
    // The series value of the square, 0.140577 a^4 to six figures; a long strip tends to
    // a c^3 / 3 (1 - 0.630 c / a); the sides may come in either order.
    EXPECT_NEAR(RectangleTorsionConstant(1, 1), 0.140577, 1e-6);
    EXPECT_NEAR(RectangleTorsionConstant(100, 1) / (100.0 / 3 * (1 - 0.630247 / 100)), 1, 1e-6);
    EXPECT_EQ(RectangleTorsionConstant(0.02, 0.03), RectangleTorsionConstant(0.03, 0.02));
    EXPECT_EQ(SectionProps(Flat(0.02, 0.03)).Jk, RectangleTorsionConstant(0.03, 0.02));
}

TEST(SectionTest, AreaOverRadiusTendsToTheStraightBeam) {
    // 1 / r = (1 / R)(1 - y / R + y^2 / R^2 - ...) about the centroid, where the first moment of the
    // area vanishes: the integral of dA / r is So / R + Jn / R^3 to order h / R of the second term
    // (the third moment of the T's). A wrong centroid leaves a first-order term and fails this by far.
    for (const TShapeCase& c : kShapes) {
        const TSectionProps p = SectionProps(c.section);
        const double R = 200 * (p.inner + p.outer);
        const double integral = SectionAreaOverRadius(c.section, R);
        EXPECT_NEAR((integral - p.So / R) * R * R * R / p.Jn, 1, 1e-2) << c.name;
    }
    // The rectangle's closed form b ln(ro / ri) at R / h = 2.
    EXPECT_NEAR(SectionAreaOverRadius(Flat(0.02, 0.03), 0.06), 0.02 * std::log(5.0 / 3), 1e-15);
}

TEST(SectionTest, DimensionsThatMakeNoSection) {
    struct {
        const char* name;
        TSection section;
        bool valid;
    } const cases[] = {
        {"flat", Flat(0.02, 0.03), true},
        {"flat without height", Flat(0.02, 0), false},
        {"negative diameter", Round(-0.04), false},
        {"not a number", Round(std::nan("")), false},
        {"infinite", Flat(INFINITY, 0.01), false},
        {"tube solid", Tube(0.04, 0.02), true},
        {"tube wall beyond the centre", Tube(0.04, 0.021), false},
        {"I web as wide as the flange", IBeam(0.1, 0.01, 0.1, 0.1), true},
        {"T web wider than the flange", TBeam(0.1, 0.01, 0.1, 0.11, true), false},
        {"I without web", IBeam(0.1, 0.01, 0.1, 0), false},
    };
    for (const auto& c : cases) EXPECT_EQ(SectionFault(c.section) == nullptr, c.valid) << c.name;
}

} // namespace
