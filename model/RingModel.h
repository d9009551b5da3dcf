// The ring model: the closed ring of centre-line radius R replaced by N straight pieces between
// N + 1 nodes. Node 0 and node N are the two faces of a cut through the same material point; the
// solver joins them through the cut forces.
#pragma once

#include <optional>
#include <vector>

#include "model/Section.h"
#include "solver/Complex.h"
#include "solver/NodeRec.h"

class TRingSolver;

// The angle constant of the model and of the drawings. The ring built with it does not close exactly:
// node N lies about 1.07e-7 * R beside node 0.
inline constexpr double Pi = 3.1415926;

// Frequencies at or below this (rad/s) are not solved: the ring at rest answers nothing, and the
// node results stay zero as the builder leaves them.
inline constexpr double SolveThreshold = 0.99;

// The model defaults of every node: the viscous damping coefficient of each of its translations
// (N*s/m) and of each of its rotations (N*m*s, the same number by default), and the retardation time
// of the Kelvin-Voigt material for E and for G (s). A report names them beside the inputs: they are
// part of what the numbers mean.
inline constexpr double NodeDamping = 0.05;
inline constexpr double NodeRotDamping = 0.05;
inline constexpr double RetardationTime = 5e-6;

// Where the point force Q pushes its node: along b towards the centre (radial, in the ring's plane),
// along k (tangential, in the plane) or along n (across the plane).
enum class TForceDirection : unsigned char { Radial, Tangential, Normal };

// How the ring is held: free (its rigid motions held by supports that carry no load; both families
// of modes count) or held in its own plane (a stiffener on a shell, a ring in a groove: only the
// in-plane family counts).
enum class TSupport : unsigned char { Free, InPlane };

// A point attachment at a node of the ring: a clamp, a bracket, a housing, a bolted mass. Its mass
// moves with the node's three translations; its springs hold the node along b (radial, kr), along k
// (along the ring, kt) and along n (across the plane, kn); its rotational spring holds the turn of the
// section about n, the slope of the ring in its own plane, which the in-plane bending turns: so every
// attachment acts on one family or, as a mass, on both alike, and the families stay apart.
struct TAttachment {
    int node = 0;    // 0 .. N - 1; node 0 is the point of the cut
    double mass = 0; // kg
    double kr = 0;   // N/m
    double kt = 0;   // N/m
    double kn = 0;   // N/m
    double krot = 0; // N*m/rad
};

// A further harmonic force beside Q: at its node, along its direction (as Q's), its amplitude (N) and its
// phase in degrees (the force Q cos(w t + phase)).
struct TNodeForce {
    int node = 0; // 0 .. N - 1
    TForceDirection direction = TForceDirection::Radial;
    double Q = 0;
    double phase = 0;
};

// The whole input of a calculation, SI units.
struct TRingParams {
    double So = 0.006;                                 // cross-section area, m^2
    double Jn = 4.5e-08;                               // second moment of area of the section, m^4
    double E = 2.1e11;                                 // Young's modulus, N/m^2
    double G = 1.6e11;                                 // shear modulus, N/m^2
    double d = 7800;                                   // density, kg/m^3
    double R = 1.0;                                    // radius of the ring centre line, m
    double P = 100;                                    // pressure, force per metre of centre line, N/m
    int N = 160;                                       // number of straight pieces; nodes 0..N
    double Q = 999;                                    // amplitude of the harmonic point force, N
    double w = 354;                                    // circular frequency of the force, rad/s
    TPressureLoad PressureLoad = TPressureLoad::Fixed; // how the pressure moves with the vibrating wall
    // The section constants of the other two axes, m^4: the second moment about b (bending out of the
    // plane) and the torsion constant. None: the model's own Jn and 2 * Jn.
    std::optional<double> Jb;
    std::optional<double> Jk;
    TForceDirection Force = TForceDirection::Radial; // the direction of the point force
    TSupport Support = TSupport::Free;
    double NodeDamp = NodeDamping;       // viscous coefficient of every node translation, N*s/m
    double NodeRotDamp = NodeRotDamping; // viscous coefficient of every node rotation, N*m*s
    double TauE = RetardationTime;       // retardation time of E, s
    double TauG = RetardationTime;       // retardation time of G, s
    // The material's structural loss factor: its moduli X (1 + i eta) whatever the frequency, in place
    // of the Kelvin-Voigt X (1 + i w tau) of TauE and TauG. None: Kelvin-Voigt.
    std::optional<double> Eta;
    // The design check: the safety factor required against buckling, the allowable stress (none: the
    // stress without a verdict, N/m^2) and the distance required between w and every resonance, as a
    // fraction of the resonance.
    double RequiredSafety = 3;
    std::optional<double> Allowable;
    double RequiredSeparation = 0.15;
    // The section from its dimensions, which then owns So, Jn, Jb and Jk and gives the stresses their
    // fibres; Typed: the constants as typed, no stresses.
    TSection Section;
    // The elastic foundation under the whole ring, stiffness per metre of its centre line, N/m^2: along b
    // (radial), along k (along the ring) and along n (across the plane). None: no foundation.
    std::optional<double> FoundationKr;
    std::optional<double> FoundationKt;
    std::optional<double> FoundationKn;
    // The point attachments and the further forces, in the order they were given.
    std::vector<TAttachment> Attachments;
    std::vector<TNodeForce> Forces;
};

// The model's node of a node of the ring as the user numbers it (0 .. N - 1): node 0 is the cut, whose
// two faces the model's nodes 0 and N are; whatever acts there acts once, on node N, as a load there
// enters once, through node N.
inline int ModelNode(int node, int N) { return node == 0 ? N : node; }

// The node nearest to the angle (degrees from node 0 in the direction of the numbering, any number of
// turns either way), 0 .. N - 1.
int NodeAtAngle(double degrees, int N);

// The axial force Nk of every node (index = node number) in the static pressure-only solution: the
// pre-stress of the dynamic model. A result of the static pre-solve, never an input: whoever runs the
// dynamic model keeps the one that belongs to its parameter set.
using TPreStress = std::vector<TComplex>;

// Every field of node i to its default: zeros and false, except the damping of the parameter set: the
// viscous coefficients of the three translations (NodeDamp) and the three rotations (NodeRotDamp) and
// the material's, the retardation times
// of E and G or, when chosen, the loss factor in their place (then both retardation times are 0). The
// defaults of TRingParams give NodeDamping, NodeRotDamping and RetardationTime.
void ResetNode(std::vector<TNodeRec>& Nodes, int i, const TRingParams& params = TRingParams{});

// The section constants of the other two axes as the model uses them, m^4: the second moment about b
// (out-of-plane bending) and the torsion constant; the parameter set's value, or Jn and 2 * Jn when it
// has none.
double SectionJb(const TRingParams& params);
double SectionJk(const TRingParams& params);

// Lumped mass m / a (a = 2 at the two end nodes, which share one piece), the section constants of the
// three axes and the rotary inertia of the three rotations: d * J * L (kg*m^2), L the node's share of
// the ring's length (half a piece's arc at the two end nodes, as the mass).
void SetNodeInertia(TNodeRec& node, double m, const TRingParams& params, int a);

// The load node: N / 2, an exact half going to the even neighbour.
int LoadNodeIndex(int N);

// The force and displacement component (index of Force and Disp) along which a point force of the
// given direction pushes its node: 2 (b) radial, 0 (k) tangential, 1 (n) across the plane.
int ForceComponent(TForceDirection direction);

// The point forces of a dynamic build. A plane ring has two families of motion that never couple: in
// its plane (along k and b, about n) and out of it (along n, about k and b). A radial force and a force
// across the plane on the same node therefore answer each other nothing: one solve with both gives the
// in-plane results of the radial force alone and the out-of-plane results of the force across the
// plane alone, each to the bit, so both families of resonances cost one sweep.
// The further forces come with Q: all of them beside Q alone; beside Q of both families only those of
// Q's own family, so that the other family answers the force of the same amplitude alone.
enum class TLoadSet : unsigned char {
    Chosen,          // Q along the parameter set's direction (Force)
    RadialAndNormal, // Q along b and Q along n, whatever the parameter set's direction
    ChosenAndNormal, // Q along the parameter set's direction and Q along n
};

// Rebuilds Nodes (N + 1 records) for a run at frequency x: a positive x puts the point force Q on the
// load node, along the direction the load set says, and the further forces on theirs; any other x (0,
// negative, not a number) loads every node 1..N with the pressure force of its piece. Only the sign of x
// is used. Node i takes the real part of preStress[i] as its axial pre-stress; nodes beyond its end (all
// of them for an empty one) take none. Every node takes its share of the foundation and the springs and
// masses of its attachments, whatever x. An attachment or a force at a node outside 0 .. N - 1 throws
// std::invalid_argument (the entrances refuse it first).
void BuildRingModel(std::vector<TNodeRec>& Nodes, const TRingParams& params, double x, const TPreStress& preStress = {},
                    TLoadSet loads = TLoadSet::Chosen);

// The static pressure-only solution: the model built without pre-stress and solved at frequency 0;
// the axial force Force[0] of every node (N + 1 entries).
TPreStress StaticPreSolve(TRingSolver& solver, const TRingParams& params);
