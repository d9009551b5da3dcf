// The picture of the main window: an image the drawings paint on, shown as it is.
#pragma once

#include <QImage>
#include <QWidget>

class TPicture : public QWidget {
    Q_OBJECT

public:
    explicit TPicture(QWidget* parent);
    QImage image;
    // The run's picture with the moving ring over it, shown instead of image while showFrame is set.
    QImage frame;
    bool showFrame = false;
    // A fresh surface of the widget's current size, at the screen's device pixels (its
    // devicePixelRatio that of the screen: at a ratio above 1 the drawings are as sharp as the widgets).
    void Empty();
    // The picture's size in the drawings' pixels (the widget's), whatever the device pixel ratio.
    QSize PictureSize() const { return image.deviceIndependentSize().toSize(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};
