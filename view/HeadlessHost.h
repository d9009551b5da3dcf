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
    // The text of every input's box, in the order of the input table.
    std::array<std::string, InputCount> texts;
    // In diagram order: "W b" (ticked at start), "V n", "N b", "M n".
    std::array<THeadlessLegendBox, 4> boxes{THeadlessLegendBox{true}, THeadlessLegendBox{false},
                                            THeadlessLegendBox{false}, THeadlessLegendBox{false}};
    // The value chosen of every choice, in the order of the choice table.
    std::array<std::size_t, ChoiceCount> choices{};
    bool panelShown = false;
    // The phase control.
    std::string phaseText = "0";
    // The section of the dialog "Сечение…".
    TSection section;
    // The cells of the tables of the attachments and of the forces.
    std::array<TListCells, ListCount> lists;

    std::string BoxText(TBox box) override { return texts[static_cast<int>(box)]; }
    void SetBoxText(TBox box, const std::string& text) override { texts[static_cast<int>(box)] = text; }
    std::size_t Choice(TChoiceId id) override { return choices[static_cast<int>(id)]; }
    void SetChoice(TChoiceId id, std::size_t value) override { choices[static_cast<int>(id)] = value; }
    // The kind of pressure chosen.
    void SetPressureLoad(TPressureLoad kind) { SetChoice(TChoiceId::PressureLoad, static_cast<std::size_t>(kind)); }
    std::string PhaseText() override { return phaseText; }
    TSection Section() override { return section; }
    TListCells ListCells(TListId id) override { return lists[static_cast<int>(id)]; }
    void SetListCells(TListId id, const TListCells& rows) override { lists[static_cast<int>(id)] = rows; }
    void FocusStart() override {}
    TLegend& Legend() override { return *this; }
    TLegendBox& Box(int i) override { return boxes[i]; }
    void ShowPanel() override { panelShown = true; }
};
