#include "model/RingModel.h"

#include <cmath>
#include <stdexcept>

#include "solver/RingSolver.h"

void ResetNode(std::vector<TNodeRec>& Nodes, int i, const TRingParams& params) {
    TNodeRec& node = Nodes[i];
    node = TNodeRec{};
    for (int k = 0; k < 3; ++k) {
        node.Damp[k] = params.NodeDamp;
        node.RotDamp[k] = params.NodeRotDamp;
    }
    if (params.Eta) {
        node.LossFactor = *params.Eta;
    } else {
        node.TauE = params.TauE;
        node.TauG = params.TauG;
    }
}

double SectionJb(const TRingParams& params) { return params.Jb.value_or(params.Jn); }

double SectionJk(const TRingParams& params) { return params.Jk.value_or(2 * params.Jn); }

void SetNodeInertia(TNodeRec& node, double m, const TRingParams& params, int a) {
    const double Jb = SectionJb(params);
    node.Mass = m / a;
    // SecJ: torsion constant (twist about k), second moment about b (bending out of the plane), second
    // moment about n (bending in the plane). Left empty, the section bends alike about both transverse
    // axes and twists with the polar moment 2 * Jn of such a round or square section.
    node.SecJ[0] = SectionJk(params);
    node.SecJ[1] = Jb;
    node.SecJ[2] = params.Jn;
    // The rotations about k, n and b turn the node's length L of the ring about the section's polar
    // axis (Jn + Jb, not the torsion constant, which is a stiffness), about n and about b: the rotary
    // inertia d * J * L of a slice of the bar, kg*m^2. L is the arc the node's mass belongs to, so
    // that the inertia is Mass * J / So; written without So, a ring of zero area has none.
    const double share = 2 * Pi * params.R / params.N / a;
    node.RotInertia[0] = params.d * (params.Jn + Jb) * share;
    node.RotInertia[1] = params.d * params.Jn * share;
    node.RotInertia[2] = params.d * Jb * share;
}

int LoadNodeIndex(int N) { return static_cast<int>(std::nearbyint(N / 2.0)); }

int ForceComponent(TForceDirection direction) {
    switch (direction) {
    case TForceDirection::Tangential:
        return 0;
    case TForceDirection::Normal:
        return 1;
    case TForceDirection::Radial:
        break;
    }
    return 2;
}

void BuildRingModel(std::vector<TNodeRec>& Nodes, const TRingParams& params, double x, const TPreStress& preStress,
                    TLoadSet loads) {
    const int N = params.N;
    // The program's N is fixed at 160; a ring needs at least one piece.
    if (N < 1) throw std::invalid_argument("BuildRingModel: N must be at least 1");
    const double dphi = (2 * Pi) / N;
    // Piece length: the chord of the arc. Piece mass: the mass of the arc 2*Pi*R/N, not of the chord.
    const double c = std::sin(dphi / 2) * (2 * params.R);
    const double m = 2 * Pi * params.R * params.So * params.d / N;
    const int K = LoadNodeIndex(N);
    double phi = 0;

    Nodes.resize(static_cast<std::size_t>(N) + 1);

    ResetNode(Nodes, 0, params);
    SetNodeInertia(Nodes[0], m, params, 2);
    Nodes[0].Pos[0] = params.R * std::sin(0.0);
    Nodes[0].Pos[1] = params.R * std::cos(0.0);

    for (int i = 1; i <= N; ++i) {
        ResetNode(Nodes, i, params);
        TNodeRec& node = Nodes[i];
        node.Area = params.So;
        node.E = params.E;
        node.G = params.G;
        node.SegLen = c;
        node.SegAngles[1] = dphi;
        node.HasSegment = true;
        // The polar angle is summed step by step, as the sweep turns the frame piece by piece.
        phi = phi + dphi;
        node.Pos[0] = params.R * std::sin(phi);
        node.Pos[1] = params.R * std::cos(phi);
        node.AxialForce0 = i < static_cast<int>(preStress.size()) ? preStress[i].re : 0.0;
        SetNodeInertia(node, m, params, i == N ? 2 : 1);
        if (x > 0) {
            if (i == K) {
                if (loads == TLoadSet::RadialAndNormal) {
                    node.LoadForce[ForceComponent(TForceDirection::Radial)] = MakeComplex(params.Q, 0);
                    node.LoadForce[ForceComponent(TForceDirection::Normal)] = MakeComplex(params.Q, 0);
                } else {
                    node.LoadForce[ForceComponent(params.Force)] = MakeComplex(params.Q, 0);
                }
                node.HasLoad = true;
            }
            // How the pressure's force on the piece changes as the ring vibrates. The static build
            // leaves it out: the pre-stress is the linear solution of the pressure itself.
            node.PressureLoad = params.PressureLoad;
            node.PressureForce = params.P * node.SegLen;
            node.PressureRadius = params.R;
        } else {
            // The pressure on a piece as one radial force at its end node; node N carries the force
            // of the last piece, so the closure point receives exactly one.
            node.LoadForce[2] = MakeComplex(params.P * node.SegLen, 0);
            node.HasLoad = true;
        }
    }
}

TPreStress StaticPreSolve(TRingSolver& solver, const TRingParams& params) {
    BuildRingModel(solver.Nodes, params, 0);
    solver.SolveRing(params.N, 0);
    TPreStress preStress(static_cast<std::size_t>(params.N) + 1);
    for (int i = 0; i <= params.N; ++i) preStress[i] = solver.Nodes[i].Force[0];
    return preStress;
}
