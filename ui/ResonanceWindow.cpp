#include "ui/ResonanceWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLegendMarker>
#include <QScatterSeries>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "view/FloatFault.h"
#include "view/NumberFormat.h"

namespace {

constexpr double kRefineTolerance = 0.01; // rad/s

double Amplitude(const TSweepPoint& p) { return CAbs(p.loadDisp); }

std::string Fixed(double v, int decimals, const std::string& separator) {
    char buffer[64];
    std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals).ptr);
    const std::size_t dot = text.find('.');
    if (dot != std::string::npos) text.replace(dot, 1, separator);
    return text;
}

// The bending mode n >= 2 of the thin ring whose frequency lies nearest (on a log scale) to w.
int NearestMode(const TRingParams& params, double w) {
    int best = 2;
    double bestDistance = INFINITY;
    for (int n = 2; n < 200; ++n) {
        const double theory = ThinRingFrequency(params, n);
        if (!(theory > 0) || !std::isfinite(theory)) break;
        const double distance = std::fabs(std::log(w / theory));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = n;
        }
        if (theory > 2 * w) break;
    }
    return best;
}

} // namespace

std::optional<double> TResponseChartView::FrequencyAt(QPoint viewPosition) const {
    const QPointF scene = mapToScene(viewPosition);
    const QPointF inChart = chart()->mapFromScene(scene);
    if (!chart()->plotArea().contains(inChart)) return std::nullopt;
    return chart()->mapToValue(inChart).x();
}

QPoint TResponseChartView::PositionOf(QPointF value) const {
    return mapFromScene(chart()->mapToScene(chart()->mapToPosition(value)));
}

void TResponseChartView::mouseMoveEvent(QMouseEvent* event) {
    if (const auto w = FrequencyAt(event->position().toPoint())) emit hovered(*w);
    QChartView::mouseMoveEvent(event);
}

void TResponseChartView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        if (const auto w = FrequencyAt(event->position().toPoint())) emit clicked(*w);
    }
    QChartView::mouseReleaseEvent(event);
}

TResonanceWindow::TResonanceWindow(std::string separator, TReporter reporter)
    : QWidget(nullptr, Qt::Window), separator_(std::move(separator)), reporter_(std::move(reporter)) {
    setWindowTitle(QString::fromUtf8("Резонансная кривая"));
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(780, 620);

    auto* layout = new QGridLayout(this);
    auto addRangeBox = [&](const char* caption, const char* name, int column) {
        auto* label = new QLabel(QString::fromUtf8(caption), this);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->setMaximumWidth(110);
        layout->addWidget(label, 0, column);
        layout->addWidget(edit, 0, column + 1);
        edit->installEventFilter(this);
        return edit;
    };
    eFrom = addRangeBox("w от, rad/s", "eFrom", 0);
    eTo = addRangeBox("до", "eTo", 2);
    eCount = addRangeBox("точек", "eCount", 4);
    bApply = new QPushButton(QString::fromUtf8("Пересчитать"), this);
    layout->addWidget(bApply, 0, 6);
    layout->setColumnStretch(7, 1);
    connect(bApply, &QPushButton::clicked, this, &TResonanceWindow::Recompute);

    auto* chart = new QChart();
    loadSeries = new QLineSeries();
    loadSeries->setName(QString::fromUtf8("|Wb| в точке нагрузки"));
    maxSeries = new QLineSeries();
    maxSeries->setName(QString::fromUtf8("max |Wb| по кольцу"));
    chart->addSeries(maxSeries);
    chart->addSeries(loadSeries);
    axisX_ = new QValueAxis();
    axisX_->setTitleText("w, rad/s");
    axisX_->setLabelFormat("%g");
    axisY_ = new QLogValueAxis();
    axisY_->setTitleText("|Wb|, m");
    axisY_->setLabelFormat("%.0e");
    axisY_->setBase(10);
    chart->addAxis(axisX_, Qt::AlignBottom);
    chart->addAxis(axisY_, Qt::AlignLeft);
    for (QLineSeries* series : {loadSeries, maxSeries}) {
        series->attachAxis(axisX_);
        series->attachAxis(axisY_);
    }
    chart->legend()->setAlignment(Qt::AlignTop);
    chartView = new TResponseChartView(chart, this);
    chartView->setObjectName("chartView");
    chartView->setMouseTracking(true);
    chartView->viewport()->setMouseTracking(true);
    chartView->setCursor(Qt::CrossCursor);
    chartView->installEventFilter(this);
    layout->addWidget(chartView, 1, 0, 1, 8);
    layout->setRowStretch(1, 1);

    messageLabel = new QLabel(this);
    messageLabel->setObjectName("messageLabel");
    messageLabel->setAlignment(Qt::AlignCenter);
    messageLabel->setStyleSheet("color: maroon; font-weight: bold;");
    messageLabel->hide();
    layout->addWidget(messageLabel, 1, 0, 1, 8);

    hoverLabel = new QLabel(QString::fromUtf8("Щелчок по кривой задаёт частоту w и запускает расчёт"), this);
    hoverLabel->setObjectName("hoverLabel");
    layout->addWidget(hoverLabel, 2, 0, 1, 8);

    resonanceTable = new QTableWidget(0, 4, this);
    resonanceTable->setObjectName("resonanceTable");
    resonanceTable->setHorizontalHeaderLabels(
        {"n", "w, rad/s", "|Wb|, m", QString::fromUtf8("w / w_n (кольцо без давления)")});
    resonanceTable->horizontalHeader()->setStretchLastSection(true);
    resonanceTable->verticalHeader()->hide();
    resonanceTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    resonanceTable->setMaximumHeight(170);
    resonanceTable->installEventFilter(this);
    layout->addWidget(resonanceTable, 3, 0, 1, 8);

    connect(chartView, &TResponseChartView::hovered, this, &TResonanceWindow::ShowHover);
    connect(chartView, &TResponseChartView::clicked, this, &TResonanceWindow::frequencyPicked);
}

TResonanceWindow::~TResonanceWindow() { StopWorker(); }

void TResonanceWindow::Open(const TRingParams& params) {
    params_ = params;
    if (!rangeSet_) {
        rangeSet_ = true;
        eFrom->setText(QString::fromStdString(FormatNumber(1, TNumberFormat::General, separator_)));
        const double to = std::isfinite(params.w) ? std::max(600.0, 1.5 * params.w) : 600.0;
        eTo->setText(QString::fromStdString(FormatNumber(to, TNumberFormat::General, separator_)));
        eCount->setText("1000");
    }
    show();
    raise();
    activateWindow();
    Recompute();
}

void TResonanceWindow::Refresh(const TRingParams& params) {
    params_ = params;
    Recompute();
}

void TResonanceWindow::Recompute() {
    double from, to, count;
    try {
        from = ParseNumber(eFrom->text().toStdString(), separator_);
        to = ParseNumber(eTo->text().toStdString(), separator_);
        count = ParseNumber(eCount->text().toStdString(), separator_);
    } catch (const TConvertError& e) {
        reporter_(windowTitle(), QString::fromStdString(e.what()));
        return;
    }
    if (!(from < to)) {
        reporter_(windowTitle(), QString::fromUtf8("The range needs \"from\" below \"to\""));
        return;
    }
    if (!(count >= 2 && count <= ResonanceMaxPoints) || count != std::floor(count)) {
        reporter_(windowTitle(),
                  QString("The number of points must be a whole number from 2 to %1").arg(ResonanceMaxPoints));
        return;
    }
    from_ = from;
    to_ = to;
    count_ = static_cast<int>(count);

    StopWorker();
    const unsigned generation = ++generation_;
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    busy_ = true;
    setCursor(Qt::BusyCursor);

    worker_ = std::thread(
        [this, params = params_, frequencies = EvenFrequencies(from_, to_, count_), generation, cancel = cancel_] {
            auto result = std::make_shared<TComputation>();
            const TFrequencyResponse response(params);
            result->fault = response.StaticFault();
            if (!result->fault) {
                result->points = response.Sweep(frequencies, 0, cancel.get());
                for (const TSweepPoint& p : result->points) {
                    if (p.fault) {
                        result->fault = p.fault;
                        break;
                    }
                }
                if (!result->fault)
                    result->resonances = response.Resonances(result->points, kRefineTolerance, 0, cancel.get());
            }
            if (cancel->load()) return;
            QMetaObject::invokeMethod(
                this, [this, generation, result] { Deliver(generation, std::move(*result)); }, Qt::QueuedConnection);
        });
}

void TResonanceWindow::StopWorker() {
    if (cancel_) cancel_->store(true);
    if (worker_.joinable()) worker_.join();
}

void TResonanceWindow::ClearExtras() {
    for (QAbstractSeries* series : extras_) {
        chartView->chart()->removeSeries(series);
        delete series;
    }
    extras_.clear();
}

void TResonanceWindow::Deliver(unsigned generation, TComputation result) {
    if (generation != generation_) return; // a newer request has replaced this one
    if (worker_.joinable()) worker_.join();
    busy_ = false;
    unsetCursor();

    if (result.fault) {
        points_.clear();
        resonances_.clear();
        loadSeries->clear();
        maxSeries->clear();
        ClearExtras();
        resonanceTable->setRowCount(0);
        chartView->hide();
        messageLabel->setText(QString::fromUtf8("Кривая не построена: ") + FloatFaultMessage(*result.fault));
        messageLabel->show();
        return;
    }
    messageLabel->hide();
    chartView->show();
    points_ = std::move(result.points);
    resonances_ = std::move(result.resonances);

    // Unsolved frequencies (at or below 0.99 rad/s) answer zero, which a log axis cannot show.
    QList<QPointF> load, max;
    double low = INFINITY, high = 0;
    for (const TSweepPoint& p : points_) {
        if (!p.solved) continue;
        load.append(QPointF(p.w, Amplitude(p)));
        max.append(QPointF(p.w, p.maxDisp));
        for (double a : {Amplitude(p), p.maxDisp}) {
            if (a > 0) {
                low = std::min(low, a);
                high = std::max(high, a);
            }
        }
    }
    loadSeries->replace(load);
    maxSeries->replace(max);
    if (!(high > 0)) {
        low = 1e-12;
        high = 1;
    }
    const double yLow = std::pow(10.0, std::floor(std::log10(low))),
                 yHigh = std::pow(10.0, std::ceil(std::log10(high)));
    axisX_->setRange(from_, to_);
    // Ticks on round frequencies: 1, 2 or 5 times a power of ten, about six of them.
    const double rough = (to_ - from_) / 6;
    const double decade = std::pow(10.0, std::floor(std::log10(rough)));
    const double step = rough / decade < 2 ? decade : rough / decade < 5 ? 2 * decade : 5 * decade;
    axisX_->setTickType(QValueAxis::TicksDynamic);
    axisX_->setTickAnchor(0);
    axisX_->setTickInterval(step);
    axisY_->setRange(yLow, yHigh == yLow ? yHigh * 10 : yHigh);

    ClearExtras();
    QChart* chart = chartView->chart();
    auto addExtra = [&](QXYSeries* series, const QList<QPointF>& points) {
        series->replace(points);
        chart->addSeries(series);
        series->attachAxis(axisX_);
        series->attachAxis(axisY_);
        for (QLegendMarker* marker : chart->legend()->markers(series)) marker->setVisible(false);
        extras_.push_back(series);
    };
    // The bending frequencies of the unstressed thin ring, n = 2, 3, ...
    for (int n = 2; n < 1000; ++n) {
        const double theory = ThinRingFrequency(params_, n);
        if (!std::isfinite(theory) || !(theory > 0) || theory > to_) break;
        if (theory < from_) continue;
        auto* line = new QLineSeries();
        line->setPen(QPen(QColor(128, 128, 128), 1, Qt::DashLine));
        addExtra(line, {QPointF(theory, yLow), QPointF(theory, yHigh)});
        auto* label = new QScatterSeries();
        label->setMarkerSize(1);
        label->setColor(Qt::transparent);
        label->setBorderColor(Qt::transparent);
        label->setPointLabelsFormat(QString("n=%1").arg(n));
        label->setPointLabelsVisible(true);
        label->setPointLabelsClipping(false);
        addExtra(label, {QPointF(theory, yHigh)});
    }
    // The frequency of the main window.
    if (params_.w >= from_ && params_.w <= to_) {
        auto* line = new QLineSeries();
        line->setPen(QPen(QColor(200, 0, 0), 2));
        addExtra(line, {QPointF(params_.w, yLow), QPointF(params_.w, yHigh)});
    }

    resonanceTable->setRowCount(static_cast<int>(resonances_.size()));
    for (int row = 0; row < static_cast<int>(resonances_.size()); ++row) {
        const TResonance& r = resonances_[row];
        const int n = NearestMode(params_, r.w);
        const double ratio = r.w / ThinRingFrequency(params_, n);
        const QString cells[4] = {
            QString::number(n), QString::fromStdString(Fixed(r.w, 2, separator_)),
            QString::fromStdString(FormatNumber(r.amplitude, TNumberFormat::Exponent2, separator_)),
            QString::fromStdString(Fixed(ratio, 4, separator_))};
        for (int column = 0; column < 4; ++column)
            resonanceTable->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
}

void TResonanceWindow::ShowHover(double w) {
    if (points_.empty()) return;
    const auto nearest =
        std::min_element(points_.begin(), points_.end(), [w](const TSweepPoint& a, const TSweepPoint& b) {
            return std::fabs(a.w - w) < std::fabs(b.w - w);
        });
    hoverLabel->setText(QString::fromStdString(
        "w = " + FormatNumber(nearest->w, TNumberFormat::General, separator_) +
        " rad/s     |Wb| load = " + FormatNumber(Amplitude(*nearest), TNumberFormat::Exponent2, separator_) +
        " m     max |Wb| = " + FormatNumber(nearest->maxDisp, TNumberFormat::Exponent2, separator_) + " m"));
}

QString TResonanceWindow::CurveText() const {
    QString text = "w\tWb_load_abs\tWb_abs_max\n";
    for (const TSweepPoint& p : points_) {
        text += QString::fromStdString(FormatNumber(p.w, TNumberFormat::General, separator_)) + '\t' +
                QString::number(Amplitude(p), 'g', 17) + '\t' + QString::number(p.maxDisp, 'g', 17) + '\n';
    }
    return text;
}

bool TResonanceWindow::HandleKey(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    if (event->matches(QKeySequence::Copy) && !qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        QGuiApplication::clipboard()->setText(CurveText());
        return true;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        Recompute();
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
