#include "view/CalcRun.h"

#include <bit>
#include <cstdint>

#include "view/FloatFault.h"
#include "view/NumberFormat.h"

namespace {

constexpr TBox kParameterBoxes[7] = {TBox::e1, TBox::e2, TBox::e3, TBox::e4, TBox::e5, TBox::e6, TBox::e7};

TNumberFormat ParameterFormat(int i) { return i < 5 ? TNumberFormat::Exponent2 : TNumberFormat::Fixed2; }

// The parameters of the boxes e1..e7, in box order.
std::array<double*, 7> ParameterFields(TRingParams& p) { return {&p.So, &p.Jn, &p.E, &p.G, &p.d, &p.R, &p.Q}; }

} // namespace

TCalcRun::TCalcRun(std::string separator_) : separator(std::move(separator_)) {}

void TCalcRun::WriteDefaults(TRunHost& host) const {
    TRingParams defaults;
    WriteParameters(host, defaults);
    host.SetBoxText(TBox::Ew, FormatNumber(defaults.w, TNumberFormat::General, separator));
    host.SetBoxText(TBox::eT, FormatNumber(defaults.P, TNumberFormat::General, separator));
}

void TCalcRun::WriteParameters(TRunHost& host, TRingParams& values) const {
    const std::array<double*, 7> fields = ParameterFields(values);
    for (int i = 0; i < 7; ++i)
        host.SetBoxText(kParameterBoxes[i], FormatNumber(*fields[i], ParameterFormat(i), separator));
}

double TCalcRun::Parse(TRunHost& host, TBox box) const { return ParseNumber(host.BoxText(box), separator); }

TCalcRun::TStaticKey TCalcRun::CurrentStaticKey() const {
    // Bit patterns: -0 and 0 are different inputs too, so equal keys mean identical static models.
    const double inputs[7] = {params.So, params.Jn, params.E, params.G, params.d, params.R, params.P};
    TStaticKey key;
    for (int i = 0; i < 7; ++i) key[i] = std::bit_cast<std::uint64_t>(inputs[i]);
    return key;
}

void TCalcRun::Run(TRunHost& host, TCanvas& canvas, int pictureWidth, int pictureHeight) {
    host.FocusStart();

    // Each value is stored as soon as its text parses; a bad text stops the run there.
    const std::array<double*, 7> fields = ParameterFields(params);
    for (int i = 0; i < 7; ++i) *fields[i] = Parse(host, kParameterBoxes[i]);
    // The boxes show, and the next run reads, the values rounded to their display formats.
    WriteParameters(host, params);

    params.w = Parse(host, TBox::Ew);
    const double pressure = Parse(host, TBox::eT);

    canvas.SetBrushColor(Colors::Black);
    canvas.FillRect(0, 0, pictureWidth, pictureHeight);

    // The pre-stress belongs to the pressure and to the ring it acts on: it is solved again whenever
    // any input of the static model differs from those of the last static solution, the first run
    // included, and only then.
    params.P = pressure;
    if (!staticKey_ || *staticKey_ != CurrentStaticKey()) StaticPreSolve();

    ClearFloatFlags();
    BuildRingModel(solver.Nodes, params, params.w);
    CheckFloatFaults();

    DrawScheme(canvas, pictureWidth, pictureHeight, params, solver.Nodes);
    CheckFloatFaults();

    RunSolve(host);

    DrawDiagrams(canvas, pictureWidth, pictureHeight, params, solver.Nodes, host.Legend(), separator);
    CheckFloatFaults();
}

void TCalcRun::StaticPreSolve() {
    // Until it has succeeded, no cached solution is valid: a fault leaves the cache empty, and the
    // next run solves again from scratch.
    staticKey_.reset();
    ++staticSolveCount;
    ClearFloatFlags();
    SolveStaticPreStress(solver, params);
    CheckFloatFaults();
    staticKey_ = CurrentStaticKey();
}

void TCalcRun::RunSolve(TRunHost& host) {
    params.w = Parse(host, TBox::Ew);
    if (params.w > SolveThreshold) {
        ClearFloatFlags();
        solver.SolveRing(params.N, params.w);
        CheckFloatFaults();
    }
}

void TCalcRun::Step(TRunHost& host, TCanvas& canvas, int pictureWidth, int pictureHeight, TBox box, int direction) {
    double value = Parse(host, box);
    if (box == TBox::Ew) {
        value = value + direction;
        if (value < 1) value = 1;
    } else {
        value = value + 100.0 * direction;
    }
    host.SetBoxText(box, FormatNumber(value, TNumberFormat::General, separator));
    Run(host, canvas, pictureWidth, pictureHeight);
}
