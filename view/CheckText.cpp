/*
 * Turns a finished design check into tab-separated lines and supplies the number and word forms
 * they are made of. CheckLines takes the buckling, stress and resonance results in turn, words a
 * note for each and has Line join the five columns. No verdict is reached here: the comparison
 * signs in the notes follow the verdict already in the check, so a note agrees with its verdict
 * column even where rounding makes both numbers look equal.
 */
#include "view/CheckText.h"

#include <charconv>
#include <cmath>

#include "view/Inputs.h"
#include "view/NumberFormat.h"

namespace {

constexpr int kDigits = 4;

std::string Number(double value) { return CheckNumber(value); }

const char* FibreName(TFibre fibre) {
    switch (fibre) {
    case TFibre::InnerMinus:
    case TFibre::InnerPlus:
        return "inner";
    case TFibre::OuterMinus:
    case TFibre::OuterPlus:
        break;
    }
    return "outer";
}

// Nothing is escaped, so a tab or line break inside a name or note would shift the columns for a
// program that reads them.
std::string Line(const std::string& name, const std::string& value, const std::string& required, TVerdict verdict,
                 const std::string& note) {
    return name + '\t' + value + '\t' + required + '\t' + VerdictWord(verdict) + '\t' + note;
}

} // namespace

// A NaN or a negative infinity also comes out as "inf". The conversion ignores the locale, so its
// point can be found and replaced. It writes no terminating null, hence the string ends at r.ptr.
std::string CheckNumber(double value, std::string_view separator) {
    if (!std::isfinite(value)) return "inf";
    char text[32];
    const std::to_chars_result r = std::to_chars(text, text + sizeof text, value, std::chars_format::general, kDigits);
    std::string number(text, r.ptr);
    if (const std::size_t point = number.find('.'); point != std::string::npos) number.replace(point, 1, separator);
    return number;
}

const char* VerdictWord(TVerdict verdict) {
    switch (verdict) {
    case TVerdict::Pass:
        return "pass";
    case TVerdict::Fail:
        return "fail";
    case TVerdict::None:
        break;
    }
    return "none";
}

const char* FamilyName(TResonanceFamily family) {
    switch (family) {
    case TResonanceFamily::InPlaneBending:
        return "in-plane bending";
    case TResonanceFamily::Breathing:
        return "breathing";
    case TResonanceFamily::OutOfPlaneBending:
        break;
    }
    return "out-of-plane bending";
}

std::vector<std::string> CheckLines(const TRingParams& params, const TDesignCheck& check) {
    std::vector<std::string> lines{"check\tvalue\trequired\tverdict\tnote"};

    const TBucklingCheck& b = check.buckling;
    std::string note =
        std::string("P = ") + Number(b.pressure) + " N/m, lowest critical pressure " + Number(b.critical.P) + " N/m (" +
        (b.critical.family == TModeFamily::InPlane ? "in-plane" : "out-of-plane") +
        ", n = " + std::to_string(b.critical.n) + ", " + PressureLoadName(params.PressureLoad).noun + ")";
    // Without compression the note gives a reason in place of a comparison. Above zero, a failing
    // factor of 2.99996 against 3 reads "3 < 3".
    if (b.pressure <= 0)
        note += b.verdict == TVerdict::Fail ? ": a central suction holds the ring nowhere" : ": no compression";
    else
        note +=
            ": safety factor " + Number(b.factor) + (b.verdict == TVerdict::Pass ? " >= " : " < ") + Number(b.required);
    lines.push_back(Line("buckling", Number(b.factor), Number(b.required), b.verdict, note));

    const TStressCheck& s = check.stress;
    if (!s.hasFibres) {
        lines.push_back(Line("stress", "-", s.allowable ? Number(*s.allowable) : "-", TVerdict::None,
                             "a typed section has no fibres: give --section"));
    } else {
        // The total comes from the check, not from the rounded terms, so the last digit may not
        // add up: 1.0004 + 1.0004 reads "1 + 1 = 2.001".
        note = std::string("|static| + amplitude at node ") + std::to_string(s.peak.node) + ", " +
               FibreName(s.peak.fibre) + " fibre: " + Number(std::abs(s.staticStress)) + " + " +
               Number(s.peak.amplitude) + " = " + Number(s.peak.total) + " N/m^2";
        if (s.curved) note += std::string(" (curved beam, R/h < 5; straight beam ") + Number(s.straightTotal) + ")";
        if (s.allowable)
            note += (s.verdict == TVerdict::Pass ? " <= " : " > ") + Number(*s.allowable);
        else
            note += "; no allowable stress given (--allowable-stress)";
        lines.push_back(
            Line("stress", Number(s.peak.total), s.allowable ? Number(*s.allowable) : "-", s.verdict, note));
    }

    for (const TResonanceCheck& r : check.resonances) {
        const std::string name = std::string("resonance ") + FamilyName(r.family);
        // The negated test also catches a NaN, along with zero and negative values.
        if (!(r.resonance > 0)) {
            lines.push_back(Line(name, "-", Number(r.required), TVerdict::None, "no resonance of this family"));
            continue;
        }
        // Separation and requirement are fractions: a required 0.2 stands as 0.2 in its column and
        // as 20 % in the note.
        note = std::string("w = ") + Number(params.w) + " rad/s, nearest n = " + std::to_string(r.mode) + " at " +
               Number(r.resonance) + " rad/s: w / w_n = " + Number(r.ratio) + ", " + Number(100 * r.separation) +
               " % apart" + (r.verdict == TVerdict::Pass ? " >= " : " < ") + Number(100 * r.required) + " %";
        lines.push_back(Line(name, Number(r.ratio), Number(r.required), r.verdict, note));
    }
    return lines;
}
