#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <chrono>
#include <new>
#include <stdexcept>
#include <thread>

#include "tests/HangGuard.h"
#include "ui/BackgroundJob.h"

namespace {

// Works until it is cancelled, then tries to deliver once more: a stage that must never arrive.
void UntilCancelled(TSweepControl& control, const TBackgroundJob::TDeliver& deliver, std::vector<std::string>& got,
                    std::atomic<bool>& sawCancel) {
    while (!control.cancel) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    sawCancel = true;
    deliver([&got] { got.push_back("after the cancel"); });
}

class BackgroundJobTest : public ::testing::Test {
protected:
    QWidget owner;
    TBackgroundJob* job;
    std::vector<std::string> got; // the stages as they reached the window's thread

    void SetUp() override {
        job = new TBackgroundJob(QString::fromUtf8("Расчёт:"), &owner);
        (new QVBoxLayout(&owner))->addWidget(job);
        owner.show();
    }
    void WaitUntilDone() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !job->Busy(); }, HangGuardMs(0)));
    }
    // A stage that notes its name, and that it runs on the window's thread.
    std::function<void()> Stage(std::string name) {
        return [this, name] {
            EXPECT_EQ(QThread::currentThread(), owner.thread()) << name;
            got.push_back(name);
        };
    }
};

TEST_F(BackgroundJobTest, StagesArriveInTheirOrderOnTheWindowsThread) {
    QSignalSpy failed(job, &TBackgroundJob::failed);
    QSignalSpy cancelled(job, &TBackgroundJob::cancelled);
    job->Start(10, [this](TSweepControl&, const TBackgroundJob::TDeliver& deliver) {
        for (const char* name : {"preview", "curve", "resonances", "complete"}) deliver(Stage(name));
    });
    EXPECT_TRUE(job->Busy());
    EXPECT_EQ(owner.cursor().shape(), Qt::BusyCursor);
    EXPECT_TRUE(got.empty()); // nothing runs on the window's thread before its events do
    WaitUntilDone();
    EXPECT_EQ(got, (std::vector<std::string>{"preview", "curve", "resonances", "complete"}));
    EXPECT_EQ(owner.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(cancelled.count(), 0);
    // A short computation never shows its row, not even after the delay: a timer still running comes
    // to its end (one stopped never does), and the row stays hidden.
    for (QTimer* timer : job->findChildren<QTimer*>())
        if (timer->isActive()) QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_FALSE(job->isVisible());
}

TEST_F(BackgroundJobTest, ANewerRequestReplacesAnUnfinishedOne) {
    std::atomic<bool> sawCancel{false};
    job->Start(10, [&](TSweepControl& control, const TBackgroundJob::TDeliver& deliver) {
        deliver(Stage("first"));
        UntilCancelled(control, deliver, got, sawCancel);
    });
    ASSERT_TRUE(QTest::qWaitFor([this] { return !got.empty(); }, HangGuardMs(0)));
    job->Start(10, [this](TSweepControl&, const TBackgroundJob::TDeliver& deliver) { deliver(Stage("second")); });
    EXPECT_TRUE(sawCancel); // the first one was stopped before the second began
    WaitUntilDone();
    QApplication::processEvents(); // what the first one queued before it stopped
    EXPECT_EQ(got, (std::vector<std::string>{"first", "second"}));
}

// The row comes up after the delay and follows the solves; a cancel stops the work at once, hides
// the row and drops what the work still delivers.
TEST_F(BackgroundJobTest, ALongComputationShowsItsProgressAndCanBeCancelled) {
    QSignalSpy cancelled(job, &TBackgroundJob::cancelled);
    QSignalSpy failed(job, &TBackgroundJob::failed);
    std::atomic<bool> sawCancel{false};
    job->Start(400, [&](TSweepControl& control, const TBackgroundJob::TDeliver& deliver) {
        control.solved = 100;
        UntilCancelled(control, deliver, got, sawCancel);
    });
    EXPECT_FALSE(job->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([this] { return job->isVisible(); }, HangGuardMs(0)));
    ASSERT_TRUE(QTest::qWaitFor([this] { return job->progressBar->value() == 250; }, HangGuardMs(0)))
        << job->progressBar->value();
    QTest::mouseClick(job->bCancel, Qt::LeftButton);
    EXPECT_TRUE(sawCancel);
    EXPECT_FALSE(job->Busy());
    EXPECT_FALSE(job->isVisible());
    EXPECT_EQ(owner.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(cancelled.count(), 1);
    QApplication::processEvents(); // what the work queued before the cancel stopped it
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(failed.count(), 0);
    job->Cancel(); // nothing runs: no second signal
    EXPECT_EQ(cancelled.count(), 1);
}

// An exception ends the computation, not the program: the stages before it arrive, then its message.
TEST_F(BackgroundJobTest, AnExceptionIsReportedAsAMessage) {
    struct TCase {
        const char* name;
        void (*raise)();
        const char* message;
    };
    const TCase cases[] = {
        {"runtime_error", [] { throw std::runtime_error("сбой расчёта"); }, "сбой расчёта"},
        {"bad_alloc", [] { throw std::bad_alloc(); }, "std::bad_alloc"},
        {"not a std::exception", [] { throw 42; }, "неизвестное исключение"},
    };
    for (const TCase& c : cases) {
        got.clear();
        QSignalSpy failed(job, &TBackgroundJob::failed);
        job->Start(10, [&](TSweepControl&, const TBackgroundJob::TDeliver& deliver) {
            deliver(Stage("before"));
            c.raise();
            deliver(Stage("never"));
        });
        WaitUntilDone();
        ASSERT_EQ(failed.count(), 1) << c.name;
        EXPECT_EQ(failed.at(0).at(0).toString().toStdString(), c.message) << c.name;
        EXPECT_EQ(got, std::vector<std::string>{"before"}) << c.name;
        EXPECT_EQ(owner.cursor().shape(), Qt::ArrowCursor) << c.name;
    }
    // The job works on after a failure.
    got.clear();
    job->Start(10, [this](TSweepControl&, const TBackgroundJob::TDeliver& deliver) { deliver(Stage("again")); });
    WaitUntilDone();
    EXPECT_EQ(got, std::vector<std::string>{"again"});
}

// A job that goes while its computation runs stops it; nothing it queued runs afterwards.
TEST_F(BackgroundJobTest, DestroyingARunningJobStopsItsComputation) {
    std::atomic<bool> sawCancel{false};
    job->Start(10, [&](TSweepControl& control, const TBackgroundJob::TDeliver& deliver) {
        UntilCancelled(control, deliver, got, sawCancel);
    });
    delete job;
    job = nullptr;
    EXPECT_TRUE(sawCancel);
    QApplication::processEvents();
    EXPECT_TRUE(got.empty());
}

} // namespace
