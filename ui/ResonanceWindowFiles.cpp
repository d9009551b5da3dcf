// The resonance curve leaving its window: the points as a CSV table, the chart as a picture.
#include <QFileInfo>

#include "ui/PictureExport.h"
#include "ui/ResonanceWindow.h"
#include "ui/Tr.h"
#include "ui/WindowTexts.h"
#include "view/Csv.h"

bool TResonanceWindow::SaveCurve(const QString& fileName) {
    QString reason;
    bool saved = false;
    if (Points().empty() || !pane->chartView->isVisible()) {
        reason = Tr("ringvib", "кривой нет: она ещё не рассчитана или расчёт не удался");
    } else if (QFileInfo(fileName).suffix().compare("csv", Qt::CaseInsensitive) == 0) {
        saved = WriteWholeFile(fileName, QByteArray::fromStdString(CurveCsv(Points(), shown_.params.Force)), reason);
    } else if (const std::optional<TPictureFormat> format = PictureFormatOf(fileName); !format) {
        reporter_(this, windowTitle(), UnknownEndingMessage(fileName, "CSV (.csv), " + PictureFormatList()));
        return false;
    } else {
        // The chart as the window shows it; through the scene, so SVG and PDF stay vector.
        const QSize size = pane->chartView->viewport()->size();
        saved = SavePaintedFile(
            fileName, *format, size,
            [&](QPainter& painter) {
                pane->chartView->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)),
                                        pane->chartView->viewport()->rect());
            },
            PictureParameterText(shown_.params, separator_), reason);
    }
    if (!saved) reporter_(this, windowTitle(), SaveErrorMessage(fileName, reason));
    return saved;
}
