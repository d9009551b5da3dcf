/*
 * Lays out the report from top to bottom: PaintReport opens the painter on the PDF, makes one
 * TReportPages and hands it to the section functions, which add their blocks below the last one.
 * They mostly put the run's inputs and finished results into words, tables and charts. After a
 * floating-point fault the result sections are left out, while the inputs, the verification and
 * the case still appear. The order of the calls is the order on the pages, and the height of the
 * inputs decides whether the picture still fits on the first.
 */
#include "ui/ReportSections.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <optional>

#include "model/ThinRing.h"
#include "ui/ChartTexts.h"
#include "ui/CheckPanel.h"
#include "ui/PictureExport.h"
#include "ui/ReportPages.h"
#include "ui/ReportPlot.h"
#include "ui/Tr.h"
#include "ui/WindowTexts.h"
#include "view/CaseFile.h"
#include "view/ChartAxis.h"
#include "view/CheckText.h"
#include "view/FloatFault.h"
#include "view/MeasuredCurve.h"
#include "view/NumberFormat.h"
#include "view/SectionInput.h"

namespace {

QString Num(double value, TNumberFormat format, const TReportRun& run) {
    return QString::fromStdString(FormatNumber(value, format, run.separator));
}

// The material's damping the run used: Kelvin-Voigt with its two retardation times, or the loss factor.
QString MaterialDampingText(const TReportRun& r) {
    // A loss factor takes precedence: when Eta is set, the retardation times are not mentioned.
    if (r.params.Eta)
        return Tr("ringvib", "материал с коэффициентом потерь η = %1: модули X·(1 + iη) на любой частоте")
            .arg(Num(*r.params.Eta, TNumberFormat::General, r));
    // The comparison is exact, so two times that differ but print alike still get the longer
    // sentence with both.
    if (r.params.TauE == r.params.TauG)
        return Tr("ringvib", "материал по Кельвину — Фойгту, время запаздывания %1 для E и для G")
            .arg(WithUnit(Num(r.params.TauE, TNumberFormat::General, r), TPhysical::Time));
    return Tr("ringvib", "материал по Кельвину — Фойгту, время запаздывания %1 для E и %2 для G")
        .arg(WithUnit(Num(r.params.TauE, TNumberFormat::General, r), TPhysical::Time),
             WithUnit(Num(r.params.TauG, TNumberFormat::General, r), TPhysical::Time));
}

// "θ = по максимуму (170.90°)" in the window's words.
QString PhaseOf(const TReportRun& run, const TReportResults& results) {
    return ShownPhaseCaption(PhaseCaption(run.phase, results.run.phase, run.separator));
}

// What the values shown are: the real parts at θ = 0, else the values at the phase named.
QString ShownValues(const TReportRun& run, const TReportResults& results) {
    // At θ = 0 the factor e^(iθ) is 1, so Re(U·e^(iθ)) is the plain real part and the phase need
    // not be named.
    if (run.phase == TPhase{}) return Tr("ringvib", "Показаны действительные части комплексных амплитуд.");
    return Tr("ringvib", "Показаны Re(U·e^(iθ)) амплитуд U при %1.").arg(PhaseOf(run, results));
}

// The project, the author and the checker, as far as they are given, in a block under the title.
void TitleBlock(TReportPages& pages, const TReportRun& run) {
    const std::pair<const char*, const std::string*> fields[] = {
        {QT_TRANSLATE_NOOP("ringvib", "Проект"), &run.project},
        {QT_TRANSLATE_NOOP("ringvib", "Выполнил"), &run.author},
        {QT_TRANSLATE_NOOP("ringvib", "Проверил"), &run.checker},
    };
    // One row, a cell each, so that the picture keeps its place on the first page.
    QStringList cells;
    for (const auto& [caption, value] : fields)
        if (!value->empty()) cells << U(caption) + ": " + QString::fromStdString(*value);
    if (cells.isEmpty()) return;
    pages.Space(4);
    // The cells share the width equally, 0.5 each when two fields are given; the return above
    // keeps the division from meeting a count of zero.
    pages.Table({}, {cells}, std::vector<double>(cells.size(), 1.0 / cells.size()));
}

void InputsSection(TReportPages& pages, const TReportRun& run, const TReportResults& results) {
    pages.Heading(Tr("ringvib", "Исходные данные"));
    QList<QStringList> rows;
    // The main window's inputs always; the model window's where they are not their defaults (the
    // damping the model then uses is stated below in any case), so that the picture keeps its place
    // on the first page.
    for (const TInput& input : Inputs) {
        if (input.pictureLine == 3 && IsDefault(run.params, input)) continue;
        const TQuantityText q = InputText(input.box);
        const std::optional<double> value = InputValue(run.params, input);
        rows.append({U(q.name), U(q.quantity),
                     value ? QString::fromStdString(ExactNumber(*value, run.separator)) : U(input.emptyText),
                     U(q.unit)});
    }
    // The choices beside the boxes.
    for (const TChoice& choice : Choices)
        if (choice.id == TChoiceId::PressureLoad || choice.get(run.params) != choice.get(TRingParams{}))
            rows.append({U("—"), U(choice.quantity), U(choice.text(choice.get(run.params)).windowText), ""});
    if (run.params.Section.shape != TSectionShape::Typed)
        rows.append({U("—"), U(SectionRow.quantity), QString::fromStdString(SectionText(run.params.Section)),
                     U(SIUnit(TPhysical::Length).text)});
    // The phase the picture, the legend and the extremes show.
    if (!results.run.fault)
        rows.append({QString::fromUtf8("θ"), Tr("ringvib", "фаза рисунка, легенды и наибольших значений"),
                     PhaseOf(run, results).section(QString::fromUtf8("θ = "), 1),
                     U(UnitNamed(TPhysical::Angle, "deg").text)});
    // The phase row above cuts PhaseOf's text after its "θ = ", since the first column already has
    // the sign: "θ = по максимуму (170.90°)" leaves "по максимуму (170.90°)". The four shares add
    // up to 1, the whole text width.
    pages.Table(
        {Tr("ringvib", "величина"), Tr("ringvib", "смысл"), Tr("ringvib", "значение"), Tr("ringvib", "единица")}, rows,
        {0.09, 0.47, 0.30, 0.14});

    pages.Heading(Tr("ringvib", "Постоянные модели"), 10);
    const TReportRun& r = run;
    // N straight parts have N + 1 nodes because the cut point counts twice: N = 100 gives nodes 0
    // to 100, 101 in all. The single arg calls fill %1, %2 and %3 in turn, lowest number first;
    // the last call fills %4 to %8 at once, so a marker inside one of those texts would stay
    // untouched. A marker added to the sentence has to fit this numbering.
    pages.Text(
        Tr("ringvib",
           "Кольцо заменено %1 прямыми участками (%2 узла; узлы 0 и %1 — две стороны разреза в одной точке). "
           "Сила Q приложена в узле %3 (вверху). Демпфирование узлов вязкое: %4 на перемещение, %5 на "
           "поворот; %6. Давление входит "
           "в динамическую задачу преднапряжением от его статического решения (следящее и к центру — ещё "
           "и жёсткостью нагрузки). Частоты до %7 "
           "включительно не рассчитываются. %8")
            .arg(r.params.N)
            .arg(r.params.N + 1)
            .arg(LoadNodeIndex(r.params.N))
            .arg(WithUnit(Num(r.params.NodeDamp, TNumberFormat::General, r), InputOf(TBox::DampC).physical),
                 WithUnit(Num(r.params.NodeRotDamp, TNumberFormat::General, r), InputOf(TBox::DampCRot).physical),
                 MaterialDampingText(r),
                 WithUnit(Num(SolveThreshold, TNumberFormat::General, r), InputOf(TBox::Ew).physical),
                 ShownValues(run, results)),
        ReportFont(8.5)); // the table's size: the picture still fits under it on the first page
}

void PictureSection(TReportPages& pages, const TReportRun& run, const TReportResults& results) {
    TPictureContent picture = StandardPicture(run.params, results.run.nodes, run.diagrams, run.separator);
    picture.phase = run.phase;
    picture.phaseAngle = results.run.phase;
    QStringList shown, captions;
    const TQuantityTable table = QuantitiesOf(run.params);
    // The list of diagrams names only the ticked ones, while the legend covers all DiagramCount
    // quantities.
    for (int i = 0; i < DiagramCount; ++i) {
        if (run.diagrams[i]) shown << U(table[i].legendHint);
        captions << QString::fromStdString(LegendCaption(i, results.run.maxima[i], run.separator, table)) + " " +
                        U(QuantityText(table[i]).unit);
    }
    pages.Heading(Tr("ringvib", "Рисунок"));
    pages.Text(Tr("ringvib", "Схема нагружения и эпюры: %1. Легенда (наибольшие по модулю значения): %2.")
                   .arg(shown.isEmpty() ? Tr("ringvib", "эпюры не отмечены") : shown.join(", "), captions.join("; ")));
    // Taken in one piece before painting, so the picture moves whole to the next page when it does
    // not fit.
    const QRectF block = pages.Take(picture.height + 4);
    QPainter& painter = pages.Painter();
    painter.save();
    // Centres the picture: a width of 646 in a block of 698 starts (698 - 646) / 2 = 26 in from
    // the margin. No scaling follows, so one picture unit is one dot of the page.
    painter.translate(block.left() + (block.width() - picture.width) / 2, block.top());
    // The rectangle is in the picture's own coordinates, so it has to come after the shift;
    // restore lifts both for the next block.
    painter.setClipRect(QRect(0, 0, picture.width, picture.height));
    PaintPicture(painter, picture, PaperPalette);
    painter.restore();
}

void ExtremesSection(TReportPages& pages, const TReportRun& run, const TReportResults& results) {
    pages.Heading(Tr("ringvib", "Наибольшие значения вдоль кольца"));
    QList<QStringList> rows;
    const TQuantityTable table = QuantitiesOf(run.params);
    // Quantities and extremes are paired by index alone, so both must be in the same order; the
    // loop ends with the shorter of the two.
    for (std::size_t i = 0; i < table.size() && i < results.extremes.size(); ++i) {
        const TResultQuantity& q = table[i];
        const TQuantityText& text = QuantityText(q);
        const TRingExtreme& e = results.extremes[i];
        rows.append({U(q.label), U(text.quantity), Num(e.magnitude, TNumberFormat::Exponent2, run),
                     Num(e.value, TNumberFormat::Exponent2, run), QString::number(e.node),
                     Num(e.angle, TNumberFormat::Fixed2, run), U(text.unit)});
    }
    // Seven columns with seven shares that add up to 1. Table leaves out a cell that has no share,
    // so a new column needs one too.
    pages.Table({Tr("ringvib", "величина"), Tr("ringvib", "смысл"), U("max |x|"), Tr("ringvib", "x там"),
                 Tr("ringvib", "узел"), Tr("ringvib", "угол, °"), Tr("ringvib", "единица")},
                rows, {0.11, 0.41, 0.11, 0.11, 0.07, 0.09, 0.1});
    const QString x = run.phase == TPhase{}
                          ? Tr("ringvib", "x — действительная часть амплитуды со знаком")
                          : Tr("ringvib", "x — значение Re(U·e^(iθ)) при %1 со знаком").arg(PhaseOf(run, results));
    pages.Text(x + Tr("ringvib", ", как в списке результатов (F4); угол отсчитан от узла 0 "
                                 "(внизу) вдоль кольца; при равных значениях назван первый узел."),
               ReportFont(7.5));
}

void CurveChart(TReportPages& pages, const TReportRun& run, const TResponseCurve& curve,
                const std::optional<TMeasuredCurve>& measured) {
    // Start values that a positive amplitude replaces: the first one, say 2e-6, becomes both low
    // and high. If there is none, they reach DecadeRange unchanged.
    double low = INFINITY, high = 0;
    QList<QPointF> measuredPoints;
    if (measured) {
        for (const TMeasuredPoint& p : measured->points) {
            // Written as a negation so that a NaN amplitude is dropped too; zero and negative ones
            // have no place on a logarithmic axis. Points outside the frequency range are left out
            // before they could stretch the y axis.
            if (!(p.amplitude > 0) || p.w < run.curveRange.from || p.w > run.curveRange.to) continue;
            measuredPoints.append({p.w, p.amplitude});
            low = std::min(low, p.amplitude);
            high = std::max(high, p.amplitude);
        }
    }
    QList<QPointF> load, max;
    for (const TSweepPoint& p : curve.points) {
        // An unsolved frequency adds no point, so the line runs straight from the solved point
        // before it to the next one.
        if (!p.solved) continue;
        load.append({p.w, CAbs(p.loadDisp)});
        max.append({p.w, p.maxDisp});
        for (double a : {CAbs(p.loadDisp), p.maxDisp}) {
            if (a > 0) {
                low = std::min(low, a);
                high = std::max(high, a);
            }
        }
    }
    const TDecades decades = DecadeRange(low, high);
    low = decades.low;
    high = decades.high;
    const QRectF block = pages.Take(280);
    TPlot plot(pages.Painter(), block, run.curveRange.from, run.curveRange.to, low, high, true);
    plot.Axes(Tr("ringvib", "w, рад/с"),
              Tr("ringvib", "|Wb|, м: в точке нагрузки (зелёная), наибольшая по кольцу (синяя)") +
                  (measured ? Tr("ringvib", ", измерение «%1» (оранжевая)").arg(QString::fromStdString(measured->name))
                            : QString()),
              run.separator);
    double lastLabel = -INFINITY;
    for (int n : ThinRingModesIn(run.params, run.curveRange.from, run.curveRange.to)) {
        const double w = ThinRingFrequency(run.params, n);
        plot.Line({{w, low}, {w, high}}, QPen(QColor(128, 128, 128), 0.8, Qt::DashLine));
        const double x = plot.Map(w, high).x();
        // The distance counts from the last label written: with lines at 100, 120 and 135 the
        // first and the third are labelled, the second is only drawn. The label's height is 3% of
        // the axis below the top: between 1e-7 and 1e-3 that is 1e-3 / 10^0.12, about 7.6e-4.
        if (x - lastLabel >= 28) {
            plot.Label(w, high / std::pow(high / low, 0.03), QString("n=%1").arg(n), QColor(90, 90, 90));
            lastLabel = x;
        }
    }
    // Painted from back to front: where the largest displacement is at the load point the two
    // curves coincide, and the green one shows. The measured curve and then the red line at w go
    // over both.
    plot.Line(max, QPen(QColor(0, 70, 200), 1.2));
    plot.Line(load, QPen(QColor(0, 140, 0), 1.2));
    if (!measuredPoints.isEmpty())
        plot.Line(measuredPoints, QPen(QColor(MeasuredColor.r, MeasuredColor.g, MeasuredColor.b), 1.2));
    const double w = run.params.w;
    if (w >= run.curveRange.from && w <= run.curveRange.to)
        plot.Line({{w, low}, {w, high}}, QPen(QColor(200, 0, 0), 1.5));
}

// The peaks of the measured curve with their damping ratio, to set beside the resonances' zeta.
void MeasuredPeaksText(TReportPages& pages, const TReportRun& run, const TMeasuredCurve& measured) {
    QStringList peaks;
    for (const TMeasuredPeak& p : MeasuredPeaks(measured, run.curveRange.from, run.curveRange.to))
        peaks << Tr("ringvib", "%1 рад/с, ζ = %2")
                     .arg(Num(p.w, TNumberFormat::General, run), Num(p.damping, TNumberFormat::Exponent2, run));
    const QString name = QString::fromStdString(measured.name);
    pages.Text(peaks.isEmpty() ? Tr("ringvib", "Измерение «%1»: в диапазоне кривой пиков нет.").arg(name)
                               : Tr("ringvib", "Пики измерения «%1»: %2.").arg(name, peaks.join("; ")));
}

// The design check, when it is asked for: a section of dimensions or a requirement of the check that is
// not its default (a report of today's inputs stays as it was).
void DesignCheckSection(TReportPages& pages, const TReportRun& run, const TReportResults& results) {
    // One reason is enough. The inputs are searched by group, so an input added to the Check group
    // counts without a change here.
    bool asked = run.params.Section.shape != TSectionShape::Typed;
    for (const TInput& input : Inputs)
        asked = asked || (input.group == TInputGroup::Check && !IsDefault(run.params, input));
    if (!asked) return;
    pages.Heading(Tr("ringvib", "Проверка"));
    if (run.params.Section.shape != TSectionShape::Typed) {
        const TSectionProps p = SectionProps(run.params.Section);
        pages.Text(Tr("ringvib", "Сечение %1 (%2): волокна от центра тяжести внутрь %3 м, наружу %4 м, поперёк ±%5 м.")
                       .arg(QString::fromStdString(SectionText(run.params.Section)),
                            U(SectionShapeNames[static_cast<std::size_t>(run.params.Section.shape)].windowText),
                            QString::fromStdString(CheckNumber(p.inner, run.separator)),
                            QString::fromStdString(CheckNumber(p.outer, run.separator)),
                            QString::fromStdString(CheckNumber(p.halfWidth, run.separator))));
    }
    // Worked out here from the nodes and not taken from the results, so it needs a run without a
    // fault; PaintReport calls this section only then.
    const TDesignCheck check = CheckDesign(run.params, results.run.nodes);
    pages.Text(CheckPanelText(check, run.separator));
    if (check.stress.curved)
        pages.Text(Tr("ringvib", "Кольцо толстое (R/h < 5): напряжения изгиба по теории кривого бруса (Винклер); "
                                 "по теории прямого бруса — %1 Н/м².")
                       .arg(QString::fromStdString(CheckNumber(check.stress.straightTotal, run.separator))),
                   ReportFont(7.5));
}

void ResonanceSection(TReportPages& pages, const TReportRun& run, const TReportResults& results) {
    pages.Heading(Tr("ringvib", "Резонансы"));
    const TRange& range = run.curveRange;
    pages.Text(Tr("ringvib",
                  "Резонансная кривая от %1 до %2 рад/с, %3 точек; красная линия — частота расчёта w = %4 рад/с, "
                  "штриховые — частоты изгибных форм тонкого кольца без давления.")
                   .arg(Num(range.from, TNumberFormat::General, run), Num(range.to, TNumberFormat::General, run))
                   .arg(range.count)
                   .arg(Num(run.params.w, TNumberFormat::General, run)));
    // The curve must be there: PaintReport tests it before the call, and dereferencing an empty
    // optional is undefined.
    const TResponseCurve& curve = *results.curve;
    // After a fault the heading and the range stay on the page, the reason follows, and the
    // tables, the measured peaks and the chart are left out.
    if (curve.fault) {
        pages.Text(Tr("ringvib", "Кривая не построена: ") + FloatFaultMessage(*curve.fault) + ".");
        return;
    }
    QList<QStringList> rows;
    // The comparisons run parallel to the resonances and must have at least as many entries, as
    // the index is not checked against them.
    for (std::size_t i = 0; i < curve.resonances.size(); ++i)
        rows.append(ResonanceRow(curve.resonances[i], curve.comparisons[i], true, run.separator, run.params.Force));
    QStringList header;
    for (const TColumnText& c : ResonanceColumns) header << U(c.text);
    if (rows.isEmpty())
        pages.Text(Tr("ringvib", "В этом диапазоне частот резонансов нет."));
    else
        pages.Table(header, rows, {0.04, 0.11, 0.11, 0.10, 0.11, 0.13, 0.20, 0.20});
    // Every natural frequency of both families in the range, from the same sweep.
    if (!curve.otherResonances.empty()) {
        QList<QStringList> natural;
        for (const TCurveResonance& r : AllResonances(curve))
            natural.append(NaturalRow(*r.resonance, *r.mode, true, run.separator, run.params.Force));
        QStringList naturalHeader;
        for (const TColumnText& c : NaturalColumns) naturalHeader << U(c.text);
        pages.Space(4);
        pages.Text(Tr("ringvib", "Собственные частоты кольца обоих семейств в этом диапазоне:"));
        pages.Table(naturalHeader, natural, {0.34, 0.22, 0.22, 0.22});
    }
    if (results.measured) MeasuredPeaksText(pages, run, *results.measured);
    pages.Space(6);
    CurveChart(pages, run, curve, results.measured);
}

void PressureChartBlock(TReportPages& pages, const TReportRun& run, const TPressureTrace& trace,
                        const std::optional<TPressureTrace>& outOfPlane) {
    const QRectF block = pages.Take(280);
    const TRange& range = run.pressureRange;
    // The y axis is the frequency range of the response curve, so a resonance there can be found
    // again here; x runs over the pressures, and both axes are linear.
    TPlot plot(pages.Painter(), block, range.from, range.to, run.curveRange.from, run.curveRange.to, false);
    plot.Axes(Tr("ringvib", "P, Н/м"),
              outOfPlane ? Tr("ringvib", "w, рад/с: резонансы форм n, штрихпунктир — из плоскости; красная — w, "
                                         "серая — P, пунктир — критическое P")
                         : Tr("ringvib", "w, рад/с: резонансы форм n; красная — w, серая — P, пунктир — P₂"),
              run.separator);
    for (const TTracedMode& mode : trace.modes) {
        QList<QPointF> points;
        for (const TTracePoint& p : mode.points) points.append({p.P, p.w});
        plot.Line(points, QPen(ModeColour(mode.n), 1.5));
        // A mode without points has no first point to put its label at, and front() on an empty
        // list is undefined.
        if (!points.isEmpty())
            plot.Label(points.front().x(), points.front().y(), QString("n=%1").arg(mode.n), ModeColour(mode.n));
    }
    // The out-of-plane curves of a free ring dash-dotted, in the colour of their n, as the pressure tab
    // draws them; the critical line at the lowest of the two families.
    double critical = trace.criticalPressure;
    if (outOfPlane) {
        for (const TTracedMode& mode : outOfPlane->modes) {
            QList<QPointF> points;
            for (const TTracePoint& p : mode.points) points.append({p.P, p.w});
            plot.Line(points, QPen(ModeColour(mode.n), 1.5, Qt::DashDotLine));
            if (!points.isEmpty())
                plot.Label(points.front().x(), points.front().y(), Tr("ringvib", "n=%1 из плоскости").arg(mode.n),
                           ModeColour(mode.n));
        }
        // Of two critical pressures, say 3000 and 2500, the one line drawn marks 2500.
        critical = std::min(critical, outOfPlane->criticalPressure);
    }
    const double w = run.params.w, P = run.params.P;
    const double bottom = run.curveRange.from, top = run.curveRange.to;
    // The line at w needs w within the frequency range; the lines at P and at the critical
    // pressure need theirs within the pressure range. An infinite critical pressure fails that
    // test and draws nothing.
    if (w >= bottom && w <= top) plot.Line({{range.from, w}, {range.to, w}}, QPen(QColor(200, 0, 0), 1.5));
    if (P >= range.from && P <= range.to) plot.Line({{P, bottom}, {P, top}}, QPen(QColor(60, 60, 60), 1.5));
    if (critical >= range.from && critical <= range.to)
        plot.Line({{critical, bottom}, {critical, top}}, QPen(ReportInk, 1, Qt::DotLine));
}

void PressureSection(TReportPages& pages, const TReportRun& run, const TReportResults& results) {
    pages.Heading(Tr("ringvib", "Частоты от давления"));
    QString critical = CriticalPressureText(run.params, run.separator);
    // Ordinary spaces in place of the no-break ones let the paragraph wrap there.
    critical.replace(QChar::Nbsp, ' ');
    pages.Text(critical + ".");
    const TPressureTrace& trace = *results.trace;
    const TRange& range = run.pressureRange;
    // The range counts its values, the sentence its steps: 201 values make 200 steps.
    pages.Text(
        Tr("ringvib", "Резонансы диапазона частот от %1 до %2 рад/с, прослеженные от P = %3 до %4 Н/м, %5 шагов.")
            .arg(Num(run.curveRange.from, TNumberFormat::General, run),
                 Num(run.curveRange.to, TNumberFormat::General, run), Num(range.from, TNumberFormat::General, run),
                 Num(range.to, TNumberFormat::General, run))
            .arg(range.count - 1));
    if (trace.fault) {
        pages.Text(Tr("ringvib", "Кривые не построены: ") + FloatFaultMessage(*trace.fault) + ".");
        return;
    }
    for (const QString& note :
         TraceNotes(run.params, trace, range, run.curveRange.from, run.curveRange.to, run.separator))
        pages.Text(note, ReportFont(8));
    PressureChartBlock(pages, run, trace, results.outOfPlaneTrace);
    // The crossings of both families with the run's own w go into one table; without an
    // out-of-plane trace the first family stands alone.
    QList<QStringList> rows;
    for (const TPressureCrossing& c : Crossings(TFamilyTraces{trace, results.outOfPlaneTrace}, run.params.w))
        rows.append(CrossingRow(c, run.separator));
    const QString wText = Num(run.params.w, TNumberFormat::General, run);
    // The table's two columns take only 0.7 of the width, about 489 of 698 units, while the rules
    // under its rows span all of it.
    if (rows.isEmpty())
        pages.Text(
            Tr("ringvib", "Ни один резонанс не проходит через w = %1 рад/с в этом диапазоне давлений.").arg(wText));
    else
        pages.Table({Tr("ringvib", "P, Н/м, где резонанс = w = %1 рад/с").arg(wText), "n"}, rows, {0.5, 0.2});
}

// The program's verification: the outcome of the reference cases as this build ran them, with the
// program's version and the day of that run.
void VerificationSection(TReportPages& pages, const TVerificationStatus& verification) {
    const int count = static_cast<int>(verification.cases);
    // A date in ISO form is rewritten, 2024-05-01 as 01.05.2024; one that does not parse is
    // printed as it came.
    const QDate day = QDate::fromString(QString::fromStdString(verification.date), Qt::ISODate);
    const QString when = Tr("ringvib", "решены при сборке этой программы (ringvib %1, %2)")
                             .arg(RINGVIB_VERSION, day.isValid() ? day.toString("dd.MM.yyyy")
                                                                 : QString::fromStdString(verification.date));
    pages.Heading(Tr("ringvib", "Проверка программы"));
    const std::vector<std::string>& failed = verification.failed;
    if (failed.empty()) {
        pages.Text(Tr("ringvib", "Контрольные задачи руководства по проверке (docs/verification.md, ringvib-cli "
                                 "--verify) %1: все %2 контрольных задач выполнены.")
                       .arg(when)
                       .arg(count));
        return;
    }
    QStringList ids;
    for (const std::string& id : failed) ids << QString::fromStdString(id);
    // The text of "when" goes in first and the later arg calls search it as well, so it must hold
    // no marker of its own.
    pages.Text(Tr("ringvib", "Контрольные задачи руководства по проверке (docs/verification.md, ringvib-cli --verify) "
                             "%1: не выполнены %2 из %3: %4. Результатам этой сборки программы доверять нельзя.")
                   .arg(when)
                   .arg(failed.size())
                   .arg(count)
                   .arg(ids.join(", ")));
}

void CaseSection(TReportPages& pages, const TReportRun& run) {
    QString text = QString::fromStdString(WriteCase(CaseOf(run.params, run.phase)));
    // Without this the split would end in an empty string, one blank line more to print and to
    // keep room for.
    if (text.endsWith('\n')) text.chop(1);
    const QStringList lines = text.split('\n');
    // The case in one piece, on the page of its heading.
    pages.Keep(80 + lines.size() * pages.LineSpacing(ReportFont(8.5, false, ReportMonoFamily)));
    // The 80 units kept above allow for this heading and the note under it. A listing higher than
    // a page begins on a fresh one, and Lines carries it on over the next.
    pages.Heading(Tr("ringvib", "Расчёт как файл"));
    pages.Text(Tr("ringvib", "Сохраните эти строки в файл .json и откройте его (Ctrl+O) или запустите ringvib --report "
                             "ОТЧЁТ.pdf --case ФАЙЛ.json: расчёт повторится с теми же значениями до последнего бита."),
               ReportFont(8));
    pages.Lines(lines);
}

} // namespace

int PaintReport(QPdfWriter& pdf, const TReportRun& run, const TReportResults& results,
                const TVerificationStatus& verification, const QDateTime& time, int pageCount) {
    // The painter has to be active before TReportPages is made, whose constructor already paints.
    // It ends when the function returns, and that completes the PDF, so the buffer can be read
    // only afterwards.
    QPainter painter(&pdf);
    TReportPages pages(pdf, painter, U("ringvib %1").arg(RINGVIB_VERSION), pageCount);
    pages.Text(Tr("ringvib", "Отчёт о расчёте: вынужденные колебания кольца под давлением"), ReportFont(15, true));
    pages.Space(4);
    // A time in UTC is marked as such, the one from SOURCE_DATE_EPOCH among them; a local time
    // stands without a zone. The three texts go in by one arg call, so a percent sign with a digit
    // in the case file's name is not taken for a marker.
    pages.Text(
        Tr("ringvib", "Программа ringvib, версия %1\nДата: %2\n%3")
            .arg(RINGVIB_VERSION, time.toString("dd.MM.yyyy hh:mm:ss") + (time.timeSpec() == Qt::UTC ? " UTC" : ""),
                 run.caseFile.empty() ? Tr("ringvib", "Исходные данные введены в окне программы")
                                      : Tr("ringvib", "Файл расчёта: %1").arg(QString::fromStdString(run.caseFile))));
    TitleBlock(pages, run);
    InputsSection(pages, run, results);
    if (results.run.fault) {
        pages.Heading(Tr("ringvib", "Расчёт не выполнен"));
        pages.Text(FloatFaultReport(results.run.fault->kind, results.run.fault->stage));
        pages.Text(Tr("ringvib", "Результатов нет: рисунок, таблицы и кривые не приводятся."));
    } else {
        PictureSection(pages, run, results);
        ExtremesSection(pages, run, results);
        DesignCheckSection(pages, run, results);
        // Both the curve and the trace are optional in the results; a missing one leaves out its
        // whole section, heading included.
        if (results.curve) ResonanceSection(pages, run, results);
        if (results.trace) PressureSection(pages, run, results);
    }
    VerificationSection(pages, verification);
    CaseSection(pages, run);
    // The number of the last page is the page count. ReportPdf passes it to a second call, and as
    // the footers lie outside the flow of blocks, both calls break the pages alike.
    return pages.Page();
}
