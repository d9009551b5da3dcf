/*
 * Draws a run's content at this window's own size into image_ and, while the animation is on, the
 * moving ring over a copy of it into frame_; paintEvent only copies one of the two out. ShowRun,
 * Open and a resize lead to Redraw, while ShowFrame renews the frame alone. The prepared ring fits
 * one run and one size, so a change of either clears shapeReady_ before Redraw.
 */
#include "ui/PictureWindow.h"

#include <QAction>
#include <QPainter>

#include "ui/QtCanvas.h"
#include "ui/RingAnimation.h"
#include "ui/Tr.h"
#include "ui/WindowPlacement.h"
#include "view/FloatFault.h"

TPictureContent ResizedPicture(const TPictureContent& content, QSize size) {
    TPictureContent sized = content;
    sized.width = size.width();
    sized.height = size.height();
    // A picture grown from 600 to 720 high moves the legend down by 120; its left edge stays.
    sized.legend.moveBottom(content.legend.bottom() + (size.height() - content.height));
    return sized;
}

TPictureWindow::TPictureWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("pictureWindow");
    setWindowTitle(Tr("ringvib", "Рисунок — Вынужденные колебания кольца под давлением"));
    // Closing the main window can then end the program while this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(320, 260);
    resize(900, 720);
    // The picture's menu, at this window's size.
    for (const TPictureMenuEntry& entry : PictureMenu) {
        if (entry.action != TPictureAction::SavePicture && entry.action != TPictureAction::CopyPicture &&
            entry.action != TPictureAction::Print && entry.action != TPictureAction::Animation)
            continue;
        auto* action = new QAction(U(entry.text), this);
        action->setShortcut(QKeySequence(entry.keys));
        action->setShortcutContext(Qt::WindowShortcut);
        // The action is copied into the handler; onMenu is read at the click, so it may be set
        // after construction.
        connect(action, &QAction::triggered, this, [this, which = entry.action] {
            if (onMenu) onMenu(which);
        });
        addAction(action);
    }
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TPictureWindow::Open(const QWidget* picture) {
    if (!isVisible()) PlaceBesideWindowOf(this, picture, false);
    show();
    raise();
    activateWindow();
    // Comes after show, since Redraw does nothing while the window is hidden.
    Redraw();
}

void TPictureWindow::ShowRun(const TPictureContent& content) {
    run_ = content;
    shapeReady_ = false;
    Redraw();
}

void TPictureWindow::ShowFrame(bool on, double theta) {
    frameOn_ = on;
    theta_ = theta;
    if (on && isVisible()) DrawFrame();
    update();
}

void TPictureWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    shapeReady_ = false;
    Redraw();
}

void TPictureWindow::Redraw() {
    // A hidden window draws when it is opened.
    if (!isVisible()) return;
    sized_ = ResizedPicture(run_, size());
    const qreal ratio = devicePixelRatioF();
    // At a ratio of 2 a window of 900 by 720 gets 1800 by 1440 pixels, still painted in window
    // coordinates.
    image_ = QImage(size() * ratio, QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    image_.fill(Qt::black);
    if (run_.width > 0) {
        QPainter painter(&image_);
        PaintPicture(painter, sized_, ScreenPalette);
    }
    if (frameOn_) DrawFrame();
    update();
}

void TPictureWindow::DrawFrame() {
    if (run_.width <= 0) return;
    try {
        // The moving ring at the window's size, over a copy of its picture.
        if (!shapeReady_) {
            shape_ = PrepareDeformedShape(width(), height(), run_.params, run_.nodes);
            shapeReady_ = true;
        }
        PaintAnimationFrame(image_, frame_, shape_, theta_, run_.separator, points_);
    } catch (const TFloatFault&) {
        // The still picture is shown until ShowFrame turns the ring on again.
        frameOn_ = false;
    }
}

void TPictureWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (frameOn_ && !frame_.isNull())
        painter.drawImage(QPointF(0, 0), frame_);
    else
        painter.drawImage(QPointF(0, 0), image_);
}
