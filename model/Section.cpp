#include "model/Section.h"

#include <algorithm>
#include <cmath>
#include <numbers>

bool operator==(const TSection& a, const TSection& b) {
    // All four dimensions are compared, even those the shape does not use, so unused entries must
    // stay 0 for equal sections to match. The flange side counts for a T alone.
    return a.shape == b.shape && a.dims == b.dims && (a.shape != TSectionShape::T || a.flangeInside == b.flangeInside);
}

int SectionDimensionCount(TSectionShape shape) {
    switch (shape) {
    case TSectionShape::Typed:
        return 0;
    case TSectionShape::Round:
        return 1;
    case TSectionShape::Flat:
    case TSectionShape::Tube:
        return 2;
    case TSectionShape::I:
    case TSectionShape::T:
        return 4;
    }
    return 0;
}

const char* SectionFault(const TSection& s) {
    const int count = SectionDimensionCount(s.shape);
    for (int i = 0; i < count; ++i) {
        // Written as a negated comparison so that NaN is refused too; infinity needs the separate
        // test.
        if (!(s.dims[i] > 0) || !std::isfinite(s.dims[i])) return "every dimension must be a positive number";
    }
    // Equality is allowed: D = 0.1 with t = 0.05 leaves a bore of 0 and gives the constants of a
    // solid round.
    if (s.shape == TSectionShape::Tube && !(2 * s.dims[1] <= s.dims[0])) return "the wall t must be at most D / 2";
    if ((s.shape == TSectionShape::I || s.shape == TSectionShape::T) && !(s.dims[3] <= s.dims[0]))
        return "the web TW must be at most as wide as the flange B";
    return nullptr;
}

double RectangleTorsionConstant(double a, double c) {
    // The series needs c as the shorter side; the swap lets callers pass the sides in either
    // order. A unit square gives about 0.1406.
    if (a < c) std::swap(a, c);
    constexpr double pi = std::numbers::pi;
    double sum = 0;
    for (int k = 1; k < 80; k += 2) sum += std::tanh(k * pi * a / (2 * c)) / std::pow(k, 5);
    return a * c * c * c * (1.0 / 3 - 64 / std::pow(pi, 5) * (c / a) * sum);
}

namespace {

constexpr double pi = std::numbers::pi;

// A rectangle of the section: width across the plane, radial height, and the radial position of its
// inner face from the section's inner face.
struct TPart {
    double width, height, from;
};

// The I and T sections as their rectangles, from the inner face outwards.
int Parts(const TSection& s, TPart (&parts)[3]) {
    const double B = s.dims[0], TF = s.dims[1], HW = s.dims[2], TW = s.dims[3];
    if (s.shape == TSectionShape::I) {
        parts[0] = {B, TF, 0};
        parts[1] = {TW, HW, TF};
        parts[2] = {B, TF, TF + HW};
        return 3;
    }
    if (s.flangeInside) {
        parts[0] = {B, TF, 0};
        parts[1] = {TW, HW, TF};
    } else {
        parts[0] = {TW, HW, 0};
        parts[1] = {B, TF, HW};
    }
    return 2;
}

TSectionProps Round(double D, double d) {
    TSectionProps p;
    p.So = pi * (D * D - d * d) / 4;
    p.Jn = pi * (std::pow(D, 4) - std::pow(d, 4)) / 64;
    p.Jb = p.Jn;
    // A closed circular section twists without warping: its torsion constant is the polar moment.
    p.Jk = 2 * p.Jn;
    p.inner = p.outer = p.halfWidth = p.centroid = D / 2;
    return p;
}

} // namespace

TSectionProps SectionProps(const TSection& s) {
    switch (s.shape) {
    case TSectionShape::Typed:
        break;
    case TSectionShape::Flat: {
        const double b = s.dims[0], h = s.dims[1];
        TSectionProps p;
        p.So = b * h;
        p.Jn = b * h * h * h / 12;
        p.Jb = h * b * b * b / 12;
        p.Jk = RectangleTorsionConstant(b, h);
        p.inner = p.outer = p.centroid = h / 2;
        p.halfWidth = b / 2;
        return p;
    }
    case TSectionShape::Round:
        return Round(s.dims[0], 0);
    case TSectionShape::Tube:
        // The bore is the outer diameter less two walls.
        return Round(s.dims[0], s.dims[0] - 2 * s.dims[1]);
    case TSectionShape::I:
    case TSectionShape::T: {
        TPart parts[3];
        const int count = Parts(s, parts);
        TSectionProps p;
        double moment = 0, height = 0;
        // The first pass finds the area, the first moment about the inner face and the total
        // height, because the second pass needs the finished centroid. For an inside flange 0.1 x
        // 0.01 with a web 0.01 wide and 0.1 high, the moment 6.5e-5 over the area 0.002 puts the
        // centroid at 0.0325.
        for (int i = 0; i < count; ++i) {
            const TPart& q = parts[i];
            p.So += q.width * q.height;
            moment += q.width * q.height * (q.from + q.height / 2);
            height = std::max(height, q.from + q.height);
            p.halfWidth = std::max(p.halfWidth, q.width / 2);
        }
        p.centroid = moment / p.So;
        for (int i = 0; i < count; ++i) {
            const TPart& q = parts[i];
            const double arm = q.from + q.height / 2 - p.centroid;
            // Each rectangle's own second moment plus its area times the squared distance to the
            // common centroid.
            p.Jn += q.width * q.height * q.height * q.height / 12 + q.width * q.height * arm * arm;
            // No offset term here: the rectangles are all centred on the same radial axis.
            p.Jb += q.height * q.width * q.width * q.width / 12;
            // An open section of thin walls: each wall twists on its own, length x thickness^3 / 3.
            p.Jk += std::max(q.width, q.height) * std::pow(std::min(q.width, q.height), 3) / 3;
        }
        p.inner = p.centroid;
        p.outer = height - p.centroid;
        return p;
    }
    }
    return {};
}

double SectionAreaOverRadius(const TSection& s, double R) {
    // A disc of radius a about the radius R: 2 pi (R - sqrt(R^2 - a^2)).
    auto disc = [R](double a) { return 2 * pi * (R - std::sqrt(R * R - a * a)); };
    switch (s.shape) {
    case TSectionShape::Typed:
        break;
    case TSectionShape::Flat: {
        const double h = s.dims[1];
        return s.dims[0] * std::log((R + h / 2) / (R - h / 2));
    }
    case TSectionShape::Round:
        return disc(s.dims[0] / 2);
    case TSectionShape::Tube:
        return disc(s.dims[0] / 2) - disc(s.dims[0] / 2 - s.dims[1]);
    case TSectionShape::I:
    case TSectionShape::T: {
        TPart parts[3];
        const int count = Parts(s, parts);
        // R is the centroid's radius, so the section's inner face lies one centroid distance
        // closer to the ring's centre. It must stay positive for the logarithms below.
        const double inner = R - SectionProps(s).centroid;
        double sum = 0;
        for (int i = 0; i < count; ++i) {
            const TPart& q = parts[i];
            // The width is constant over a rectangle, so its integral of dA / r is the width times
            // the logarithm of outer over inner radius.
            sum += q.width * std::log((inner + q.from + q.height) / (inner + q.from));
        }
        return sum;
    }
    }
    return 0;
}
