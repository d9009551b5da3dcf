// The picture of the main window drawn again for a file, the clipboard or a printer: the scheme and
// the ticked diagrams by the drawing code of the window, the legend with its values, and the
// parameter set written small in the upper left corner, in the screen's colours or in those for
// paper. SVG and PDF are vector pictures.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/RingModel.h"
#include "solver/NodeRec.h"
#include "view/Palette.h"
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

// A run's picture as a run without a window draws it (PictureWidth by PictureHeight pixels), with the
// legend where the window has it.
TPictureContent StandardPicture(const TRingParams& params, const std::vector<TNodeRec>& nodes,
                                const std::array<bool, 4>& diagrams, const std::string& separator);

enum class TPictureFormat { Png, Jpeg, Bmp, Svg, Pdf };

// What the program writes pictures as: one row a format, for the file's ending, the dialogs' filters
// and the message about an ending it does not know.
struct TPictureFormatRow {
    TPictureFormat format;
    const char* name;        // "JPEG"
    const char* endings;     // its file endings, the first the one a dialog adds: "jpg jpeg"
    const char* imageFormat; // the raster format for QImage::save; none for the vector formats
    bool forPaper;           // a page rather than a picture for the screen
};
extern const std::array<TPictureFormatRow, 5> PictureFormats;

// The format a file name asks for by its ending (case ignored); none for another ending or none.
std::optional<TPictureFormat> PictureFormatOf(const QString& fileName);
// The dialog's filters of the picture formats, one per format: "Рисунок PNG (*.png);;...".
QString PictureFilter();
// The formats as a message names them: "PNG (.png), JPEG (.jpg, .jpeg), ...".
QString PictureFormatList();

// Which colours a saved, copied or printed picture has: those for paper on a page (PDF, printing)
// and the screen's everywhere else, or the one or the other for every use.
enum class TPictureColours { ByUse, Screen, Paper };
const TPalette& PicturePalette(TPictureColours colours, bool forPaper);
// The choice as the picture's menu offers it.
struct TPictureColoursEntry {
    TPictureColours colours;
    const char* text;
};
extern const std::array<TPictureColoursEntry, 3> PictureColoursEntries;

// The picture on an active painter whose device measures width by height at 96 dots per inch.
void PaintPicture(QPainter& painter, const TPictureContent& content, const TPalette& palette = ScreenPalette);

QImage PictureImage(const TPictureContent& content, const TPalette& palette = ScreenPalette);

// Any drawing into an image or a file, with a painter on a device of that size at 96 dots per inch;
// SVG and PDF keep it vector. The description goes into the file's metadata.
using TPaint = std::function<void(QPainter&)>;
QImage PaintedImage(QSize size, const TPaint& paint);
bool SavePaintedFile(const QString& fileName, TPictureFormat format, QSize size, const TPaint& paint,
                     const QString& description, QString& reason);
QByteArray PictureSvg(const TPictureContent& content, const TPalette& palette = ScreenPalette);

// The picture into a file in the given format, through a temporary file in the same folder that
// replaces the file only when complete. False with the reason when it fails.
bool SavePictureFile(const QString& fileName, TPictureFormat format, const TPictureContent& content,
                     const TPalette& palette, QString& reason);

// The parameter set as written on the picture: name = value unit, in two lines, the pressure with its
// kind.
QString PictureParameterText(const TRingParams& params, const std::string& separator);
// What is written on the picture of a run: its parameter set, and the phase after the pressure.
QString PictureText(const TPictureContent& content);
