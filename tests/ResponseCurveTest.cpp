/*
 * Tests the staged delivery of a ring's response curve and the choice of its preview points.
 * Compute runs the whole computation and records each callback as a stage with its curve, so that
 * the tests can check the order and content afterwards. The expected values come from calling the
 * sweep, resonance and comparison steps directly with the same parameters and frequencies. Further
 * cases cover short curves, faults and a cancel made from inside the callback.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "model/ResponseCurve.h"
#include "tests/NodeCompare.h"

namespace {

struct TDelivery {
    TCurveStage stage;
    // Held by value, so each record keeps the curve as it was at its stage, whatever is delivered
    // later.
    TResponseCurve curve;
};

// The callback appends to a local vector by reference, so this relies on the last delivery having
// been made before ComputeResponseCurve returns.
std::vector<TDelivery> Compute(const TRingParams& params, const std::vector<double>& frequencies,
                               TSweepControl* control = nullptr) {
    std::vector<TDelivery> deliveries;
    ComputeResponseCurve(params, frequencies, 2, control, [&](TCurveStage stage, const TResponseCurve& curve) {
        deliveries.push_back({stage, curve});
    });
    return deliveries;
}

// The numbers go to SameBits by address and size instead of through ==, because the staged curve
// must repeat the direct sweep exactly, with no tolerance.
bool SameAmplitudes(const TSweepPoint& a, const TSweepPoint& b) {
    return SameBits(&a.w, &b.w, sizeof a.w) && a.solved == b.solved &&
           SameBits(&a.loadDisp, &b.loadDisp, sizeof a.loadDisp) && SameBits(&a.maxDisp, &b.maxDisp, sizeof a.maxDisp);
}

TEST(ResponseCurveTest, PreviewIndicesTakeAnEvenStrideAndTheLastPoint) {
    struct Case {
        const char* name;
        std::size_t count;
        // For 1000 points a stride of 5 gives 0, 5, ... 995, which is 200 indices, and the last
        // point 999 makes 201.
        std::size_t size, stride;
    };
    const Case cases[] = {
        {"fewer points than a preview", 50, 50, 1},
        {"exactly a preview", PreviewPoints, PreviewPoints, 1},
        {"the default 1000", 1000, 201, 5},
        {"the largest curve", 20000, 201, 100},
        {"one more than a preview", PreviewPoints + 1, PreviewPoints / 2 + 1, 2},
    };
    for (const Case& c : cases) {
        const std::vector<std::size_t> indices = PreviewIndices(c.count);
        // Must stop the test on a mismatch, since front() and back() below need a non-empty
        // vector.
        ASSERT_EQ(indices.size(), c.size) << c.name;
        EXPECT_EQ(indices.front(), 0u) << c.name;
        EXPECT_EQ(indices.back(), c.count - 1) << c.name;
        // The last index is left out because it may lie off the stride: 999 is not a multiple of
        // 5.
        for (std::size_t k = 1; k + 1 < indices.size(); ++k) EXPECT_EQ(indices[k], k * c.stride) << c.name;
    }
    // Zero stands outside the table because count - 1 would wrap around there and no front or back
    // exists.
    EXPECT_TRUE(PreviewIndices(0).empty());
}

// Every stage holds exactly what the separate steps give: the preview the same points as the whole
// sweep, the resonances and the comparison those of the finished sweep.
TEST(ResponseCurveTest, StagesAgreeWithTheWholeComputation) {
    TRingParams params;
    params.P = 700;
    const std::vector<double> frequencies = EvenFrequencies(1, 600, 1000);
    const TFrequencyResponse response(params);
    const std::vector<TSweepPoint> sweep = response.Sweep(frequencies, 1);
    const std::vector<TResonance> resonances = response.Resonances(sweep, 1);
    // Entry i belongs to resonance i, which the index loops below rely on.
    const std::vector<TModeComparison> comparisons = CompareWithUnstressed(params, resonances, 1);

    const std::vector<TDelivery> d = Compute(params, frequencies);
    // The checks below index d[0] to d[3], so any other count has to end the test here.
    ASSERT_EQ(d.size(), 4u);
    const TCurveStage order[] = {TCurveStage::Preview, TCurveStage::Curve, TCurveStage::Resonances,
                                 TCurveStage::Complete};
    for (std::size_t s = 0; s < d.size(); ++s) {
        EXPECT_EQ(d[s].stage, order[s]) << s;
        EXPECT_FALSE(d[s].curve.fault) << s;
    }

    const std::vector<std::size_t> preview = PreviewIndices(frequencies.size());
    ASSERT_EQ(d[0].curve.points.size(), preview.size());
    // Preview point k is compared with the sweep point it was picked from: k = 1 with sweep[5], k
    // = 200 with sweep[999].
    for (std::size_t k = 0; k < preview.size(); ++k)
        EXPECT_TRUE(SameAmplitudes(d[0].curve.points[k], sweep[preview[k]])) << "preview point " << k;
    EXPECT_TRUE(d[0].curve.resonances.empty());

    // From the Curve stage on, the points are the full sweep and no longer the preview's
    // selection.
    for (std::size_t s = 1; s < d.size(); ++s) {
        ASSERT_EQ(d[s].curve.points.size(), sweep.size()) << s;
        for (std::size_t i = 0; i < sweep.size(); ++i)
            EXPECT_TRUE(SameAmplitudes(d[s].curve.points[i], sweep[i])) << "stage " << s << ", point " << i;
    }
    EXPECT_TRUE(d[1].curve.resonances.empty());

    // Resonances first appear at index 2, already paired with comparisons that hold n and
    // thinRing.
    for (std::size_t s = 2; s < d.size(); ++s) {
        const TResponseCurve& c = d[s].curve;
        ASSERT_EQ(c.resonances.size(), resonances.size()) << s;
        ASSERT_EQ(c.comparisons.size(), resonances.size()) << s;
        for (std::size_t i = 0; i < resonances.size(); ++i) {
            EXPECT_EQ(c.resonances[i].w, resonances[i].w) << "stage " << s << ", resonance " << i;
            EXPECT_EQ(c.resonances[i].amplitude, resonances[i].amplitude) << "stage " << s << ", resonance " << i;
            EXPECT_EQ(c.comparisons[i].n, comparisons[i].n) << "stage " << s << ", resonance " << i;
            EXPECT_EQ(c.comparisons[i].thinRing, comparisons[i].thinRing) << "stage " << s << ", resonance " << i;
        }
    }
    // Only the unstressed part tells the last two stages apart: it is empty at Resonances and
    // filled in by Complete.
    for (std::size_t i = 0; i < resonances.size(); ++i) {
        EXPECT_FALSE(d[2].curve.comparisons[i].unstressed) << i; // not yet
        EXPECT_EQ(d[3].curve.comparisons[i].unstressed, comparisons[i].unstressed) << i;
    }
}

TEST(ResponseCurveTest, ACurveNoLongerThanAPreviewComesWithoutOne) {
    const std::vector<TDelivery> d = Compute(TRingParams{}, EvenFrequencies(1, 600, 150));
    // With 150 points the preview would be the whole curve, so three stages remain and Curve comes
    // first.
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0].stage, TCurveStage::Curve);
    EXPECT_EQ(d[0].curve.points.size(), 150u);
}

// A fault ends the computation at once with the fault alone, and it is the fault of the lowest
// faulting frequency even when the preview meets a different one above it.
TEST(ResponseCurveTest, AFaultEndsItWithTheFaultOfTheLowestFrequency) {
    TRingParams broken;
    broken.E = 1e300;
    broken.So = 1e300;
    const std::vector<TDelivery> atRest = Compute(broken, EvenFrequencies(1, 600, 1000));
    ASSERT_EQ(atRest.size(), 1u);
    EXPECT_EQ(atRest[0].stage, TCurveStage::Complete);
    // StaticFault needs no frequency, so this fault is known before any point is swept.
    EXPECT_EQ(atRest[0].curve.fault, TFrequencyResponse(broken).StaticFault());
    EXPECT_TRUE(atRest[0].curve.points.empty());

    TRingParams loud;
    loud.Q = 1e308; // overflows near every resonance
    const std::vector<double> frequencies = EvenFrequencies(1, 600, 1000);
    const std::vector<TSweepPoint> sweep = TFrequencyResponse(loud).Sweep(frequencies, 2);
    std::optional<TFloatFaultKind> first;
    // The sweep keeps a fault per point, so the first one found in frequency order is the one to
    // expect.
    for (const TSweepPoint& p : sweep) {
        if (p.fault) {
            first = p.fault;
            break;
        }
    }
    // Without a fault in the sweep the comparison below would prove nothing.
    ASSERT_TRUE(first);
    const std::vector<TDelivery> d = Compute(loud, frequencies);
    // A single delivery also shows that no preview was sent before the fault.
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].stage, TCurveStage::Complete);
    EXPECT_EQ(d[0].curve.fault, first);
}

// After a cancel nothing more arrives, whichever stage it comes in.
TEST(ResponseCurveTest, ACancelStopsTheDeliveries) {
    // Complete is not tried, as no stage follows it that a cancel could hold back.
    for (TCurveStage last : {TCurveStage::Preview, TCurveStage::Curve, TCurveStage::Resonances}) {
        // Made anew for each round, because a cancel flag left set would carry over into the next
        // one.
        TSweepControl control;
        std::vector<TCurveStage> stages;
        ComputeResponseCurve(TRingParams{}, EvenFrequencies(1, 600, 1000), 2, &control,
                             [&](TCurveStage stage, const TResponseCurve&) {
                                 stages.push_back(stage);
                                 // Set while the callback is still running, so the computation can
                                 // see it before it delivers the next stage.
                                 if (stage == last) control.cancel = true;
                             });
        ASSERT_FALSE(stages.empty());
        EXPECT_EQ(stages.back(), last);
    }
}

} // namespace
