// The calculation report as ringvib --report makes it: the run, its resonance curve and its trace over
// the pressure on every core the process may use, and the PDF painted. The program's verification is
// not among its work: the build ran it once and the report states that (ui/BuildVerification.h).
// Pinned to two cores (taskset -c 0,1) it measures the report of a two-core machine.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLoggingCategory>

#include "ui/Report.h"
#include "view/SectionInput.h"

namespace {

// Arg 0: the default ring; 1: a flat bar 20 x 30 mm (--section flat:0.02:0.03) with the report's own
// ranges; 2: the same bar over a wide range of pressures, 201 of them from the governing critical
// suction to 0.95 of the governing pressure, and its curve from 1 to 1000 rad/s. "solves" counts the
// dynamic solves of one report.
void BM_Report(benchmark::State& state) {
    TRingParams params;
    if (state.range(0) > 0) {
        params.Section = ParseSection("flat:0.02:0.03");
        ApplySection(params);
    }
    TReportRun run = DefaultReportRun(params);
    if (state.range(0) == 2) {
        run.curveRange = {1, 1000, 1000};
        run.pressureRange.count = 201;
    }
    const QDateTime time = QDateTime(QDate(2025, 3, 14), QTime(9, 26, 53), Qt::UTC);
    std::size_t solves = 0;
    for (auto _ : state) {
        TSweepControl control;
        TReportResults results = CalculateReport(run);
        CompleteReport(run, results, &control);
        benchmark::DoNotOptimize(ReportPdf(run, results, time).size());
        solves = control.solved.load();
    }
    state.counters["solves"] = static_cast<double>(solves);
}
BENCHMARK(BM_Report)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules("default.warning=false");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
