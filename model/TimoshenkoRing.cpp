#include "model/TimoshenkoRing.h"

#include <cmath>

namespace {

double Det3(const double (&a)[3][3]) {
    return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
           a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
}

double DetAt(const TRingHarmonic& h, double lambda) {
    double a[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) a[i][j] = h.K[i][j] - lambda * h.M[i][j];
    }
    return Det3(a);
}

// a^T A a.
double Quadratic(const double (&A)[3][3], const double (&a)[3]) {
    double sum = 0;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) sum += a[i] * A[i][j] * a[j];
    }
    return sum;
}

} // namespace

TRingHarmonic TimoshenkoHarmonic(const TRingParams& params, int n, TModeFamily family,
                                 const TTimoshenkoAssumptions& assumptions) {
    const double R = params.R, R2 = R * R;
    const double EA = params.E * params.So;
    const double GA = assumptions.shearCoefficient * params.G * params.So;
    const double Jb = SectionJb(params), Jk = SectionJk(params);
    const double rotary = assumptions.rotaryInertia ? params.d : 0;
    TRingHarmonic h{};
    if (family == TModeFamily::InPlane) {
        // Stretch (n V + W) / R, shear (n W + V) / R + Psi, change of curvature n Psi / R.
        const double EI = params.E * params.Jn;
        h.K[0][0] = (EA + GA * n * n) / R2;
        h.K[0][1] = h.K[1][0] = (EA + GA) * n / R2;
        h.K[1][1] = (EA * n * n + GA) / R2;
        h.K[0][2] = h.K[2][0] = GA * n / R;
        h.K[1][2] = h.K[2][1] = GA / R;
        h.K[2][2] = GA + EI * n * n / R2;
        h.M[0][0] = h.M[1][1] = params.d * params.So;
        h.M[2][2] = rotary * params.Jn;
    } else {
        // Shear n U / R + X, bending about b (n X - B) / R, twist (X - n B) / R: the ring's curvature
        // turns the bending rotation into twist and the twist into bending.
        const double EJ = params.E * Jb, GJ = params.G * Jk;
        h.K[0][0] = GA * n * n / R2;
        h.K[0][1] = h.K[1][0] = GA * n / R;
        h.K[1][1] = GA + (EJ * n * n + GJ) / R2;
        h.K[1][2] = h.K[2][1] = -(EJ + GJ) * n / R2;
        h.K[2][2] = (EJ + GJ * n * n) / R2;
        h.M[0][0] = params.d * params.So;
        h.M[1][1] = rotary * Jb;
        h.M[2][2] = rotary * (params.Jn + Jb);
    }
    return h;
}

double TimoshenkoRingFrequency(const TRingParams& params, int n, TModeFamily family,
                               const TTimoshenkoAssumptions& assumptions) {
    const TRingHarmonic h = TimoshenkoHarmonic(params, n, family, assumptions);
    // The bending shape of the thin ring (no stretch, no shear, in the plane v = -w / n; out of it the
    // twist that costs least): its Rayleigh quotient lies above the lowest root and below the next,
    // which belong to stretching and shearing.
    const double R = params.R;
    double trial[3];
    if (family == TModeFamily::InPlane) {
        trial[0] = 1, trial[1] = -1.0 / n, trial[2] = -(n * n - 1.0) / (n * R);
    } else {
        const double EJ = params.E * SectionJb(params), GJ = params.G * SectionJk(params);
        trial[0] = 1, trial[1] = -n / R, trial[2] = -(n * n * (EJ + GJ) / (EJ + GJ * n * n)) / R;
    }
    double lo = 0, hi = Quadratic(h.K, trial) / Quadratic(h.M, trial) * (1 + 1e-9);
    const double atZero = DetAt(h, lo);
    if (!(atZero > 0) || !(DetAt(h, hi) <= 0)) return NAN;
    // Bisection on the sign of the determinant: slow but certain, and it needs nothing of the solver.
    for (int i = 0; i < 200 && hi - lo > 1e-15 * hi; ++i) {
        const double mid = (lo + hi) / 2;
        (DetAt(h, mid) > 0 ? lo : hi) = mid;
    }
    return std::sqrt((lo + hi) / 2);
}

double ThickSectionShift(const TRingParams& params, int n, TModeFamily family) {
    const double n2 = static_cast<double>(n) * n, R2 = params.R * params.R;
    if (family == TModeFamily::InPlane) {
        const double r2 = params.Jn / params.So;
        return -r2 / (2 * R2) *
               (n2 * params.E / params.G + (n2 - 1) * (n2 - 1) / (n2 + 1) + 4 * n2 * n2 / ((n2 + 1) * (n2 + 1)));
    }
    const double Jb = SectionJb(params), k = params.E * Jb / (params.G * SectionJk(params));
    const double twist = n2 * (k + 1) / (k + n2);
    return -1 / (2 * params.So * R2) *
           (params.E * Jb / params.G * (n2 - 1) * (n2 - 1) / (n2 + k) + Jb * n2 + (params.Jn + Jb) * twist * twist);
}
