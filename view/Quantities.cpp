#include "view/Quantities.h"

#include <cmath>
#include <vector>

#include "view/NumberFormat.h"

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A unit's text in one form for comparing: powers as "^2", products as "*", micro as "u"; with
// ignoreCase, Latin and Cyrillic capitals small.
std::string Normalized(std::string_view text, bool ignoreCase) {
    std::string out;
    bool afterLetter = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        bool letter = false;
        if (c == 0xC2 && (next == 0xB2 || next == 0xB3)) { // "²", "³"
            out += next == 0xB2 ? "^2" : "^3";
            ++i;
        } else if (c == 0xE2 && next == 0x81 && i + 2 < text.size() &&
                   static_cast<unsigned char>(text[i + 2]) == 0xB4) { // "⁴"
            out += "^4";
            i += 2;
        } else if ((c == 0xC2 && next == 0xB5) || (c == 0xCE && next == 0xBC)) { // micro sign, Greek mu
            out += 'u';
            letter = true;
            ++i;
        } else if (c == 0xC2 && next == 0xB7) { // "·"
            out += '*';
            ++i;
        } else if (c == '*' || c == ' ') {
            out += '*';
        } else if ((c == 0xD0 || c == 0xD1) && next != 0) { // Cyrillic
            unsigned char lead = c, tail = next;
            if (ignoreCase && lead == 0xD0 && tail >= 0x90 && tail <= 0x9F) {
                tail = static_cast<unsigned char>(tail + 0x20);
            } else if (ignoreCase && lead == 0xD0 && tail >= 0xA0 && tail <= 0xAF) {
                lead = 0xD1;
                tail = static_cast<unsigned char>(tail - 0x20);
            } else if (ignoreCase && lead == 0xD0 && tail == 0x81) { // Ё
                lead = 0xD1;
                tail = 0x91;
            }
            out += static_cast<char>(lead);
            out += static_cast<char>(tail);
            letter = true;
            ++i;
        } else if (c >= '0' && c <= '9' && afterLetter) { // "mm2"
            out += '^';
            out += static_cast<char>(c);
        } else {
            out += ignoreCase && c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
            letter = IsAsciiLetter(static_cast<char>(c));
        }
        afterLetter = letter;
    }
    return out;
}

bool Names(const TUnit& unit, const std::string& typed, bool ignoreCase) {
    // A pure number has no unit to name.
    if (!*unit.spelling) return false;
    for (const char* text : {unit.spelling, unit.text, unit.english}) {
        if (Normalized(text, ignoreCase) == typed) return true;
    }
    return false;
}

// Exact powers of ten: every one up to 10^22 is a double.
double PowerOfTen(int exponent) {
    double p = 1;
    for (int i = 0; i < exponent; ++i) p *= 10;
    return p;
}

// A text that starts a unit after a number: a letter, "%", or any character beyond ASCII ("µ", "°",
// Cyrillic). An "e" is no unit's first letter: "1e" stays a number without its exponent.
bool StartsUnit(char c) {
    return (IsAsciiLetter(c) && c != 'e' && c != 'E') || c == '%' || static_cast<unsigned char>(c) >= 0x80;
}

} // namespace

const TUnit& UnitNamed(TPhysical physical, std::string_view spelling) {
    for (const TUnit& unit : QuantityOf(physical).units) {
        if (spelling == unit.spelling) return unit;
    }
    throw std::logic_error("no unit " + std::string(spelling) + " of " + QuantityOf(physical).name);
}

std::string PowerMarkText(TPhysical physical) {
    std::string text;
    for (const char* c = SIUnit(physical).spelling; *c; ++c) text += *c == '^' ? std::string("°") : std::string(1, *c);
    return text;
}

std::string UnitSpellings(TPhysical physical) {
    std::vector<std::string> spellings;
    for (const TUnit& unit : QuantityOf(physical).units) {
        if (*unit.spelling) spellings.push_back(unit.spelling);
    }
    std::string text;
    for (std::size_t i = 0; i < spellings.size(); ++i)
        text += (i == 0 ? "" : i + 1 == spellings.size() ? " or " : ", ") + spellings[i];
    return text;
}

const TUnit* FindUnit(TPhysical physical, std::string_view typed, bool ignoreCase) {
    const std::string normalized = Normalized(typed, ignoreCase);
    for (const TUnit& unit : QuantityOf(physical).units) {
        if (Names(unit, normalized, ignoreCase)) return &unit;
    }
    return nullptr;
}

std::optional<TPhysical> QuantityOfUnit(std::string_view typed) {
    for (const TPhysicalQuantity& q : PhysicalQuantities) {
        if (FindUnit(q.physical, typed)) return q.physical;
    }
    return std::nullopt;
}

namespace {

std::string UnitMessage(std::string_view unit, TPhysical physical) {
    const std::string quoted = std::string(1, '\'').append(ShortenForMessage(unit)).append(1, '\'');
    const std::string of = std::string(QuantityOf(physical).name) + " (" + UnitSpellings(physical) + ")";
    if (const std::optional<TPhysical> other = QuantityOfUnit(unit))
        return quoted + " is a unit of " + QuantityOf(*other).name + ", not of " + of;
    return quoted + " is not a unit of " + of;
}

} // namespace

TUnitError::TUnitError(std::string_view unit, TPhysical physical) : std::runtime_error(UnitMessage(unit, physical)) {}

double ParseQuantity(std::string_view text, TPhysical physical, std::string_view separator) {
    const std::size_t length = NumberLength(text, separator);
    std::string_view unit = text.substr(length);
    while (!unit.empty() && (unit.front() == ' ' || unit.front() == '\t')) unit.remove_prefix(1);
    while (!unit.empty() && (unit.back() == ' ' || unit.back() == '\t')) unit.remove_suffix(1);
    // Whatever does not start a unit stays a text that is no number, in the number's own words.
    if (length == 0 || unit.empty() || !StartsUnit(unit.front())) return ParseNumber(text, separator);
    const TUnit* found = FindUnit(physical, unit);
    if (!found) throw TUnitError(unit, physical);
    // A value beyond a double's range once scaled, or carried beyond it by a factor, is as unreadable as
    // one typed beyond it; the message names the whole text.
    double value = 0;
    try {
        value = ParseNumberIn(text.substr(0, length), *found, separator);
    } catch (const TConvertError&) {
        throw TConvertError(text);
    }
    if (!std::isfinite(value)) throw TConvertError(text);
    return value;
}

double FromSI(double value, const TUnit& unit) {
    const double decimal = unit.exponent > 0 ? value / PowerOfTen(unit.exponent) : value * PowerOfTen(-unit.exponent);
    return unit.factor == 1 ? decimal : decimal / unit.factor;
}

double ToSI(double value, const TUnit& unit) {
    const double decimal = unit.exponent > 0 ? value * PowerOfTen(unit.exponent) : value / PowerOfTen(-unit.exponent);
    return unit.factor == 1 ? decimal : decimal * unit.factor;
}

std::string ExactNumberIn(double value, const TUnit& unit, std::string_view separator) {
    if (unit.factor != 1) return ExactNumber(FromSI(value, unit), separator);
    return ExactNumber(value, separator, -unit.exponent);
}

double ParseNumberIn(std::string_view text, const TUnit& unit, std::string_view separator) {
    const double value = ParseNumber(text, separator, unit.exponent);
    return unit.factor == 1 ? value : value * unit.factor;
}
