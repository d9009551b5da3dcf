/*
 * Checks the solver's complex arithmetic against results worked by hand, above all at tiny
 * denominators: both divisions stay finite there because the squared modulus has a floor, while
 * the modulus itself has none.
 */
#include <gtest/gtest.h>

#include <limits>

#include "solver/Complex.h"

namespace {

struct DivisionCase {
    const char* name;
    TComplex result;
    TComplex expected;
};

TEST(ComplexTest, OperationsAndDivisionGuard) {
    const DivisionCase cases[] = {
        {"product", CMul({1, 2}, {3, 4}), {-5, 10}},
        {"quotient", CDiv({-5, 10}, {3, 4}), {1, 2}},
        {"division by exact zero gives zero", CDiv({1, 2}, {0, 0}), {0, 0}},
        {"real over zero gives zero", CRealDiv({0, 0}, 5), {0, 0}},
        {"reciprocal of 2i", CRealDiv({0, 2}, 1), {0, -0.5}},
        // |b|^2 = 1e-80 is floored at 1e-64: a * 1e-40 / 1e-64 = a * 1e24, not a * 1e40.
        {"floored denominator", CDiv({3, -2}, {1e-40, 0}), {3e-40 / 1e-64, -2e-40 / 1e-64}},
        {"scale", CScale({1.5, -2}, -2), {-3, 4}},
        {"sum", CAdd({1, 2}, {0.5, -4}), {1.5, -2}},
        {"a - b", CSub({1, 2}, {0.25, 3}), {0.75, -1}},
        {"x - y*z", CSubMul({1, 1}, {1, 2}, {3, 4}), {6, -9}},
    };
    for (const DivisionCase& c : cases) {
        EXPECT_DOUBLE_EQ(c.result.re, c.expected.re) << c.name;
        EXPECT_DOUBLE_EQ(c.result.im, c.expected.im) << c.name;
    }
    // The tolerance of 1e9 is 1e-15 of the result, a few roundings; without the floor the quotient
    // would be 1e40.
    EXPECT_NEAR(CDiv({1, 0}, {1e-40, 0}).re, 1e24, 1e9);
}

TEST(ComplexTest, ModulusHasNoGuard) {
    EXPECT_EQ(CAbs({3, 4}), 5.0);
    // A floor of 1e-64 under the root would give 1e-32 here.
    EXPECT_EQ(CAbs({1e-40, 0}), 1e-40);
    EXPECT_EQ(CAbs({0, 0}), 0.0);
}

TEST(ComplexTest, DivisionsStayFiniteForVanishingDenominators) {
    const double tiny = std::numeric_limits<double>::denorm_min();
    // The square of the smallest denormal underflows to 0, so without the floor this would divide
    // by an exact zero.
    const TComplex q = CDiv({1e10, -1e10}, {tiny, tiny});
    EXPECT_TRUE(std::isfinite(q.re) && std::isfinite(q.im));
    const TComplex r = CRealDiv({tiny, 0}, 1e30);
    EXPECT_TRUE(std::isfinite(r.re) && std::isfinite(r.im));
}

} // namespace
