// A calculation run without windows: the input boxes as texts, the legend as captions with the
// check states of program start. The drawings go to whatever canvas the caller passes.
#pragma once

#include <array>
#include <string>

#include "view/CalcRun.h"

class THeadlessLegendBox : public TLegendBox {
public:
    THeadlessLegendBox(std::string hint, TColor color, bool checked)
        : checked(checked), hint_(std::move(hint)), color_(color) {}
    std::string Hint() const override { return hint_; }
    void SetCaption(const std::string& text) override { caption = text; }
    bool Checked() const override { return checked; }
    TColor FontColor() const override { return color_; }

    std::string caption;
    bool checked;

private:
    std::string hint_;
    TColor color_;
};

class THeadlessHost : public TRunHost, public TLegend {
public:
    // Texts of e1..e7, Ew, eT.
    std::array<std::string, 9> texts;
    // In diagram order: "W b" (ticked at start), "V n", "N b", "M n".
    std::array<THeadlessLegendBox, 4> boxes{
        THeadlessLegendBox{"W b", Colors::Yellow, true}, THeadlessLegendBox{"V n", Colors::Red, false},
        THeadlessLegendBox{"N b", Colors::Lime, false}, THeadlessLegendBox{"M n", Colors::LightBlue, false}};
    bool panelShown = false;

    std::string BoxText(TBox box) override { return texts[static_cast<int>(box)]; }
    void SetBoxText(TBox box, const std::string& text) override { texts[static_cast<int>(box)] = text; }
    void FocusStart() override {}
    TLegend& Legend() override { return *this; }
    TLegendBox& Box(int i) override { return boxes[i]; }
    void ShowPanel() override { panelShown = true; }
};
