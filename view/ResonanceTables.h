// The texts and tables of the resonance window's two tabs that the help and the report repeat: the
// tabs' titles, the range rows' captions, the chart panes' words, the resonance table's columns and
// cells, the crossings' cells and the colours of the traced modes. Free of Qt: the texts are marked
// for translation (VIEW_TRANSLATE_NOOP) and the windows translate them where they show them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/Color.h"
#include "model/PressureTrace.h"
#include "model/ResponseCurve.h"

// What a range row is for: its captions, the bounds of its count and the words of its status line.
struct TRangeSpec {
    const char* fromCaption;  // the caption of the start box, with the unit ("w от, рад/с")
    const char* unit;         // the unit of the range in the status line ("рад/с")
    const char* countCaption; // the caption of the count box ("точек", "шагов"), which names it in messages
    int countLow, countHigh;  // the count the box may hold
    bool countsSteps;         // the box holds the steps between the values: one value more than steps
    const char* drawn;        // what was drawn with the last good range ("Кривая построена")
};

// The words of a chart pane.
struct TChartPaneTexts {
    const char* xTitle;   // the chart's x axis ("w, рад/с")
    const char* working;  // before the progress bar ("Расчёт кривой:")
    const char* hint;     // the pointer line while the pointer is off the chart: what a click does
    const char* keptWhat; // what stays on the screen after a cancel ("показана прежняя кривая")
};

// The largest number of points of one curve.
inline constexpr int ResonanceMaxPoints = 20000;

// The titles of the two tabs.
extern const char* const CurveTabText;
extern const char* const PressureTabText;
// The resonance curve's tab: its range row, its pane, the table's columns with their tooltips, and
// what a double click on a row does.
extern const TRangeSpec CurveRange;
extern const TChartPaneTexts CurvePane;
struct TColumnText {
    const char* text;
    const char* tip;
};
extern const std::array<TColumnText, 8> ResonanceColumns;
// The columns of the list of natural frequencies of both families.
extern const std::array<TColumnText, 4> NaturalColumns;
extern const char* const ResonancePickTip;
// The pressure tab: its range row, its pane and what a double click on a crossing does.
extern const TRangeSpec PressureRange;
extern const TChartPaneTexts PressurePane;
extern const char* const CrossingPickTip;

// The cells of a row of the resonance table; the columns at P = 0 show "…" until the comparison is
// done (`compared`), and "—" where it found nothing.
std::vector<std::string> ResonanceCells(const TResonance& resonance, const TModeComparison& mode, bool compared,
                                        const std::string& separator);
// The cells of a row of the crossings' table: the pressure and the mode.
std::vector<std::string> CrossingCells(const TPressureCrossing& crossing, const std::string& separator);

// The colour of mode n's traced curve: twelve distinct colours that print, from mode 2 on.
TColor ModeColor(int n);
