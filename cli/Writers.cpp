#include "cli/Writers.h"

#include <cmath>
#include <optional>

#include "model/DesignCheck.h"
#include "model/FrequencySweep.h"
#include "model/PressureTrace.h"
#include "model/ThinRing.h"
#include "view/Calculation.h"
#include "view/CheckText.h"
#include "view/FloatFault.h"
#include "view/MeasuredCurve.h"
#include "view/NodeItems.h"
#include "view/NumberFormat.h"
#include "view/ResultList.h"
#include "view/StressList.h"
#include "view/TraceNotes.h"
#include "view/Verification.h"

namespace {

void ThrowIfFaulted(const std::optional<TFloatFaultKind>& fault) {
    if (fault) throw TFloatFault(*fault);
}

// One rule for faults, whatever the output: the inputs go through the window's run first, and where it
// stops at a floating-point fault (a ring without radius faults in its drawing) every output stops
// with the same message, the sweeps and the traces too, which have no drawing of their own.
TCalculation WindowRun(const TCommand& command) {
    TCalculation run = Calculate(command.params, command.phase);
    if (run.fault) throw TFloatFault(run.fault->kind);
    return run;
}

// A number printed as a result: one that is not finite is a fault, never a result (its kind from the
// value itself, as the flags may carry older faults).
double Finite(double value) {
    if (std::isnan(value)) throw TFloatFault(TFloatFaultKind::InvalidOperation);
    if (std::isinf(value)) throw TFloatFault(TFloatFaultKind::Overflow);
    return value;
}
std::string Result(double value) { return ExactNumber(Finite(value)); }

void WriteRun(const TCommand& command, const TCalculation& run, std::ostream& out) {
    const std::vector<TNodeRec>& nodes = run.nodes;
    const int N = command.params.N;
    const TQuantityTable table = QuantitiesOf(command.params);

    // --stress: the section's columns after the list's or the CSV's own.
    const std::vector<TNodeStress> stresses =
        command.stress ? NodeStresses(nodes, command.params, run.phase) : std::vector<TNodeStress>{};
    // The attachments and the further forces named at their nodes, after every other column.
    const std::vector<std::string> items = NodeItemsTexts(command.params);
    if (command.output == TOutput::List) {
        std::vector<std::string> lines = ResultListLines(nodes, N, CliSeparator, run.phase, table);
        if (command.stress) AppendStressColumns(lines, stresses, CliSeparator);
        AppendItemColumn(lines, items, "items");
        for (const std::string& line : lines) out << line << '\n';
    } else if (command.output == TOutput::Check) {
        for (const std::string& line : CheckLines(command.params, CheckDesign(command.params, nodes)))
            out << line << '\n';
    } else if (command.output == TOutput::Legend) {
        for (int i = 0; i < DiagramCount; ++i) out << LegendCaption(i, run.maxima[i], CliSeparator, table) << '\n';
    } else {
        out << "n,x,y";
        for (const char* array : {"Force", "Disp"}) {
            for (int q = 0; q < 6; ++q) out << ',' << array << q << "_re," << array << q << "_im";
        }
        if (command.stress) out << StressCsvHeader();
        if (!items.empty()) out << ",items";
        out << '\n';
        for (int i = 0; i <= N; ++i) {
            const TNodeRec& node = nodes[i];
            out << i << ',' << Result(node.Pos[0]) << ',' << Result(node.Pos[1]);
            for (const TComplex* array : {node.Force, node.Disp}) {
                for (int q = 0; q < 6; ++q) out << ',' << Result(array[q].re) << ',' << Result(array[q].im);
            }
            if (command.stress) out << StressCsvFields(stresses[i], StaticStress(command.params));
            if (!items.empty()) out << ',' << items[static_cast<std::size_t>(i)];
            out << '\n';
        }
    }
}

// The sweep over the command's frequencies; a fault of the static pre-solve or of any point throws.
std::vector<TSweepPoint> Sweep(const TFrequencyResponse& response, const TCommand& command, TSweepControl* control) {
    ThrowIfFaulted(response.StaticFault());
    const TRange& range = command.frequencies;
    std::vector<TSweepPoint> points =
        response.Sweep(EvenFrequencies(range.from, range.to, range.count), command.threads, control);
    for (const TSweepPoint& p : points) ThrowIfFaulted(p.fault);
    return points;
}

void WriteSweep(const TCommand& command, std::ostream& out, TSweepControl* control) {
    const std::vector<TSweepPoint> points = Sweep(TFrequencyResponse(command.params), command, control);

    const TQuantityTable table = QuantitiesOf(command.params);
    const std::string wb = LoadDisplacement(command.params.Force).label;
    out << 'w';
    for (int i = 0; i < DiagramCount; ++i) out << '\t' << table[i].label << "_max";
    out << '\t' << wb << "_load_abs\t" << wb << "_load_phase\t" << wb << "_abs_max\n";
    for (const TSweepPoint& p : points) {
        out << Result(p.w);
        for (double m : p.maxima) out << '\t' << Result(m);
        out << '\t' << Result(CAbs(p.loadDisp)) << '\t' << Result(std::atan2(p.loadDisp.im, p.loadDisp.re)) << '\t'
            << Result(p.maxDisp) << '\n';
    }
}

// The peaks of a measured curve in the range, as "#" lines after the resonances' table.
void WriteMeasuredPeaks(const TMeasuredCurve& curve, const TRange& range, std::ostream& out) {
    const std::vector<TMeasuredPeak> peaks = MeasuredPeaks(curve, range.from, range.to);
    out << "# measured " << curve.name << ": ";
    if (peaks.empty()) {
        out << "no peak between " << ExactNumber(range.from) << " and " << ExactNumber(range.to) << " rad/s\n";
        return;
    }
    out << peaks.size() << (peaks.size() == 1 ? " peak" : " peaks") << ", zeta from the half-power band\n";
    out << "# w\t" << Quantity(TQuantity::Wb).label << "_load_abs\tzeta\n";
    for (const TMeasuredPeak& p : peaks)
        out << "# " << ExactNumber(p.w) << '\t' << ExactNumber(p.amplitude) << '\t' << ExactNumber(p.damping) << '\n';
}

void WriteResonances(const TCommand& command, std::ostream& out, TSweepControl* control) {
    const TFrequencyResponse response(command.params);
    const std::vector<TResonance> resonances =
        response.Resonances(Sweep(response, command, control), command.threads, control);

    out << "w\t" << LoadDisplacement(command.params.Force).label << "_load_abs\tzeta\n";
    for (const TResonance& r : resonances)
        out << Result(r.w) << '\t' << Result(r.amplitude) << '\t' << (r.damping ? Result(*r.damping) : "-") << '\n';
    if (command.measured) WriteMeasuredPeaks(*command.measured, command.frequencies, out);
}

const char* StopNote(TTraceStop stop) {
    switch (stop) {
    case TTraceStop::Critical:
        return "the pressure reaches the critical P2, the ring buckles";
    case TTraceStop::Lost:
        return "the resonance is lost";
    case TTraceStop::Fault:
        return "floating-point fault";
    default:
        return "stopped";
    }
}

// On a foundation the critical pressure of mode n in terms of its stiffness B against the pressure
// (model/ThinRing.h, the line kFoundationStiffness): "4 B / 9" for the oval mode under a pressure of
// fixed direction.
std::string FoundationFormula(TPressureLoad kind, int n, TModeFamily family) {
    const std::string n2 = std::to_string(n * n), m = std::to_string(n * n - 1),
                      m2 = std::to_string((n * n - 1) * (n * n - 1));
    std::string law;
    if (family == TModeFamily::OutOfPlane) {
        law = kind == TPressureLoad::Follower  ? "B (" + n2 + " + k) / " + std::to_string(n * n * (n * n - 1))
              : kind == TPressureLoad::Central ? "B / " + m
                                               : "B / " + n2;
        return law;
    }
    law = kind == TPressureLoad::Follower  ? "B / " + m
          : kind == TPressureLoad::Central ? "B / " + std::to_string(n * n - 2)
                                           : n2 + " B / " + m2;
    return law;
}

constexpr const char* kFoundationStiffness =
    "# on the foundation B = E Jn (n^2 - 1)^2 / R^3 + (kr + kt / n^2) R in the plane, "
    "E Jb n^2 (n^2 - 1)^2 / (R^3 (n^2 + k)) + kn R out of it\n";

// "4 E Jn / R^3": the critical pressure of the oval mode under a pressure of that kind.
std::string CriticalFormula(const TRingParams& params, TPressureLoad kind) {
    if (HasFoundation(params)) return FoundationFormula(kind, 2, TModeFamily::InPlane);
    return ExactNumber(CriticalPressureFactor(kind, 2)) + " E Jn / R^3";
}

// The critical pressure of the kind traced, and where the other kinds buckle the ring.
void WriteCriticalNote(const TRingParams& params, const TPressureTrace& trace, std::ostream& out) {
    const TPressureLoad kind = params.PressureLoad;
    out << "# critical pressure P2 = " << CriticalFormula(params, kind) << " = " << Result(trace.criticalPressure)
        << " N/m (" << PressureLoadName(kind).noun << "; ";
    if (kind == TPressureLoad::Fixed) {
        // The line as it has always been written: the follower value as three quarters of P2.
        out << "a follower pressure buckles the ring at " << CriticalFormula(params, TPressureLoad::Follower) << " = "
            << Result(0.75 * trace.criticalPressure) << " N/m)\n";
        return;
    }
    const char* between = "";
    for (const TPressureLoadName& other : PressureLoadNames) {
        if (other.kind == kind) continue;
        out << between << other.noun << (*between ? " at " : " buckles the ring at ")
            << CriticalFormula(params, other.kind) << " = " << Result(CriticalPressure(params, other.kind)) << " N/m";
        between = ", ";
    }
    out << ")\n";
}

// The table of one family's traced modes: a header "P  w2  w3 ..." (the names with the suffix), then a
// line per pressure.
void WriteTraceTable(const TPressureTrace& trace, const char* suffix, std::ostream& out) {
    out << "P";
    for (const TTracedMode& mode : trace.modes) out << "\tw" << mode.n << suffix;
    out << '\n';
    for (std::size_t k = 0; k < trace.pressures.size(); ++k) {
        out << ExactNumber(trace.pressures[k]);
        for (const TTracedMode& mode : trace.modes)
            out << '\t' << (k < mode.points.size() ? Result(mode.points[k].w) : "-");
        out << '\n';
    }
}

// The suffix of the out-of-plane modes' names: "w2_out".
constexpr const char* kOutOfPlaneSuffix = "_out";

// The critical pressure of the free ring out of its plane under the kind traced, with its mode.
void WriteOutOfPlaneCriticalNote(const TRingParams& params, const TCriticalPressure& c, bool governs,
                                 std::ostream& out) {
    out << "# critical pressure out of the plane P" << c.n << " = "
        << (HasFoundation(params)
                ? FoundationFormula(params.PressureLoad, c.n, TModeFamily::OutOfPlane)
                : ExactNumber(OutOfPlaneCriticalPressureFactor(params.PressureLoad, c.n, TorsionRatio(params))) +
                      " E Jb / R^3")
        << " = " << ExactNumber(c.P) << " N/m (" << PressureLoadName(params.PressureLoad).noun << ", mode n = " << c.n
        << " out of the plane; "
        << (governs                           ? "it governs: the free ring buckles out of its plane first"
            : c.P == CriticalPressure(params) ? "as low as in the plane"
                                              : "the ring buckles in its plane first")
        << ")\n";
}

// Returns the candidate modes left out of the trace.
std::size_t WritePressureSweep(const TCommand& command, std::ostream& out, TSweepControl* control) {
    const TRange& pressures = command.pressures;
    const double wFrom = command.frequencies.from, wTo = command.frequencies.to;
    const TRingParams& params = command.params;
    const TFamilyTraces traces =
        TraceBothFamilies(params, wFrom, wTo, RangeValues(pressures), command.threads, control);
    const TPressureTrace& trace = traces.inPlane;
    ThrowIfFaulted(trace.fault);

    WriteTraceTable(trace, "", out);
    // A free ring: its out-of-plane modes after the in-plane ones, and both critical pressures, the one
    // that governs first.
    std::optional<TCriticalPressure> outOfPlane;
    if (traces.outOfPlane) {
        WriteTraceTable(*traces.outOfPlane, kOutOfPlaneSuffix, out);
        for (const TCriticalPressure& c : FamilyCriticalPressures(params)) {
            if (c.family == TModeFamily::OutOfPlane) outOfPlane = c;
        }
    }
    const bool outOfPlaneGoverns = outOfPlane && GoverningCriticalPressure(params).family == TModeFamily::OutOfPlane;
    if (outOfPlaneGoverns) WriteOutOfPlaneCriticalNote(params, *outOfPlane, true, out);
    WriteCriticalNote(params, trace, out);
    if (outOfPlane && !outOfPlaneGoverns) WriteOutOfPlaneCriticalNote(params, *outOfPlane, false, out);
    if (HasFoundation(params)) out << kFoundationStiffness;
    if (outOfPlane && pressures.to > 0 && PressureTiltsFreeRing(params, pressures.to)) {
        // The foundation and the attachments across the plane hold the tilt up to a pressure of their own.
        const double held = TiltHoldingPressure(params);
        if (held > pressures.to)
            out << "# " << PressureLoadName(params.PressureLoad).noun
                << " would tilt the free ring as a whole (out of the plane, n = 1); its supports across the plane hold "
                   "the tilt up to P = "
                << SignificantNumber(Finite(held), ResonanceDigits) << " N/m\n";
        else
            out << "# " << PressureLoadName(params.PressureLoad).noun
                << " tilts the free ring as a whole (out of the plane, n = 1): the supports that hold its rigid "
                   "motions "
                   "must hold this tilt too, against a moment that grows with P; it is not counted as buckling"
                << (held > 0 ? "; its supports across the plane hold it up to P = " +
                                   SignificantNumber(Finite(held), ResonanceDigits) + " N/m"
                             : "")
                << '\n';
    }
    const TTraceNotes notes = DecideTraceNotes(params, trace);
    // A central suction leaves the bending resonances but holds the ring nowhere.
    if (notes.suction)
        out << "# below P = 0 a central pressure pushes the ring off its centre: no position of the ring is "
               "stable there\n";
    if (notes.noResonance)
        out << "# no resonance between " << ExactNumber(wFrom) << " and " << ExactNumber(wTo)
            << " rad/s at P = " << ExactNumber(pressures.from) << '\n';
    auto stops = [&](const TTraceNotes& decided, const char* suffix) {
        for (const TTraceStopNote& stop : decided.stops) {
            out << "# w" << stop.n << suffix << " stops at P = " << ExactNumber(stop.pressure) << ": "
                << StopNote(stop.stop);
            if (stop.fault) out << " (" << FloatFaultMessage(*stop.fault) << ')';
            out << '\n';
        }
    };
    stops(notes, "");
    if (traces.outOfPlane) stops(DecideTraceNotes(params, *traces.outOfPlane), kOutOfPlaneSuffix);
    for (const TPressureCrossing& c : Crossings(trace, params.w))
        out << "# crosses w = " << ExactNumber(params.w)
            << " rad/s: P = " << SignificantNumber(Finite(c.P), ResonanceDigits) << ", n = " << c.n << '\n';
    if (traces.outOfPlane) {
        for (const TPressureCrossing& c : Crossings(*traces.outOfPlane, params.w))
            out << "# crosses w = " << ExactNumber(params.w)
                << " rad/s: P = " << SignificantNumber(Finite(c.P), ResonanceDigits) << ", n = " << c.n
                << " out of the plane\n";
    }
    return trace.modesLeftOut + (traces.outOfPlane ? traces.outOfPlane->modesLeftOut : 0);
}

} // namespace

void WriteOutput(const TCommand& command, std::ostream& out, TSweepControl* control, std::string* stopped) {
    const TCalculation run = WindowRun(command);
    std::size_t leftOut = 0;
    switch (command.output) {
    case TOutput::Sweep:
        WriteSweep(command, out, control);
        break;
    case TOutput::Resonances:
        WriteResonances(command, out, control);
        break;
    case TOutput::PressureSweep:
        leftOut = WritePressureSweep(command, out, control);
        break;
    default:
        WriteRun(command, run, out);
    }
    if (!stopped) return;
    stopped->clear();
    if (Exhausted(control))
        *stopped = "the search stopped at its limit of " + std::to_string(control->limit) +
                   " solves for this range; the output holds what it found";
    else if (leftOut > 0)
        *stopped = "the search stopped after " + std::to_string(MostTracedModes) + " candidate modes (" +
                   std::to_string(leftOut) + " more not searched); the output holds what it found";
}

std::size_t ExpectedSolves(const TCommand& command) {
    const TRange& w = command.frequencies;
    const auto count = static_cast<std::size_t>(w.count);
    switch (command.output) {
    case TOutput::Sweep: // the dynamic solves: the static pre-solve is not counted
        return count;
    case TOutput::Resonances:
        return count + ThinRingModesIn(command.params, w.from, w.to).size() * SolvesPerRefinement;
    case TOutput::PressureSweep:
        return ExpectedFamilyTraceSolves(command.params, w.from, w.to,
                                         static_cast<std::size_t>(command.pressures.count));
    case TOutput::Verify:
        return ExpectedVerificationSolves();
    default:
        return 0;
    }
}

std::size_t SolveLimit(const TCommand& command) {
    const TRange& w = command.frequencies;
    switch (command.output) {
    case TOutput::Resonances:
        return ResonanceSolveLimit(command.params, w.from, w.to, static_cast<std::size_t>(w.count));
    case TOutput::PressureSweep:
        return TraceSolveLimit(command.params, w.from, w.to, command.pressures.from,
                               static_cast<std::size_t>(command.pressures.count));
    default:
        return SIZE_MAX;
    }
}
