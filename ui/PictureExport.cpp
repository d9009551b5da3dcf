#include "ui/PictureExport.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "solver/FloatFlags.h"
#include "ui/LegendPanel.h"
#include "ui/QtCanvas.h"
#include "ui/WindowTexts.h"
#include "view/FloatFault.h"
#include "view/HeadlessHost.h"
#include "view/NumberFormat.h"

namespace {

// The dots per inch of the window's image: fonts given in points come out the same size.
constexpr int kDpi = 96;

void PaintLegend(QPainter& painter, const TPictureContent& content, const THeadlessHost& host) {
    painter.fillRect(content.legend, Qt::black);
    painter.setFont(LegendFont());
    for (int i = 0; i < 4; ++i) {
        const QRect box = content.legendBoxes[i].translated(content.legend.topLeft());
        const QColor color = LegendColor(i);
        // The check box as the window draws it: a frame in the diagram's colour, filled when ticked.
        const QRect indicator(box.left() + 1, box.top() + (box.height() - 10) / 2, 10, 10);
        painter.setPen(QPen(color, 1));
        painter.setBrush(content.diagrams[i] ? QBrush(color) : QBrush(Qt::black));
        painter.drawRect(indicator.adjusted(0, 0, -1, -1));
        painter.drawText(QRect(indicator.right() + 6, box.top(), box.width() - 16, box.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(host.boxes[i].caption));
    }
}

} // namespace

TPictureFormat PictureFormatOf(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == "svg") return TPictureFormat::Svg;
    if (suffix == "pdf") return TPictureFormat::Pdf;
    return TPictureFormat::Png;
}

QString PictureParameterText(const TRingParams& params, const std::string& separator) {
    QStringList lines[2];
    for (TBox box : AllBoxes) {
        const int i = static_cast<int>(box);
        const TQuantityText& q = InputText(box);
        QString entry =
            QString::fromUtf8("%1 = %2 %3")
                .arg(QString::fromUtf8(q.name), QString::fromStdString(ExactNumber(params.*Inputs[i].field, separator)),
                     QString::fromUtf8(q.unit));
        // The pressure with the way it acts.
        if (box == TBox::eT)
            entry +=
                QString::fromUtf8(" (%1)").arg(QString::fromUtf8(PressureLoadName(params.PressureLoad).windowText));
        lines[i < 5 ? 0 : 1] << entry;
    }
    return lines[0].join("   ") + "\n" + lines[1].join("   ");
}

QString PictureText(const TPictureContent& content) {
    return PictureParameterText(content.params, content.separator) + "   " +
           QString::fromStdString(PhaseCaption(content.phase, content.phaseAngle, content.separator));
}

void PaintPicture(QPainter& painter, const TPictureContent& content) {
    // The drawing code's arithmetic is that of a completed run: it raises no fault again, and
    // whatever it does to the floating-point flags stays here.
    TFloatFlagsKeeper keep;
    // A flag the window system left raised would read as a fault of the drawing.
    ClearFloatFlags();
    THeadlessHost host;
    for (int i = 0; i < 4; ++i) host.boxes[i].checked = content.diagrams[i];
    painter.save();
    {
        TQtCanvas canvas(painter, content.width, content.height);
        canvas.SetBrushColor(Colors::Black);
        canvas.FillRect(0, 0, content.width, content.height);
        try {
            DrawScheme(canvas, content.width, content.height, content.params, content.nodes);
            DrawDiagrams(canvas, content.width, content.height, content.params, content.nodes, host, content.separator,
                         content.phaseAngle);
        } catch (const TFloatFault&) {
            // Only a picture that the window could not draw either stops here; what is drawn stays.
        }
    }
    painter.restore();
    painter.save();
    PaintLegend(painter, content, host);
    QFont small("DejaVu Sans");
    small.setPixelSize(10);
    painter.setFont(small);
    painter.setPen(QColor(200, 200, 200));
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.drawText(QRect(6, 4, content.width - 12, 40), Qt::AlignLeft | Qt::AlignTop, PictureText(content));
    painter.restore();
}

QImage PictureImage(const TPictureContent& content) {
    return PaintedImage(QSize(content.width, content.height), [&](QPainter& p) { PaintPicture(p, content); });
}

QImage PaintedImage(QSize size, const TPaint& paint) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(qRound(kDpi / 0.0254));
    image.setDotsPerMeterY(qRound(kDpi / 0.0254));
    QPainter painter(&image);
    paint(painter);
    return image;
}

namespace {

void PaintSvg(QIODevice& device, QSize size, const TPaint& paint, const QString& description) {
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(kDpi);
    svg.setTitle("ringvib");
    svg.setDescription(description);
    QPainter painter(&svg);
    paint(painter);
}

void PaintPdf(QIODevice& device, QSize size, const TPaint& paint, const QString& description) {
    QPdfWriter pdf(&device);
    pdf.setResolution(kDpi);
    // One page of exactly the picture's size: a pixel of the window is a pixel of the page.
    pdf.setPageSize(
        QPageSize(QSizeF(size.width() * 72.0 / kDpi, size.height() * 72.0 / kDpi), QPageSize::Point, "ringvib"));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle("ringvib: " + description);
    pdf.setCreator("ringvib");
    QPainter painter(&pdf);
    paint(painter);
}

} // namespace

QByteArray PictureSvg(const TPictureContent& content) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    PaintSvg(
        buffer, QSize(content.width, content.height), [&](QPainter& p) { PaintPicture(p, content); },
        PictureText(content));
    return buffer.data();
}

bool SavePaintedFile(const QString& fileName, TPictureFormat format, QSize size, const TPaint& paint,
                     const QString& description, QString& reason) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
        return false;
    }
    bool written = true;
    switch (format) {
    case TPictureFormat::Png:
        written = PaintedImage(size, paint).save(&file, "PNG");
        break;
    case TPictureFormat::Svg:
        PaintSvg(file, size, paint, description);
        break;
    case TPictureFormat::Pdf:
        PaintPdf(file, size, paint, description);
        break;
    }
    // A write that failed on the way (a full disk) leaves the file's error set; then nothing replaces
    // the old file and the temporary one goes.
    if (!written || file.error() != QFileDevice::NoError) {
        reason = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        reason = file.errorString();
        return false;
    }
    return true;
}

bool SavePictureFile(const QString& fileName, TPictureFormat format, const TPictureContent& content, QString& reason) {
    return SavePaintedFile(
        fileName, format, QSize(content.width, content.height), [&](QPainter& p) { PaintPicture(p, content); },
        PictureText(content), reason);
}
