/*
 * A row of three input boxes and a button that yields a range. The button, or Enter in a box,
 * emits applied without a range; Choose then reads the boxes and, when they hold no valid range,
 * falls back to the last one that was good. Read does the checking and changes no state, while
 * FocusProblem takes the user to the box that Choose found at fault.
 */
#include "ui/RangeRow.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <cmath>

#include "ui/Tr.h"
#include "view/NumberFormat.h"

// lastGood seeds the fallback of Choose; without it, a first failed reading leaves no range at
// all.
TRangeRow::TRangeRow(const TRangeSpec& spec, std::string separator, QWidget* parent, std::optional<TRange> lastGood)
    : QWidget(parent), spec_(spec), separator_(std::move(separator)), lastGood_(lastGood) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The event filter on each box is what lets Enter apply the range.
    auto addBox = [&](const char* caption, const char* name) {
        layout->addWidget(new QLabel(Tr("ringvib", caption), this));
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->setMaximumWidth(110);
        layout->addWidget(edit);
        edit->installEventFilter(this);
        return edit;
    };
    eFrom = addBox(spec.fromCaption, "eFrom");
    eTo = addBox(QT_TRANSLATE_NOOP("ringvib", "до"), "eTo");
    eCount = addBox(spec.countCaption, "eCount");
    bApply = new QPushButton(Tr("ringvib", "Пересчитать"), this);
    layout->addWidget(bApply);
    layout->addStretch(1);
    connect(bApply, &QPushButton::clicked, this, &TRangeRow::applied);
}

QString TRangeRow::Text(double value) const {
    return QString::fromStdString(FormatNumber(value, TNumberFormat::General, separator_));
}

// Stops at the first problem and names its box through problemBox, which may be null. The last
// good range is left alone; only Choose updates it.
std::optional<TRange> TRangeRow::Read(QString& problem, QLineEdit** problemBox) const {
    QLineEdit* unused = nullptr;
    QLineEdit*& inBox = problemBox ? *problemBox : unused;
    struct TBoxRead {
        QLineEdit* box;
        const char* name;
        double value;
    };
    TBoxRead boxes[] = {{eFrom, QT_TRANSLATE_NOOP("ringvib", "от"), 0},
                        {eTo, QT_TRANSLATE_NOOP("ringvib", "до"), 0},
                        {eCount, spec_.countCaption, 0}};
    for (TBoxRead& b : boxes) {
        const std::string text = b.box->text().toStdString();
        try {
            b.value = ParseNumber(text, separator_);
        } catch (const TConvertError&) {
            // The texts go into one arg call because it substitutes them in a single pass: a "%1"
            // typed by the user is not taken for a placeholder.
            problem = Tr("ringvib", "В поле «%1» не число: «%2»")
                          .arg(Tr("ringvib", b.name), QString::fromStdString(ShortenForMessage(text)));
            inBox = b.box;
            return std::nullopt;
        }
    }
    if (!(boxes[0].value < boxes[1].value)) {
        problem = Tr("ringvib", "Начало диапазона «от» должно быть меньше конца «до»");
        // Either end could be at fault when they are out of order; the end box is the one named.
        inBox = eTo;
        return std::nullopt;
    }
    const double n = boxes[2].value;
    // The limits apply to the number as typed, before StepOffset is added.
    if (!(n >= spec_.countLow && n <= spec_.countHigh) || n != std::floor(n)) {
        problem = Tr("ringvib", "Число %1 должно быть целым, от %2 до %3")
                      .arg(Tr("ringvib", spec_.countCaption), QString::number(spec_.countLow),
                           QString::number(spec_.countHigh));
        inBox = eCount;
        return std::nullopt;
    }
    // Write and Describe subtract the offset that is added here, so a range read and written back
    // shows the same count. With an offset of 1, a typed 50 gives a count of 51 and is shown as 50
    // again.
    return TRange{boxes[0].value, boxes[1].value, static_cast<int>(n) + StepOffset()};
}

// Fills the boxes without touching the last good range, which changes only when Choose reads them.
void TRangeRow::Write(const TRange& range) {
    eFrom->setText(Text(range.from));
    eTo->setText(Text(range.to));
    eCount->setText(QString::number(range.count - StepOffset()));
}

TRangeChoice TRangeRow::Choose() {
    TRangeChoice choice;
    if (const std::optional<TRange> range = Read(choice.problem, &choice.problemBox)) {
        lastGood_ = range;
        choice.range = range;
        return choice;
    }
    // The range may be empty here. With a fallback, the status gives the problem and describes the
    // range still in use; without one, it is the problem alone, closed with a full stop.
    choice.range = lastGood_;
    choice.status = lastGood_ ? Tr("ringvib", "%1. %2 для прежнего диапазона: %3.")
                                    .arg(choice.problem, Tr("ringvib", spec_.drawn), Describe(*lastGood_))
                              : choice.problem + '.';
    return choice;
}

QString TRangeRow::Describe(const TRange& range) const {
    return Tr("ringvib", "от %1 до %2 %3, %4 %5")
        .arg(Text(range.from), Text(range.to), Tr("ringvib", spec_.unit), QString::number(range.count - StepOffset()),
             Tr("ringvib", spec_.countCaption));
}

void TRangeRow::FocusProblem(const TRangeChoice& choice) {
    if (!choice.problemBox) return;
    // The window is activated first, as keyboard input reaches a focused box only in the active
    // window; selecting the text lets typing replace it.
    choice.problemBox->window()->activateWindow();
    choice.problemBox->setFocus();
    choice.problemBox->selectAll();
}

bool TRangeRow::Holds(const QWidget* widget) const { return widget == eFrom || widget == eTo || widget == eCount; }

bool TRangeRow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && Holds(qobject_cast<QWidget*>(watched))) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            emit applied();
            // Swallows the key, so that it does not travel on to the box or to a dialog's default
            // button.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
