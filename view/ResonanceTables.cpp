/*
 * Keeps the fixed wording of two tabs, one for a curve over w and one for frequencies over P, and
 * turns computed resonances and crossings into rows of text. The constants hold source strings
 * that are only marked here, so they still have to be translated where they are shown. The row
 * functions read nothing but their arguments: the caller passes the separator, and the numbers
 * that are not whole go through FormatNumber with it. A curve's colour follows from its mode
 * number alone.
 */
#include "view/ResonanceTables.h"

#include <cmath>

#include "view/NumberFormat.h"
#include "view/Translate.h"

// A const at namespace scope is local to its file by default; the extern declarations in the
// included header give these constants external linkage, so that include must stay.
const char* const CurveTabText = VIEW_TRANSLATE_NOOP("ringvib", "Резонансная кривая");
const char* const PressureTabText = VIEW_TRANSLATE_NOOP("ringvib", "Частоты от давления");

// The box holds the points themselves, so countsSteps is false and the count needs no correction:
// at least 2, the fewest that make a line.
const TRangeSpec CurveRange{VIEW_TRANSLATE_NOOP("ringvib", "w от, рад/с"),
                            VIEW_TRANSLATE_NOOP("ringvib", "рад/с"),
                            VIEW_TRANSLATE_NOOP("ringvib", "точек"),
                            2,
                            ResonanceMaxPoints,
                            false,
                            VIEW_TRANSLATE_NOOP("ringvib", "Кривая построена")};

const TChartPaneTexts CurvePane{VIEW_TRANSLATE_NOOP("ringvib", "w, рад/с"),
                                VIEW_TRANSLATE_NOOP("ringvib", "Расчёт кривой:"),
                                VIEW_TRANSLATE_NOOP("ringvib", "Щелчок по кривой задаёт частоту w и запускает расчёт"),
                                VIEW_TRANSLATE_NOOP("ringvib", "показана прежняя кривая")};

// The header fixes the size: a ninth row would not compile, but a dropped one would leave a last
// row of null pointers. In the thin-ring formula n = 2 gives the factor 2·3/√5 ≈ 2.683, while n =
// 1 gives 0. The 160 segments are plain text, tied to no constant.
const std::array<TColumnText, 8> ResonanceColumns{{
    {"n", VIEW_TRANSLATE_NOOP("ringvib", "Форма изгибных колебаний тонкого кольца, ближайшая к резонансу")},
    {VIEW_TRANSLATE_NOOP("ringvib", "w, рад/с"),
     VIEW_TRANSLATE_NOOP("ringvib", "Резонансная частота при текущем давлении (7 значащих цифр)")},
    {VIEW_TRANSLATE_NOOP("ringvib", "|Wb|, м"),
     VIEW_TRANSLATE_NOOP("ringvib", "Амплитуда радиального перемещения в точке нагрузки на резонансе")},
    {VIEW_TRANSLATE_NOOP("ringvib", "к P = 0, %"),
     VIEW_TRANSLATE_NOOP("ringvib", "Отношение к резонансу той же формы того же кольца без давления: влияние давления; "
                                    "форма из плоскости — с той же формой из плоскости")},
    {VIEW_TRANSLATE_NOOP("ringvib", "w_n, рад/с"),
     VIEW_TRANSLATE_NOOP("ringvib",
                         "Частота формы n тонкого кольца без давления: sqrt(E·Jn/(d·So·R⁴))·n(n²−1)/sqrt(n²+1)")},
    {VIEW_TRANSLATE_NOOP("ringvib", "модель − w_n, %"),
     VIEW_TRANSLATE_NOOP("ringvib",
                         "Отклонение резонанса модели из 160 участков без давления от формулы тонкого кольца")},
    {VIEW_TRANSLATE_NOOP("ringvib", "форма"),
     VIEW_TRANSLATE_NOOP("ringvib", "Семейство и форма: в плоскости кольца (w_n по формуле выше) или из плоскости "
                                    "(sqrt(E·Jb/(d·So·R⁴))·n(n²−1)/sqrt(n²+E·Jb/(G·Jk))); касательная сила "
                                    "возбуждает формы, антисимметричные относительно точки нагрузки")},
    {VIEW_TRANSLATE_NOOP("ringvib", "ζ (модель)"),
     VIEW_TRANSLATE_NOOP("ringvib", "Коэффициент демпфирования по ширине пика на уровне 1/√2 его амплитуды: "
                                    "ζ = (w₂ − w₁)/(2·w); в скобках — что дают демпфирование узлов и материала "
                                    "модели для этой формы")},
}};

// The tips of the frequency and the deviation repeat those of ResonanceColumns word for word; a
// change to one belongs in both.
const std::array<TColumnText, 4> NaturalColumns{{
    {VIEW_TRANSLATE_NOOP("ringvib", "собственная форма"),
     VIEW_TRANSLATE_NOOP("ringvib", "Собственные частоты кольца обоих семейств в диапазоне, при любом направлении "
                                    "силы: в плоскости и из плоскости")},
    {VIEW_TRANSLATE_NOOP("ringvib", "w, рад/с"),
     VIEW_TRANSLATE_NOOP("ringvib", "Резонансная частота при текущем давлении (7 значащих цифр)")},
    {VIEW_TRANSLATE_NOOP("ringvib", "w_n, рад/с"),
     VIEW_TRANSLATE_NOOP("ringvib", "Частота формы n тонкого кольца её семейства без давления")},
    {VIEW_TRANSLATE_NOOP("ringvib", "модель − w_n, %"),
     VIEW_TRANSLATE_NOOP("ringvib",
                         "Отклонение резонанса модели из 160 участков без давления от формулы тонкого кольца")},
}};

const char* const ResonancePickTip =
    VIEW_TRANSLATE_NOOP("ringvib", "Двойной щелчок по строке задаёт эту частоту w и запускает расчёт");

// The box holds steps, and k steps make k + 1 pressures: 1 step gives two, and the upper bound
// gives exactly MaxTracePressures. Without the - 1 one pressure too many would pass.
const TRangeSpec PressureRange{VIEW_TRANSLATE_NOOP("ringvib", "P от, Н/м"),
                               VIEW_TRANSLATE_NOOP("ringvib", "Н/м"),
                               VIEW_TRANSLATE_NOOP("ringvib", "шагов"),
                               1,
                               MaxTracePressures - 1,
                               true,
                               VIEW_TRANSLATE_NOOP("ringvib", "Кривые построены")};
const TChartPaneTexts PressurePane{
    VIEW_TRANSLATE_NOOP("ringvib", "P, Н/м"), VIEW_TRANSLATE_NOOP("ringvib", "Расчёт кривых:"),
    VIEW_TRANSLATE_NOOP("ringvib", "Щелчок по графику задаёт давление P и запускает расчёт"),
    VIEW_TRANSLATE_NOOP("ringvib", "показаны прежние кривые")};
const char* const CrossingPickTip =
    VIEW_TRANSLATE_NOOP("ringvib", "Двойной щелчок по строке задаёт это давление P и запускает расчёт");

// The two percentages have different neutral values. With r.w = 990, an unstressed frequency of
// 1000 and a thin-ring one of 800, the ratio is 99.000, where 100 means that pressure changes
// nothing, and the deviation is 25.000, where 0 means that model and formula agree.
std::vector<std::string> ResonanceCells(const TResonance& r, const TModeComparison& m, bool compared,
                                        const std::string& separator) {
    auto text = [&](double value, TNumberFormat format) { return FormatNumber(value, format, separator); };
    // Used only where m.unstressed is empty; a frequency that is present is shown whatever
    // `compared` says.
    const std::string none = compared ? "—" : "…";
    // A missing damping arrives as NAN, which isfinite rejects together with the infinities, so
    // the cell gets a dash.
    auto zeta = [&](double value) { return std::isfinite(value) ? text(value, TNumberFormat::Exponent2) : "—"; };
    return {
        std::to_string(m.n),
        text(r.w, TNumberFormat::General),
        text(r.amplitude, TNumberFormat::Exponent2),
        m.unstressed ? text(100 * (r.w / *m.unstressed), TNumberFormat::Fixed3) : none,
        text(m.thinRing, TNumberFormat::Fixed2),
        m.unstressed ? text(100 * (*m.unstressed / m.thinRing - 1), TNumberFormat::Fixed3) : none,
        // "1.10e-03 (1.10e-03)": the zeta of the curve and, in brackets, the model's; "—" for what is
        // missing.
        zeta(r.damping.value_or(NAN)) + " (" + zeta(r.modelDamping) + ")",
    };
}

std::vector<std::string> CrossingCells(const TPressureCrossing& crossing, const std::string& separator) {
    return {FormatNumber(crossing.P, TNumberFormat::Fixed2, separator), std::to_string(crossing.n)};
}

TColor ModeColor(int n) {
    // Twelve hues dark enough for white paper and apart from each other, none the red of the line at
    // w or the grey of the line at P; they repeat from mode 14 on.
    static constexpr TColor colours[] = {{0, 90, 200},  {0, 150, 60},  {200, 110, 0}, {150, 0, 160},
                                         {0, 150, 170}, {120, 80, 40}, {220, 0, 120}, {110, 110, 0},
                                         {0, 30, 120},  {130, 0, 40},  {90, 170, 0},  {100, 100, 180}};
    // Mode 2 takes entry 0, mode 13 entry 11 and mode 14 entry 0 again. std::size is unsigned,
    // which keeps the index inside the table even for a mode below 2.
    return colours[(n - 2) % std::size(colours)];
}
