#include "ui/ResonanceWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScatterSeries>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "model/ThinRing.h"
#include "ui/PictureExport.h"
#include "ui/Tr.h"
#include "ui/WindowPlacement.h"
#include "view/CaseFile.h"
#include "view/ChartAxis.h"
#include "view/CurveText.h"
#include "view/FloatFault.h"
#include "view/NumberFormat.h"
#include "view/Report.h"

namespace {

double Amplitude(const TSweepPoint& p) { return CAbs(p.loadDisp); }

// A text of the curve about W b with the displacement along the force in its place: W k of a tangential
// force, W n of one across the plane.
QString AlongForce(QString text, TForceDirection force) {
    return text.replace("Wb", QString::fromLatin1(LoadDisplacement(force).label));
}

} // namespace

TResonanceWindow::TResonanceWindow(std::string separator, const QWidget* picture)
    : QWidget(nullptr, Qt::Window), separator_(std::move(separator)), picture_(picture),
      reporter_([](QWidget* parent, const QString& title, const QString& message) {
          QMessageBox::warning(parent, title, message);
      }) {
    setWindowTitle(Tr("ringvib", "Резонансная кривая"));
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(820, 640);

    // The resonance curve on the first tab, the frequencies against the pressure on the second.
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("tabs");
    (new QVBoxLayout(this))->addWidget(tabs);
    auto* curvePage = new QWidget(tabs);
    tabs->addTab(curvePage, Tr("ringvib", CurveTabText));
    pressureChart = new TPressureChart(separator_, tabs);
    tabs->addTab(pressureChart, Tr("ringvib", PressureTabText));

    auto* layout = new QVBoxLayout(curvePage);
    rangeRow = new TRangeRow(CurveRange, separator_, this, TRange{1, 600, 1000});
    for (QLineEdit* box : rangeRow->Boxes()) box->installEventFilter(this);
    layout->addWidget(rangeRow);
    connect(rangeRow, &TRangeRow::applied, this, [this] { Recompute(true); });

    pane = new TChartPane(CurvePane, this);
    layout->addWidget(pane, 1);
    CreateChart();
    connect(pane, &TChartPane::interrupted, this, [this] {
        // The last complete curve comes back.
        if (shown_.stage != TCurveStage::Complete) {
            shown_ = complete_;
            Show();
        }
    });
    connect(pane, &TChartPane::failed, this, [this](const QString& what) {
        reporter_(this, windowTitle(), Tr("ringvib", "Кривая не рассчитана: %1.").arg(what));
    });

    CreateTable();
    layout->addWidget(resonanceTable);
    layout->addWidget(naturalTable);
    CreateMeasured(layout);
}

void TResonanceWindow::CreateChart() {
    TValueChartView* chartView = pane->chartView;
    chartView->setObjectName("chartView");
    chartView->installEventFilter(this);
    loadSeries = new QLineSeries();
    loadSeries->setName(Tr("ringvib", "|Wb| в точке нагрузки"));
    maxSeries = new QLineSeries();
    maxSeries->setName(Tr("ringvib", "max |Wb| по кольцу"));
    axisY_ = new QLogValueAxis();
    axisY_->setTitleText(Tr("ringvib", "|Wb|, м"));
    axisY_->setBase(10);
    decadeLabels_ = AddDecadeLabels(chartView->chart(), axisY_, Qt::AlignLeft);
    chartView->AddSeries(maxSeries, axisY_, true);
    chartView->AddSeries(loadSeries, axisY_, true);
    connect(chartView, &TValueChartView::hovered, this, &TResonanceWindow::ShowHover);
    connect(chartView, &TValueChartView::clicked, this,
            [this](double w) { emit frequencyPicked(PointerFrequency(w), false); });
    // The ticks and the labels' spacing in pixels change with the plot area; queued, so that the
    // axis and the series change after the chart's layout rather than inside it.
    connect(
        chartView->chart(), &QChart::plotAreaChanged, this,
        [this] {
            SetTicks();
            LabelMarkers();
        },
        Qt::QueuedConnection);
}

void TResonanceWindow::CreateTable() {
    QStringList captions;
    for (const TColumnText& c : ResonanceColumns) captions << Tr("ringvib", c.text);
    resonanceTable = new TPickTable(captions, Tr("ringvib", ResonancePickTip), 170, this);
    resonanceTable->setObjectName("resonanceTable");
    for (int column = 0; column < resonanceTable->columnCount(); ++column)
        resonanceTable->horizontalHeaderItem(column)->setToolTip(Tr("ringvib", ResonanceColumns[column].tip));
    resonanceTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    resonanceTable->horizontalHeader()->setStretchLastSection(true);
    resonanceTable->installEventFilter(this);
    // The main window runs at the resonance and shows it at the peak phase, so that its diagrams show
    // the shape of the mode.
    connect(resonanceTable, &TPickTable::picked, this, [this](int row) {
        if (row < static_cast<int>(Resonances().size())) emit frequencyPicked(Resonances()[row].w, true);
    });

    QStringList natural;
    for (const TColumnText& c : NaturalColumns) natural << Tr("ringvib", c.text);
    naturalTable = new TPickTable(natural, Tr("ringvib", ResonancePickTip), 120, this);
    naturalTable->setObjectName("naturalTable");
    for (int column = 0; column < naturalTable->columnCount(); ++column)
        naturalTable->horizontalHeaderItem(column)->setToolTip(Tr("ringvib", NaturalColumns[column].tip));
    naturalTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    naturalTable->horizontalHeader()->setStretchLastSection(true);
    naturalTable->installEventFilter(this);
    connect(naturalTable, &TPickTable::picked, this, [this](int row) {
        const std::vector<TCurveResonance> all = AllResonances(shown_.curve);
        if (row < static_cast<int>(all.size())) emit frequencyPicked(all[row].resonance->w, true);
    });
}

QString TResonanceWindow::Text(double value, TNumberFormat format) const {
    return QString::fromStdString(FormatNumber(value, format, separator_));
}

void TResonanceWindow::Open(const TRingParams& params) {
    params_ = params;
    if (Refused()) {
        ShowRefused();
    } else {
        if (!rangeSet_) {
            rangeSet_ = true;
            rangeRow->Write(DefaultCurveRange(params));
        }
        // The curve is computed while the window is shown: its first showing takes the GUI thread for
        // a while, which the workers need not wait for.
        Recompute(false);
    }
    // Only the first opening may move the main window over: later the user has placed it.
    if (!isVisible()) PlaceBesideWindowOf(this, picture_, !placedOnce_);
    placedOnce_ = true;
    show();
    raise();
    activateWindow();
}

void TResonanceWindow::Refresh(const TRingParams& params) {
    params_ = params;
    refusedWhy_.clear();
    Recompute(false);
}

void TResonanceWindow::FollowRun(const TRingParams& params, const QString& refusedWhy) {
    if (refusedWhy.isEmpty()) {
        // Until the window is shown again nothing needs computing; Open computes for the good run.
        refusedWhy_.clear();
        if (isVisible()) Refresh(params);
        return;
    }
    refusedWhy_ = refusedWhy;
    ShowRefused();
}

void TResonanceWindow::ShowRefused() {
    pane->job->Cancel();
    // Nothing of the refused inputs is kept: the next good run computes afresh.
    shown_ = complete_ = TShownCurve{};
    ClearCurve();
    pane->SetStatus({});
    // The first line of the message: the window keeps its room; the whole of it in the tooltip.
    const QString line = refusedWhy_.section('\n', 0, 0).trimmed();
    pane->ShowMessage(Tr("ringvib", "Нет результатов: расчёт в главном окне остановлен — %1").arg(line));
    pane->messageLabel->setToolTip(refusedWhy_);
    pressureChart->ShowRefused(line, refusedWhy_);
}

void TResonanceWindow::Recompute(bool byUser) {
    // After a failed run of the main window there are no inputs to compute with.
    if (Refused()) return;
    const TRangeChoice choice = rangeRow->Choose();
    pane->SetStatus(choice.status);
    // The message comes once, for the user's own request; later runs say it in the status line.
    if (byUser && !choice.problem.isEmpty()) {
        reporter_(this, windowTitle(), choice.problem + '.');
        TRangeRow::FocusProblem(choice);
        return;
    }
    // The row started with a good range, so there is always one to compute with.
    pressureChart->SetInput(params_, choice.range->from, choice.range->to);
    Start(*choice.range);
}

void TResonanceWindow::Start(const TRange& range) {
    std::vector<double> frequencies = EvenFrequencies(range.from, range.to, range.count);
    const std::size_t expectedSolves = ExpectedCurveSolves(params_, frequencies);
    // Every stage goes to the window as soon as it is ready.
    pane->job->Start(expectedSolves, [this, params = params_, range, frequencies = std::move(frequencies)](
                                         TSweepControl& control, const TBackgroundJob::TDeliver& deliver) {
        ComputeResponseCurve(params, frequencies, 0, &control, [&](TCurveStage stage, const TResponseCurve& curve) {
            deliver([this, shown = TShownCurve{params, range, stage, curve}]() mutable { Deliver(std::move(shown)); });
        });
    });
}

void TResonanceWindow::Deliver(TShownCurve shown) {
    pane->ResetPointer();
    shown_ = std::move(shown);
    if (shown_.stage == TCurveStage::Complete) complete_ = shown_;
    Show();
}

void TResonanceWindow::Show() {
    if (shown_.curve.fault) {
        ShowFault(*shown_.curve.fault);
        return;
    }
    pane->ShowChart();
    const TForceDirection force = shown_.params.Force;
    loadSeries->setName(AlongForce(Tr("ringvib", "|Wb| в точке нагрузки"), force));
    maxSeries->setName(AlongForce(Tr("ringvib", "max |Wb| по кольцу"), force));
    axisY_->setTitleText(AlongForce(Tr("ringvib", "|Wb|, м"), force));
    decadeLabels_->setTitleText(axisY_->titleText());
    resonanceTable->horizontalHeaderItem(2)->setText(AlongForce(Tr("ringvib", ResonanceColumns[2].text), force));
    ShowCurve();
    SetAxes();
    DrawMarkers();
    LabelMarkers();
    FillTable();
    ShowMeasured();
}

void TResonanceWindow::ClearCurve() {
    loadSeries->clear();
    maxSeries->clear();
    pane->chartView->RemoveSeries(markers_);
    pane->chartView->RemoveSeries(labels_);
    markedModes_.clear();
    labelledModes_.clear();
    resonanceTable->setRowCount(0);
}

void TResonanceWindow::ShowFault(TFloatFaultKind fault) {
    ClearCurve();
    pane->ShowMessage(Tr("ringvib", "Кривая не построена: ") + FloatFaultMessage(fault));
}

void TResonanceWindow::ShowCurve() {
    // Unsolved frequencies (at or below 0.99 rad/s) answer zero, which a log axis cannot show.
    QList<QPointF> load, max;
    yLow_ = INFINITY;
    yHigh_ = 0;
    for (const TSweepPoint& p : Points()) {
        if (!p.solved) continue;
        load.append(QPointF(p.w, Amplitude(p)));
        max.append(QPointF(p.w, p.maxDisp));
        for (double a : {Amplitude(p), p.maxDisp}) {
            if (a > 0) {
                yLow_ = std::min(yLow_, a);
                yHigh_ = std::max(yHigh_, a);
            }
        }
    }
    loadSeries->replace(load);
    maxSeries->replace(max);
    WidenForMeasured(yLow_, yHigh_);
    if (!(yHigh_ > 0)) {
        yLow_ = 1e-12;
        yHigh_ = 1;
    }
    // Whole decades on the log axis.
    const TDecades decades = DecadeRange(yLow_, yHigh_);
    yLow_ = decades.low;
    yHigh_ = decades.high;
}

void TResonanceWindow::SetAxes() {
    SetRoundRange(pane->chartView->axisX, shown_.range.from, shown_.range.to, XTicks());
    SetDecadeRange(decadeLabels_, axisY_, yLow_, yHigh_);
}

// Ticks on round frequencies, about one per 80 pixels of the plot area, so that their labels never
// crowd; over the span of the curve shown, not of one on its way.
void TResonanceWindow::SetTicks() { SetRoundTicks(pane->chartView->axisX, XTicks()); }

double TResonanceWindow::XTicks() const {
    return std::clamp(pane->chartView->chart()->plotArea().width() / 80, 2.0, 10.0);
}

void TResonanceWindow::AddExtra(QXYSeries* series, const QList<QPointF>& points, std::vector<QAbstractSeries*>& into) {
    series->replace(points);
    pane->chartView->AddSeries(series, axisY_, false);
    into.push_back(series);
}

void TResonanceWindow::DrawMarkers() {
    pane->chartView->RemoveSeries(markers_);
    pane->chartView->RemoveSeries(labels_);
    labelledModes_.clear();
    // The bending frequencies of the unstressed thin ring, n = 2, 3, ...
    // The modes of the family the force excites, whose resonances the curve shows.
    const TModeFamily family = ForceFamily(shown_.params.Force);
    markedModes_ = ThinRingModesIn(shown_.params, shown_.range.from, shown_.range.to, family);
    for (int n : markedModes_) {
        const double theory = ThinRingFrequency(shown_.params, n, family);
        auto* line = new QLineSeries();
        line->setPen(QPen(QColor(128, 128, 128), 1, Qt::DashLine));
        AddExtra(line, {QPointF(theory, yLow_), QPointF(theory, yHigh_)}, markers_);
    }
    // The frequency of the main window.
    if (shown_.params.w >= shown_.range.from && shown_.params.w <= shown_.range.to) {
        auto* line = new QLineSeries();
        line->setPen(QPen(QColor(200, 0, 0), 2));
        AddExtra(line, {QPointF(shown_.params.w, yLow_), QPointF(shown_.params.w, yHigh_)}, markers_);
    }
}

// The modes crowd together at the low end of a wide range: only every k-th carries its label, with
// the smallest k that keeps neighbouring labels (centred on their lines) apart.
void TResonanceWindow::LabelMarkers() {
    if (markedModes_.empty()) return;
    QChart* chart = pane->chartView->chart();
    std::vector<double> x;
    for (int n : markedModes_)
        x.push_back(
            chart
                ->mapToPosition(QPointF(ThinRingFrequency(shown_.params, n, ForceFamily(shown_.params.Force)), yHigh_),
                                loadSeries)
                .x());
    const QFont font = pane->chartView->font();
    const QFontMetrics metrics(font);
    const double room =
        metrics.horizontalAdvance(QString("n=%1").arg(markedModes_.back())) + metrics.averageCharWidth();
    std::size_t k = 1;
    for (; k < x.size(); ++k) {
        bool apart = true;
        for (std::size_t i = k; i < x.size() && apart; i += k) apart = x[i] - x[i - k] >= room;
        if (apart) break;
    }
    std::vector<int> labelled;
    for (std::size_t i = 0; i < markedModes_.size(); i += k) labelled.push_back(markedModes_[i]);
    if (labelled == labelledModes_) return;

    pane->chartView->RemoveSeries(labels_);
    labelledModes_ = std::move(labelled);
    for (int n : labelledModes_) {
        auto* label = new QScatterSeries();
        label->setMarkerSize(1);
        label->setColor(Qt::transparent);
        label->setBorderColor(Qt::transparent);
        label->setPointLabelsFormat(QString("n=%1").arg(n));
        label->setPointLabelsFont(font);
        label->setPointLabelsVisible(true);
        label->setPointLabelsClipping(false);
        AddExtra(label, {QPointF(ThinRingFrequency(shown_.params, n, ForceFamily(shown_.params.Force)), yHigh_)},
                 labels_);
    }
}

void TResonanceWindow::FillTable() {
    // The columns of the ring at P = 0 wait for the last stage.
    QList<QStringList> rows;
    for (std::size_t i = 0; i < Resonances().size(); ++i)
        rows.append(ResonanceRow(Resonances()[i], Comparisons()[i], shown_.stage == TCurveStage::Complete, separator_,
                                 shown_.params.Force));
    resonanceTable->SetRows(rows);
    FillNaturalTable();
}

void TResonanceWindow::FillNaturalTable() {
    QList<QStringList> rows;
    for (const TCurveResonance& r : AllResonances(shown_.curve))
        rows.append(
            NaturalRow(*r.resonance, *r.mode, shown_.stage == TCurveStage::Complete, separator_, shown_.params.Force));
    naturalTable->SetRows(rows);
}

TRange TResonanceWindow::CurveRangeFor(const TRingParams& params) const {
    if (!rangeSet_) return DefaultCurveRange(params);
    QString problem;
    return rangeRow->Read(problem).value_or(complete_.range);
}

std::optional<TResponseCurve> TResonanceWindow::CompleteCurve(const TRingParams& params, const TRange& range) const {
    if (!SameInputs(complete_.params, params) || complete_.range.from != range.from || complete_.range.to != range.to ||
        complete_.range.count != range.count || complete_.curve.points.empty())
        return std::nullopt;
    return complete_.curve;
}

// The pointer line: the frequency a click would pick and both amplitudes of the drawn curves there,
// which join their points by straight lines.
void TResonanceWindow::ShowHover(double pointer) {
    std::vector<const TSweepPoint*> solved;
    for (const TSweepPoint& p : Points()) {
        if (p.solved) solved.push_back(&p);
    }
    if (solved.empty()) return;
    const double w = PointerFrequency(pointer);
    const auto after = std::lower_bound(solved.begin(), solved.end(), w,
                                        [](const TSweepPoint* p, double value) { return p->w < value; });
    double load, max;
    if (after == solved.begin() || after == solved.end()) {
        const TSweepPoint& end = after == solved.begin() ? *solved.front() : *solved.back();
        load = Amplitude(end);
        max = end.maxDisp;
    } else {
        const TSweepPoint &a = **(after - 1), &b = **after;
        const double t = (w - a.w) / (b.w - a.w);
        load = Amplitude(a) + t * (Amplitude(b) - Amplitude(a));
        max = a.maxDisp + t * (b.maxDisp - a.maxDisp);
    }
    QStringList parts = {
        Tr("ringvib", "w = %1 рад/с").arg(Text(w, TNumberFormat::Fixed2)),
        AlongForce(Tr("ringvib", "|Wb| в точке нагрузки = %1 м"), shown_.params.Force)
            .arg(Text(load, TNumberFormat::Exponent2)),
        AlongForce(Tr("ringvib", "max |Wb| = %1 м"), shown_.params.Force).arg(Text(max, TNumberFormat::Exponent2))};
    // No-break spaces inside each quantity: a narrow window breaks the line only between them.
    for (QString& part : parts) part.replace(' ', QChar::Nbsp);
    pane->hoverLabel->setText(parts.join("     "));
}

bool TResonanceWindow::TypesIntoRangeBox(const QKeyEvent* event) const {
    const QWidget* focus = QApplication::focusWidget();
    if (!rangeRow->Holds(focus) && !pressureChart->rangeRow->Holds(focus)) return false;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    return !event->text().isEmpty() && event->text().at(0).isPrint();
}

bool TResonanceWindow::HandleKey(QKeyEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (event->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    // A box copies its own selection; otherwise Ctrl+C copies the curve wherever the focus is.
    if (event->matches(QKeySequence::Copy) && !(box && box->hasSelectedText())) {
        std::string text = CurveText(Points(), separator_, shown_.params.Force);
        if (measured_) {
            text.push_back('\n');
            text.append(MeasuredText(*measured_, separator_));
        }
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        return true;
    }
    if (event->matches(QKeySequence::Save)) {
        const QString name = AskFileName(this, fileAsker_, true, Tr("ringvib", "Сохранить кривую"),
                                         Tr("ringvib", "Таблица CSV (*.csv);;") + PictureFilter(),
                                         QString::fromStdString(SuggestedFileName(params_, "-curve.csv")));
        if (!name.isEmpty()) SaveCurve(name);
        return true;
    }
    return false;
}

bool TResonanceWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent*>(event))) return true;
    return QWidget::eventFilter(watched, event);
}

void TResonanceWindow::keyPressEvent(QKeyEvent* event) {
    if (!HandleKey(event)) QWidget::keyPressEvent(event);
}
