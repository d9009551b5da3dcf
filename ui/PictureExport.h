// The picture of the main window drawn again for a file, the clipboard or a printer: the scheme and
// the ticked diagrams by the drawing code of the window, the legend with its values, and the
// parameter set written small in the upper left corner. SVG and PDF are vector pictures.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "model/RingModel.h"
#include "solver/NodeRec.h"
#include "view/Phase.h"

// What one completed run showed.
struct TPictureContent {
    TRingParams params;
    std::vector<TNodeRec> nodes;
    std::array<bool, 4> diagrams{}; // the ticked boxes, in diagram order
    TPhase phase;                   // the phase the diagrams and the legend show
    TPhaseAngle phaseAngle;         // its angle for these nodes
    int width = 0, height = 0;      // of the picture, in pixels
    std::string separator;
    QRect legend;                     // the legend panel, in picture coordinates
    std::array<QRect, 4> legendBoxes; // its check boxes in diagram order, in panel coordinates
};

enum class TPictureFormat { Png, Svg, Pdf };

// The format a file name asks for by its suffix (case ignored); PNG when it names none of them.
TPictureFormat PictureFormatOf(const QString& fileName);

// The picture on an active painter whose device measures width by height at 96 dots per inch.
void PaintPicture(QPainter& painter, const TPictureContent& content);

QImage PictureImage(const TPictureContent& content);

// Any drawing into an image or a file, with a painter on a device of that size at 96 dots per inch;
// SVG and PDF keep it vector. The description goes into the file's metadata.
using TPaint = std::function<void(QPainter&)>;
QImage PaintedImage(QSize size, const TPaint& paint);
bool SavePaintedFile(const QString& fileName, TPictureFormat format, QSize size, const TPaint& paint,
                     const QString& description, QString& reason);
QByteArray PictureSvg(const TPictureContent& content);

// The picture into a file in the given format, through a temporary file in the same folder that
// replaces the file only when complete. False with the reason when it fails.
bool SavePictureFile(const QString& fileName, TPictureFormat format, const TPictureContent& content, QString& reason);

// The parameter set as written on the picture: name = value unit, in two lines, the pressure with its
// kind.
QString PictureParameterText(const TRingParams& params, const std::string& separator);
// What is written on the picture of a run: its parameter set, and the phase after the pressure.
QString PictureText(const TPictureContent& content);
