/*
 * Pins down how doubles become text for display and how typed text becomes a double again. Tables
 * of value, format and expected text drive FormatNumber and SignificantNumber, and other tables
 * drive ParseNumber with texts it must take or refuse. The two directions meet in the round trips:
 * what FormatNumber writes for a finite value, ParseNumber must read with the same separator.
 * Refusals arrive as TConvertError, whose text and message are checked too. The tests share no
 * state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "view/NumberFormat.h"

namespace {

// The expected text is a literal typed by hand, so a change in the formatter cannot shift both
// sides of the comparison.
struct FormatCase {
    double value;
    TNumberFormat format;
    const char* expected;
};

TEST(NumberFormatTest, DisplayFormats) {
    using F = TNumberFormat;
    // The General rows fix where scientific notation starts: 0.00001 still stands in plain digits,
    // where printf's %g would already give 1e-05, and 1e15 is the first power of ten too long for
    // 15 digits. Zero appears with both signs because these formats drop the minus of -0.0.
    const FormatCase cases[] = {
        {0.006, F::Exponent2, "6.00e-03"},
        {4.5e-08, F::Exponent2, "4.50e-08"},
        {2.1e11, F::Exponent2, "2.10e+11"},
        {7800, F::Exponent2, "7.80e+03"},
        {0, F::Exponent2, "0.00e+00"},
        {-0.0, F::Exponent2, "0.00e+00"},
        {-1.07e-7, F::Exponent2, "-1.07e-07"},
        {-2.5e-5, F::Exponent2, "-2.50e-05"},
        {9.996, F::Exponent2, "1.00e+01"}, // rounds into the next decade
        {-999.7, F::Exponent2, "-1.00e+03"},
        {1e100, F::Exponent2, "1.00e+100"}, // three-digit exponents
        {1.5e-300, F::Exponent2, "1.50e-300"},
        {4.567e-8, F::Exponent2, "4.57e-08"},
        {1, F::Fixed2, "1.00"},
        {999, F::Fixed2, "999.00"},
        {-3.14159, F::Fixed2, "-3.14"},
        {-0.004, F::Fixed2, "0.00"}, // rounds to zero: no minus sign
        {0, F::Fixed3, "0.000"},
        {-1.07e-7, F::Fixed3, "0.000"},
        {0.9995, F::Fixed3, "1.000"},
        {-0.70710678, F::Fixed3, "-0.707"},
        {354, F::General, "354"},
        {355.5, F::General, "355.5"},
        {100, F::General, "100"},
        {0, F::General, "0"},
        {-0.0, F::General, "0"},
        {-100, F::General, "-100"},
        {0.1 + 0.2, F::General, "0.3"}, // 15 significant digits at most
        {1.0 / 3, F::General, "0.333333333333333"},
        {999999999999999, F::General, "999999999999999"},
        {1e15, F::General, "1e+15"}, // integer part of 16 digits: scientific
        {123456789012345678.0, F::General, "1.23456789012346e+17"},
        {0.00001, F::General, "0.00001"},
        {0.0000099, F::General, "9.9e-06"}, // below 0.00001: scientific
        {-1.5e-300, F::General, "-1.5e-300"},
        {0.99, F::General, "0.99"},
    };
    for (const FormatCase& c : cases) {
        // The format is cast to int for the failure message because a scoped enum has no stream
        // output of its own.
        EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " format " << int(c.format);
    }
}

// Halves: std::to_chars rounds the exact binary value to nearest, and an exact binary tie to the
// even digit. 0.125 and 0.375 are exact ties; 9.995e-3 is stored slightly above the tie.
TEST(NumberFormatTest, TiesRoundAsThePlatformFormatter) {
    EXPECT_EQ(FormatNumber(0.125, TNumberFormat::Fixed2), "0.12");
    EXPECT_EQ(FormatNumber(0.375, TNumberFormat::Fixed2), "0.38");
    EXPECT_EQ(FormatNumber(2.5e-3, TNumberFormat::Fixed2), "0.00");
    // The mantissa 9.995 rounds up to 10.00, so the carry moves the exponent from -03 to -02.
    EXPECT_EQ(FormatNumber(9.995e-3, TNumberFormat::Exponent2), "1.00e-02");
    EXPECT_EQ(FormatNumber(1.125, TNumberFormat::Exponent2), "1.12e+00");
}

// 1.7976931348623157e308 would round to "1.80e+308", beyond the largest double, and the program could
// not read back the text it wrote into a box: such values are written with their digits cut.
TEST(NumberFormatTest, TextsNearTheLargestDoubleReadBack) {
    const double max = std::numeric_limits<double>::max();
    // With 15 digits the largest double would round up to 1.79769313486232e+308, also out of
    // range, so General needs the cut as well. The rows 1.794e308 and 1.7e308 get the same text
    // from ordinary rounding.
    const FormatCase cases[] = {
        {max, TNumberFormat::Exponent2, "1.79e+308"},
        {-max, TNumberFormat::Exponent2, "-1.79e+308"},
        {1.795e308, TNumberFormat::Exponent2, "1.79e+308"},
        {1.794e308, TNumberFormat::Exponent2, "1.79e+308"},
        {max, TNumberFormat::General, "1.79769313486231e+308"},
        {-max, TNumberFormat::General, "-1.79769313486231e+308"},
        {1.7e308, TNumberFormat::General, "1.7e+308"},
    };
    for (const FormatCase& c : cases) {
        const std::string text = FormatNumber(c.value, c.format);
        EXPECT_EQ(text, c.expected) << c.value;
        EXPECT_NO_THROW(ParseNumber(text)) << text;
    }
    // Fixed notation spells this value out with 309 digits before the point, so the reader must
    // cope with long texts and not just large exponents.
    EXPECT_NO_THROW(ParseNumber(FormatNumber(max, TNumberFormat::Fixed2)));
}

// The words replace the number whatever the format, and infinity keeps its sign.
TEST(NumberFormatTest, NonFiniteValuesOfAFailedRunAreWrittenNotCrashedOn) {
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity(), TNumberFormat::Exponent2), "INF");
    EXPECT_EQ(FormatNumber(-std::numeric_limits<double>::infinity(), TNumberFormat::Fixed3), "-INF");
    EXPECT_EQ(FormatNumber(std::nan(""), TNumberFormat::General), "NAN");
}

// Rounded to significant digits, then written in the shortest text of the rounded double.
TEST(NumberFormatTest, SignificantDigits) {
    // 99999996 has eight digits: rounded to seven it becomes 100000000, whose shortest text is
    // 1e+08, while 12345680 is shorter in plain digits. Unlike FormatNumber, this function keeps
    // the minus of -0.0.
    const struct {
        double value;
        int digits;
        const char* expected;
    } rows[] = {
        {-28276.429553866332, 7, "-28276.43"},
        {25845.217974636875, 7, "25845.22"},
        {107.804, 7, "107.804"},
        {12345678, 7, "12345680"},
        {99999996, 7, "1e+08"},
        {1.23456789e-5, 7, "1.234568e-05"},
        {0, 7, "0"},
        {-0.0, 7, "-0"},
        {0.125, 2, "0.12"},
        {0.1 + 0.2, 15, "0.3"},
        {0.1 + 0.2, 17, "0.30000000000000004"},
    };
    for (const auto& row : rows) EXPECT_EQ(SignificantNumber(row.value, row.digits), row.expected) << row.value;
}

TEST(NumberFormatTest, SeparatorInBothDirections) {
    EXPECT_EQ(FormatNumber(0.006, TNumberFormat::Exponent2, ","), "6,00e-03");
    EXPECT_EQ(FormatNumber(999, TNumberFormat::Fixed2, ","), "999,00");
    EXPECT_EQ(FormatNumber(355.5, TNumberFormat::General, ","), "355,5");
    EXPECT_EQ(FormatNumber(354, TNumberFormat::General, ","), "354");
    EXPECT_EQ(ParseNumber("6,00e-03", ","), 0.006);
    EXPECT_EQ(ParseNumber("355,5", ","), 355.5);

    // The values include the subnormal 1e-310 and 1.7e308 near the upper limit, and small ones
    // such as -1.07e-7 that the fixed formats write as zero.
    const double values[] = {0.006, 4.5e-8,  2.1e11,   -7800,  1,       999,       354,
                             355.5, 1.0 / 3, -1.07e-7, 1e-310, 1.7e308, 123456.789};
    const TNumberFormat formats[] = {TNumberFormat::Exponent2, TNumberFormat::Fixed2, TNumberFormat::Fixed3,
                                     TNumberFormat::General};
    for (const char* sep : {".", ","}) {
        for (double v : values) {
            for (TNumberFormat f : formats) {
                const std::string text = FormatNumber(v, f, sep);
                const double back = ParseNumber(text, sep);
                // Formatting the parsed text again gives the same text.
                EXPECT_EQ(FormatNumber(back, f, sep), text) << text;
                // Each bound is half a unit of the last digit written: absolute for the fixed
                // formats, relative for the others, whose mantissa is at least 1. For 123456.789
                // Exponent2 gives 1.23e+05, off by 456.789 where 617.28 is allowed.
                const double tolerance = f == TNumberFormat::Exponent2 ? 0.005 * std::fabs(v)
                                         : f == TNumberFormat::Fixed2  ? 0.005
                                         : f == TNumberFormat::Fixed3  ? 0.0005
                                                                       : 5e-15 * std::fabs(v);
                EXPECT_LE(std::fabs(back - v), tolerance) << text;
            }
        }
    }
}

struct ParseCase {
    const char* text;
    double expected;
};

TEST(NumberFormatTest, AcceptedTexts) {
    // Blanks around the number, a leading plus and a missing digit on one side of the point are
    // all accepted. A zero mantissa gives 0 however large its exponent, and the smallest subnormal
    // still counts as in range.
    const ParseCase cases[] = {
        {"354", 354},
        {" 12 ", 12},
        {"\t-1.5e3 ", -1500},
        {"+1", 1},
        {"1E-3", 1e-3},
        {"5.", 5},
        {".5", 0.5},
        {"-0", -0.0},
        {"6.00e-03", 0.006},
        {"1.00e+100", 1e100},
        {"4.9e-324", 4.9e-324},
        {"0e999999", 0},
        {"00012.50", 12.5},
        {"1e+05", 1e5},
    };
    for (const ParseCase& c : cases) EXPECT_EQ(ParseNumber(c.text), c.expected) << c.text;
}

TEST(NumberFormatTest, RejectedTextsNameTheText) {
    // Out of range is refused at both ends: 1e-400 is an error, not a silent zero. The last entry
    // is split in two literals because "\x011" would be read as one longer hex escape.
    const char* cases[] = {
        "",
        "   ",
        "nan",
        "NaN",
        "inf",
        "-inf",
        "0x10",
        "1,000",
        "1.2.3",
        "12abc",
        "1e",
        "1e+",
        "-",
        "+",
        ".",
        "1e999",
        "-1e999",
        "1e-400",
        "١٢",
        "1 2",
        "--1",
        "+-1",
        "1,2",
        "e5",
        "1e5.",
        "1.5f",
        "½",
        "１２",
        "1_000",
        "0b1",
        "1e5e5",
        "\x01"
        "1",
    };
    for (const char* text : cases) {
        try {
            const double v = ParseNumber(text, ".");
            ADD_FAILURE() << "'" << text << "' parsed as " << v;
        } catch (const TConvertError& e) {
            // The exception carries the text as given, untrimmed, so even the blank entry comes
            // back with its three spaces.
            EXPECT_EQ(e.Text(), text);
            EXPECT_NE(std::string(e.what()).find(std::string("'") + text + "'"), std::string::npos) << e.what();
        }
    }
    // Only the separator passed in counts; a point is not taken as a fallback when the comma is
    // set.
    EXPECT_THROW(ParseNumber("1.2", ","), TConvertError);
    EXPECT_THROW(ParseNumber("1,2", "."), TConvertError);
}

TEST(NumberFormatTest, HugeTextsAreShortenedInTheMessage) {
    // Two characters and 9998 sevens make 10000; the x appended below makes the 10001 that the
    // message must report.
    const std::string huge = "0." + std::string(9998, '7');
    EXPECT_DOUBLE_EQ(ParseNumber(huge), 7.0 / 9);
    const std::string bad = huge + "x";
    try {
        ParseNumber(bad);
        ADD_FAILURE();
    } catch (const TConvertError& e) {
        // Only the message is shortened; Text() still returns the whole input.
        EXPECT_EQ(e.Text(), bad);
        EXPECT_LT(std::string(e.what()).size(), 150u);
        EXPECT_NE(std::string(e.what()).find("10001 characters"), std::string::npos);
    }
}

} // namespace
