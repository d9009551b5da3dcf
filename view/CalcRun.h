// The calculation run of the main window, free of any window system: it reads the input boxes
// through TRunHost into the parameter set, shows them again in their display formats and runs the
// stages of every calculation (view/RunPipeline.h) on the window's picture and legend.
#pragma once

#include <string>
#include <string_view>

#include "view/Canvas.h"
#include "view/Drawing.h"
#include "view/Inputs.h"
#include "view/NumberFormat.h"
#include "view/RunPipeline.h"

// A box text that is not a number, with the box it was read from; its message is that of
// TConvertError.
class TBoxConvertError : public TConvertError {
public:
    TBoxConvertError(TBox box, std::string_view text) : TConvertError(text), box_(box) {}
    TBox Box() const { return box_; }

private:
    TBox box_;
};

class TRunHost {
public:
    virtual ~TRunHost() = default;
    virtual std::string BoxText(TBox box) = 0;
    virtual void SetBoxText(TBox box, const std::string& text) = 0;
    // The kind of pressure chosen beside the pressure box.
    virtual TPressureLoad PressureLoadChoice() = 0;
    virtual void SetPressureLoadChoice(TPressureLoad kind) = 0;
    // Gives the "Start" button the input focus unless it has it.
    virtual void FocusStart() = 0;
    virtual TLegend& Legend() = 0;
};

// Everything of the main window that is not a widget: the run's pipeline with its parameter set, its
// static cache and the solver that holds the node table the picture and the result list show.
class TCalcRun : public TRunPipeline {
public:
    explicit TCalcRun(std::string separator = ".");

    // The decimal separator of every text written or read.
    std::string separator;

    // The defaults of the parameter set (not its current values) into the boxes, in their display
    // formats, and the default kind of pressure into its choice.
    void WriteDefaults(TRunHost& host) const;

    // One calculation run on a picture of the given size, with the kind of pressure chosen. A negative So .. R throws
    // TNegativeInput before anything changes; a text that does not parse throws TBoxConvertError at its box; a
    // floating-point fault throws TFloatFault at the stage where it occurs. Either stops the run;
    // what was drawn and parsed so far stays.
    void Run(TRunHost& host, TCanvas& canvas, int pictureWidth, int pictureHeight);

    // The frequency (Ew, +-1, a step down not below 1) or the pressure (eT, +-100) changed by one step and
    // written back in the general format; then a run. A negative So .. R or a bad text throws before
    // the step.
    void Step(TRunHost& host, TCanvas& canvas, int pictureWidth, int pictureHeight, TBox box, int direction);

private:
    // Throws TNegativeInput for the first negative So .. R the boxes hold, looked for up to the first
    // text that does not parse (the run stops there anyway, with what it parsed before).
    void RefuseNegativeBoxes(TRunHost& host) const;
    // So .. Q of the given values into e1 .. e7 in their display formats.
    void WriteParameters(TRunHost& host, const TRingParams& values) const;

    double Parse(TRunHost& host, TBox box) const;
};
