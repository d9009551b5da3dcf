#include "view/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace {

std::string WithSeparator(std::string text, std::string_view separator) {
    const std::size_t dot = text.find('.');
    if (dot != std::string::npos) text.replace(dot, 1, separator);
    return text;
}

// "-0.00" and "-0.00e+00" carry no information in their sign.
void DropSignOfZero(std::string& text) {
    if (text.empty() || text[0] != '-') return;
    const std::size_t end = text.find_first_of("eE");
    for (std::size_t i = 1; i < text.size() && i < end; ++i) {
        if (text[i] >= '1' && text[i] <= '9') return;
    }
    text.erase(0, 1);
}

std::string ToChars(double value, std::chars_format format, int precision) {
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    return std::string(buffer, result.ptr);
}

// At most 15 significant digits, no trailing zeros; fixed point unless the integer part needs more
// than 15 digits or the magnitude is below 0.00001.
std::string FormatGeneral(double value) {
    if (value == 0) return "0";
    const std::string sci = ToChars(value, std::chars_format::scientific, 14); // d.ddddddddddddddde+XX
    const bool negative = sci[0] == '-';
    const std::size_t ePos = sci.find('e');
    const int exponent = std::atoi(sci.c_str() + ePos + 1);
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < ePos; ++i) {
        if (sci[i] != '.') digits += sci[i];
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string text;
    if (negative) text.push_back('-');
    if (exponent >= 15 || exponent < -5) {
        text.push_back(digits[0]);
        if (digits.size() > 1) text.append(".").append(digits, 1);
        text.append(ExponentText(exponent));
    } else if (exponent < 0) {
        text.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
    } else if (static_cast<int>(digits.size()) <= exponent + 1) {
        text.append(digits).append(exponent + 1 - digits.size(), '0');
    } else {
        text.append(digits, 0, exponent + 1).append(".").append(digits, exponent + 1);
    }
    return text;
}

// Whether a text of the formatter (with "." as separator) reads back as a double.
bool ReadsBack(const std::string& text) {
    double value;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc();
}

// The value in scientific notation with its digits cut after `significant` of them instead of
// rounded: for the few values just below the largest double, whose rounded text would lie beyond
// it and could not be read back.
std::string CutDigits(double value, int significant, bool stripZeros) {
    const std::string exact = ToChars(value, std::chars_format::scientific, 24);
    const bool negative = exact[0] == '-';
    const std::size_t ePos = exact.find('e');
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < ePos; ++i) {
        if (exact[i] != '.') digits += exact[i];
    }
    digits.resize(static_cast<std::size_t>(significant));
    if (stripZeros) {
        while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    }
    std::string text;
    if (negative) text.push_back('-');
    text.push_back(digits[0]);
    if (digits.size() > 1) text.append(".").append(digits, 1);
    text.append(ExponentText(std::atoi(exact.c_str() + ePos + 1)));
    return text;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::string ShortenForMessage(std::string_view text) {
    constexpr std::size_t limit = 60;
    if (text.size() <= limit) return std::string(text);
    // Cut on UTF-8 character boundaries.
    auto boundary = [&](std::size_t i) {
        while (i > 0 && i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
        return i;
    };
    const std::size_t head = boundary(limit / 2);
    const std::size_t tail = boundary(text.size() - limit / 2);
    return std::string(text.substr(0, head)) + "..." + std::string(text.substr(tail)) + " (" +
           std::to_string(text.size()) + " characters)";
}

namespace {

std::string ConvertMessage(std::string_view text) {
    std::string message(1, '\'');
    message.append(ShortenForMessage(text));
    message.append("' is not a valid floating point value");
    return message;
}

} // namespace

TConvertError::TConvertError(std::string_view text) : std::runtime_error(ConvertMessage(text)), text_(text) {}

std::string FormatNumber(double value, TNumberFormat format, std::string_view separator) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    std::string text;
    switch (format) {
    case TNumberFormat::Exponent2:
        text = ToChars(value, std::chars_format::scientific, 2);
        break;
    case TNumberFormat::Fixed2:
        text = ToChars(value, std::chars_format::fixed, 2);
        break;
    case TNumberFormat::Fixed3:
        text = ToChars(value, std::chars_format::fixed, 3);
        break;
    case TNumberFormat::General:
        text = FormatGeneral(value);
        break;
    }
    if (format == TNumberFormat::Exponent2 && !ReadsBack(text)) text = CutDigits(value, 3, false);
    if (format == TNumberFormat::General && !ReadsBack(text)) text = CutDigits(value, 15, true);
    DropSignOfZero(text);
    return WithSeparator(std::move(text), separator);
}

namespace {

// A number as ParseNumber reads it, from `begin`: an optional sign, digits with at most one separator
// (at least one digit), then an exponent only where "e" or "E" is followed by digits (with an optional
// sign). What it read, rewritten in the syntax of std::from_chars, and where it stopped.
struct TScannedNumber {
    bool found = false;      // at least one digit of the mantissa
    std::string mantissa;    // "-1.5"
    std::string exponent;    // "e+05" as typed, "" for none
    long long exponentValue; // 5, bounded far beyond any double's range
    std::size_t end;         // after the last character read
};

TScannedNumber ScanNumber(std::string_view text, std::size_t begin, std::string_view separator) {
    TScannedNumber n;
    n.exponentValue = 0;
    std::size_t i = begin;
    const std::size_t end = text.size();
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') n.mantissa += '-';
        ++i;
    }
    std::size_t mantissaDigits = 0;
    bool separatorSeen = false;
    while (i < end) {
        if (IsDigit(text[i])) {
            n.mantissa += text[i++];
            ++mantissaDigits;
        } else if (!separatorSeen && !separator.empty() && text.substr(i, separator.size()) == separator) {
            n.mantissa += '.';
            i += separator.size();
            separatorSeen = true;
        } else {
            break;
        }
    }
    n.found = mantissaDigits > 0;
    n.end = i;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool negative = false;
        if (j < end && (text[j] == '+' || text[j] == '-')) negative = text[j++] == '-';
        const std::size_t digits = j;
        long long value = 0;
        while (j < end && IsDigit(text[j])) {
            // Beyond 10^15 no mantissa a text can hold brings the value back into a double's range.
            if (value < 1'000'000'000'000'000LL) value = 10 * value + (text[j] - '0');
            ++j;
        }
        if (j > digits) {
            n.exponent = std::string(1, 'e').append(text.substr(i + 1, j - i - 1));
            n.exponentValue = negative ? -value : value;
            n.end = j;
        }
    }
    return n;
}

} // namespace

double ParseNumber(std::string_view text, std::string_view separator) { return ParseNumber(text, separator, 0); }

double ParseNumber(std::string_view text, std::string_view separator, int exponent) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;

    const TScannedNumber n = ScanNumber(text.substr(0, end), begin, separator);
    if (!n.found || n.end != end) throw TConvertError(text);
    // The scale goes into the decimal exponent, so that the value is rounded once, as its text in the
    // scaled unit would be.
    std::string ascii = n.mantissa;
    if (exponent == 0)
        ascii += n.exponent;
    else
        ascii.append(1, 'e').append(std::to_string(n.exponentValue + exponent));
    double value = 0;
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (result.ec != std::errc() || result.ptr != ascii.data() + ascii.size()) throw TConvertError(text);
    return value;
}

std::size_t NumberLength(std::string_view text, std::string_view separator) {
    std::size_t begin = 0;
    while (begin < text.size() && IsBlank(text[begin])) ++begin;
    const TScannedNumber n = ScanNumber(text, begin, separator);
    return n.found ? n.end : 0;
}

std::string ExponentText(int exponent) {
    const std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    std::string text(exponent < 0 ? "e-" : "e+");
    if (digits.size() < 2) text.push_back('0');
    text.append(digits);
    return text;
}

std::string ExactNumber(double value, std::string_view separator) {
    char buffer[64];
    return WithSeparator(std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr), separator);
}

std::string ExactNumber(double value, std::string_view separator, int exponent) {
    const std::string exact = ExactNumber(value);
    if (exponent == 0 || !std::isfinite(value)) return WithSeparator(exact, separator);
    // The shortest decimal of the value as digits D and a power: value = D · 10^power.
    std::string digits;
    long long power = 0;
    bool afterPoint = false;
    std::size_t i = exact[0] == '-' ? 1 : 0;
    for (; i < exact.size() && exact[i] != 'e'; ++i) {
        if (exact[i] == '.') {
            afterPoint = true;
            continue;
        }
        if (!(digits.empty() && exact[i] == '0')) digits += exact[i];
        if (afterPoint) --power;
    }
    if (i < exact.size()) power += std::atoi(exact.c_str() + i + 1);
    const std::string sign = exact[0] == '-' ? "-" : "";
    if (digits.empty()) return sign + "0";
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        ++power;
    }
    power += exponent;
    // Fixed point or scientific, whichever is shorter (fixed on a tie), as std::to_chars chooses.
    const long long size = static_cast<long long>(digits.size());
    std::string fixed = sign;
    if (power >= 0) {
        fixed.append(digits).append(static_cast<std::size_t>(power), '0');
    } else if (-power < size) {
        const auto point = static_cast<std::size_t>(size + power);
        fixed.append(digits, 0, point).append(1, '.').append(digits, point);
    } else {
        fixed.append("0.").append(static_cast<std::size_t>(-power - size), '0').append(digits);
    }
    std::string scientific = sign;
    scientific.append(digits, 0, 1);
    if (size > 1) scientific.append(1, '.').append(digits, 1);
    scientific.append(ExponentText(static_cast<int>(power + size - 1)));
    return WithSeparator(fixed.size() <= scientific.size() ? fixed : scientific, separator);
}

std::string SignificantNumber(double value, int digits) {
    char buffer[64];
    const char* end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1).ptr;
    double rounded = value;
    std::from_chars(buffer, end, rounded);
    return ExactNumber(rounded);
}
