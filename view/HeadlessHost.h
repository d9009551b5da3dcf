// A calculation run without windows: the input boxes as texts, the legend as captions with the
// check states of program start. The drawings go to whatever canvas the caller passes.
#pragma once

#include <array>
#include <string>

#include "view/CalcRun.h"

class THeadlessLegendBox : public TLegendBox {
public:
    explicit THeadlessLegendBox(bool checked) : checked(checked) {}
    void SetCaption(const std::string& text) override { caption = text; }
    bool Checked() const override { return checked; }

    std::string caption;
    bool checked;
};

class THeadlessHost : public TRunHost, public TLegend {
public:
    // Texts of e1..e7, Ew, eT.
    std::array<std::string, 9> texts;
    // In diagram order: "W b" (ticked at start), "V n", "N b", "M n".
    std::array<THeadlessLegendBox, 4> boxes{THeadlessLegendBox{true}, THeadlessLegendBox{false},
                                            THeadlessLegendBox{false}, THeadlessLegendBox{false}};
    TPressureLoad pressureLoad = TPressureLoad::Fixed;
    bool panelShown = false;

    std::string BoxText(TBox box) override { return texts[static_cast<int>(box)]; }
    void SetBoxText(TBox box, const std::string& text) override { texts[static_cast<int>(box)] = text; }
    TPressureLoad PressureLoadChoice() override { return pressureLoad; }
    void SetPressureLoadChoice(TPressureLoad kind) override { pressureLoad = kind; }
    void FocusStart() override {}
    TLegend& Legend() override { return *this; }
    TLegendBox& Box(int i) override { return boxes[i]; }
    void ShowPanel() override { panelShown = true; }
};
