/*
 * Runs one computation at a time on a std::thread and brings its stages back to the widget's own
 * thread as queued calls. Start gives each run a number, and both the delivered stages and Finish
 * compare it with generation_, so what a replaced or cancelled run had queued falls away. A run
 * ends through Finish, queued by the worker as its last act, or through Cancel; both reset the row
 * and the cursor in End. Stop blocks until the worker has returned.
 */
#include "ui/BackgroundJob.h"
#include "ui/Tr.h"

#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>
#include <exception>

namespace {

// A computation shorter than this finishes without a progress bar flashing up.
constexpr int kProgressDelayMs = 500;
constexpr int kProgressPollMs = 100;
constexpr int kBarSteps = 1000;

} // namespace

TBackgroundJob::TBackgroundJob(const QString& caption, QWidget* owner) : QWidget(owner), owner_(owner) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(caption, this));
    progressBar = new QProgressBar(this);
    progressBar->setRange(0, kBarSteps);
    progressBar->setTextVisible(false);
    layout->addWidget(progressBar, 1);
    bCancel = new QPushButton(Tr("ringvib", "Отменить"), this);
    layout->addWidget(bCancel);
    hide();
    connect(bCancel, &QPushButton::clicked, this, &TBackgroundJob::Cancel);

    progressDelay_ = new QTimer(this);
    progressDelay_->setSingleShot(true);
    progressDelay_->setInterval(kProgressDelayMs);
    connect(progressDelay_, &QTimer::timeout, this, [this] {
        if (!busy_) return;
        show();
        progressPoll_->start();
    });
    progressPoll_ = new QTimer(this);
    progressPoll_->setInterval(kProgressPollMs);
    connect(progressPoll_, &QTimer::timeout, this, [this] {
        // The count is capped at the expected number, so a run that takes more solves than
        // foretold rests at the full bar: with 120 expected, 30 solved gives 250 of 1000 and 150
        // solved gives 1000.
        if (control_)
            progressBar->setValue(static_cast<int>(
                kBarSteps * std::min<std::size_t>(control_->solved.load(), expectedSolves_) / expectedSolves_));
    });
}

// The worker posts calls to this object, so it must be joined before the object goes; destroying a
// joinable std::thread would also end the program.
TBackgroundJob::~TBackgroundJob() { Stop(); }

void TBackgroundJob::Start(std::size_t expectedSolves, TWork work) {
    Stop();
    const unsigned generation = ++generation_;
    // A new control for each run: the cancel flag Stop has set stays with the old one and cannot
    // end the new run.
    control_ = std::make_shared<TSweepControl>();
    // At least 1, because the bar divides by it.
    expectedSolves_ = std::max<std::size_t>(expectedSolves, 1);
    busy_ = true;
    owner_->setCursor(Qt::BusyCursor);
    progressBar->setValue(0);
    progressDelay_->start();

    // The queued calls go to this object, so that none runs once it is gone.
    TDeliver deliver = [this, generation](std::function<void()> onWindow) {
        QMetaObject::invokeMethod(
            this,
            [this, generation, onWindow = std::move(onWindow)] {
                // Compared when the call runs, on the thread that also changes generation_, so the
                // number needs no lock.
                if (generation == generation_) onWindow();
            },
            Qt::QueuedConnection);
    };
    worker_ = std::thread([this, generation, control = control_, work = std::move(work), deliver = std::move(deliver)] {
        std::optional<QString> failure;
        try {
            work(*control, deliver);
        } catch (const std::exception& e) {
            failure = Tr("ringvib", e.what());
        } catch (...) {
            failure = Tr("ringvib", "неизвестное исключение");
        }
        // After every stage: the calls of one thread to one object keep their order.
        QMetaObject::invokeMethod(
            this, [this, generation, failure] { Finish(generation, failure); }, Qt::QueuedConnection);
    });
}

// The flag is set before the join, or the join would wait for the whole computation. Afterwards
// worker_ is not joinable, which Start needs: assigning to a joinable std::thread ends the
// program.
void TBackgroundJob::Stop() {
    if (control_) control_->cancel = true;
    if (worker_.joinable()) worker_.join();
}

void TBackgroundJob::End() {
    busy_ = false;
    owner_->unsetCursor();
    progressDelay_->stop();
    progressPoll_->stop();
    hide();
}

void TBackgroundJob::Cancel() {
    if (!busy_) return;
    Stop();
    ++generation_; // whatever the stopped computation had queued is stale
    End();
    emit cancelled();
}

void TBackgroundJob::Finish(unsigned generation, const std::optional<QString>& failure) {
    if (generation != generation_) return; // a newer request has replaced this one
    if (worker_.joinable()) worker_.join();
    // The job is idle before the signal goes out, so a directly connected slot finds Busy() false
    // and may start the next run.
    End();
    if (failure) emit failed(*failure);
}
