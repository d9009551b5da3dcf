/*
 * Turns the texts of three input boxes into a range, reporting the first problem found: first each
 * box must hold a number, then the start must lie below the end, and last the count must be whole
 * and within its limits.
 */
#include "ui/RangeBoxes.h"

#include <cmath>

#include "view/NumberFormat.h"

// The problem is written only on failure; on success it keeps whatever the caller had in it.
std::optional<TRange> ReadRangeBoxes(const QLineEdit* from, const QLineEdit* to, const QLineEdit* count,
                                     const char* countName, int countLow, int countHigh, const std::string& separator,
                                     QString& problem) {
    struct TBoxRead {
        const QLineEdit* box;
        const char* name;
        double value;
    };
    TBoxRead boxes[] = {{from, "от", 0}, {to, "до", 0}, {count, countName, 0}};
    for (TBoxRead& b : boxes) {
        const std::string text = b.box->text().toStdString();
        try {
            b.value = ParseNumber(text, separator);
        } catch (const TConvertError&) {
            problem = QString::fromUtf8("В поле «%1» не число: «%2»")
                          .arg(QString::fromUtf8(b.name), QString::fromStdString(ShortenForMessage(text)));
            return std::nullopt;
        }
    }
    // Negated so that a NaN fails too, as do equal ends.
    if (!(boxes[0].value < boxes[1].value)) {
        problem = QString::fromUtf8("Начало диапазона «от» должно быть меньше конца «до»");
        return std::nullopt;
    }
    const double n = boxes[2].value;
    // The limits are tested before the cast below, so the value fits an int; 10.5 passes limits of
    // 2 and 100 but fails the floor test.
    if (!(n >= countLow && n <= countHigh) || n != std::floor(n)) {
        problem = QString::fromUtf8("Число %1 должно быть целым, от %2 до %3")
                      .arg(QString::fromUtf8(countName), QString::number(countLow), QString::number(countHigh));
        return std::nullopt;
    }
    return TRange{boxes[0].value, boxes[1].value, static_cast<int>(n)};
}
