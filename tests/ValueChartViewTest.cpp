#include <gtest/gtest.h>

#include <QApplication>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "tests/HangGuard.h"
#include "ui/ValueChartView.h"
#include "view/ChartAxis.h"

namespace {

class ValueChartViewTest : public ::testing::Test {
protected:
    TValueChartView view{QString::fromUtf8("P, Н/м"), nullptr};
    QValueAxis* axisY = new QValueAxis();

    // The chart maps positions through the axes of a series: a chart without one has no values.
    QLineSeries* curve = new QLineSeries();

    void SetUp() override {
        view.chart()->addAxis(axisY, Qt::AlignLeft);
        curve->append({{-100, 1}, {300, 9}});
        view.AddSeries(curve, axisY, true);
        view.axisX->setRange(-100, 300);
        axisY->setRange(0, 10);
        view.resize(600, 400);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, HangGuardMs(0)));
        QApplication::processEvents();
    }
    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button) {
        QMouseEvent event(type, QPointF(at), view.viewport()->mapToGlobal(QPointF(at)), button,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
    }
};

TEST_F(ValueChartViewTest, TheXValueUnderAPointInsideThePlotArea) {
    EXPECT_EQ(view.axisX->titleText().toStdString(), "P, Н/м");
    for (double x : {-50.0, 0.0, 125.0, 280.0}) {
        const QPoint at = view.PositionOf(QPointF(x, 5));
        const std::optional<double> back = view.ValueAt(at);
        ASSERT_TRUE(back) << x;
        EXPECT_NEAR(*back, x, 1.0) << x; // a pixel is 400 / (plot width) of x
    }
    EXPECT_FALSE(view.ValueAt(QPoint(1, 1)));                      // the margin
    EXPECT_FALSE(view.ValueAt(view.PositionOf(QPointF(125, 20)))); // above the plot area
    EXPECT_FALSE(view.ValueAt(view.PositionOf(QPointF(400, 5))));  // right of it
}

// The pointer over the plot area reports its x; a left click there picks it; elsewhere nothing.
TEST_F(ValueChartViewTest, HoverAndClickReportTheXValue) {
    QSignalSpy hovered(&view, &TValueChartView::hovered);
    QSignalSpy clicked(&view, &TValueChartView::clicked);
    const QPoint inside = view.PositionOf(QPointF(125, 5));
    Send(QEvent::MouseMove, inside, Qt::NoButton);
    ASSERT_EQ(hovered.count(), 1);
    EXPECT_NEAR(hovered.at(0).at(0).toDouble(), 125, 1.0);
    Send(QEvent::MouseMove, QPoint(1, 1), Qt::NoButton);
    EXPECT_EQ(hovered.count(), 1);

    Send(QEvent::MouseButtonPress, inside, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, inside, Qt::LeftButton);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_NEAR(clicked.at(0).at(0).toDouble(), 125, 1.0);
    Send(QEvent::MouseButtonPress, inside, Qt::RightButton);
    Send(QEvent::MouseButtonRelease, inside, Qt::RightButton);
    Send(QEvent::MouseButtonPress, QPoint(1, 1), Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, QPoint(1, 1), Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(ValueChartViewTest, SeriesJoinBothAxesListedOrNotAndGoWhenRemoved) {
    auto* listed = new QLineSeries();
    listed->setName("n=2");
    auto* marker = new QLineSeries();
    view.AddSeries(listed, axisY, true);
    view.AddSeries(marker, axisY, false);
    QApplication::processEvents(); // the legend lays out its markers
    for (QLineSeries* s : {listed, marker}) {
        EXPECT_TRUE(s->attachedAxes().contains(view.axisX));
        EXPECT_TRUE(s->attachedAxes().contains(axisY));
    }
    EXPECT_TRUE(view.chart()->legend()->markers(listed).at(0)->isVisible());
    EXPECT_FALSE(view.chart()->legend()->markers(marker).at(0)->isVisible());

    QPointer<QLineSeries> watched(marker);
    std::vector<QLineSeries*> series{listed, marker};
    view.RemoveSeries(series);
    EXPECT_TRUE(series.empty());
    EXPECT_EQ(view.chart()->series(), QList<QAbstractSeries*>{curve});
    EXPECT_TRUE(watched.isNull()); // deleted
}

TEST_F(ValueChartViewTest, RoundTicksAnchoredAtZero) {
    SetRoundTicks(view.axisX, 5); // 400 / 5 = 80: a step of 100
    EXPECT_EQ(view.axisX->tickType(), QValueAxis::TicksDynamic);
    EXPECT_EQ(view.axisX->tickAnchor(), 0);
    EXPECT_EQ(view.axisX->tickInterval(), 100);
    SetRoundTicks(axisY, 2.5); // 10 / 2.5 = 4: a step of 5
    EXPECT_EQ(axisY->tickInterval(), 5);
}

// The axis makes an item for every tick whenever its range or its step changes: no change of range
// may ever show a range under the step of another (the first curve, 1 .. 600 under the step of the
// empty chart's 0 .. 1, made 3000 ticks and took over a second).
TEST_F(ValueChartViewTest, ARangeChangeNeverPassesThroughThousandsOfTicks) {
    struct Case {
        const char* name;
        double fromLow, fromHigh, toLow, toHigh, ticks;
    };
    const Case cases[] = {
        {"the empty chart to the first curve", 0, 1, 1, 600, 10},
        {"a wide range to a narrow one", 1, 20000, 100, 100.5, 10},
        {"pressures: a narrow span to the default range", -100, 100, -37800, 35910, 5},
        {"pressures: a wide span to a narrow one", -1e6, 1e6, 0, 1e-3, 5},
    };
    for (const Case& c : cases) {
        SetRoundRange(view.axisX, c.fromLow, c.fromHigh, c.ticks);
        double mostTicks = 0;
        auto count = [&] {
            mostTicks = std::max(mostTicks, (view.axisX->max() - view.axisX->min()) / view.axisX->tickInterval());
        };
        const QMetaObject::Connection range = QObject::connect(view.axisX, &QValueAxis::rangeChanged, count);
        const QMetaObject::Connection step = QObject::connect(view.axisX, &QValueAxis::tickIntervalChanged, count);
        SetRoundRange(view.axisX, c.toLow, c.toHigh, c.ticks);
        QObject::disconnect(range);
        QObject::disconnect(step);
        EXPECT_EQ(view.axisX->min(), c.toLow) << c.name;
        EXPECT_EQ(view.axisX->max(), c.toHigh) << c.name;
        EXPECT_EQ(view.axisX->tickInterval(), TickStep(c.toHigh - c.toLow, c.ticks)) << c.name;
        EXPECT_GT(mostTicks, 0) << c.name;
        EXPECT_LE(mostTicks, c.ticks) << c.name;
    }
}

} // namespace
