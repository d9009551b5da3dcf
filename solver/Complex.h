// Complex amplitudes of the ring solver.
//
// A harmonic quantity of circular frequency w is carried as the complex amplitude of its time
// dependence; damping enters through imaginary parts. A difference of complex amplitudes is written
// as in the solver's formulas, a sum with the product by -1: CAdd(a, CScale(b, -1)) (CSub, CSubMul).
// That is exactly a - b in IEEE arithmetic, the product with -1 only flipping the sign. Inside a
// product or a quotient the real parts subtract and negate directly.
#pragma once

#include <cmath>

struct TComplex {
    double re;
    double im;
};

// Floor of a squared modulus in the two divisions. The Gaussian eliminations of the solver run
// without pivoting and without singularity tests; a zero pivot is tamed by this floor alone: a
// division by exactly 0 + 0i gives 0 + 0i because the numerator terms vanish too.
inline constexpr double DivFloor = 1e-64;

inline TComplex MakeComplex(double re, double im) { return TComplex{re, im}; }

// x * z
inline TComplex CScale(TComplex z, double x) { return TComplex{x * z.re, x * z.im}; }

// The real number x divided by z, guarded by DivFloor.
inline TComplex CRealDiv(TComplex z, double x) {
    double d = z.re * z.re + z.im * z.im;
    if (d < DivFloor) d = DivFloor;
    return TComplex{(x * z.re) / d, ((-x) * z.im) / d};
}

// Modulus without guard and without scaling.
inline double CAbs(TComplex z) { return std::sqrt(z.re * z.re + z.im * z.im); }

inline TComplex CAdd(TComplex a, TComplex b) { return TComplex{a.re + b.re, a.im + b.im}; }

inline TComplex CMul(TComplex a, TComplex b) { return TComplex{a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }

// The squared modulus of a divisor, floored at DivFloor: the denominator of every division by it.
inline double DivisorNorm(TComplex b) {
    double d = b.re * b.re + b.im * b.im;
    if (d < DivFloor) d = DivFloor;
    return d;
}

// a / b with d = DivisorNorm(b), computed once for a row of divisions by the same b. Both parts stay
// true divisions by d: a multiplication by 1/d would round differently.
inline TComplex CDivNorm(TComplex a, TComplex b, double d) {
    return TComplex{(a.re * b.re + a.im * b.im) / d, (a.im * b.re - a.re * b.im) / d};
}

// a / b, guarded by DivFloor.
inline TComplex CDiv(TComplex a, TComplex b) { return CDivNorm(a, b, DivisorNorm(b)); }

// x - y*z, the elimination step of every Gaussian elimination of the solver, formed as
// x + (-1)*(y*z).
inline TComplex CSubMul(TComplex x, TComplex y, TComplex z) { return CAdd(x, CScale(CMul(y, z), -1)); }

// a - b as a + (-1)*b.
inline TComplex CSub(TComplex a, TComplex b) { return CAdd(a, CScale(b, -1)); }
