/*
 * Draws a completed run once more through a QPainter, so that the one routine PaintPicture serves
 * raster images, SVG, PDF and a painter that a caller brings. PictureImage, PictureSvg and
 * SavePictureFile wrap it in a TPaint, and PaintedImage, PaintSvg and PaintPdf each prepare a
 * device on which one unit is a pixel at 96 dots per inch. SavePaintedFile chooses among them by
 * the format's row in PictureFormats and commits the file last. The same table supplies the file
 * endings, the dialog filters and the list for messages.
 */
#include "ui/PictureExport.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "solver/FloatFlags.h"
#include "ui/FileSaving.h"
#include "ui/LegendPanel.h"
#include "ui/QtCanvas.h"
#include "ui/Tr.h"
#include "ui/WindowTexts.h"
#include "view/BucklingNote.h"
#include "view/FloatFault.h"
#include "view/HeadlessHost.h"
#include "view/NumberFormat.h"
#include "view/RunPipeline.h"
#include "view/SectionInput.h"

namespace {

// The dots per inch of the window's image: fonts given in points come out the same size.
constexpr int kDpi = 96;

// Prints the captions of the host that has already been through DrawDiagrams, so it has to come
// after the diagrams. It leaves the painter's font, pen and brush changed; PaintPicture puts a
// save and a restore around it.
void PaintLegend(QPainter& painter, const TPictureContent& content, const THeadlessHost& host,
                 const TPalette& palette) {
    const QColor ground = ToQColor(palette.background);
    painter.fillRect(content.legend, ground);
    painter.setFont(LegendFont());
    for (int i = 0; i < 4; ++i) {
        // From panel to picture coordinates: a box at (8, 4) in a panel at (0, 500) is drawn at
        // (8, 504).
        const QRect box = content.legendBoxes[i].translated(content.legend.topLeft());
        const QColor color = ToQColor(palette.diagrams[i]);
        // The check box as the window draws it: a frame in the diagram's colour, filled when ticked.
        const QRect indicator(box.left() + 1, box.top() + (box.height() - 10) / 2, 10, 10);
        painter.setPen(QPen(color, 1));
        painter.setBrush(content.diagrams[i] ? QBrush(color) : QBrush(ground));
        // A pen 1 pixel wide outlines a rectangle one pixel larger than its size each way, so 9 by
        // 9 covers exactly the 10 by 10 indicator.
        painter.drawRect(indicator.adjusted(0, 0, -1, -1));
        // QRect::right() is left + width − 1, so the indicator ends at box.left() + 10 and the
        // text starts at box.left() + 16; being 16 narrower than the box, it ends at the box's
        // right edge.
        painter.drawText(QRect(indicator.right() + 6, box.top(), box.width() - 16, box.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(host.boxes[i].caption));
    }
}

} // namespace

// The phase and its angle keep their default values; a caller that wants another phase sets them
// in the result.
TPictureContent StandardPicture(const TRingParams& params, const std::vector<TNodeRec>& nodes,
                                const std::array<bool, 4>& diagrams, const std::string& separator) {
    TPictureContent content;
    content.params = params;
    content.nodes = nodes;
    content.diagrams = diagrams;
    content.width = PictureWidth;
    content.height = PictureHeight;
    content.separator = separator;
    content.legend = QRect(0, PictureHeight - LegendHeight, LegendWidth, LegendHeight);
    content.legendBoxes = LegendBoxes;
    return content;
}

// The rows' order is that of the dialog filters and of the message. A null imageFormat sends a
// format to the vector branches of SavePaintedFile, where whatever is not SVG is written as PDF,
// so another vector format needs a branch there as well as a row here.
const std::array<TPictureFormatRow, 5> PictureFormats{{
    {TPictureFormat::Png, "PNG", "png", "PNG", false},
    {TPictureFormat::Jpeg, "JPEG", "jpg jpeg", "JPEG", false},
    {TPictureFormat::Bmp, "BMP", "bmp", "BMP", false},
    {TPictureFormat::Svg, "SVG", "svg", nullptr, false},
    {TPictureFormat::Pdf, "PDF", "pdf", nullptr, true},
}};

namespace {

const TPictureFormatRow& RowOf(TPictureFormat format) {
    for (const TPictureFormatRow& row : PictureFormats) {
        if (row.format == format) return row;
    }
    // Each enumerator has its row, so this only gives the function a result for a value outside
    // the enum.
    return PictureFormats.front();
}

QStringList Endings(const TPictureFormatRow& row) { return QString(row.endings).split(' '); }

} // namespace

std::optional<TPictureFormat> PictureFormatOf(const QString& fileName) {
    // Only the last ending counts, in lower case as in the table: "ring.v2.JPG" gives "jpg" and so
    // Jpeg. A name without an ending gives an empty string, which matches no row.
    const QString ending = QFileInfo(fileName).suffix().toLower();
    for (const TPictureFormatRow& row : PictureFormats) {
        if (Endings(row).contains(ending)) return row.format;
    }
    return std::nullopt;
}

QString PictureFilter() {
    QStringList filters;
    for (const TPictureFormatRow& row : PictureFormats) {
        QStringList patterns;
        for (const QString& ending : Endings(row)) patterns << "*." + ending;
        // The macro only marks the two texts for the translation tools; Tr gets whichever of them
        // the row chooses.
        filters << Tr("ringvib", row.forPaper ? QT_TRANSLATE_NOOP("ringvib", "Документ %1 (%2)")
                                              : QT_TRANSLATE_NOOP("ringvib", "Рисунок %1 (%2)"))
                       .arg(row.name, patterns.join(' '));
    }
    // Qt's file dialogs split the filters at the double semicolon.
    return filters.join(";;");
}

QString PictureFormatList() {
    QStringList names;
    for (const TPictureFormatRow& row : PictureFormats) {
        QStringList endings;
        for (const QString& ending : Endings(row)) endings << "." + ending;
        names << QString("%1 (%2)").arg(row.name, endings.join(", "));
    }
    return names.join(", ");
}

const std::array<TPictureColoursEntry, 3> PictureColoursEntries{{
    {TPictureColours::ByUse,
     QT_TRANSLATE_NOOP("ringvib", "Печать и PDF — на белом фоне, PNG, JPEG, BMP, SVG и копия — как на экране")},
    {TPictureColours::Screen, QT_TRANSLATE_NOOP("ringvib", "Всегда как на экране (чёрный фон)")},
    {TPictureColours::Paper, QT_TRANSLATE_NOOP("ringvib", "Всегда на белом фоне, как для бумаги")},
}};

// forPaper counts only for ByUse, the one case that leaves the switch: there a PNG gets
// ScreenPalette and a PDF PaperPalette, while Paper gives PaperPalette to both.
const TPalette& PicturePalette(TPictureColours colours, bool forPaper) {
    switch (colours) {
    case TPictureColours::Screen:
        return ScreenPalette;
    case TPictureColours::Paper:
        return PaperPalette;
    case TPictureColours::ByUse:
        break;
    }
    return forPaper ? PaperPalette : ScreenPalette;
}

// Sorts the inputs into three lines by pictureLine, which must be 1 to 3 because it indexes the
// array below. The first two lines are always written; the third gathers inputs and choices that
// differ from their defaults and a section that is not typed, and is left out with its line break
// when it is empty.
QString PictureParameterText(const TRingParams& params, const std::string& separator) {
    const TRingParams defaults;
    QStringList lines[3];
    for (const TInput& input : Inputs) {
        const std::optional<double> value = InputValue(params, input);
        // The model window's inputs only where they are not their defaults: the picture of a ring of
        // today's model keeps its text.
        if (input.pictureLine == 3 && IsDefault(params, input)) continue;
        const TQuantityText& q = InputText(input.box);
        // All three texts go in with one arg call, so a place marker inside a name or a unit would
        // not be replaced in turn.
        QString entry =
            QString::fromUtf8("%1 = %2 %3")
                .arg(Tr("ringvib", q.name),
                     value ? QString::fromStdString(ExactNumber(*value, separator)) : Tr("ringvib", input.emptyText),
                     Tr("ringvib", q.unit));
        // The pressure with the way it acts.
        if (input.box == TBox::eT)
            entry += QString::fromUtf8(" (%1)").arg(Tr("ringvib", PressureLoadName(params.PressureLoad).windowText));
        // An empty unit leaves a blank after the value, which trimmed takes off.
        lines[input.pictureLine - 1] << entry.trimmed();
    }
    for (const TChoice& choice : Choices) {
        // The kind of pressure stands beside P; the others where they are not their defaults.
        if (choice.id == TChoiceId::PressureLoad || choice.get(params) == choice.get(defaults)) continue;
        lines[2] << Tr("ringvib", choice.quantity) + ": " + Tr("ringvib", choice.text(choice.get(params)).windowText);
    }
    if (params.Section.shape != TSectionShape::Typed)
        lines[2] << Tr("ringvib", SectionRow.quantity) + ": " + QString::fromStdString(SectionText(params.Section));
    QString text = lines[0].join("   ") + "\n" + lines[1].join("   ");
    if (!lines[2].isEmpty()) text += "\n" + lines[2].join("   ");
    return text;
}

QString PictureText(const TPictureContent& content) {
    return PictureParameterText(content.params, content.separator) + "   " +
           ShownPhaseCaption(PhaseCaption(content.phase, content.phaseAngle, content.separator));
}

// Paints from back to front: ground, scheme, diagrams and buckling note through the canvas, then
// the legend, then the parameter text, so that each later part covers what lies under it. The
// painter comes back with the state it was given.
void PaintPicture(QPainter& painter, const TPictureContent& content, const TPalette& palette) {
    // The drawing code's arithmetic is that of a completed run: it raises no fault again, and
    // whatever it does to the floating-point flags stays here.
    TFloatFlagsKeeper keep;
    // A flag the window system left raised would read as a fault of the drawing.
    ClearFloatFlags();
    // A host made for this call carries the ticks into DrawDiagrams and then goes on to
    // PaintLegend with its captions.
    THeadlessHost host;
    for (int i = 0; i < 4; ++i) host.boxes[i].checked = content.diagrams[i];
    painter.save();
    {
        // The canvas lives in a block of its own so that it is gone before the painter's state is
        // restored.
        TQtCanvas canvas(painter, content.width, content.height);
        canvas.SetBrushColor(palette.background);
        canvas.FillRect(0, 0, content.width, content.height);
        try {
            DrawScheme(canvas, content.width, content.height, content.params, content.nodes, palette);
            DrawDiagrams(canvas, content.width, content.height, content.params, content.nodes, host, content.separator,
                         content.phaseAngle, palette);
            DrawBucklingNote(canvas, content.params, content.separator, palette);
        } catch (const TFloatFault&) {
            // Only a picture that the window could not draw either stops here; what is drawn stays.
        }
    }
    painter.restore();
    painter.save();
    PaintLegend(painter, content, host, palette);
    QFont small("DejaVu Sans");
    // A size in pixels, not points, keeps the text 10 units high whatever resolution the device
    // reports.
    small.setPixelSize(10);
    painter.setFont(small);
    painter.setPen(ToQColor(palette.note));
    // On the picture's ground, so that the vertical axis and the load's arrows do not strike through it.
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(ToQColor(palette.background));
    // The rectangle leaves 6 pixels at either side. Without the word wrap flag the text breaks
    // only at its own line breaks.
    painter.drawText(QRect(6, 4, content.width - 12, 40), Qt::AlignLeft | Qt::AlignTop, PictureText(content));
    painter.restore();
}

QImage PictureImage(const TPictureContent& content, const TPalette& palette) {
    return PaintedImage(QSize(content.width, content.height), [&](QPainter& p) { PaintPicture(p, content, palette); });
}

QImage PaintedImage(QSize size, const TPaint& paint) {
    QImage image(size, QImage::Format_RGB32);
    // A new QImage has undefined pixels; white remains wherever paint draws nothing.
    image.fill(Qt::white);
    // 96 / 0.0254 is 3779.5, rounded to 3780 dots per metre. It is set before the painter begins,
    // because fonts in points are scaled by it.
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
    // A view box equal to the size makes one drawing unit one pixel.
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(kDpi);
    svg.setTitle("ringvib");
    svg.setDescription(description);
    // Begun after the generator's settings, which cannot change while it paints, and destroyed
    // before the generator, which completes the document.
    QPainter painter(&svg);
    paint(painter);
}

void PaintPdf(QIODevice& device, QSize size, const TPaint& paint, const QString& description) {
    QPdfWriter pdf(&device);
    // The page below is measured in points, 72 to the inch: a picture 960 wide gives 960 · 72 / 96
    // = 720 points, which at this resolution is 960 painter units again.
    pdf.setResolution(kDpi);
    // One page of exactly the picture's size: a pixel of the window is a pixel of the page.
    pdf.setPageSize(
        QPageSize(QSizeF(size.width() * 72.0 / kDpi, size.height() * 72.0 / kDpi), QPageSize::Point, "ringvib"));
    // Margins would move the painter's origin inwards and leave less than the picture's size to
    // draw on.
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle("ringvib: " + description);
    pdf.setCreator("ringvib");
    QPainter painter(&pdf);
    paint(painter);
}

} // namespace

QByteArray PictureSvg(const TPictureContent& content, const TPalette& palette) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    PaintSvg(
        buffer, QSize(content.width, content.height), [&](QPainter& p) { PaintPicture(p, content, palette); },
        PictureText(content));
    // Complete by now: the painter inside PaintSvg ended when that function returned.
    return buffer.data();
}

// The format comes from the caller alone; the ending of fileName is not looked at. On false,
// reason holds the error text and the file of that name keeps its old content, since QSaveFile
// writes to a temporary one until the commit.
bool SavePaintedFile(const QString& fileName, TPictureFormat format, QSize size, const TPaint& paint,
                     const QString& description, QString& reason) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
        return false;
    }
    if (const char* raster = RowOf(format).imageFormat) {
        QImageWriter writer(&file, raster);
        if (!writer.write(PaintedImage(size, paint))) {
            // An error of the device names the cause more closely than the writer's message, so it
            // goes first when there is one.
            reason = file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
            file.cancelWriting();
            return false;
        }
    } else if (format == TPictureFormat::Svg) {
        PaintSvg(file, size, paint, description);
    } else {
        PaintPdf(file, size, paint, description);
    }
    // A write that failed on the way (a full disk) leaves the file's error set; then nothing replaces
    // the old file and the temporary one goes.
    return CommitWholeFile(file, reason);
}

bool SavePictureFile(const QString& fileName, TPictureFormat format, const TPictureContent& content,
                     const TPalette& palette, QString& reason) {
    return SavePaintedFile(
        fileName, format, QSize(content.width, content.height), [&](QPainter& p) { PaintPicture(p, content, palette); },
        PictureText(content), reason);
}
