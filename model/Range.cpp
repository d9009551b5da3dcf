#include "model/Range.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

// Every integer up to this is a double.
constexpr std::int64_t kExactLimit = (std::int64_t{1} << 53) - 1;

// 10^e for 0 <= e <= 15, where it stays below kExactLimit.
std::optional<std::int64_t> PowerOfTen(int e) {
    if (e < 0 || e > 15) return std::nullopt;
    std::int64_t p = 1;
    for (int i = 0; i < e; ++i) p *= 10;
    return p;
}

// A finite double as digits · 10^exponent from its shortest text.
struct TDecimal {
    std::int64_t digits;
    int exponent;
};

TDecimal Decimal(double value) {
    char text[64];
    const char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
    TDecimal d{0, 0};
    const char* c = text;
    const bool negative = *c == '-';
    if (negative) ++c;
    int afterPoint = -1;
    for (; c < end && *c != 'e'; ++c) {
        if (*c == '.') {
            afterPoint = 0;
            continue;
        }
        d.digits = 10 * d.digits + (*c - '0'); // at most 17 digits
        if (afterPoint >= 0) ++afterPoint;
    }
    // The exponent after "e", its sign "+" or "-"; the text has no terminating zero.
    int exponent = 0;
    std::from_chars(c + (c[1] == '+' ? 2 : 1), end, exponent);
    d.exponent = exponent - (afterPoint > 0 ? afterPoint : 0);
    if (negative) d.digits = -d.digits;
    return d;
}

// a · 10^shift when it stays an exact double.
std::optional<std::int64_t> Scaled(std::int64_t a, int shift) {
    const std::optional<std::int64_t> p = PowerOfTen(shift);
    if (!p || std::llabs(a) > kExactLimit / *p) return std::nullopt;
    return a * *p;
}

// The value i of n steps as one correctly rounded division of two exact doubles, when there is one:
// (A·(n − i) + B·i)·10^e / n with from = A·10^e and to = B·10^e.
std::optional<double> ExactStep(const TDecimal& from, const TDecimal& to, int i, int n) {
    const int e = std::min(from.exponent, to.exponent);
    const std::optional<std::int64_t> A = Scaled(from.digits, from.exponent - e),
                                      B = Scaled(to.digits, to.exponent - e);
    if (!A || !B || std::max(std::llabs(*A), std::llabs(*B)) > kExactLimit / n) return std::nullopt;
    const std::int64_t p = *A * (n - i) + *B * i; // |p| <= max(|A|, |B|)·n
    if (e >= 0) {
        const std::optional<std::int64_t> numerator = Scaled(p, e);
        if (!numerator) return std::nullopt;
        return static_cast<double>(*numerator) / n;
    }
    const std::optional<std::int64_t> denominator = Scaled(n, -e);
    if (!denominator) return std::nullopt;
    return static_cast<double>(p) / static_cast<double>(*denominator);
}

} // namespace

std::vector<double> RangeValues(const TRange& range) {
    std::vector<double> values;
    if (range.count <= 0) return values;
    values.reserve(static_cast<std::size_t>(range.count));
    values.push_back(range.from);
    if (range.count == 1) return values;
    const int n = range.count - 1;
    const bool finite = std::isfinite(range.from) && std::isfinite(range.to);
    const TDecimal from = finite ? Decimal(range.from) : TDecimal{}, to = finite ? Decimal(range.to) : TDecimal{};
    for (int i = 1; i < n; ++i) {
        const std::optional<double> exact = finite ? ExactStep(from, to, i, n) : std::nullopt;
        values.push_back(exact ? *exact : range.from + (range.to - range.from) * i / n);
    }
    values.push_back(range.to);
    return values;
}
