// The ring's cross-section from its dimensions: the constants the model needs (So, Jn, Jb, Jk) and
// the fibres where the normal stress is largest. The section's axes are the ring's local ones: its
// radial extent lies along b (in the ring's plane), its width along n (across the plane). Jn, the
// second moment about n, carries the bending in the plane and uses the radial extent; Jb, about b,
// carries the bending out of the plane and uses the width.
#pragma once

#include <array>

enum class TSectionShape : unsigned char {
    Typed, // no dimensions: So, Jn, Jb, Jk as typed, no fibres
    Flat,  // flat bar: width b across the plane, height h radial
    Round, // solid round: diameter D
    Tube,  // tube: outer diameter D, wall t
    I,     // symmetric I: flanges B x TF at both radial ends, web TW wide and HW high between them
    T,     // T: one flange B x TF, on the inner or the outer side, and the web TW x HW
};

// A section: its shape and dimensions, m, in the order of the shape's comment above (unused ones 0).
struct TSection {
    TSectionShape shape = TSectionShape::Typed;
    std::array<double, 4> dims{};
    // T only: the flange on the inner side of the ring (towards its centre), else on the outer.
    bool flangeInside = false;
};

bool operator==(const TSection& a, const TSection& b);

// How many dimensions a shape takes (Typed 0, Flat 2, Round 1, Tube 2, I and T 4).
int SectionDimensionCount(TSectionShape shape);

// Why the dimensions make no section, in English ("the wall t must be below D / 2"); nullptr when
// they do. Every dimension must be a positive finite number.
const char* SectionFault(const TSection& section);

// The constants of a section of dimensions (not Typed), SI units.
struct TSectionProps {
    double So = 0; // area, m^2
    double Jn = 0; // second moment about n (bending in the plane), m^4
    double Jb = 0; // second moment about b (bending out of the plane), m^4
    double Jk = 0; // Saint-Venant torsion constant, m^4
    // The fibres farthest from the centroid, m: radially towards the ring's centre and away from it,
    // and half the width across the plane.
    double inner = 0;
    double outer = 0;
    double halfWidth = 0;
    // The radial distance of the centroid from the section's inner face, m.
    double centroid = 0;
};

// The constants of a valid section of dimensions.
TSectionProps SectionProps(const TSection& section);

// Saint-Venant's torsion constant of a solid rectangle a x c: the series
// a c^3 [1/3 - (64 / pi^5) (c / a) sum over odd k of tanh(k pi a / (2 c)) / k^5], c the shorter side;
// its terms fall as k^-5, and 40 of them leave it exact to double precision.
double RectangleTorsionConstant(double a, double c);

// The integral of dA / r over the section of a ring whose centroid lies at radius R (r measured from
// the ring's centre), m: the curved beam's neutral axis lies at radius So / (this integral). R must
// exceed the inner fibre distance.
double SectionAreaOverRadius(const TSection& section, double R);
