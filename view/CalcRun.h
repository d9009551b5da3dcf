// The calculation run of the main window, free of any window system: it reads the input boxes
// through TRunHost into the parameter set, shows them again in their display formats and runs the
// stages of every calculation (view/RunPipeline.h) on the window's picture and legend.
#pragma once

#include <string>
#include <string_view>

#include "view/Canvas.h"
#include "view/CaseFile.h"
#include "view/Drawing.h"
#include "view/Inputs.h"
#include "view/NodeItems.h"
#include "view/NumberFormat.h"
#include "view/RunPipeline.h"
#include "view/SectionInput.h"

// A box text that is not a number, with the box it was read from; its message is that of
// TConvertError.
class TBoxConvertError : public TConvertError {
public:
    TBoxConvertError(TBox box, std::string_view text) : TConvertError(text), box_(box) {}
    TBox Box() const { return box_; }

private:
    TBox box_;
};

// A text of the phase control that is no phase (view/Phase.h); its message is that of TConvertError.
class TPhaseConvertError : public TConvertError {
    using TConvertError::TConvertError;
};

// A box of So, Jn, Jb or Jk that is not the section's (view/SectionInput.h); its message says so in
// English, for the window to put in its words.
class TSectionConflict : public std::invalid_argument {
public:
    TSectionConflict(TBox box, const std::string& note) : std::invalid_argument(note), box_(box) {}
    TBox Box() const { return box_; }

private:
    TBox box_;
};

class TRunHost {
public:
    virtual ~TRunHost() = default;
    // The text of every input's box, in the main window or the model window.
    virtual std::string BoxText(TBox box) = 0;
    virtual void SetBoxText(TBox box, const std::string& text) = 0;
    // The value chosen (its index in the choice's values), and the choice set.
    virtual std::size_t Choice(TChoiceId id) = 0;
    virtual void SetChoice(TChoiceId id, std::size_t value) = 0;
    // The text of the phase control (PhaseText); a host without one shows the results at θ = 0.
    virtual std::string PhaseText() { return "0"; }
    // The section chosen from its dimensions (the dialog "Сечение…"); a host without one: typed.
    virtual TSection Section() { return {}; }
    // The cells of a list's table (the attachments', the forces', view/NodeItems.h), and the cells
    // written back; a host without the tables has none.
    virtual TListCells ListCells(TListId) { return {}; }
    virtual void SetListCells(TListId, const TListCells&) {}
    // Gives the "Start" button the input focus unless it has it.
    virtual void FocusStart() = 0;
    virtual TLegend& Legend() = 0;
};

// One step of the frequency (rad/s) and of the pressure (N/m) by the step keys.
inline constexpr double FrequencyStep = 1;
inline constexpr double PressureStep = 100;
// A step down of the frequency stops there (rad/s).
inline constexpr double LowestSteppedFrequency = 1;

// Everything of the main window that is not a widget: the run's pipeline with its parameter set, its
// static cache and the solver that holds the node table the picture and the result list show.
class TCalcRun : public TRunPipeline {
public:
    explicit TCalcRun(std::string separator = ".");

    // The decimal separator of every text written or read.
    std::string separator;

    // The defaults of the parameter set (not its current values) into every box, in their display
    // formats (an optional input's box empty), and into every choice.
    void WriteDefaults(TRunHost& host) const;

    // One calculation run on a picture of the given size: every box read in the order of the input
    // table (e1..e7 written back in their formats after the seventh; an optional input's empty box
    // leaves it empty), every choice, the tables of the attachments and the forces (each node written
    // back as its number, so that an angle shows the node it was taken to), and the diagrams at the
    // phase of the phase control. A bad item throws TItemError before anything changes. A negative
    // value where its input allows none throws TNegativeInput before anything changes; a text that
    // does not parse throws TBoxConvertError at its box (TPhaseConvertError for the phase, read last);
    // a floating-point fault throws TFloatFault at the stage where it occurs. Either stops the run;
    // what was drawn and parsed so far stays.
    void Run(TRunHost& host, TCanvas& canvas, int pictureWidth, int pictureHeight);

    // The case the next run would compute: every box, every choice and the phase, read as Run reads
    // them and refused as Run refuses them (TNegativeInput, TBoxConvertError, TPhaseConvertError)
    // before anything changes.
    TCase BoxesCase(TRunHost& host) const;

    // The frequency (Ew, +-FrequencyStep, a step down not below 1) or the pressure (eT, +-PressureStep)
    // changed by one step and
    // written back in the general format; then a run. A negative value where its input allows none or a bad text throws
    // before the step.
    void Step(TRunHost& host, TCanvas& canvas, int pictureWidth, int pictureHeight, TBox box, int direction);

private:
    // Throws TNegativeInput for the first value the boxes hold below zero where its input allows none,
    // looked for up to the first text that does not parse (the run stops there anyway, with what it
    // parsed before); then TRefusedForce where the chosen support refuses the chosen force;
    // then TSectionConflict for the first box of So, Jn, Jb, Jk that is not the host's
    // section of dimensions as the box shows it (view/SectionInput.h).
    void RefuseNegativeBoxes(TRunHost& host) const;
    // The rewritten inputs (So .. Q) of the given values into their boxes in their display formats.
    void WriteParameters(TRunHost& host, const TRingParams& values) const;

    // The box's value: none for an optional input's box left blank; a text that is no number throws
    // TBoxConvertError.
    std::optional<double> Parse(TRunHost& host, const TInput& input) const;
    // The attachments and the forces of the host's tables into the parameter set; a bad cell throws
    // TItemError.
    void ReadLists(TRunHost& host, TRingParams& into) const;
};
