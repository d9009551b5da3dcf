#include "model/Damping.h"

#include <cmath>

#include "model/ThinRing.h"

namespace {

// The most solves of one side of the half-power search.
constexpr int kSideSolves = MostHalfPowerSolves / 2;

// The crossing on one side (+1 above the vertex, -1 below it), as a distance from the vertex.
std::optional<double> HalfPowerSide(const TPeakTop& top, double vertex, int side, const TResonanceLattice& lattice,
                                    const TAmplitudeAt& amplitudeAt, const TSweepControl* control) {
    // One oscillator's rise h(x) = sqrt((A_top / A)^2 - 1) = x / (zeta w_r): through the vertex (h = 0)
    // and nearly a line, so a secant finds h = 1 in a few steps. The first step goes where the top's
    // curvature puts the crossing: (A_top / A)^2 = 1 + curvature x^2.
    const double step = lattice.Step();
    double x0 = 0, h0 = 0;
    double x = top.curvature > 0 && std::isfinite(top.curvature) ? 1 / std::sqrt(top.curvature) : 1e-3 * top.w;
    for (int solve = 0; solve < kSideSolves; ++solve) {
        if (Cancelled(control) || !(x > 0) || !(x < vertex)) return std::nullopt;
        const std::optional<double> a = amplitudeAt(vertex + side * x);
        if (!a || !(*a > 0)) return std::nullopt;
        const double ratio = top.amplitude / *a;
        const double h = std::sqrt(std::fmax(ratio * ratio - 1, 0.0));
        // The rise must grow away from the top: otherwise another peak or the noise is in the way.
        if (!((h - h0) * (x - x0) > 0) || !std::isfinite(h)) return std::nullopt;
        const double next = x + (1 - h) * (x - x0) / (h - h0);
        x0 = x, h0 = h;
        if (std::fabs(next - x) < step) return next;
        x = next;
    }
    return std::nullopt;
}

} // namespace

double HalfPowerLevel() { return 1 / std::sqrt(2.0); }

double DampingRatio(double w, const THalfPower& band) { return (band.high - band.low) / (2 * w); }

std::optional<THalfPower> HalfPowerBand(const TPeakTop& top, const TAmplitudeAt& amplitudeAt,
                                        const TSweepControl* control) {
    if (!(top.amplitude > 0) || !(top.w > 0)) return std::nullopt;
    const TResonanceLattice lattice(top.w);
    // The smooth peak's top, about which the flanks are symmetric; the lattice top when none was seen.
    const double vertex = top.vertex > 0 ? top.vertex : top.w;
    const std::optional<double> below = HalfPowerSide(top, vertex, -1, lattice, amplitudeAt, control);
    if (!below) return std::nullopt;
    const std::optional<double> above = HalfPowerSide(top, vertex, +1, lattice, amplitudeAt, control);
    if (!above) return std::nullopt;
    return THalfPower{lattice.At(lattice.Nearest(vertex - *below)), lattice.At(lattice.Nearest(vertex + *above))};
}

std::optional<THalfPower> HalfPowerBandOfSamples(std::span<const TPeakPoint> samples, std::size_t peak) {
    if (peak >= samples.size()) return std::nullopt;
    const double level = samples[peak].amplitude * HalfPowerLevel();
    // Where the line between samples i and j (j the first at or below the level) meets the level.
    auto crossing = [&](std::size_t i, std::size_t j) {
        const TPeakPoint &a = samples[i], &b = samples[j];
        if (a.amplitude == b.amplitude) return b.w;
        return a.w + (b.w - a.w) * ((a.amplitude - level) / (a.amplitude - b.amplitude));
    };
    std::optional<double> low, high;
    for (std::size_t j = peak; j-- > 0;) {
        if (samples[j].amplitude <= level) {
            low = crossing(j + 1, j);
            break;
        }
    }
    for (std::size_t j = peak + 1; j < samples.size(); ++j) {
        if (samples[j].amplitude <= level) {
            high = crossing(j - 1, j);
            break;
        }
    }
    if (!low || !high) return std::nullopt;
    return THalfPower{*low, *high};
}

double PredictedDampingRatio(const TRingParams& params, int n, double w) {
    const double nodeMass = 2 * Pi * params.R * params.So * params.d / params.N;
    const bool inPlane = params.Force != TForceDirection::Normal;
    const double n2 = static_cast<double>(n) * n, R2 = params.R * params.R;
    const double Jb = params.Jb.value_or(params.Jn), Jk = params.Jk.value_or(2 * params.Jn);
    const double nu = params.E * Jb / (params.G * Jk); // out of the plane: bending over torsional stiffness
    // The node dampers: c on each translation and c_rot on each rotation; the translations carry the
    // mass m, the rotations the rotary inertia d J L = m J / So of the node's length L. Over the mode's
    // shape the node part is (c u^2 + c_rot psi^2) / (2 w (m u^2 + m J / So psi^2)). In the plane
    // (w = cos n theta, v = -sin(n theta) / n) the section turns about n by (n^2 - 1) / (n R) times the
    // radial amplitude: psi^2 / u^2 = (n^2 - 1)^2 / ((n^2 + 1) R^2), with Jn. Out of the plane
    // (u = cos n theta across the plane) the section's slope about b is n u / R (with Jb) and its
    // twist about k B u / R (with the polar Jn + Jb), B = -n^2 (nu + 1) / (n^2 + nu), which makes the
    // strain energy least.
    double rotations = 0, inertia = 0;
    if (inPlane) {
        rotations = (n2 - 1) * (n2 - 1) / ((n2 + 1) * R2);
        inertia = params.Jn / params.So * rotations;
    } else {
        const double B = -n2 * (nu + 1) / (n2 + nu);
        rotations = (n2 + B * B) / R2;
        inertia = (Jb * n2 + (params.Jn + Jb) * B * B) / (params.So * R2);
    }
    const double nodes = (params.NodeDamp + params.NodeRotDamp * rotations) / (2 * nodeMass * w * (1 + inertia));
    double material = 0;
    if (params.Eta) {
        material = *params.Eta / 2;
    } else if (!inPlane) {
        // w^2 ~ n^2 (n^2 - 1)^2 / (n^2 + nu) out of the plane, so by Rayleigh's principle the torsion
        // holds nu / (n^2 + nu) of the strain energy.
        const double torsion = nu / (n2 + nu);
        material = w * ((1 - torsion) * params.TauE + torsion * params.TauG) / 2;
    } else {
        material = w * params.TauE / 2;
    }
    // In the plane the pressure softens the mode by the factor (w / w0)^2 = 1 - P / P_n.
    if (inPlane) {
        const double ratio = PressureFrequencyRatio(params, n, params.P);
        material /= ratio * ratio;
    }
    return nodes + material;
}
