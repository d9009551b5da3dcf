#include "view/CalcRun.h"

TCalcRun::TCalcRun(std::string separator_) : separator(std::move(separator_)) {}

void TCalcRun::WriteDefaults(TRunHost& host) const {
    const TRingParams defaults;
    WriteParameters(host, defaults);
    // Then the frequency and the pressure.
    for (int i = RingInputCount; i < InputCount; ++i) {
        const TInput& b = Inputs[i];
        host.SetBoxText(b.box, FormatNumber(defaults.*b.field, b.format, separator));
    }
    host.SetPressureLoadChoice(defaults.PressureLoad);
}

void TCalcRun::WriteParameters(TRunHost& host, const TRingParams& values) const {
    for (int i = 0; i < RingInputCount; ++i) {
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

void TCalcRun::RefuseNegativeBoxes(TRunHost& host) const {
    // The boxes not read keep values of the parameter set, which no run let a negative value into.
    TRingParams typed = params;
    for (const TInput& input : Inputs) {
        try {
            typed.*input.field = ParseNumber(host.BoxText(input.box), separator);
        } catch (const TConvertError&) {
            break;
        }
    }
    RefuseNegativeInputs(typed);
}

void TCalcRun::Run(TRunHost& host, TCanvas& canvas, int pictureWidth, int pictureHeight) {
    stage = TRunStage::Input;
    RefuseNegativeBoxes(host);
    host.FocusStart();

    // Each value is stored as soon as its text parses; a bad text stops the run there.
    for (int i = 0; i < RingInputCount; ++i) params.*Inputs[i].field = Parse(host, Inputs[i].box);
    // The boxes show, and the next run reads, the values rounded to their display formats.
    WriteParameters(host, params);
    params.w = Parse(host, TBox::Ew);
    params.P = Parse(host, TBox::eT);
    params.PressureLoad = host.PressureLoadChoice();

    TRunPipeline::Run(canvas, pictureWidth, pictureHeight, host.Legend(), separator);
}

void TCalcRun::Step(TRunHost& host, TCanvas& canvas, int pictureWidth, int pictureHeight, TBox box, int direction) {
    RefuseNegativeBoxes(host);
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
