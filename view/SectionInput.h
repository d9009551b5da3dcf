// The section as an input: its text ("flat:0.02:0.03", as the command line and a case file write it),
// the window's names of its shapes, and the rule between a section of dimensions and the four
// constants it owns.
//
// The rule: a section of dimensions owns So, Jn, Jb and Jk; they are computed from it. An entrance that
// is given the section and one of the four as well (a box, an option, a field of a case file) takes
// the value only where it is the section's as that input's box shows it (its display format), and
// refuses it otherwise; the run then uses the section's exact values. A typed section ("typed", the
// default) owns nothing: the four are the boxes' as before.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "model/Section.h"
#include "view/Inputs.h"

// A section text that names no valid section; the message says why, in English.
class TSectionTextError : public std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

struct TSectionShapeName {
    TSectionShape shape;
    const char* name;       // "flat": the text's first word
    const char* dimensions; // "B:H": the dimensions after it, for the help
    const char* windowText; // "полоса b × h": the dialog's choice
};

inline constexpr std::array<TSectionShapeName, 6> SectionShapeNames{{
    {TSectionShape::Typed, "typed", "", VIEW_TRANSLATE_NOOP("ringvib", "задано числами (So, Jn, Jb, Jk)")},
    {TSectionShape::Flat, "flat", "B:H", VIEW_TRANSLATE_NOOP("ringvib", "полоса b × h")},
    {TSectionShape::Round, "round", "D", VIEW_TRANSLATE_NOOP("ringvib", "круг D")},
    {TSectionShape::Tube, "tube", "D:T", VIEW_TRANSLATE_NOOP("ringvib", "труба D × t")},
    {TSectionShape::I, "i", "B:TF:HW:TW", VIEW_TRANSLATE_NOOP("ringvib", "двутавр")},
    {TSectionShape::T, "t", "B:TF:HW:TW:inside|outside", VIEW_TRANSLATE_NOOP("ringvib", "тавр")},
}};

// Whether a section's dimensions may carry a unit of length ("flat:20mm:30mm", on the command line) or
// are metres only (a case file).
enum class TSectionUnits { MetresOnly, Allowed };

// The section of a text: "typed", "flat:B:H", "round:D", "tube:D:T", "i:B:TF:HW:TW" or
// "t:B:TF:HW:TW:inside|outside", dimensions in metres with "." (or, where allowed, each with a unit of
// length); throws TSectionTextError.
TSection ParseSection(std::string_view text, TSectionUnits units = TSectionUnits::MetresOnly);
// The text of a section, every dimension in its shortest exact form.
std::string SectionText(const TSection& section);

// The four inputs a section of dimensions owns, and the section's value of each.
inline constexpr std::array<TBox, 4> SectionOwnedBoxes{TBox::e1, TBox::e2, TBox::Jb, TBox::Jk};
double SectionOwnedValue(const TSectionProps& props, TBox box);

// The first of the given boxes whose value in the parameter set is not the section's as the box
// shows it; none for a typed section or when all agree.
std::optional<TBox> SectionConflict(const TRingParams& params, std::span<const TBox> given);
// Why, in English: "0.0007 is not the section's 6.00e-04 (flat:0.02:0.03 owns So, Jn, Jb and Jk)".
std::string SectionConflictNote(const TRingParams& params, TBox box);

// The section's constants into the four it owns; nothing for a typed section.
void ApplySection(TRingParams& params);
