// The calculation run of the main window, free of any window system: it reads the input boxes
// through TRunHost, turns them into the parameter set, refreshes the static pre-stress when the
// static model has changed, rebuilds the ring model, draws the scheme, solves above 0.99 rad/s and
// draws the diagrams, through the stages of the headless calculation (view/Calculation.h).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/RingModel.h"
#include "solver/RingSolver.h"
#include "view/Calculation.h"
#include "view/Canvas.h"
#include "view/Drawing.h"
#include "view/Inputs.h"
#include "view/NumberFormat.h"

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
    // Gives the "Start" button the input focus unless it has it.
    virtual void FocusStart() = 0;
    virtual TLegend& Legend() = 0;
};

// Everything of the main window that is not a widget: the parameter set with the static cache, and
// the solver that holds the node table the picture and the result list show.
class TCalcRun {
public:
    explicit TCalcRun(std::string separator = ".");

    TRingParams params;
    TRingSolver solver;
    // The decimal separator of every text written or read.
    std::string separator;
    // How many static pre-solves have run (the cache is meant to spare them).
    int staticSolveCount = 0;
    // The stage the last run reached: where it stopped if it failed.
    TRunStage stage = TRunStage::Input;

    // The defaults of the parameter set (not its current values) into the boxes, in their display
    // formats.
    void WriteDefaults(TRunHost& host) const;

    // One calculation run on a picture of the given size. A text that does not parse throws
    // TConvertError at its box; a floating-point fault throws TFloatFault at the stage where it
    // occurs. Either stops the run; what was drawn and parsed so far stays.
    void Run(TRunHost& host, TCanvas& canvas, int pictureWidth, int pictureHeight);

    // The static pressure-only solution into params.StaticNk.
    void StaticPreSolve();
    // Re-reads the frequency and solves when it is above 0.99 rad/s; otherwise the node results stay
    // zero, as the builder left them.
    void RunSolve(TRunHost& host);

    // The first of So, Jn, E, G, d, R whose box holds a negative value (a negative mass or length),
    // looked for up to the first text that does not parse.
    std::optional<TBox> FirstNegativeConstant(TRunHost& host) const;

    // The frequency (Ew, +-1, a step down not below 1) or the pressure (eT, +-100) changed by one step and
    // written back in the general format; then a run. A bad text throws before the run.
    void Step(TRunHost& host, TCanvas& canvas, int pictureWidth, int pictureHeight, TBox box, int direction);

private:
    // The inputs of the static model that the cached pre-stress belongs to, bit for bit.
    using TStaticKey = std::array<std::uint64_t, 7>;
    TStaticKey CurrentStaticKey() const;
    // So .. Q of the given values into e1 .. e7 in their display formats.
    void WriteParameters(TRunHost& host, TRingParams& values) const;

    double Parse(TRunHost& host, TBox box) const;
    std::optional<TStaticKey> staticKey_;
};
