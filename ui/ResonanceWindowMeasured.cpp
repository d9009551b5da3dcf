// A measured curve over the computed one: opened from a file or dropped on the window, drawn in its own
// colour with the file's name in the legend, its peaks with their damping ratio below the table.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLegendMarker>
#include <QMimeData>
#include <QUrl>
#include <algorithm>

#include "ui/ResonanceWindow.h"
#include "ui/Tr.h"

namespace {

// The one local file of a drop; empty for anything else.
QString DroppedFile(const QMimeData* data) {
    // Two files dropped together count as none, so neither is picked in silence. A web link passes
    // this test but fails isLocalFile below, and it also gives an empty name.
    if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().front();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

} // namespace

// axisY_ and the chart view must exist before this call, since the new series is attached to both.
// The series stays hidden and the drop button disabled until ShowMeasured finds a curve in
// measured_.
void TResonanceWindow::CreateMeasured(QVBoxLayout* layout) {
    measuredSeries = new QLineSeries();
    measuredSeries->setObjectName("measuredSeries");
    measuredSeries->setPen(QPen(QColor(MeasuredColor.r, MeasuredColor.g, MeasuredColor.b), 1.5));
    pane->chartView->AddSeries(measuredSeries, axisY_, true);
    measuredSeries->setVisible(false);

    auto* row = new QHBoxLayout();
    openMeasuredButton = new QPushButton(Tr("ringvib", "Открыть измерение…"), this);
    openMeasuredButton->setObjectName("openMeasuredButton");
    openMeasuredButton->setToolTip(
        Tr("ringvib", "Измеренная кривая поверх расчётной: таблица CSV или с табуляцией — частота (в заголовке Hz "
                      "или rad/s), амплитуда, м, и, если есть, фаза. Файл можно и перетащить в окно"));
    dropMeasuredButton = new QPushButton(Tr("ringvib", "Убрать измерение"), this);
    dropMeasuredButton->setObjectName("dropMeasuredButton");
    dropMeasuredButton->setEnabled(false);
    measuredLabel = new QLabel(this);
    measuredLabel->setObjectName("measuredLabel");
    measuredLabel->setWordWrap(true);
    measuredLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(openMeasuredButton);
    row->addWidget(dropMeasuredButton);
    row->addWidget(measuredLabel, 1);
    layout->addLayout(row);
    connect(openMeasuredButton, &QPushButton::clicked, this, [this] {
        const QString name =
            AskFileName(this, fileAsker_, false, Tr("ringvib", "Открыть измерение"),
                        Tr("ringvib", "Таблица CSV или с табуляцией (*.csv *.tsv *.txt *.dat);;Все файлы (*)"));
        if (!name.isEmpty()) OpenMeasured(name);
    });
    connect(dropMeasuredButton, &QPushButton::clicked, this, &TResonanceWindow::DropMeasured);
    // Without this Qt sends the widget no drag or drop events, and the two handlers at the end
    // would not run.
    setAcceptDrops(true);
}

// A read that throws leaves before the assignment, so the curve opened earlier stays in measured_
// and on the chart. The stored name is the bare file name without its folder; ShowMeasured puts it
// into the legend and the label.
bool TResonanceWindow::OpenMeasured(const QString& fileName) {
    try {
        measured_ = ReadMeasuredFile(fileName.toStdString());
        measured_->name = QFileInfo(fileName).fileName().toStdString();
    } catch (const TMeasuredError& e) {
        const QString line = e.Line() > 0 ? Tr("ringvib", "строка %1: ").arg(e.Line()) : QString();
        // Not every fault text need contain %1: replace() leaves such a text as it is, where arg()
        // would log a warning.
        const QString fault =
            Tr("ringvib", MeasuredFaultWindowText(e.Fault())).replace("%1", QString::fromStdString(e.Detail()));
        // Both values go in with one arg() call, so a "%2" inside the file name is not taken for a
        // placeholder.
        reporter_(this, windowTitle(),
                  Tr("ringvib", "Измерение не прочитано: %1: %2.").arg(QFileInfo(fileName).fileName(), line + fault));
        return false;
    }
    ShowMeasured();
    if (!shown_.curve.fault && !Points().empty()) Show();
    return true;
}

// measured_ is emptied first because ShowMeasured decides by it whether to fill or to clear the
// widgets.
void TResonanceWindow::DropMeasured() {
    measured_.reset();
    ShowMeasured();
    if (!shown_.curve.fault && !Points().empty()) Show();
}

// Rebuilds the series, button and label from measured_ alone, so it can be called repeatedly. The
// listed peaks also depend on shown_.range, so a change of that range makes the label out of date
// until the next call.
void TResonanceWindow::ShowMeasured() {
    dropMeasuredButton->setEnabled(measured_.has_value());
    if (!measured_) {
        measuredSeries->clear();
        measuredSeries->setVisible(false);
        measuredLabel->clear();
        return;
    }
    QList<QPointF> points;
    // A log axis cannot show an amplitude of zero.
    for (const TMeasuredPoint& p : measured_->points) {
        // Only the drawn series skips these points; they remain in measured_ and still reach
        // MeasuredPeaks.
        if (p.amplitude > 0) points.append(QPointF(p.w, p.amplitude));
    }
    measuredSeries->replace(points);
    measuredSeries->setName(Tr("ringvib", "измерение «%1»").arg(QString::fromStdString(measured_->name)));
    measuredSeries->setVisible(true);
    for (QLegendMarker* marker : pane->chartView->chart()->legend()->markers(measuredSeries)) marker->setVisible(true);
    QStringList peaks;
    for (const TMeasuredPeak& p : MeasuredPeaks(*measured_, shown_.range.from, shown_.range.to))
        peaks << Tr("ringvib", "%1 рад/с, ζ = %2")
                     .arg(Text(p.w, TNumberFormat::General), Text(p.damping, TNumberFormat::Exponent2));
    const QString name = QString::fromStdString(measured_->name);
    measuredLabel->setText(peaks.isEmpty() ? Tr("ringvib", "Измерение «%1»: в диапазоне кривой пиков нет.").arg(name)
                                           : Tr("ringvib", "Пики измерения «%1»: %2.").arg(name, peaks.join("; ")));
}

// Only ever widens, so the caller must pass bounds that already fit the computed curve. With low
// 1e-9 and high 1e-6, a point of 3e-6 inside the range raises high to 3e-6 and leaves low; the
// same point outside the range changes nothing. Zero amplitudes are skipped because they would
// pull low to a value a log axis cannot hold.
void TResonanceWindow::WidenForMeasured(double& low, double& high) const {
    if (!measured_) return;
    for (const TMeasuredPoint& p : measured_->points) {
        if (p.amplitude > 0 && p.w >= shown_.range.from && p.w <= shown_.range.to) {
            low = std::min(low, p.amplitude);
            high = std::max(high, p.amplitude);
        }
    }
}

// Qt delivers the drop only if the drag was accepted here, so an unsuitable drag is refused while
// it is still over the window.
void TResonanceWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TResonanceWindow::dropEvent(QDropEvent* event) {
    const QString file = DroppedFile(event->mimeData());
    if (file.isEmpty()) return;
    event->acceptProposedAction();
    OpenMeasured(file);
}
