// The picture in a window of its own (F7, "Рисунок в отдельном окне"): resizable and maximisable
// beside the main window, which keeps its fixed size. It shows the last completed run drawn again for
// its own size by the same drawing code (the scheme's centre and scale come from the picture's size),
// follows every run, the phase and the moving ring, and offers the picture's menu at its size. On a
// screen with a device pixel ratio above 1 it draws at the device's pixels.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <vector>

#include "ui/PictureExport.h"
#include "ui/PictureMenu.h"
#include "view/DeformedShape.h"

class TPictureWindow : public QWidget {
    Q_OBJECT

public:
    explicit TPictureWindow(QWidget* parent = nullptr);

    // Shows the window beside the main window of `picture`, or brings it to the front.
    void Open(const QWidget* picture);
    // The picture of the last completed run (content as the main window drew it), drawn again for this
    // window's size; an empty one (width 0) before any run completed.
    void ShowRun(const TPictureContent& content);
    // The moving ring at phase theta (rad) over the picture, as the main window's animation shows it;
    // off: the still picture.
    void ShowFrame(bool on, double theta);

    // The run's picture at this window's size: what it shows and what its menu saves, copies and prints.
    const TPictureContent& Content() const { return sized_; }
    // The picture as drawn, at device pixels (its devicePixelRatio the screen's).
    const QImage& Image() const { return image_; }
    bool FrameShown() const { return frameOn_; }

    // An entry of its menu was chosen (saving, copying, printing: of Content()).
    std::function<void(TPictureAction)> onMenu;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Redraw();
    void DrawFrame();

    TPictureContent run_;   // as the main window drew it
    TPictureContent sized_; // for this window's size
    QImage image_, frame_;
    bool frameOn_ = false;
    double theta_ = 0;
    TDeformedShape shape_; // of the moving ring at this window's size
    bool shapeReady_ = false;
    std::vector<TPixel> points_;
};

// The content of a run's picture for a picture of another size: the same run, its legend kept as far
// from the picture's lower left corner as in the main window.
TPictureContent ResizedPicture(const TPictureContent& content, QSize size);
