// The values of a range are the doubles nearest to the decimal steps between its ends.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "model/FrequencySweep.h"
#include "model/Range.h"

namespace {

// A decimal text as integer · 10^-scale.
struct TDecimalText {
    std::int64_t integer;
    int scale;
};

TDecimalText ReadDecimal(const std::string& text) {
    TDecimalText d{0, 0};
    bool afterPoint = false;
    for (char c : text) {
        if (c == '.') {
            afterPoint = true;
        } else if (c >= '0' && c <= '9') {
            d.integer = 10 * d.integer + (c - '0');
            if (afterPoint) ++d.scale;
        }
    }
    if (text[0] == '-') d.integer = -d.integer;
    return d;
}

std::int64_t Power10(int e) {
    std::int64_t p = 1;
    while (e-- > 0) p *= 10;
    return p;
}

// The double nearest to p / q, by long division to 40 decimals: the exact value read back by the
// library (a value that is exactly half-way between two doubles has a finite expansion).
double NearestDouble(std::int64_t p, std::int64_t q) {
    std::string text = p < 0 ? "-" : "";
    const std::int64_t a = p < 0 ? -p : p;
    text += std::to_string(a / q) + ".";
    std::int64_t r = a % q;
    for (int i = 0; i < 40; ++i) {
        r *= 10;
        text += static_cast<char>('0' + r / q);
        r %= q;
    }
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The range's values as the decimals of its texts give them.
std::vector<double> Expected(const std::string& from, const std::string& to, int count) {
    TDecimalText a = ReadDecimal(from), b = ReadDecimal(to);
    const int scale = std::max(a.scale, b.scale);
    a.integer *= Power10(scale - a.scale);
    b.integer *= Power10(scale - b.scale);
    const int n = count - 1;
    std::vector<double> values;
    for (int i = 0; i <= n; ++i)
        values.push_back(NearestDouble(a.integer * (n - i) + b.integer * i, n * Power10(scale)));
    return values;
}

double Read(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void ExpectNearestDecimals(const std::string& from, const std::string& to, int count) {
    const std::vector<double> values = RangeValues(TRange{Read(from), Read(to), count});
    const std::vector<double> expected = Expected(from, to, count);
    ASSERT_EQ(values.size(), expected.size()) << from << ":" << to << ":" << count;
    for (std::size_t i = 0; i < values.size(); ++i)
        ASSERT_EQ(std::bit_cast<std::uint64_t>(values[i]), std::bit_cast<std::uint64_t>(expected[i]))
            << from << ":" << to << ":" << count << " value " << i << ": " << values[i] << " instead of "
            << expected[i];
}

TEST(RangeTest, ValuesAreTheDoublesNearestToTheDecimalSteps) {
    const struct {
        const char *from, *to;
        int count;
    } rows[] = {
        {"-37800", "35910", 51},
        {"-37800", "35910", 1001},
        {"0", "100", 7},
        {"0.1", "0.7", 7},
        {"-1.5", "2.25", 16},
        {"20000", "45000", 6},
        {"0.001", "0.002", 11},
        {"12345.678", "98765.432", 101},
        {"-0.3", "0.3", 61},
        {"-28350", "28350", 1001},
        {"1234.5", "36789.1", 777},
        {"30000", "37799", 201},
        {"-42525", "40398.75", 51},
        {"1", "600", 1000},
        {"0.5", "0.75", 3},
    };
    for (const auto& row : rows) ExpectNearestDecimals(row.from, row.to, row.count);
    // A grid of ends with up to two decimals and of counts.
    for (int from = -40000; from < 40000; from += 7919) {
        for (int width = 1; width < 80000; width = width * 3 + 17) {
            for (int count = 2; count <= 60; count += 7) {
                const std::string a =
                    std::to_string(from / 100) + "." + std::to_string(std::abs(from % 100) + 100).substr(1);
                const std::string b = std::to_string(from + width);
                ExpectNearestDecimals((from < 0 && from / 100 == 0 ? "-" : "") + a, b, count);
            }
        }
    }
}

// The example that asked for it: the plain formula lands beside 22642.2, these values do not.
TEST(RangeTest, TheLiteralFormulaMissesTheDecimal) {
    const std::vector<double> literal = EvenFrequencies(-37800, 35910, 51);
    const std::vector<double> values = RangeValues(TRange{-37800, 35910, 51});
    EXPECT_NE(literal[41], 22642.2);
    EXPECT_EQ(values[41], 22642.2);
}

TEST(RangeTest, EndsAndShortRanges) {
    EXPECT_TRUE(RangeValues(TRange{1, 2, 0}).empty());
    EXPECT_EQ(RangeValues(TRange{5, 9, 1}), (std::vector<double>{5}));
    EXPECT_EQ(RangeValues(TRange{5, 9, 2}), (std::vector<double>{5, 9}));
    // Ends as given, whatever their digits; a range whose decimals are too long for an exact quotient
    // is still evenly spaced.
    const double from = 0.1 + 0.2, to = 1.0 / 3.0;
    const std::vector<double> values = RangeValues(TRange{from, to, 5});
    EXPECT_EQ(values.front(), from);
    EXPECT_EQ(values.back(), to);
    for (std::size_t i = 1; i < values.size(); ++i) EXPECT_LT(values[i - 1], values[i]) << i;
    EXPECT_NEAR(values[2], (from + to) / 2, 1e-16);
    // Huge ends: no exact quotient either, and no overflow in the ends themselves.
    const std::vector<double> huge = RangeValues(TRange{-1e300, 1e300, 3});
    EXPECT_EQ(huge, (std::vector<double>{-1e300, 0, 1e300}));
}

} // namespace
