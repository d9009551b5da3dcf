// The moving ring of F6 over the picture of the last run: the shape of the run's results drawn about
// 30 times a second on a copy of the picture, which itself stays as the run left it. Each run
// restarts the motion with its own results; a failed run stops it.
#pragma once

#include <QAction>
#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QTimer>
#include <functional>
#include <string_view>
#include <vector>

#include "ui/Picture.h"
#include "view/CalcRun.h"
#include "view/DeformedShape.h"

class TRingAnimation : public QObject {
    Q_OBJECT

public:
    // Frames of run's results over picture; the motion pauses while the picture's window is not seen.
    TRingAnimation(TPicture* picture, const TCalcRun& run, QObject* parent);

    bool On() const { return on_; }
    // On or off; on after a failed run, it says that there is nothing to move.
    void Toggle();
    // After every run, whether it completed.
    void AfterRun(bool succeeded);
    // A menu entry, made checkable and ticked while the ring moves.
    void ShowStateIn(QAction* entry);

    // The frame at phase theta (rad) over the picture of the last run.
    void DrawFrame(double theta);
    bool TimerActive() const { return timer_->isActive(); }
    const TDeformedShape& Shape() const { return shape_; }
    // Told of every frame (on, its phase) and of the end of the motion (off), for another picture to
    // move along.
    std::function<void(bool on, double theta)> onFrame;

private:
    // The shape of the last run, its first frame, and the timer when it moves.
    void Start();
    void Stop();
    void Tick();

    TPicture* picture_;
    const TCalcRun& run_;
    bool on_ = false;
    bool lastRunSucceeded_ = false;
    QTimer* timer_;
    QElapsedTimer clock_;
    QAction* entry_ = nullptr;
    TDeformedShape shape_;
    std::vector<TPixel> framePoints_;
};

// The run's picture copied into frame (reusing its memory) with the moving ring at phase theta drawn
// over it.
void PaintAnimationFrame(const QImage& picture, QImage& frame, const TDeformedShape& shape, double theta,
                         std::string_view separator, std::vector<TPixel>& points);
