/*
 * Exercises a row of three text boxes and a button in which a numeric range is typed, from the
 * texts up to the range, message and signal that come out. Two specs, one counting points and one
 * counting steps, feed the tests. Read turns the boxes into a range or a problem, Write does the
 * reverse, and Choose adds a memory of the last good range, so its result depends on earlier calls
 * on the same row. The boxes are Qt widgets, so a QApplication must exist before a test runs.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "ui/RangeRow.h"

namespace {

// The flag tells what the count box counts. When false, the typed number is the count of the
// range; when true it is the number of intervals, and the range holds one more. The limits apply
// to the typed number, so 1000 steps are accepted and give a count of 1001.
const TRangeSpec kPoints{"w от, рад/с", "рад/с", "точек", 2, 20000, false, "Кривая построена"};
const TRangeSpec kSteps{"P от, Н/м", "Н/м", "шагов", 1, 1000, true, "Кривые построены"};

void Type(TRangeRow& row, const char* from, const char* to, const char* count) {
    row.eFrom->setText(QString::fromUtf8(from));
    row.eTo->setText(QString::fromUtf8(to));
    row.eCount->setText(QString::fromUtf8(count));
}

// Each row is checked on a new TRangeRow, so no earlier range can influence the result. A range
// with equal ends is refused like a reversed one, and both are blamed on the end box.
TEST(RangeRowTest, ReadsTheBoxesOrNamesTheProblem) {
    struct TCase {
        const TRangeSpec* spec;
        const char* separator;
        const char *from, *to, *count;
        std::optional<TRange> range;
        const char* problem;
        const char* box; // the box the problem is in, by its object name
    };
    // The separator decides what a number is: with "," the text "0.5" is refused, while "1e3"
    // needs no separator and reads as 1000. A count of "x" fails as a number, "2.5" only as a
    // whole one, hence the different messages.
    const TCase cases[] = {
        {&kPoints, ".", "1", "600", "1000", TRange{1, 600, 1000}, "", ""},
        {&kPoints, ",", "0,5", "1e3", "2", TRange{0.5, 1000, 2}, "", ""},
        {&kPoints, ".", " -2.5 ", "20000", "20000", TRange{-2.5, 20000, 20000}, "", ""},
        {&kSteps, ".", "-37800", "35910", "50", TRange{-37800, 35910, 51}, "", ""}, // 50 steps: 51 pressures
        {&kSteps, ".", "0", "1", "1000", TRange{0, 1, 1001}, "", ""},
        {&kPoints, ",", "0.5", "600", "10", std::nullopt, "В поле «от» не число: «0.5»", "eFrom"},
        {&kPoints, ".", "1", "", "10", std::nullopt, "В поле «до» не число: «»", "eTo"},
        {&kPoints, ".", "1", "600", "x", std::nullopt, "В поле «точек» не число: «x»", "eCount"},
        {&kSteps, ".", "1", "600", "x", std::nullopt, "В поле «шагов» не число: «x»", "eCount"},
        {&kPoints, ".", "600", "600", "10", std::nullopt, "Начало диапазона «от» должно быть меньше конца «до»", "eTo"},
        {&kPoints, ".", "700", "600", "10", std::nullopt, "Начало диапазона «от» должно быть меньше конца «до»", "eTo"},
        {&kPoints, ".", "1", "600", "1", std::nullopt, "Число точек должно быть целым, от 2 до 20000", "eCount"},
        {&kPoints, ".", "1", "600", "20001", std::nullopt, "Число точек должно быть целым, от 2 до 20000", "eCount"},
        {&kPoints, ".", "1", "600", "2.5", std::nullopt, "Число точек должно быть целым, от 2 до 20000", "eCount"},
        {&kSteps, ".", "1", "600", "0", std::nullopt, "Число шагов должно быть целым, от 1 до 1000", "eCount"},
        {&kSteps, ".", "1", "600", "1001", std::nullopt, "Число шагов должно быть целым, от 1 до 1000", "eCount"},
    };
    for (const TCase& c : cases) {
        const std::string name = std::string(c.from) + " | " + c.to + " | " + c.count;
        TRangeRow row(*c.spec, c.separator, nullptr);
        Type(row, c.from, c.to, c.count);
        QString problem;
        // Stays null for a good range, which the empty box name in the table stands for.
        QLineEdit* box = nullptr;
        const std::optional<TRange> range = row.Read(problem, &box);
        EXPECT_EQ(box ? box->objectName().toStdString() : "", c.box) << name;
        // Stops here on a mismatch, because the comparisons below dereference both optionals.
        ASSERT_EQ(range.has_value(), c.range.has_value()) << name;
        if (range) {
            EXPECT_EQ(range->from, c.range->from) << name;
            EXPECT_EQ(range->to, c.range->to) << name;
            EXPECT_EQ(range->count, c.range->count) << name;
        } else {
            EXPECT_EQ(problem.toStdString(), c.problem) << name;
        }
    }
}

// A long text is shortened in the message.
TEST(RangeRowTest, AHugeTextIsShortenedInItsMessage) {
    TRangeRow row(kPoints, ".", nullptr);
    // The count is left empty too, so the expected message also shows that the start box is
    // reported first.
    Type(row, "1", "600", "");
    // The closing letter makes the text no number, however the digits alone would be read.
    row.eFrom->setText(QString(10000, '7') + 'x');
    QString problem;
    ASSERT_FALSE(row.Read(problem));
    EXPECT_LT(problem.size(), 120);
    EXPECT_TRUE(problem.startsWith(QString::fromUtf8("В поле «от» не число: «7777"))) << problem.toStdString();
}

TEST(RangeRowTest, WritesTheRangeAsTheBoxesCountIt) {
    TRangeRow points(kPoints, ",", nullptr);
    points.Write(TRange{0.5, 600, 1000});
    EXPECT_EQ(points.eFrom->text(), "0,5");
    EXPECT_EQ(points.eTo->text(), "600");
    EXPECT_EQ(points.eCount->text(), "1000");
    TRangeRow steps(kSteps, ".", nullptr);
    // 51 values are 50 steps, so the box shows 50, and reading it back adds the one again.
    steps.Write(TRange{-37800, 35910, 51});
    EXPECT_EQ(steps.eFrom->text(), "-37800");
    EXPECT_EQ(steps.eTo->text(), "35910");
    EXPECT_EQ(steps.eCount->text(), "50");
    QString problem;
    const std::optional<TRange> back = steps.Read(problem);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->count, 51);
}

// A bad range gives way to the last good one, and the status line says which; before any good one
// there is nothing to compute, unless the row was given a range to start from.
TEST(RangeRowTest, ABadRangeGivesWayToTheLastGoodOne) {
    TRangeRow row(kSteps, ".", nullptr);
    Type(row, "abc", "100", "4");
    TRangeChoice choice = row.Choose();
    EXPECT_FALSE(choice.range);
    EXPECT_EQ(choice.problem.toStdString(), "В поле «от» не число: «abc»");
    EXPECT_EQ(choice.status.toStdString(), "В поле «от» не число: «abc».");

    // Four steps make five values; this range is now the one remembered for the next call.
    Type(row, "0", "100", "4");
    choice = row.Choose();
    ASSERT_TRUE(choice.range);
    EXPECT_EQ(choice.range->count, 5);
    EXPECT_TRUE(choice.problem.isEmpty());
    EXPECT_TRUE(choice.status.isEmpty());

    Type(row, "0", "100", "0");
    choice = row.Choose();
    ASSERT_TRUE(choice.range);
    EXPECT_EQ(choice.range->from, 0);
    EXPECT_EQ(choice.range->to, 100);
    EXPECT_EQ(choice.range->count, 5);
    EXPECT_EQ(choice.problem.toStdString(), "Число шагов должно быть целым, от 1 до 1000");
    // The old range is told in the units of the box: its count of 5 appears as 4 steps.
    EXPECT_EQ(choice.status.toStdString(), "Число шагов должно быть целым, от 1 до 1000. Кривые построены для "
                                           "прежнего диапазона: от 0 до 100 Н/м, 4 шагов.");

    // The end 600.5 differs from the typed 600, so the result can only come from the starting
    // range.
    TRangeRow started(kPoints, ",", nullptr, TRange{1, 600.5, 1000});
    Type(started, "1", "600", "x");
    choice = started.Choose();
    ASSERT_TRUE(choice.range);
    EXPECT_EQ(choice.range->to, 600.5);
    EXPECT_EQ(choice.status.toStdString(), "В поле «точек» не число: «x». Кривая построена для прежнего "
                                           "диапазона: от 1 до 600,5 рад/с, 1000 точек.");
}

// Enter or Return in any box, or the button, asks for the range; other keys type.
TEST(RangeRowTest, EnterInABoxOrTheButtonApplies) {
    TRangeRow row(kPoints, ".", nullptr);
    // Must be connected before the first key, since a spy records only later signals.
    QSignalSpy applied(&row, &TRangeRow::applied);
    int expected = 0;
    for (QLineEdit* box : row.Boxes()) {
        const std::string name = box->objectName().toStdString();
        EXPECT_TRUE(row.Holds(box)) << name;
        QTest::keyClick(box, Qt::Key_5);
        EXPECT_EQ(applied.count(), expected) << name;
        EXPECT_EQ(box->text(), "5") << name;
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(applied.count(), ++expected) << name;
        // Return and the keypad's Enter are separate key codes in Qt, so each is tried.
        QTest::keyClick(box, Qt::Key_Enter);
        EXPECT_EQ(applied.count(), ++expected) << name;
    }
    QTest::mouseClick(row.bApply, Qt::LeftButton);
    // Three boxes with two keys each give 6, and the click makes 7.
    EXPECT_EQ(applied.count(), 7);
    EXPECT_FALSE(row.Holds(row.bApply));
    EXPECT_FALSE(row.Holds(nullptr));
}

} // namespace
