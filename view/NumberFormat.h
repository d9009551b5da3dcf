// The display formats of the input boxes and the result list, and the parsing of box texts.
//
// Formatting and parsing use one decimal separator, passed in (the window takes the one of the
// user's locale). Neither depends on the C library's locale: the digits come from std::to_chars and
// std::from_chars, and the separator is put in by hand.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

enum class TNumberFormat {
    Exponent2, // "0.00e+00": one digit, two decimals, a signed exponent of at least two digits
    Fixed2,    // "0.00"
    Fixed3,    // "0.000"
    General,   // shortest text with at most 15 significant digits
};

// A text that is not a number. The message names the text (shortened when huge).
class TConvertError : public std::runtime_error {
public:
    explicit TConvertError(std::string_view text);
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

// Rounds to nearest as std::to_chars does (an exact binary tie goes to the even digit), except that
// a text never lies beyond the largest double: every text written reads back. A value that rounds
// to zero is written without a minus sign. Infinities and NaN, which only a failed run can
// leave behind, are written "INF", "-INF" and "NAN".
std::string FormatNumber(double value, TNumberFormat format, std::string_view separator = ".");

// The shortest text that reads back to the same double ("0.006", "1e-300", "-0"), with the given
// separator: what a value is in full, for files and for boxes that are to hold it exactly. Not for
// infinities and NaN.
std::string ExactNumber(double value, std::string_view separator = ".");
// The same digits with the decimal point moved `exponent` places to the right (the value in a unit
// 10^exponent times smaller), fixed point or scientific as ExactNumber chooses: ExactNumber(0.02, ".", 3)
// is "20", and ParseNumber("20", ".", -3) gives 0.02 again.
std::string ExactNumber(double value, std::string_view separator, int exponent);

// The exponent of a number as the formats write it: "e-03", "e+308".
std::string ExponentText(int exponent);

// The value rounded to `digits` significant digits (1 to 17), in the shortest text that reads back to
// that rounded value ("-28276.43" for -28276.429553866332 and 7 digits), with "." as separator.
std::string SignificantNumber(double value, int digits);

// Accepts surrounding blanks, an optional sign, digits with at most one separator (at least one
// digit) and an optional exponent ("e" or "E", optional sign, digits). Anything else, and a value
// outside the range of a double, throws TConvertError.
double ParseNumber(std::string_view text, std::string_view separator = ".");
// The number of the text times 10^exponent, rounded once: ParseNumber("1500", ".", -3) is the double of
// "1.5", as a unit a decimal multiple of another needs.
double ParseNumber(std::string_view text, std::string_view separator, int exponent);
// The length of the number a text starts with (blanks before it included) as ParseNumber would read
// it, the rest left over; 0 when it starts with none.
std::size_t NumberLength(std::string_view text, std::string_view separator);

// A text shortened for a message: at most about 60 characters, with an ellipsis in the middle.
std::string ShortenForMessage(std::string_view text);
