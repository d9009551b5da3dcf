#include "ui/PressureChart.h"

#include <QHeaderView>
#include <QMessageBox>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "model/ThinRing.h"
#include "ui/ChartTexts.h"
#include "ui/Tr.h"
#include "ui/ValueChartView.h"
#include "view/ChartAxis.h"
#include "view/FloatFault.h"
#include "view/Inputs.h"

namespace {

// Points of each theory curve.
constexpr int kTheoryPoints = 200;

// "(n² − 1)": the factor of E·Jn/R³ in the critical pressure of mode n.
const char* CriticalFactorText(TPressureLoad kind) {
    switch (kind) {
    case TPressureLoad::Follower:
        return "(n² − 1)";
    case TPressureLoad::Central:
        return "(n² − 1)²/(n² − 2)";
    case TPressureLoad::Fixed:
        break;
    }
    return "n²";
}

} // namespace

TPressureChart::TPressureChart(std::string separator, QWidget* parent)
    : QWidget(parent), separator_(std::move(separator)),
      reporter_([](QWidget* parent, const QString& title, const QString& message) {
          QMessageBox::warning(parent, title, message);
      }) {
    auto* layout = new QVBoxLayout(this);
    rangeRow = new TRangeRow(PressureRange, separator_, this);
    layout->addWidget(rangeRow);
    connect(rangeRow, &TRangeRow::applied, this, [this] { Recompute(true); });

    criticalLabel = new TElidedLabel(this);
    criticalLabel->setObjectName("criticalLabel");
    criticalLabel->SetMaxLines(2);
    layout->addWidget(criticalLabel);

    pane = new TChartPane(PressurePane, this);
    layout->addWidget(pane, 1);
    CreateChart();
    connect(pane, &TChartPane::interrupted, this, [this] { stale_ = true; }); // traced again when next shown
    connect(pane, &TChartPane::failed, this, [this](const QString& what) {
        reporter_(this, window()->windowTitle(), Tr("ringvib", "Кривые не рассчитаны: %1.").arg(what));
    });

    notesLabel = new TElidedLabel(this);
    notesLabel->setObjectName("notesLabel");
    layout->addWidget(notesLabel);

    crossingTable = new TPickTable({Tr("ringvib", "P, Н/м"), "n"}, Tr("ringvib", CrossingPickTip), 130, this);
    crossingTable->setObjectName("crossingTable");
    crossingTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    crossingTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    layout->addWidget(crossingTable);
    connect(crossingTable, &TPickTable::picked, this, [this](int row) {
        // The pressure as the row shows it; there w is a resonance, shown at the peak phase.
        emit pressurePicked(ParseNumber(crossingTable->item(row, 0)->text().toStdString(), separator_), true);
    });
}

void TPressureChart::CreateChart() {
    TValueChartView* chartView = pane->chartView;
    chartView->setObjectName("pressureChartView");
    axisY_ = new QValueAxis();
    axisY_->setTitleText(Tr("ringvib", "w, рад/с"));
    axisY_->setLabelFormat("%.6g");
    chartView->chart()->addAxis(axisY_, Qt::AlignLeft);
    connect(chartView, &TValueChartView::hovered, this, &TPressureChart::ShowHover);
    connect(chartView, &TValueChartView::clicked, this,
            [this](double P) { emit pressurePicked(PointerPressure(P, range_.from, range_.to), false); });
}

QString TPressureChart::Text(double value, TNumberFormat format) const {
    return QString::fromStdString(FormatNumber(value, format, separator_));
}

void TPressureChart::SetInput(const TRingParams& params, double wFrom, double wTo) {
    if (!haveInput_ || !SameRing(params, params_) || wFrom != wFrom_ || wTo != wTo_) stale_ = true;
    haveInput_ = true;
    params_ = params;
    wFrom_ = wFrom;
    wTo_ = wTo;
    WriteDefaultRange();
    ShowCritical();
    if (stale_ && isVisible()) {
        Recompute(false);
    } else {
        DrawLines();
        FillCrossings();
    }
}

void TPressureChart::ShowRefused(const QString& line, const QString& whole) {
    pane->job->Cancel();
    haveInput_ = false;
    stale_ = true;
    trace_ = TPressureTrace{};
    pane->chartView->RemoveSeries(traced_);
    pane->chartView->RemoveSeries(theory_);
    pane->chartView->RemoveSeries(endLabels_);
    pane->chartView->RemoveSeries(lines_);
    crossings_.clear();
    crossingTable->SetRows({});
    notesLabel->SetLines({}, {});
    notesLabel->hide();
    criticalLabel->SetLines({}, {});
    pane->SetStatus({});
    pane->ShowMessage(Tr("ringvib", "Нет результатов: расчёт в главном окне остановлен — %1").arg(line));
    pane->messageLabel->setToolTip(whole);
}

// The boxes follow the default range of the ring until the user types a range of his own; a ring
// whose default range is no range of numbers (an infinite critical pressure) leaves them as they are.
void TPressureChart::WriteDefaultRange() {
    if (BoxTexts() != defaultTexts_ && !defaultTexts_.isEmpty()) return;
    const TRange range = GoverningPressureRange(params_);
    if (!std::isfinite(range.from) || !std::isfinite(range.to)) return;
    rangeRow->Write(range);
    defaultTexts_ = BoxTexts();
}

void TPressureChart::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (haveInput_ && stale_ && !pane->job->Busy()) Recompute(false);
}

QString TPressureChart::BoxTexts() const {
    return rangeRow->eFrom->text() + '\n' + rangeRow->eTo->text() + '\n' + rangeRow->eCount->text();
}

void TPressureChart::Recompute(bool byUser) {
    if (!haveInput_) return; // no run's inputs to trace with
    const TRangeChoice choice = rangeRow->Choose();
    pane->SetStatus(choice.status);
    if (byUser && !choice.problem.isEmpty()) {
        reporter_(this, window()->windowTitle(), choice.problem + '.');
        TRangeRow::FocusProblem(choice);
        return;
    }
    if (!choice.range) return; // the boxes never held a range
    range_ = *choice.range;
    Start(range_);
}

void TPressureChart::Start(const TRange& range) {
    stale_ = false;
    pane->job->Start(ExpectedFamilyTraceSolves(params_, wFrom_, wTo_, static_cast<std::size_t>(range.count)),
                     [this, params = params_, wFrom = wFrom_, wTo = wTo_,
                      pressures = RangeValues(range)](TSweepControl& control, const TBackgroundJob::TDeliver& deliver) {
                         deliver(
                             [this, traces = TraceBothFamilies(params, wFrom, wTo, pressures, 0, &control)]() mutable {
                                 Deliver(std::move(traces));
                             });
                     });
}

void TPressureChart::Deliver(TFamilyTraces traces) {
    pane->ResetPointer();
    trace_ = std::move(traces.inPlane);
    outOfPlane_ = std::move(traces.outOfPlane);
    if (trace_.fault)
        pane->ShowMessage(Tr("ringvib", "Кривые не построены: ") + FloatFaultMessage(*trace_.fault));
    else
        pane->ShowChart();
    ShowCurves();
    DrawLines();
    ShowCritical();
    ShowNotes();
    FillCrossings();
}

// The traced resonances solid and broad, and over each the thin ring under a pressure of the chosen
// kind, w_n(P)^2 = w_n(0)^2 (1 - P / P_n) where the ring stands the pressure (up to the critical
// pressure; for a central load not a suction), thin, dashed and darker: where the two lie within a
// pixel the dashes run inside the broad line, elsewhere beside it.
void TPressureChart::ShowCurves() {
    pane->chartView->RemoveSeries(traced_);
    pane->chartView->RemoveSeries(theory_);
    pane->chartView->RemoveSeries(endLabels_);
    SetRoundRange(pane->chartView->axisX, range_.from, range_.to, 5);
    SetRoundRange(axisY_, wFrom_, wTo_, 5);
    const double theoryEnd = std::min(range_.to, trace_.criticalPressure);
    for (const TTracedMode& mode : trace_.modes) {
        auto* computed = new QLineSeries();
        computed->setName(QString("n=%1").arg(mode.n));
        computed->setPen(QPen(ModeColour(mode.n).lighter(130), 4));
        QList<QPointF> points;
        for (const TTracePoint& p : mode.points) points.append(QPointF(p.P, p.w));
        computed->replace(points);
        auto* theory = new QLineSeries();
        theory->setPen(QPen(ModeColour(mode.n).darker(170), 1.5, Qt::DashLine));
        QList<QPointF> curve;
        for (int i = 0; i < kTheoryPoints && theoryEnd > range_.from; ++i) {
            const double P = range_.from + (theoryEnd - range_.from) * i / (kTheoryPoints - 1);
            const double w = ThinRingFrequency(params_, mode.n) * PressureFrequencyRatio(params_, mode.n, P);
            if (std::isfinite(w) && StableUnderPressure(params_, P)) curve.append(QPointF(P, w));
        }
        theory->replace(curve);
        // Each curve named at its end in its colour: a legend of a dozen entries would cut them all.
        pane->chartView->AddSeries(computed, axisY_, false);
        pane->chartView->AddSeries(theory, axisY_, false);
        traced_.push_back(computed);
        theory_.push_back(theory);
        auto* label = new QScatterSeries();
        label->setMarkerSize(1);
        label->setColor(Qt::transparent);
        label->setBorderColor(Qt::transparent);
        label->setPointLabelsFormat(QString("n=%1").arg(mode.n));
        label->setPointLabelsColor(ModeColour(mode.n).darker(130));
        label->setPointLabelsVisible(true);
        label->setPointLabelsClipping(false);
        if (!points.isEmpty()) label->append(points.back());
        pane->chartView->AddSeries(label, axisY_, false);
        endLabels_.push_back(label);
    }
    // The out-of-plane modes of a free ring in their own style: dash-dotted and narrower, in the colour
    // of their n, with the thin ring of their family beside each.
    pane->chartView->RemoveSeries(outTraced_);
    pane->chartView->RemoveSeries(outTheory_);
    if (!outOfPlane_) return;
    const double outEnd = std::min(range_.to, outOfPlane_->criticalPressure);
    for (const TTracedMode& mode : outOfPlane_->modes) {
        auto* computed = new QLineSeries();
        computed->setName(Tr("ringvib", "n=%1 из плоскости").arg(mode.n));
        computed->setPen(QPen(ModeColour(mode.n), 2.5, Qt::DashDotLine));
        QList<QPointF> points;
        for (const TTracePoint& p : mode.points) points.append(QPointF(p.P, p.w));
        computed->replace(points);
        auto* theory = new QLineSeries();
        theory->setPen(QPen(ModeColour(mode.n).darker(170), 1, Qt::DotLine));
        QList<QPointF> curve;
        for (int i = 0; i < kTheoryPoints && outEnd > range_.from; ++i) {
            const double P = range_.from + (outEnd - range_.from) * i / (kTheoryPoints - 1);
            const double w = ThinRingFrequency(params_, mode.n, TModeFamily::OutOfPlane) *
                             PressureFrequencyRatio(params_, mode.n, P, TModeFamily::OutOfPlane);
            if (std::isfinite(w) && StableUnderPressure(params_, P, TModeFamily::OutOfPlane))
                curve.append(QPointF(P, w));
        }
        theory->replace(curve);
        pane->chartView->AddSeries(computed, axisY_, true);
        pane->chartView->AddSeries(theory, axisY_, false);
        outTraced_.push_back(computed);
        outTheory_.push_back(theory);
    }
}

// The line at the main window's w, the line at its P, and the critical pressure when it lies inside.
void TPressureChart::DrawLines() {
    pane->chartView->RemoveSeries(lines_);
    auto add = [&](QPointF a, QPointF b, const QPen& pen) {
        auto* line = new QLineSeries();
        line->setPen(pen);
        line->replace({a, b});
        pane->chartView->AddSeries(line, axisY_, false);
        lines_.push_back(line);
    };
    const double low = pane->chartView->axisX->min(), high = pane->chartView->axisX->max();
    const double bottom = axisY_->min(), top = axisY_->max();
    if (params_.w >= bottom && params_.w <= top) add({low, params_.w}, {high, params_.w}, QPen(QColor(200, 0, 0), 2));
    if (params_.P >= low && params_.P <= high) add({params_.P, bottom}, {params_.P, top}, QPen(QColor(60, 60, 60), 2));
    // The critical pressure that governs: the lowest of the families that count.
    const double critical =
        outOfPlane_ ? std::min(trace_.criticalPressure, outOfPlane_->criticalPressure) : trace_.criticalPressure;
    if (critical >= low && critical <= high) add({critical, bottom}, {critical, top}, QPen(Qt::black, 1, Qt::DotLine));
}

QString TPressureChart::TheoryNote() const {
    QStringList apart;
    for (const TTracedMode& mode : trace_.modes) {
        const double deviation = ThinRingDeviation(params_, mode);
        if (mode.points.empty() || !std::isfinite(deviation)) continue;
        apart << QString::fromUtf8("n=%1 — %2 %")
                     .arg(QString::number(mode.n), Text(100 * deviation, TNumberFormat::Fixed3));
    }
    if (apart.isEmpty()) return {};
    return Tr("ringvib", "; от рассчитанных кривых они отстоят не более чем на ") + apart.join(", ");
}

void TPressureChart::ShowCritical() {
    const QString text = CriticalPressureText(params_, separator_) +
                         Tr("ringvib", ". Штриховые линии — тонкое кольцо: "
                                       "w_n(P)² = w_n(0)²·(1 − P·R³/(%1·E·Jn))")
                             .arg(Tr("ringvib", CriticalFactorText(params_.PressureLoad))) +
                         TheoryNote() + '.';
    // Two lines at most, so that the chart keeps its room however many modes there are.
    criticalLabel->SetLines(text, text);
}

void TPressureChart::ShowNotes() {
    const QStringList notes = TraceNotes(params_, trace_, range_, wFrom_, wTo_, separator_);
    // One line, so that the chart keeps its room however many notes there are; all of them in the
    // tooltip.
    notesLabel->SetLines(notes.join("   "), notes.join('\n'));
    notesLabel->setVisible(!notes.isEmpty());
}

TRange TPressureChart::PressureRangeFor(const TRingParams& params) const {
    QString problem;
    if (defaultTexts_.isEmpty() || BoxTexts() == defaultTexts_) return GoverningPressureRange(params);
    return rangeRow->Read(problem).value_or(range_);
}

std::optional<TPressureTrace> TPressureChart::CurrentTrace(const TRingParams& params, double wFrom, double wTo,
                                                           const TRange& range) const {
    if (stale_ || Busy() || !haveInput_ || !SameRing(params, params_) || params.PressureLoad != params_.PressureLoad ||
        wFrom != wFrom_ || wTo != wTo_ || range.from != range_.from || range.to != range_.to ||
        range.count != range_.count || trace_.pressures.empty())
        return std::nullopt;
    return trace_;
}

void TPressureChart::FillCrossings() {
    // Both families of a free ring, the out-of-plane rows marked as such.
    crossings_ = Crossings(TFamilyTraces{trace_, outOfPlane_}, params_.w);
    crossingTable->horizontalHeaderItem(0)->setText(
        Tr("ringvib", "P, Н/м, где резонанс = w = %1 рад/с").arg(Text(params_.w, TNumberFormat::General)));
    QList<QStringList> rows;
    for (const TPressureCrossing& c : crossings_) rows.append(CrossingRow(c, separator_));
    crossingTable->SetRows(rows);
}

void TPressureChart::ShowHover(double P) {
    QString text =
        Tr("ringvib", "P = %1 Н/м").arg(Text(PointerPressure(P, range_.from, range_.to), TNumberFormat::General));
    text.replace(' ', QChar::Nbsp);
    pane->hoverLabel->setText(text + "     " + Tr("ringvib", PressurePane.hint));
}
