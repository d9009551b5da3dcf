#include "view/BucklingNote.h"

#include <cstddef>

#include "model/ThinRing.h"
#include "view/Inputs.h"
#include "view/NumberFormat.h"
#include "view/Translate.h"

namespace {

// Red on the screen's black and on paper's white alike.
constexpr TColor kNoteColor{255, 64, 64};

} // namespace

std::string BucklingNote(const TRingParams& params, std::string_view separator, const TCanvas& canvas) {
    // The lowest critical pressure of the families that count governs: a free ring under a pressure of
    // fixed direction or a central one buckles out of its plane first.
    const TCriticalPressure governing = GoverningCriticalPressure(params);
    const bool outOfPlane =
        governing.family == TModeFamily::OutOfPlane && params.P >= governing.P && params.P < CriticalPressure(params);
    if (StableUnderPressure(params, params.P) && !outOfPlane) return {};
    std::string note;
    const std::string pressureUnit =
        std::string(" ").append(canvas.Translate("ringvib", SIUnit(InputOf(TBox::eT).physical).text));
    if (outOfPlane) {
        note = WithArg(canvas.Translate("ringvib", VIEW_TRANSLATE_NOOP("ringvib", "Кольцо потеряло устойчивость из "
                                                                                  "плоскости: P ≥ %1")),
                       FormatNumber(ParseNumber(SignificantNumber(governing.P, 5), "."), TNumberFormat::General,
                                    separator) +
                           pressureUnit) +
               ", n = " + std::to_string(governing.n);
        // The kind on the second line, which the first would run past the picture's edge with.
        return note + "\n" +
               WithArg(canvas.Translate("ringvib", VIEW_TRANSLATE_NOOP("ringvib", "(%1): вынужденные колебания "
                                                                                  "ответом не являются.")),
                       canvas.Translate("ringvib", PressureLoadName(params.PressureLoad).windowText));
    } else if (params.P < CriticalPressure(params)) {
        // Only a central suction is unstable below the critical pressure: it pulls the ring off the centre.
        note = canvas.Translate(
            "ringvib",
            VIEW_TRANSLATE_NOOP("ringvib", "Разрежение при нагрузке к центру: у кольца нет устойчивого положения."));
    } else {
        note = WithArg(canvas.Translate("ringvib",
                                        VIEW_TRANSLATE_NOOP("ringvib", "Кольцо потеряло устойчивость: P ≥ P₂ = %1")),
                       FormatNumber(CriticalPressure(params), TNumberFormat::General, separator) + pressureUnit) +
               " (" + canvas.Translate("ringvib", PressureLoadName(params.PressureLoad).windowText) + ").";
    }
    return note + "\n" +
           canvas.Translate("ringvib", VIEW_TRANSLATE_NOOP("ringvib", "Вынужденные колебания неустойчивого кольца "
                                                                      "ответом не являются."));
}

void DrawBucklingNote(TCanvas& canvas, const TRingParams& params, std::string_view separator, const TPalette& palette) {
    const std::string note = BucklingNote(params, separator, canvas);
    if (note.empty()) return;
    canvas.SetFont("Courier new", 10, kNoteColor);
    canvas.SetBrushColor(palette.background);
    const std::size_t newline = note.find('\n');
    canvas.TextOut(8, 44, note.substr(0, newline));
    canvas.TextOut(8, 60, note.substr(newline + 1));
}
