#include "view/CalcRun.h"

#include "view/ChoiceRules.h"

TCalcRun::TCalcRun(std::string separator_) : separator(std::move(separator_)) {}

void TCalcRun::WriteDefaults(TRunHost& host) const {
    const TRingParams defaults;
    for (const TInput& input : Inputs) host.SetBoxText(input.box, DefaultBoxText(input, separator));
    for (const TChoice& choice : Choices) host.SetChoice(choice.id, choice.get(defaults));
    for (const TListRow& list : ListRows) host.SetListCells(list.id, {});
}

void TCalcRun::ReadLists(TRunHost& host, TRingParams& into) const {
    into.Attachments = AttachmentsOfCells(host.ListCells(TListId::Attachments), into.N, separator);
    into.Forces = ForcesOfCells(host.ListCells(TListId::Forces), into.N, separator);
}

void TCalcRun::WriteParameters(TRunHost& host, const TRingParams& values) const {
    for (const TInput& input : Inputs) {
        if (input.rewritten)
            host.SetBoxText(input.box, FormatNumber(*InputValue(values, input), input.format, separator));
    }
}

namespace {

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

bool IsBlankRow(const std::vector<std::string>& row) {
    for (const std::string& cell : row) {
        if (!IsBlank(cell)) return false;
    }
    return true;
}

} // namespace

std::optional<double> TCalcRun::Parse(TRunHost& host, const TInput& input) const {
    const std::string text = host.BoxText(input.box);
    if (input.optional && IsBlank(text)) return std::nullopt;
    try {
        return ParseNumber(text, separator);
    } catch (const TConvertError&) {
        throw TBoxConvertError(input.box, text);
    }
}

void TCalcRun::RefuseNegativeBoxes(TRunHost& host) const {
    // The boxes not read keep values of the parameter set, which no run let a negative value into.
    TRingParams typed = params;
    bool parsed = true;
    for (const TInput& input : Inputs) {
        try {
            SetInputValue(typed, input, Parse(host, input));
        } catch (const TConvertError&) {
            parsed = false;
            break;
        }
    }
    RefuseNegativeInputs(typed);
    ReadLists(host, typed);
    RefuseBadItems(typed);
    for (const TChoice& choice : Choices) choice.set(typed, host.Choice(choice.id));
    RefuseForceOfSupport(typed);
    // A section of dimensions owns its four constants: each box must show the section's value.
    typed.Section = host.Section();
    if (!parsed) return;
    if (const std::optional<TBox> box = SectionConflict(typed, SectionOwnedBoxes))
        throw TSectionConflict(*box, SectionConflictNote(typed, *box));
}

void TCalcRun::Run(TRunHost& host, TCanvas& canvas, int pictureWidth, int pictureHeight) {
    stage = TRunStage::Input;
    RefuseNegativeBoxes(host);
    host.FocusStart();

    // Each value is stored as soon as its text parses; a bad text stops the run there. The boxes that
    // are rewritten show, and the next run reads, the values rounded to their display formats: written
    // back as soon as the last of them is read.
    for (int i = 0; i < InputCount; ++i) {
        SetInputValue(params, Inputs[i], Parse(host, Inputs[i]));
        if (i + 1 == RingInputCount) WriteParameters(host, params);
    }
    for (const TChoice& choice : Choices) choice.set(params, host.Choice(choice.id));
    ReadLists(host, params);
    // Each node as its number, the rest as typed: an angle shows the node it was taken to.
    for (TListId list : {TListId::Attachments, TListId::Forces}) {
        TListCells cells = host.ListCells(list);
        if (cells.empty()) continue;
        const TListCells read = list == TListId::Attachments ? AttachmentCells(params.Attachments, separator)
                                                             : ForceCells(params.Forces, separator);
        std::size_t item = 0;
        for (std::vector<std::string>& row : cells) {
            if (item < read.size() && !row.empty() && !IsBlankRow(row)) row[0] = read[item++][0];
        }
        host.SetListCells(list, cells);
    }
    params.Section = host.Section();
    ApplySection(params);
    const std::string phaseText = host.PhaseText();
    try {
        phase = ParsePhase(phaseText, separator);
    } catch (const TConvertError&) {
        throw TPhaseConvertError(phaseText);
    }

    TRunPipeline::Run(canvas, pictureWidth, pictureHeight, host.Legend(), separator);
}

TCase TCalcRun::BoxesCase(TRunHost& host) const {
    RefuseNegativeBoxes(host);
    TCase c;
    for (const TInput& input : Inputs) SetInputValue(c.params, input, Parse(host, input));
    for (const TChoice& choice : Choices) choice.set(c.params, host.Choice(choice.id));
    ReadLists(host, c.params);
    c.params.Section = host.Section();
    ApplySection(c.params);
    const std::string phaseText = host.PhaseText();
    try {
        c.phase = ParsePhase(phaseText, separator);
    } catch (const TConvertError&) {
        throw TPhaseConvertError(phaseText);
    }
    return c;
}

void TCalcRun::Step(TRunHost& host, TCanvas& canvas, int pictureWidth, int pictureHeight, TBox box, int direction) {
    RefuseNegativeBoxes(host);
    double value = *Parse(host, InputOf(box));
    if (box == TBox::Ew) {
        value = value + FrequencyStep * direction;
        // Only a step down stops at 1 rad/s: a step up from below 1 goes on up by one.
        if (direction < 0 && value < LowestSteppedFrequency) value = LowestSteppedFrequency;
    } else {
        value = value + PressureStep * direction;
    }
    host.SetBoxText(box, FormatNumber(value, TNumberFormat::General, separator));
    Run(host, canvas, pictureWidth, pictureHeight);
}
