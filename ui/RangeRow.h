// The range of a chart typed into a row of boxes: its start ("от"), its end ("до") and a whole number
// of points or steps, with the button that computes again; read into one TRange, with the messages
// the user reads when the boxes do not hold one.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>
#include <string>

#include "model/Range.h"
#include "view/ResonanceTables.h"

// What a computation is to use after a request.
struct TRangeChoice {
    std::optional<TRange> range;     // the boxes' range, or else the last good one; none before any was good
    QString problem;                 // why the boxes hold no range, without a final full stop; empty if they do
    QString status;                  // what the status line is to say; empty when the boxes hold a range
    QLineEdit* problemBox = nullptr; // the box the problem is in
};

class TRangeRow : public QWidget {
    Q_OBJECT

public:
    // lastGood: the range to fall back on before the boxes ever held one.
    TRangeRow(const TRangeSpec& spec, std::string separator, QWidget* parent,
              std::optional<TRange> lastGood = std::nullopt);

    // The range in the boxes, or none and the problem (without a final full stop) and its box.
    std::optional<TRange> Read(QString& problem, QLineEdit** problemBox = nullptr) const;
    // The range into the boxes, the count as the box counts it.
    void Write(const TRange& range);
    // The boxes' range, which becomes the last good one; when they hold none, the last good range and
    // the status line's text naming the problem and the range drawn instead.
    TRangeChoice Choose();
    // A range as the status line names it: "от 1 до 600 рад/с, 1000 точек".
    QString Describe(const TRange& range) const;
    // After the message about a choice's problem: the focus in its box with the text selected, to be
    // typed over.
    static void FocusProblem(const TRangeChoice& choice);

    bool Holds(const QWidget* widget) const;
    std::array<QLineEdit*, 3> Boxes() const { return {eFrom, eTo, eCount}; }

    QLineEdit *eFrom, *eTo, *eCount;
    QPushButton* bApply;

signals:
    // Enter in a box or "Пересчитать": the user asks for the range in the boxes.
    void applied();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString Text(double value) const;
    // The values of a range less its count as the box holds it.
    int StepOffset() const { return spec_.countsSteps ? 1 : 0; }

    TRangeSpec spec_;
    std::string separator_;
    std::optional<TRange> lastGood_;
};
