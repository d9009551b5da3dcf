#include "view/CalcRun.h"

#include <bit>
#include <cstdint>

#include "view/Calculation.h"
#include "view/FloatFault.h"

namespace {

// e1..e7: the seven parameters of the ring and its load, before the frequency and the pressure.
constexpr int kRingBoxes = 7;

} // namespace

TCalcRun::TCalcRun(std::string separator_) : separator(std::move(separator_)) {}

void TCalcRun::WriteDefaults(TRunHost& host) const {
    TRingParams defaults;
    WriteParameters(host, defaults);
    // Then the frequency and the pressure.
    for (int i = kRingBoxes; i < InputCount; ++i) {
        const TInput& b = Inputs[i];
        host.SetBoxText(b.box, FormatNumber(defaults.*b.field, b.format, separator));
    }
}

void TCalcRun::WriteParameters(TRunHost& host, TRingParams& values) const {
    for (int i = 0; i < kRingBoxes; ++i) {
        const TInput& b = Inputs[i];
        host.SetBoxText(b.box, FormatNumber(values.*b.field, b.format, separator));
    }
}

double TCalcRun::Parse(TRunHost& host, TBox box) const {
    const std::string text = host.BoxText(box);
    try {
        return ParseNumber(text, separator);
    } catch (const TConvertError&) {
        throw TBoxConvertError(box, text);
    }
}

std::optional<TBox> TCalcRun::FirstNegativeConstant(TRunHost& host) const {
    // Q is left out: its sign is the direction of the force.
    for (int i = 0; i < 6; ++i) {
        const TBox box = Inputs[i].box;
        double value = 0;
        try {
            value = ParseNumber(host.BoxText(box), separator);
        } catch (const TConvertError&) {
            return std::nullopt; // the run stops at this box anyway, with what it parsed before
        }
        if (value < 0) return box;
    }
    return std::nullopt;
}

TCalcRun::TStaticKey TCalcRun::CurrentStaticKey() const {
    // Bit patterns: -0 and 0 are different inputs too, so equal keys mean identical static models.
    const double inputs[7] = {params.So, params.Jn, params.E, params.G, params.d, params.R, params.P};
    TStaticKey key;
    for (int i = 0; i < 7; ++i) key[i] = std::bit_cast<std::uint64_t>(inputs[i]);
    return key;
}

void TCalcRun::Run(TRunHost& host, TCanvas& canvas, int pictureWidth, int pictureHeight) {
    stage = TRunStage::Input;
    host.FocusStart();

    // Each value is stored as soon as its text parses; a bad text stops the run there.
    for (int i = 0; i < kRingBoxes; ++i) params.*Inputs[i].field = Parse(host, Inputs[i].box);
    // The boxes show, and the next run reads, the values rounded to their display formats.
    WriteParameters(host, params);

    params.w = Parse(host, TBox::Ew);
    const double pressure = Parse(host, TBox::eT);

    ClearPicture(canvas, pictureWidth, pictureHeight);

    // The pre-stress belongs to the pressure and to the ring it acts on: it is solved again whenever
    // any input of the static model differs from those of the last static solution, the first run
    // included, and only then.
    params.P = pressure;
    if (!staticKey_ || *staticKey_ != CurrentStaticKey()) StaticPreSolve();

    stage = TRunStage::Model;
    BuildDynamicModel(solver, params);

    stage = TRunStage::Scheme;
    DrawScheme(canvas, pictureWidth, pictureHeight, params, solver.Nodes);
    CheckFloatFaults();

    RunSolve(host);

    stage = TRunStage::Diagrams;
    DrawDiagrams(canvas, pictureWidth, pictureHeight, params, solver.Nodes, host.Legend(), separator);
    CheckFloatFaults();
}

void TCalcRun::StaticPreSolve() {
    // Until it has succeeded, no cached solution is valid: a fault leaves the cache empty, and the
    // next run solves again from scratch.
    staticKey_.reset();
    ++staticSolveCount;
    stage = TRunStage::StaticPreSolve;
    SolvePreStress(solver, params);
    staticKey_ = CurrentStaticKey();
}

void TCalcRun::RunSolve(TRunHost& host) {
    params.w = Parse(host, TBox::Ew);
    if (params.w > SolveThreshold) stage = TRunStage::DynamicSolve;
    SolveDynamic(solver, params);
}

void TCalcRun::Step(TRunHost& host, TCanvas& canvas, int pictureWidth, int pictureHeight, TBox box, int direction) {
    double value = Parse(host, box);
    if (box == TBox::Ew) {
        value = value + direction;
        // Only a step down stops at 1 rad/s: a step up from below 1 goes on up by one.
        if (direction < 0 && value < 1) value = 1;
    } else {
        value = value + 100.0 * direction;
    }
    host.SetBoxText(box, FormatNumber(value, TNumberFormat::General, separator));
    Run(host, canvas, pictureWidth, pictureHeight);
}
