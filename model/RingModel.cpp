#include "model/RingModel.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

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

int NodeAtAngle(double degrees, int N) {
    // fmod is exact: a whole number of turns drops out without rounding.
    double turn = std::fmod(degrees, 360.0);
    if (turn < 0) turn += 360;
    const int node = static_cast<int>(std::nearbyint(turn / 360 * N));
    return node >= N ? node - N : node;
}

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

namespace {

// The foundation's share of the node's length of the ring (the arc its mass belongs to, half a piece's
// at the two end nodes): a spring k L per component, N/m.
void SetFoundationShare(TNodeRec& node, const TRingParams& params, int a) {
    const double share = 2 * Pi * params.R / params.N / a;
    const std::optional<double> k[3] = {params.FoundationKt, params.FoundationKn, params.FoundationKr};
    for (int c = 0; c < 3; ++c) {
        if (k[c] && *k[c] != 0) node.Spring[c] = *k[c] * share;
    }
}

TNodeRec& NodeOfRing(std::vector<TNodeRec>& Nodes, int node, int N, const char* what) {
    if (node < 0 || node >= N)
        throw std::invalid_argument(std::string("BuildRingModel: ") + what + " at node " + std::to_string(node) +
                                    ", outside 0 .. N - 1");
    return Nodes[static_cast<std::size_t>(ModelNode(node, N))];
}

// The masses and springs of the attachments on their nodes: a mass on the three translations, the
// springs along k, n, b and about n. Several at one node add up.
void AddAttachments(std::vector<TNodeRec>& Nodes, const TRingParams& params) {
    for (const TAttachment& a : params.Attachments) {
        TNodeRec& node = NodeOfRing(Nodes, a.node, params.N, "an attachment");
        node.Mass += a.mass;
        node.Spring[0] += a.kt;
        node.Spring[1] += a.kn;
        node.Spring[2] += a.kr;
        node.Spring[4] += a.krot;
    }
}

// The complex amplitude Q e^(i phase); a quarter turn exactly, so that a force 90 degrees apart has no
// real part at all.
TComplex Phasor(double Q, double degrees) {
    double turn = std::fmod(degrees, 360.0);
    if (turn < 0) turn += 360;
    if (turn == 0) return MakeComplex(Q, 0);
    if (turn == 90) return MakeComplex(0, Q);
    if (turn == 180) return MakeComplex(-Q, 0);
    if (turn == 270) return MakeComplex(0, -Q);
    const double theta = turn * (std::numbers::pi / 180);
    return MakeComplex(Q * std::cos(theta), Q * std::sin(theta));
}

// The further forces on their nodes beside Q: all of them, or beside Q of both families those of Q's
// own family only.
void AddForces(std::vector<TNodeRec>& Nodes, const TRingParams& params, TLoadSet loads) {
    const bool inPlane = params.Force != TForceDirection::Normal;
    for (const TNodeForce& f : params.Forces) {
        TNodeRec& node = NodeOfRing(Nodes, f.node, params.N, "a force");
        if (loads != TLoadSet::Chosen && (f.direction != TForceDirection::Normal) != inPlane) continue;
        TComplex& load = node.LoadForce[ForceComponent(f.direction)];
        load = CAdd(load, Phasor(f.Q, f.phase));
        node.HasLoad = true;
    }
}

} // namespace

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
    SetFoundationShare(Nodes[0], params, 2);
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
        SetFoundationShare(node, params, i == N ? 2 : 1);
        if (x > 0) {
            if (i == K) {
                if (loads == TLoadSet::RadialAndNormal) {
                    node.LoadForce[ForceComponent(TForceDirection::Radial)] = MakeComplex(params.Q, 0);
                    node.LoadForce[ForceComponent(TForceDirection::Normal)] = MakeComplex(params.Q, 0);
                } else {
                    node.LoadForce[ForceComponent(params.Force)] = MakeComplex(params.Q, 0);
                    if (loads == TLoadSet::ChosenAndNormal)
                        node.LoadForce[ForceComponent(TForceDirection::Normal)] = MakeComplex(params.Q, 0);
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
    AddAttachments(Nodes, params);
    if (x > 0) AddForces(Nodes, params, loads);
}

TPreStress StaticPreSolve(TRingSolver& solver, const TRingParams& params) {
    BuildRingModel(solver.Nodes, params, 0);
    solver.SolveRing(params.N, 0);
    TPreStress preStress(static_cast<std::size_t>(params.N) + 1);
    for (int i = 0; i <= params.N; ++i) preStress[i] = solver.Nodes[i].Force[0];
    return preStress;
}
