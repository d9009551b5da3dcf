/*
 * Animates the deformed ring over the picture of the last run. Start prepares the shape from the
 * run's results, restarts the clock and draws phase 0; the timer then calls Tick, which draws the
 * phase for the elapsed time until Stop hides the frame. A floating-point fault while preparing or
 * drawing ends the motion instead of leaving these methods.
 */
#include "ui/RingAnimation.h"

#include <cstring>

#include "solver/FloatFlags.h"
#include "ui/QtCanvas.h"
#include "view/FloatFault.h"

namespace {

constexpr int kFrameInterval = 33; // ms: about 30 frames per second

} // namespace

void PaintAnimationFrame(const QImage& picture, QImage& frame, const TDeformedShape& shape, double theta,
                         std::string_view separator, std::vector<TPixel>& points) {
    {
        TFloatFlagsKeeper keep;
        // The buffer is reallocated only when size or format changes, so successive frames reuse
        // it. The copy below relies on this match, because it writes as many bytes as the picture
        // holds.
        if (frame.size() != picture.size() || frame.format() != picture.format())
            frame = QImage(picture.size(), picture.format());
        if (!picture.isNull()) std::memcpy(frame.bits(), picture.constBits(), picture.sizeInBytes());
        // The ratio is not part of the copied pixels and has to be carried over separately.
        frame.setDevicePixelRatio(picture.devicePixelRatio());
    }
    // The flags left by the window system between runs are not the frame's own.
    ClearFloatFlags();
    TQtCanvas canvas(frame);
    DrawDeformedShape(canvas, shape, theta, separator, points);
}

// Picture and run are kept by pointer and reference, so both must outlive this object; Start
// therefore reads the latest results without being handed them.
TRingAnimation::TRingAnimation(TPicture* picture, const TCalcRun& run, QObject* parent)
    : QObject(parent), picture_(picture), run_(run), timer_(new QTimer(this)) {
    timer_->setInterval(kFrameInterval);
    connect(timer_, &QTimer::timeout, this, &TRingAnimation::Tick);
}

void TRingAnimation::ShowStateIn(QAction* entry) {
    entry_ = entry;
    entry_->setCheckable(true);
    entry_->setChecked(on_);
}

void TRingAnimation::Toggle() {
    if (on_) {
        Stop();
        return;
    }
    // Set before Start, which starts the timer only while on_ holds and may reset it through Stop
    // after a fault.
    on_ = true;
    if (entry_) entry_->setChecked(true);
    Start();
}

void TRingAnimation::Start() {
    // A still shape does not start the timer again, so one left from the previous run would go on
    // ticking.
    timer_->stop();
    try {
        ClearFloatFlags();
        if (lastRunSucceeded_) {
            shape_ = PrepareDeformedShape(picture_->PictureSize().width(), picture_->PictureSize().height(),
                                          run_.params, run_.solver.Nodes);
        } else {
            shape_ = TDeformedShape{};
            shape_.still = TStillReason::NoResults;
        }
        clock_.start();
        DrawFrame(0);
    } catch (const TFloatFault&) {
        Stop();
        return;
    }
    // A still shape is drawn once: its text does not change.
    if (on_ && shape_.still == TStillReason::None) timer_->start();
}

void TRingAnimation::Stop() {
    on_ = false;
    if (entry_) entry_->setChecked(false);
    timer_->stop();
    picture_->showFrame = false;
    picture_->update();
    if (onFrame) onFrame(false, 0);
}

void TRingAnimation::AfterRun(bool succeeded) {
    // Recorded even while the animation is off, because a later Toggle needs it to choose between
    // the shape and the "no results" text.
    lastRunSucceeded_ = succeeded;
    if (!on_) return;
    succeeded ? Start() : Stop();
}

void TRingAnimation::Tick() {
    // Nobody sees a minimised window: its frames would only cost time.
    const QWidget* window = picture_->window();
    if (window->isMinimized() || !window->isVisible()) return;
    try {
        // The phase comes from the clock and not from a count of ticks, so late or skipped ticks
        // do not slow the motion.
        DrawFrame(FramePhase(clock_.elapsed()));
    } catch (const TFloatFault&) {
        Stop();
    }
}

void TRingAnimation::DrawFrame(double theta) {
    // If painting throws, neither the callback nor showFrame is reached.
    PaintAnimationFrame(picture_->image, picture_->frame, shape_, theta, run_.separator, framePoints_);
    if (onFrame) onFrame(true, theta);
    picture_->showFrame = true;
    picture_->update();
}
