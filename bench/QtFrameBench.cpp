// One frame of the moving ring as the window draws it: the run's picture copied and the moving ring
// painted over the copy with Qt's raster engine.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include "ui/QtCanvas.h"
#include "ui/RingAnimation.h"
#include "view/Calculation.h"

namespace {

void BM_PaintAnimationFrame(benchmark::State& state) {
    QImage picture(PictureWidth, PictureHeight, QImage::Format_RGB32);
    const TRingParams params;
    TCalculation run;
    {
        TQtCanvas canvas(picture);
        run = Calculate(params, canvas);
    }
    const TDeformedShape shape = PrepareDeformedShape(picture.width(), picture.height(), params, run.nodes);
    QImage frame;
    std::vector<TPixel> points;
    double theta = 0;
    for (auto _ : state) {
        PaintAnimationFrame(picture, frame, shape, theta, ".", points);
        theta += 0.1;
    }
    benchmark::DoNotOptimize(frame.constBits());
}
BENCHMARK(BM_PaintAnimationFrame);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
