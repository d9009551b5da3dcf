// libFuzzer target for the number texts of the boxes.
//
// Input: one byte choosing the decimal separator ("." or ","), then the text. Whatever parses must
// format in every display format and parse back to a value within that format's rounding, and
// formatting is stable (format, parse, format gives the same text). The same checks run on the
// first eight bytes read as a double, so that every bit pattern reaches the formatter. With units: a
// text read with a unit of its quantity is a number, a refused unit or a text that is no number, and
// a plain number reads the same with or without the unit machinery; every double's shortest text in
// a decimal unit (mm, mm^4, GPa) reads back to the same bits, alone and with the unit after it.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "view/NumberFormat.h"
#include "view/Quantities.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "%s: '%s'\n", what, text.c_str());
    std::abort();
}

// The largest difference between a value and the parse of its formatted text: half a unit of the
// last written digit, plus one unit in the last place of the double that the parse rounds to.
double Tolerance(double v, TNumberFormat format) {
    const double ulp = 2.3e-16 * std::fabs(v) + 5e-324;
    switch (format) {
    case TNumberFormat::Exponent2:
        return 0.005 * std::fabs(v) + ulp;
    case TNumberFormat::Fixed2:
        return 0.005 + ulp;
    case TNumberFormat::Fixed3:
        return 0.0005 + ulp;
    case TNumberFormat::General:
        break;
    }
    return 5e-15 * std::fabs(v) + ulp;
}

void CheckValue(double v, const std::string& separator) {
    const TNumberFormat formats[] = {TNumberFormat::Exponent2, TNumberFormat::Fixed2, TNumberFormat::Fixed3,
                                     TNumberFormat::General};
    for (TNumberFormat format : formats) {
        const std::string text = FormatNumber(v, format, separator);
        if (!std::isfinite(v)) continue; // "INF" and "NAN" are for failed runs only, never read back
        double back;
        try {
            back = ParseNumber(text, separator);
        } catch (const TConvertError&) {
            Fail("formatted text does not parse", text);
        }
        if (std::fabs(back - v) > Tolerance(v, format)) Fail("parsed back outside the rounding", text);
        // Stable texts need the double to be at least as fine as the format: not so for subnormal
        // values, whose few bits can round a parsed "1.00e-321" down across the decade.
        if (std::fabs(v) >= 2.2250738585072014e-308 && FormatNumber(back, format, separator) != text)
            Fail("formatting is not stable", text);
    }
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void CheckUnits(double v, const std::string& separator) {
    if (!std::isfinite(v)) return;
    const std::pair<TPhysical, const char*> units[] = {
        {TPhysical::Length, "mm"}, {TPhysical::SecondMoment, "mm^4"}, {TPhysical::Modulus, "GPa"}};
    for (const auto& [physical, spelling] : units) {
        const TUnit& unit = UnitNamed(physical, spelling);
        const std::string text = ExactNumberIn(v, unit, separator);
        try {
            if (!SameBits(ParseNumberIn(text, unit, separator), v))
                Fail("a decimal unit's text reads back otherwise", text);
            if (!SameBits(ParseQuantity(text + spelling, physical, separator), v))
                Fail("a number with its unit reads back otherwise", text + spelling);
        } catch (const std::exception&) {
            Fail("a decimal unit's text does not read back", text);
        }
    }
}

// The text read as a length and as a circular frequency, each unit allowed.
void CheckTypedUnits(const std::string& text, const std::string& separator, const double* plain) {
    for (TPhysical physical : {TPhysical::Length, TPhysical::CircularFrequency}) {
        try {
            const double v = ParseQuantity(text, physical, separator);
            if (!std::isfinite(v)) Fail("a number with a unit gave a non-finite value", text);
            if (plain && !SameBits(v, *plain)) Fail("a plain number reads otherwise with units", text);
        } catch (const TConvertError& e) {
            if (plain) Fail("a plain number is refused with units", text);
            if (e.Text() != text) Fail("error does not name the text", text);
        } catch (const TUnitError&) {
            if (plain) Fail("a plain number is refused with units", text);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string separator = (data[0] & 1) ? "," : ".";
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    try {
        const double v = ParseNumber(text, separator);
        if (!std::isfinite(v)) Fail("parse gave a non-finite value", text);
        CheckValue(v, separator);
        CheckUnits(v, separator);
        CheckTypedUnits(text, separator, &v);
    } catch (const TConvertError& e) {
        if (e.Text() != text) Fail("error does not name the text", text);
        CheckTypedUnits(text, separator, nullptr);
    }

    if (size >= 9) {
        double raw;
        std::memcpy(&raw, data + 1, sizeof raw);
        CheckValue(raw, separator);
        CheckUnits(raw, separator);
    }
    return 0;
}
