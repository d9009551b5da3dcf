// The report's charts: the number of every grid line sits at that line. The texts are caught where the
// painter hands them to its paint engine, each with the point it is drawn at.
#include <gtest/gtest.h>

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/ReportPlot.h"

namespace {

struct TDrawnText {
    QString text;
    QPointF at; // the start of its base line
};

// A paint engine that keeps the texts and draws nothing else.
class TTextEngine : public QPaintEngine {
public:
    TTextEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawLines(const QLineF*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawTextItem(const QPointF& at, const QTextItem& item) override { texts.push_back({item.text(), at}); }
    Type type() const override { return QPaintEngine::User; }

    std::vector<TDrawnText> texts;
};

// A page of 600 x 400 points at 72 dots per inch, as a report's page is laid out.
class TTextPage : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable TTextEngine engine;

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return 600;
        case PdmHeight:
            return 400;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 72;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }
};

// The logarithmic axis has one number per decade of its range, written as the window writes them
// ("1e-03"), each beside its own grid line: from 2e-4 to 5 the decades 1e-3 .. 1e0, no more. A label
// one decade off sits a quarter of the plot's height from its line.
TEST(ReportPlotTest, EveryDecadeIsWrittenAtItsGridLine) {
    TTextPage page;
    QPainter painter(&page);
    TPlot plot(painter, QRectF(0, 0, 600, 400), 0, 500, 2e-4, 5, true);
    plot.Axes("w", "|Wb|", ".");
    const struct {
        const char* label;
        double value;
    } decades[] = {{"1e-03", 1e-3}, {"1e-02", 1e-2}, {"1e-01", 1e-1}, {"1e+00", 1}};
    // The y axis's numbers stand left of the plot area, beside it (the x axis's first number and the
    // y axis's title stand left of it too, but below and above it).
    std::vector<TDrawnText> labels;
    const QRectF& area = plot.Area();
    for (const TDrawnText& t : page.engine.texts)
        if (t.at.x() < area.left() && t.at.y() > area.top() - 4 && t.at.y() < area.bottom() + 6) labels.push_back(t);
    ASSERT_EQ(labels.size(), std::size(decades));
    for (const auto& decade : decades) {
        const auto label =
            std::find_if(labels.begin(), labels.end(), [&](const TDrawnText& t) { return t.text == decade.label; });
        ASSERT_NE(label, labels.end()) << decade.label;
        // Centred on its line: the base line half a letter below it.
        EXPECT_NEAR(label->at.y(), plot.Map(0, decade.value).y(), 8) << decade.label;
    }
}

} // namespace
