// The notes under a pressure trace, decided once for the pressure tab, the report and the command line.
#include <gtest/gtest.h>

#include "model/ThinRing.h"
#include "view/TraceNotes.h"

namespace {

TPressureTrace Trace(std::vector<double> pressures, double critical, std::vector<TTracedMode> modes = {}) {
    TPressureTrace trace;
    trace.pressures = std::move(pressures);
    trace.criticalPressure = critical;
    trace.modes = std::move(modes);
    return trace;
}

TTracedMode Mode(int n, TTraceStop stop, double at = 0) {
    TTracedMode mode;
    mode.n = n;
    mode.stop = stop;
    mode.stopPressure = at;
    return mode;
}

} // namespace

// The suction note belongs to a central pressure below zero, never to P = 0 itself nor to the other
// kinds, and not where the first pressure already buckles the ring.
TEST(TraceNotesTest, SuctionOnlyForACentralPressureBelowZero) {
    struct TCase {
        TPressureLoad kind;
        double first, critical;
        bool suction;
    } cases[] = {
        {TPressureLoad::Central, -100, 5000, true},   {TPressureLoad::Central, 0, 5000, false},
        {TPressureLoad::Central, 100, 5000, false},   {TPressureLoad::Fixed, -100, 5000, false},
        {TPressureLoad::Follower, -100, 5000, false}, {TPressureLoad::Central, -100, -200, false},
    };
    for (const TCase& c : cases) {
        TRingParams params;
        params.PressureLoad = c.kind;
        const TTraceNotes notes =
            DecideTraceNotes(params, Trace({c.first, c.first + 10}, c.critical, {Mode(2, TTraceStop::Complete)}));
        EXPECT_EQ(notes.suction, c.suction) << static_cast<int>(c.kind) << " from " << c.first;
    }
}

// Above the critical pressure there are no curves and the note says why; a trace whose static
// solve faulted says nothing of it (its fault is shown instead); an empty trace has no resonance.
TEST(TraceNotesTest, WhyThereAreNoCurves) {
    const TRingParams params;
    TTraceNotes above = DecideTraceNotes(params, Trace({5000, 6000}, 5000));
    EXPECT_TRUE(above.aboveCritical);
    EXPECT_TRUE(above.noResonance);

    TPressureTrace faulted = Trace({5000}, 5000);
    faulted.fault = TFloatFaultKind::InvalidOperation;
    EXPECT_FALSE(DecideTraceNotes(params, faulted).aboveCritical);

    const TTraceNotes below = DecideTraceNotes(params, Trace({0, 100}, 5000));
    EXPECT_FALSE(below.aboveCritical);
    EXPECT_TRUE(below.noResonance);

    const TTraceNotes traced = DecideTraceNotes(params, Trace({0, 100}, 5000, {Mode(3, TTraceStop::Complete)}));
    EXPECT_FALSE(traced.noResonance);
    EXPECT_TRUE(traced.stops.empty());
}

// Every curve that stops short is named with its pressure, its reason and its fault, in the order of
// the modes; the complete ones are not.
TEST(TraceNotesTest, StopsInModeOrderWithTheirReasons) {
    TTracedMode faulted = Mode(5, TTraceStop::Fault, 300);
    faulted.fault = TFloatFaultKind::Overflow;
    const TTraceNotes notes =
        DecideTraceNotes(TRingParams{}, Trace({0, 100, 200, 300}, 5000,
                                              {Mode(2, TTraceStop::Critical, 200), Mode(3, TTraceStop::Complete),
                                               Mode(4, TTraceStop::Lost, 100), faulted}));
    ASSERT_EQ(notes.stops.size(), 3u);
    EXPECT_EQ(notes.stops[0].n, 2);
    EXPECT_EQ(notes.stops[0].stop, TTraceStop::Critical);
    EXPECT_EQ(notes.stops[0].pressure, 200);
    EXPECT_EQ(notes.stops[1].n, 4);
    EXPECT_EQ(notes.stops[1].stop, TTraceStop::Lost);
    EXPECT_EQ(notes.stops[1].pressure, 100);
    EXPECT_FALSE(notes.stops[1].fault);
    EXPECT_EQ(notes.stops[2].n, 5);
    EXPECT_EQ(notes.stops[2].fault, TFloatFaultKind::Overflow);
}
