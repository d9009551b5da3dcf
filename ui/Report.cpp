#include "ui/Report.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHashFunctions>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "model/ThinRing.h"
#include "ui/FileSaving.h"
#include "ui/PictureExport.h"
#include "ui/PressureChart.h"
#include "ui/ResonanceWindow.h"
#include "ui/Tr.h"
#include "ui/WindowTexts.h"
#include "view/CaseFile.h"
#include "view/ChartAxis.h"
#include "view/ChoiceRules.h"
#include "view/NumberFormat.h"

namespace {

QString U(const char* text) { return Tr("ringvib", text); }

// A4 at the picture's 96 dots per inch: the picture keeps its pixels, 646 of the 698 the margins leave.
constexpr int kDpi = 96;
constexpr double kMargin = 48;
const char* const kFont = "DejaVu Sans";
const char* const kMonoFont = "DejaVu Sans Mono";
const QColor kInk(0, 0, 0);
const QColor kGrid(150, 150, 150);

QFont Font(double points, bool bold = false, const char* family = kFont) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The pages one after another: each block takes its height below the one before, on a new page when
// it does not fit.
class TReportPages {
public:
    TReportPages(QPdfWriter& pdf, QPainter& painter, QString footer)
        : pdf_(pdf), painter_(painter), footer_(std::move(footer)) {
        Begin();
    }

    double Width() const { return pdf_.width() - 2 * kMargin; }
    QPainter& Painter() { return painter_; }

    // A block of this height, at the left margin.
    QRectF Take(double height) {
        if (y_ + height > pdf_.height() - kMargin && y_ > kMargin) {
            pdf_.newPage();
            Begin();
        }
        const QRectF block(kMargin, y_, Width(), height);
        y_ += height;
        return block;
    }
    void Space(double height) { y_ += height; }
    // A new page unless this much still fits on the current one.
    void Keep(double height) {
        if (y_ + height > pdf_.height() - kMargin && y_ > kMargin) {
            pdf_.newPage();
            Begin();
        }
    }
    double LineSpacing(const QFont& font) const { return QFontMetricsF(font, &pdf_).lineSpacing(); }

    void Heading(const QString& text, double points = 12) {
        Space(points);
        Text(text, Font(points, true));
        Space(3);
    }
    void Text(const QString& text, const QFont& font = Font(9)) {
        const QFontMetricsF metrics(font, &pdf_);
        const QRectF bound =
            metrics.boundingRect(QRectF(0, 0, Width(), 1e6), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
        const QRectF block = Take(bound.height() + 2);
        painter_.setFont(font);
        painter_.setPen(kInk);
        painter_.drawText(block, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    }
    // Lines of a fixed-width font, each on a line of its own.
    void Lines(const QStringList& lines) {
        const QFont font = Font(8.5, false, kMonoFont);
        const double height = LineSpacing(font);
        painter_.setFont(font);
        for (const QString& line : lines) {
            const QRectF block = Take(height);
            painter_.setFont(font);
            painter_.setPen(kInk);
            painter_.drawText(block, Qt::AlignLeft | Qt::AlignVCenter, line);
        }
    }
    // A table with a bold header; the columns' widths are shares of the text width.
    void Table(const QStringList& header, const QList<QStringList>& rows, const std::vector<double>& shares) {
        const QFont font = Font(8.5), bold = Font(8.5, true);
        const double height = QFontMetricsF(font, &pdf_).height() + 5;
        auto row = [&](const QStringList& cells, const QFont& f) {
            const QRectF block = Take(height);
            painter_.setFont(f);
            painter_.setPen(kInk);
            double x = block.left();
            for (int i = 0; i < cells.size() && i < static_cast<int>(shares.size()); ++i) {
                const double w = shares[i] * block.width();
                painter_.drawText(QRectF(x + 3, block.top(), w - 6, block.height()), Qt::AlignLeft | Qt::AlignVCenter,
                                  cells[i]);
                x += w;
            }
            painter_.setPen(QPen(kGrid, 0.5));
            painter_.drawLine(block.bottomLeft(), block.bottomRight());
        };
        row(header, bold);
        for (const QStringList& cells : rows) row(cells, font);
    }

private:
    void Begin() {
        ++page_;
        y_ = kMargin;
        painter_.save();
        painter_.setFont(Font(7.5));
        painter_.setPen(QColor(90, 90, 90));
        painter_.drawText(QRectF(kMargin, pdf_.height() - kMargin + 8, Width(), 20), Qt::AlignRight | Qt::AlignTop,
                          footer_ + Tr("ringvib", " — стр. %1").arg(page_));
        painter_.restore();
    }

    QPdfWriter& pdf_;
    QPainter& painter_;
    QString footer_;
    double y_ = kMargin;
    int page_ = 0;
};

// A chart's frame: the plot area inside a block, its value ranges, the ticks and the axes' titles.
class TPlot {
public:
    TPlot(QPainter& painter, const QRectF& block, double x0, double x1, double y0, double y1, bool logY)
        : painter_(painter), area_(block.adjusted(62, 20, -12, -34)), x0_(x0), x1_(x1), y0_(y0), y1_(y1), logY_(logY) {}

    QPointF Map(double x, double y) const {
        const double tx = (x - x0_) / (x1_ - x0_);
        const double ty =
            logY_ ? (std::log10(y) - std::log10(y0_)) / (std::log10(y1_) - std::log10(y0_)) : (y - y0_) / (y1_ - y0_);
        return {area_.left() + tx * area_.width(), area_.bottom() - ty * area_.height()};
    }
    const QRectF& Area() const { return area_; }

    void Axes(const QString& xTitle, const QString& yTitle, const std::string& separator) {
        painter_.save();
        painter_.setFont(Font(7.5));
        painter_.setPen(QPen(kGrid, 0.5, Qt::DotLine));
        auto label = [&](double v) {
            return QString::fromStdString(FormatNumber(v, TNumberFormat::General, separator));
        };
        const double xStep = TickStep(x1_ - x0_, 8);
        for (double t = std::ceil(x0_ / xStep) * xStep; t <= x1_ + xStep * 1e-9; t += xStep) {
            const double x = Map(t, logY_ ? y0_ : y0_).x();
            painter_.setPen(QPen(kGrid, 0.5, Qt::DotLine));
            painter_.drawLine(QPointF(x, area_.top()), QPointF(x, area_.bottom()));
            painter_.setPen(kInk);
            painter_.drawText(QRectF(x - 40, area_.bottom() + 2, 80, 12), Qt::AlignHCenter | Qt::AlignTop,
                              label(std::abs(t) < xStep * 1e-9 ? 0 : t));
        }
        std::vector<double> yTicks;
        if (logY_) {
            for (double e = std::ceil(std::log10(y0_) - 1e-9); e <= std::log10(y1_) + 1e-9; ++e)
                yTicks.push_back(std::pow(10.0, e));
        } else {
            const double yStep = TickStep(y1_ - y0_, 6);
            for (double t = std::ceil(y0_ / yStep) * yStep; t <= y1_ + yStep * 1e-9; t += yStep)
                yTicks.push_back(std::abs(t) < yStep * 1e-9 ? 0 : t);
        }
        for (double t : yTicks) {
            const double y = Map(x0_, t).y();
            painter_.setPen(QPen(kGrid, 0.5, Qt::DotLine));
            painter_.drawLine(QPointF(area_.left(), y), QPointF(area_.right(), y));
            painter_.setPen(kInk);
            const QString text =
                logY_ ? QString::fromStdString(FormatNumber(t, TNumberFormat::Exponent2, separator)) : label(t);
            painter_.drawText(QRectF(area_.left() - 60, y - 6, 56, 12), Qt::AlignRight | Qt::AlignVCenter, text);
        }
        painter_.setPen(QPen(kInk, 1));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(area_);
        painter_.drawText(QRectF(area_.left(), area_.bottom() + 14, area_.width(), 14), Qt::AlignHCenter | Qt::AlignTop,
                          xTitle);
        painter_.drawText(QRectF(area_.left() - 60, area_.top() - 20, area_.width() + 60, 12),
                          Qt::AlignLeft | Qt::AlignBottom, yTitle);
        painter_.restore();
    }

    // A line through the points, cut at the plot area.
    void Line(const QList<QPointF>& values, const QPen& pen) {
        QPolygonF points;
        for (const QPointF& v : values) points << Map(v.x(), v.y());
        painter_.save();
        painter_.setClipRect(area_);
        painter_.setPen(pen);
        painter_.drawPolyline(points);
        painter_.restore();
    }
    void Label(double x, double y, const QString& text, const QColor& colour) {
        painter_.save();
        painter_.setFont(Font(7.5));
        painter_.setPen(colour);
        const QPointF at = Map(x, y);
        painter_.drawText(QRectF(at.x() + 2, at.y() - 12, 60, 12), Qt::AlignLeft | Qt::AlignBottom, text);
        painter_.restore();
    }

private:
    QPainter& painter_;
    QRectF area_;
    double x0_, x1_, y0_, y1_;
    bool logY_;
};

QString Num(double value, TNumberFormat format, const TReportRun& run) {
    return QString::fromStdString(FormatNumber(value, format, run.separator));
}

// The material's damping the run used: Kelvin-Voigt with its two retardation times, or the loss factor.
QString MaterialDampingText(const TReportRun& r) {
    if (r.params.Eta)
        return Tr("ringvib", "материал с коэффициентом потерь η = %1: модули X·(1 + iη) на любой частоте")
            .arg(Num(*r.params.Eta, TNumberFormat::General, r));
    if (r.params.TauE == r.params.TauG)
        return Tr("ringvib", "материал по Кельвину — Фойгту, время запаздывания %1 с для E и для G")
            .arg(Num(r.params.TauE, TNumberFormat::General, r));
    return Tr("ringvib", "материал по Кельвину — Фойгту, время запаздывания %1 с для E и %2 с для G")
        .arg(Num(r.params.TauE, TNumberFormat::General, r), Num(r.params.TauG, TNumberFormat::General, r));
}

void InputsSection(TReportPages& pages, const TReportRun& run) {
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
    pages.Table(
        {Tr("ringvib", "величина"), Tr("ringvib", "смысл"), Tr("ringvib", "значение"), Tr("ringvib", "единица")}, rows,
        {0.11, 0.45, 0.32, 0.12});

    pages.Heading(Tr("ringvib", "Постоянные модели"), 10);
    const TReportRun& r = run;
    pages.Text(
        Tr("ringvib",
           "Кольцо заменено %1 прямыми участками (%2 узла; узлы 0 и %1 — две стороны разреза в одной точке). "
           "Сила Q приложена в узле %3 (вверху). Демпфирование узлов вязкое, коэффициент %4 для каждого из шести "
           "движений; %5. Давление входит "
           "в динамическую задачу преднапряжением от его статического решения (следящее и к центру — ещё "
           "и жёсткостью нагрузки). Частоты до %6 рад/с "
           "включительно не рассчитываются. Показаны действительные части комплексных амплитуд.")
            .arg(r.params.N)
            .arg(r.params.N + 1)
            .arg(LoadNodeIndex(r.params.N))
            .arg(Num(r.params.NodeDamp, TNumberFormat::General, r), MaterialDampingText(r),
                 Num(SolveThreshold, TNumberFormat::General, r)),
        Font(8.5)); // the table's size: the picture still fits under it on the first page
}

void PictureSection(TReportPages& pages, const TReportRun& run, const TReportResults& results) {
    TPictureContent picture = StandardPicture(run.params, results.run.nodes, run.diagrams, run.separator);
    picture.phase = run.phase;
    picture.phaseAngle = results.run.phase;
    QStringList shown, captions;
    const TQuantityTable table = QuantitiesOf(run.params);
    for (int i = 0; i < DiagramCount; ++i) {
        if (run.diagrams[i]) shown << U(table[i].legendHint);
        captions << QString::fromStdString(LegendCaption(i, results.run.maxima[i], run.separator, table)) + " " +
                        U(QuantityText(table[i]).unit);
    }
    pages.Heading(Tr("ringvib", "Рисунок"));
    pages.Text(Tr("ringvib", "Схема нагружения и эпюры: %1. Легенда (наибольшие по модулю значения): %2.")
                   .arg(shown.isEmpty() ? Tr("ringvib", "эпюры не отмечены") : shown.join(", "), captions.join("; ")));
    const QRectF block = pages.Take(picture.height + 4);
    QPainter& painter = pages.Painter();
    painter.save();
    painter.translate(block.left() + (block.width() - picture.width) / 2, block.top());
    painter.setClipRect(QRect(0, 0, picture.width, picture.height));
    PaintPicture(painter, picture, PaperPalette);
    painter.restore();
}

void ExtremesSection(TReportPages& pages, const TReportRun& run, const TReportResults& results) {
    pages.Heading(Tr("ringvib", "Наибольшие значения вдоль кольца"));
    QList<QStringList> rows;
    const TQuantityTable table = QuantitiesOf(run.params);
    for (std::size_t i = 0; i < table.size() && i < results.extremes.size(); ++i) {
        const TResultQuantity& q = table[i];
        const TQuantityText& text = QuantityText(q);
        const TRingExtreme& e = results.extremes[i];
        rows.append({U(q.label), U(text.quantity), Num(e.magnitude, TNumberFormat::Exponent2, run),
                     Num(e.value, TNumberFormat::Exponent2, run), QString::number(e.node),
                     Num(e.angle, TNumberFormat::Fixed2, run), U(text.unit)});
    }
    pages.Table({Tr("ringvib", "величина"), Tr("ringvib", "смысл"), U("max |x|"), Tr("ringvib", "x там"),
                 Tr("ringvib", "узел"), Tr("ringvib", "угол, °"), Tr("ringvib", "единица")},
                rows, {0.11, 0.41, 0.11, 0.11, 0.07, 0.09, 0.1});
    pages.Text(
        Tr("ringvib",
           "x — действительная часть амплитуды со знаком, как в списке результатов (F4); угол отсчитан от узла 0 "
           "(внизу) вдоль кольца; при равных значениях назван первый узел."),
        Font(7.5));
}

void CurveChart(TReportPages& pages, const TReportRun& run, const TResponseCurve& curve) {
    double low = INFINITY, high = 0;
    QList<QPointF> load, max;
    for (const TSweepPoint& p : curve.points) {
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
    if (!(high > 0)) {
        low = 1e-12;
        high = 1;
    }
    low = std::pow(10.0, std::floor(std::log10(low)));
    high = std::pow(10.0, std::ceil(std::log10(high)));
    if (high == low) high *= 10;
    const QRectF block = pages.Take(280);
    TPlot plot(pages.Painter(), block, run.curveRange.from, run.curveRange.to, low, high, true);
    plot.Axes(Tr("ringvib", "w, рад/с"),
              Tr("ringvib", "|Wb|, м: в точке нагрузки (зелёная), наибольшая по кольцу (синяя)"), run.separator);
    double lastLabel = -INFINITY;
    for (int n : ThinRingModesIn(run.params, run.curveRange.from, run.curveRange.to)) {
        const double w = ThinRingFrequency(run.params, n);
        plot.Line({{w, low}, {w, high}}, QPen(QColor(128, 128, 128), 0.8, Qt::DashLine));
        const double x = plot.Map(w, high).x();
        if (x - lastLabel >= 28) {
            plot.Label(w, high / std::pow(high / low, 0.03), QString("n=%1").arg(n), QColor(90, 90, 90));
            lastLabel = x;
        }
    }
    plot.Line(max, QPen(QColor(0, 70, 200), 1.2));
    plot.Line(load, QPen(QColor(0, 140, 0), 1.2));
    const double w = run.params.w;
    if (w >= run.curveRange.from && w <= run.curveRange.to)
        plot.Line({{w, low}, {w, high}}, QPen(QColor(200, 0, 0), 1.5));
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
    const TResponseCurve& curve = *results.curve;
    if (curve.fault) {
        pages.Text(Tr("ringvib", "Кривая не построена: ") + FloatFaultMessage(*curve.fault) + ".");
        return;
    }
    QList<QStringList> rows;
    for (std::size_t i = 0; i < curve.resonances.size(); ++i)
        rows.append(ResonanceRow(curve.resonances[i], curve.comparisons[i], true, run.separator, run.params.Force));
    QStringList header;
    for (const TColumnText& c : ResonanceColumns) header << U(c.text);
    if (rows.isEmpty())
        pages.Text(Tr("ringvib", "В этом диапазоне частот резонансов нет."));
    else
        pages.Table(header, rows, {0.05, 0.13, 0.13, 0.12, 0.13, 0.16, 0.28});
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
    pages.Space(6);
    CurveChart(pages, run, curve);
}

void PressureChartBlock(TReportPages& pages, const TReportRun& run, const TPressureTrace& trace) {
    const QRectF block = pages.Take(280);
    const TRange& range = run.pressureRange;
    TPlot plot(pages.Painter(), block, range.from, range.to, run.curveRange.from, run.curveRange.to, false);
    plot.Axes(Tr("ringvib", "P, Н/м"),
              Tr("ringvib", "w, рад/с: резонансы форм n; красная — w, серая — P, пунктир — P₂"), run.separator);
    for (const TTracedMode& mode : trace.modes) {
        QList<QPointF> points;
        for (const TTracePoint& p : mode.points) points.append({p.P, p.w});
        plot.Line(points, QPen(ModeColour(mode.n), 1.5));
        if (!points.isEmpty())
            plot.Label(points.front().x(), points.front().y(), QString("n=%1").arg(mode.n), ModeColour(mode.n));
    }
    const double w = run.params.w, P = run.params.P, critical = trace.criticalPressure;
    const double bottom = run.curveRange.from, top = run.curveRange.to;
    if (w >= bottom && w <= top) plot.Line({{range.from, w}, {range.to, w}}, QPen(QColor(200, 0, 0), 1.5));
    if (P >= range.from && P <= range.to) plot.Line({{P, bottom}, {P, top}}, QPen(QColor(60, 60, 60), 1.5));
    if (critical >= range.from && critical <= range.to)
        plot.Line({{critical, bottom}, {critical, top}}, QPen(kInk, 1, Qt::DotLine));
}

void PressureSection(TReportPages& pages, const TReportRun& run, const TReportResults& results) {
    pages.Heading(Tr("ringvib", "Частоты от давления"));
    QString critical = CriticalPressureText(run.params, run.separator);
    critical.replace(QChar::Nbsp, ' ');
    pages.Text(critical + ".");
    const TPressureTrace& trace = *results.trace;
    const TRange& range = run.pressureRange;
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
        pages.Text(note, Font(8));
    PressureChartBlock(pages, run, trace);
    QList<QStringList> rows;
    for (const TPressureCrossing& c : Crossings(trace, run.params.w)) rows.append(CrossingRow(c, run.separator));
    const QString wText = Num(run.params.w, TNumberFormat::General, run);
    if (rows.isEmpty())
        pages.Text(
            Tr("ringvib", "Ни один резонанс не проходит через w = %1 рад/с в этом диапазоне давлений.").arg(wText));
    else
        pages.Table({Tr("ringvib", "P, Н/м, где резонанс = w = %1 рад/с").arg(wText), "n"}, rows, {0.5, 0.2});
}

void CaseSection(TReportPages& pages, const TReportRun& run) {
    QString text = QString::fromStdString(WriteCase(CaseOf(run.params, run.phase)));
    if (text.endsWith('\n')) text.chop(1);
    const QStringList lines = text.split('\n');
    // The case in one piece, on the page of its heading.
    pages.Keep(80 + lines.size() * pages.LineSpacing(Font(8.5, false, kMonoFont)));
    pages.Heading(Tr("ringvib", "Расчёт как файл"));
    pages.Text(Tr("ringvib", "Сохраните эти строки в файл .json и откройте его (Ctrl+O) или запустите ringvib --report "
                             "ОТЧЁТ.pdf --case ФАЙЛ.json: расчёт повторится с теми же значениями до последнего бита."),
               Font(8));
    pages.Lines(lines);
}

void PaintReport(QPdfWriter& pdf, const TReportRun& run, const TReportResults& results, const QDateTime& time) {
    QPainter painter(&pdf);
    TReportPages pages(pdf, painter, U("ringvib %1").arg(RINGVIB_VERSION));
    pages.Text(Tr("ringvib", "Отчёт о расчёте: вынужденные колебания кольца под давлением"), Font(15, true));
    pages.Space(4);
    pages.Text(
        Tr("ringvib", "Программа ringvib, версия %1\nДата: %2\n%3")
            .arg(RINGVIB_VERSION, time.toString("dd.MM.yyyy hh:mm:ss") + (time.timeSpec() == Qt::UTC ? " UTC" : ""),
                 run.caseFile.empty() ? Tr("ringvib", "Исходные данные введены в окне программы")
                                      : Tr("ringvib", "Файл расчёта: %1").arg(QString::fromStdString(run.caseFile))));
    InputsSection(pages, run);
    if (results.run.fault) {
        pages.Heading(Tr("ringvib", "Расчёт не выполнен"));
        pages.Text(FloatFaultReport(results.run.fault->kind, results.run.fault->stage));
        pages.Text(Tr("ringvib", "Результатов нет: рисунок, таблицы и кривые не приводятся."));
    } else {
        PictureSection(pages, run, results);
        ExtremesSection(pages, run, results);
        if (results.curve) ResonanceSection(pages, run, results);
        if (results.trace) PressureSection(pages, run, results);
    }
    CaseSection(pages, run);
}

// The PDF writer stamps the moment of writing and a random identifier; a report states its own time
// and is named by its content, so that the same report is the same file.
QByteArray Reproducible(QByteArray pdf, const QDateTime& time) {
    const QDateTime utc = time.toUTC();
    // Every replacement has the length of what it replaces, so the cross-reference offsets stay.
    auto replaceAll = [&pdf](const QRegularExpression& pattern, const QByteArray& by) {
        const QString text = QString::fromLatin1(pdf);
        QRegularExpressionMatchIterator matches = pattern.globalMatch(text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch m = matches.next();
            pdf.replace(m.capturedStart(), m.capturedLength(), by.leftJustified(m.capturedLength(), ' ', true));
        }
    };
    // The info dictionary's "D:20240101120000+01'00'" and the metadata's "2024-01-01T12:00:00+01:00".
    replaceAll(QRegularExpression(R"(D:\d{14}(Z|[+-]\d\d'\d\d'?))"),
               "D:" + utc.toString("yyyyMMddhhmmss").toLatin1() + "Z");
    replaceAll(QRegularExpression(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(Z|[+-]\d\d:\d\d))"),
               utc.toString("yyyy-MM-ddThh:mm:ss").toLatin1() + "Z");
    const QRegularExpression uuid(R"([0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12})",
                                  QRegularExpression::CaseInsensitiveOption);
    replaceAll(uuid, "00000000-0000-0000-0000-000000000000");
    const QByteArray digest = QCryptographicHash::hash(pdf, QCryptographicHash::Md5).toHex();
    replaceAll(uuid, digest.left(8) + "-" + digest.mid(8, 4) + "-" + digest.mid(12, 4) + "-" + digest.mid(16, 4) + "-" +
                         digest.mid(20, 12));
    return pdf;
}

} // namespace

QDateTime ReportTime() {
    bool ok = false;
    const qint64 epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&ok);
    if (ok) return QDateTime::fromSecsSinceEpoch(epoch, Qt::UTC);
    return QDateTime::currentDateTime();
}

QByteArray ReportPdf(const TReportRun& run, const TReportResults& results, const QDateTime& time) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer keeps its fonts in hash tables and writes them in the tables' order, which a
        // random seed would change from one run of the program to the next.
        struct TDeterministicHashes {
            TDeterministicHashes() { QHashSeed::setDeterministicGlobalSeed(); }
            ~TDeterministicHashes() { QHashSeed::resetRandomGlobalSeed(); }
        } deterministic;
        QPdfWriter pdf(&buffer);
        pdf.setResolution(kDpi);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setTitle(Tr("ringvib", "Отчёт ringvib") +
                     (run.caseFile.empty() ? QString() : U(": %1").arg(QString::fromStdString(run.caseFile))));
        pdf.setCreator(U("ringvib %1").arg(RINGVIB_VERSION));
        PaintReport(pdf, run, results, time);
    }
    return Reproducible(buffer.data(), time);
}

bool SaveReportFile(const QString& fileName, const TReportRun& run, const TReportResults& results,
                    const QDateTime& time, QString& reason) {
    return WriteWholeFile(fileName, ReportPdf(run, results, time), reason);
}

bool IsReportCommand(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--report") return true;
    }
    return false;
}

int ReportCommand(const QStringList& arguments) {
    QTextStream err(stderr);
    const char* const usage = "usage: ringvib --report OUT.pdf [--case CASE.json]";
    QString out, caseFile;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if ((a == "--report" || a == "--case") && i + 1 < arguments.size()) {
            (a == "--report" ? out : caseFile) = arguments[++i];
        } else {
            err << "ringvib: unexpected argument '" << a << "'\n" << usage << "\n";
            return 2;
        }
    }
    if (out.isEmpty()) {
        err << "ringvib: --report needs a file name\n" << usage << "\n";
        return 2;
    }
    TRingParams params;
    TPhase phase;
    if (!caseFile.isEmpty()) {
        try {
            const TCase c = OpenCase(std::filesystem::path(QFile::encodeName(caseFile).toStdString()));
            SetCaseInputs(params, c);
            phase = c.phase;
        } catch (const TCaseError& e) {
            err << "ringvib: " << caseFile << ": " << e.what() << "\n";
            return 2;
        }
    }
    TReportRun run = DefaultReportRun(params);
    run.phase = phase;
    run.separator = QLocale().decimalPoint().toStdString();
    if (!caseFile.isEmpty()) run.caseFile = QFileInfo(caseFile).fileName().toStdString();
    TReportResults results;
    try {
        results = CalculateReport(run);
    } catch (const TNegativeInput& e) {
        const TInput& input = InputOf(e.Box());
        err << "ringvib: " << (caseFile.isEmpty() ? QString() : caseFile + ": ") << input.caseKey
            << ": must not be negative (" << input.help << ", " << input.unit << ")\n";
        return 2;
    } catch (const TRefusedForce& e) {
        err << "ringvib: " << (caseFile.isEmpty() ? QString() : caseFile + ": ") << e.what() << '\n';
        return 2;
    }
    CompleteReport(run, results);
    QString reason;
    if (!SaveReportFile(out, run, results, ReportTime(), reason)) {
        err << "ringvib: cannot write " << out << ": " << reason << "; nothing written\n";
        return 1;
    }
    return results.run.fault ? 3 : 0;
}
