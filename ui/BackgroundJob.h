// A computation of a window on a thread of its own, and the progress row that shows it. A newer
// request replaces an unfinished one; the row (a caption, a progress bar and "Отменить") comes up only
// when the computation takes longer than half a second; the computation's stages reach the window in
// their order by queued calls; an exception the computation throws is caught and reported instead of
// ending the program.
#pragma once

#include <QProgressBar>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "model/FrequencySweep.h"

class TBackgroundJob : public QWidget {
    Q_OBJECT

public:
    // Hands a stage to the window: `onWindow` runs on the window's thread, unless a newer request or a
    // cancel has come since.
    using TDeliver = std::function<void(std::function<void()> onWindow)>;
    // The computation, on the worker thread: it stops soon after control.cancel is set and counts its
    // dynamic solves in control.solved.
    using TWork = std::function<void(TSweepControl& control, const TDeliver& deliver)>;

    // caption: what the row says before its bar ("Расчёт кривой:"); owner: the row's first parent,
    // which shows the busy cursor while a computation runs.
    TBackgroundJob(const QString& caption, QWidget* owner);
    ~TBackgroundJob() override;

    // Runs `work` on a thread of its own, after stopping the one still running. expectedSolves: the
    // solves the work is expected to take, for the bar.
    void Start(std::size_t expectedSolves, TWork work);
    // Stops the computation at once ("Отменить"); what it had not delivered yet is dropped.
    void Cancel();
    // Whether a computation is running (its first stages may already have been delivered).
    bool Busy() const { return busy_; }

    QProgressBar* progressBar;
    QPushButton* bCancel;

signals:
    void cancelled();
    // An exception ended the computation; `what` is its message.
    void failed(const QString& what);

private:
    void Stop();
    void End();
    void Finish(unsigned generation, const std::optional<QString>& failure);

    QWidget* owner_;
    bool busy_ = false;
    unsigned generation_ = 0; // of the latest request: a stage of an older one is stale
    std::size_t expectedSolves_ = 1;
    std::shared_ptr<TSweepControl> control_;
    std::thread worker_;
    QTimer* progressDelay_;
    QTimer* progressPoll_;
};
