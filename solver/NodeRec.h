// The node record shared by the ring model and the ring solver.
//
// Local frame of a node: k along the piece (the direction in which the sweeps advance), n normal to
// the plane of the ring, b in the plane across the piece (radial; pressure and point force act along
// b). Three-component fields are indexed 0 = k, 1 = n, 2 = b unless noted. Six-component fields list
// the translations (forces) along k, n, b, then the rotations (moments) about k, n, b.
#pragma once

#include "solver/Complex.h"

// How the pressure on a piece moves with the vibrating ring: its direction fixed in space, normal to
// the deformed wall and in proportion to its length (a fluid), or towards the ring's centre.
enum class TPressureLoad : unsigned char { Fixed, Follower, Central };

struct TNodeRec {
    double SegLen;          // chord of the piece ending at the node (m); 0 at node 0
    double Pos[3];          // x, y, z in the fixed frame of the ring's plane (m)
    bool HasSegment;        // a piece ends here (nodes 1..N): the frame turn acts only then
    double SegAngles[3];    // frame turns at mid-piece (rad): [0] about b, [1] about n, [2] about k
    double Mass;            // lumped mass (kg)
    double RotInertia[3];   // rotary inertia of the rotations about k, n, b (kg*m^2)
    double Damp[3];         // viscous damping of the translations along k, n, b (N*s/m)
    double RotDamp[3];      // viscous damping of the rotations about k, n, b (N*m*s)
    double Spring[6];       // its supports: along k, n, b (N/m), about k, n, b (N*m/rad); 0: none
    double TauE;            // Kelvin-Voigt retardation time of E (s)
    double TauG;            // Kelvin-Voigt retardation time of G (s)
    double LossFactor;      // structural loss factor eta of E and G; 0: none (Kelvin-Voigt alone)
    double SecJ[3];         // torsion constant Jk (twist about k), Jb (bending about b), Jn (about n), m^4
    double Area;            // section area (m^2); 0 at node 0
    double E;               // Young's modulus (N/m^2); 0 at node 0
    double G;               // shear modulus (N/m^2); 0 at node 0
    bool HasLoad;           // the node carries concentrated loads
    TComplex LoadForce[3];  // force amplitudes along k, n, b (N)
    TComplex LoadMoment[3]; // moment amplitudes about k, n, b (N*m)
    double AxialForce0;     // static axial force Nk of the pressure-only solution: the pre-stress (N)
    TComplex Force[6];      // result: forces along k, n, b (N), moments about k, n, b (N*m)
    TComplex Disp[6];       // result: displacements along k, n, b (m), rotations about k, n, b (rad)
    // The pressure of the piece in the dynamic model, for its change with the motion (the static
    // model carries it as LoadForce): its kind, the force P * SegLen along b (N) and the distance R
    // to the centre that a central load points to (m).
    TPressureLoad PressureLoad;
    double PressureForce;
    double PressureRadius;
};
