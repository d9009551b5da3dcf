// F5 as the user sees it: from the key in a freshly started main window until the resonance window
// has painted its chart with the curve of a given stage. Unlike the stage benchmarks of sweep_bench,
// this includes the window: its first showing, the chart's axes and series, and the painting.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QTimer>

#include "ui/Unit1.h"

namespace {

// Notes the time of the first paint of the chart that shows the awaited stage.
class TPaintWatch : public QObject {
public:
    TPaintWatch(TResonanceWindow* window, TCurveStage until) : window_(window), until_(until) {}
    bool drawn = false;
    qint64 nanoseconds = 0;
    QElapsedTimer clock;
    // Ends when the awaited paint is done; the GUI thread sleeps in it between events, leaving the
    // cores to the computation as a user's idle window does.
    QEventLoop loop;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !drawn && window_->loadSeries->count() > 0 &&
            window_->Stage() >= until_) {
            // The paint itself belongs to the wait: the time is taken once it is done.
            watched->event(event);
            nanoseconds = clock.nsecsElapsed();
            drawn = true;
            loop.quit();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TResonanceWindow* window_;
    TCurveStage until_;
};

// Arg 0: the first picture (the preview of 201 points); arg 2: the whole curve with its refined
// resonances in the table.
void BM_FirstF5InWindow(benchmark::State& state) {
    const auto until = static_cast<TCurveStage>(state.range(0));
    for (auto _ : state) {
        // A fresh start: the main window shown after its first run, the resonance window never opened.
        Tww ww;
        ww.show();
        QApplication::setActiveWindow(&ww);
        QApplication::processEvents();
        TResonanceWindow* rw = ww.ResonanceWindow();
        TPaintWatch watch(rw, until);
        rw->pane->chartView->viewport()->installEventFilter(&watch);

        watch.clock.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
        QApplication::sendEvent(ww.bS, &press);
        QTimer::singleShot(60000, &watch.loop, &QEventLoop::quit);
        if (!watch.drawn) watch.loop.exec();
        state.SetIterationTime(static_cast<double>(watch.nanoseconds) * 1e-9);
        if (!watch.drawn) state.SkipWithError("the curve was not drawn within a minute");
        rw->pane->chartView->viewport()->removeEventFilter(&watch);
        rw->pane->job->Cancel();
    }
}
BENCHMARK(BM_FirstF5InWindow)->Arg(0)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform warns that it cannot raise a window or pass on size hints.
    QLoggingCategory::setFilterRules("default.warning=false");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
