/*
 * Converts a section between its colon-separated text and TSection, and keeps the four constants
 * it owns in step with it. SectionConflict compares the given boxes with the section's values,
 * SectionConflictNote words the box it returned, and ApplySection overwrites all four. The
 * conflict check has to come before ApplySection, because afterwards the parameters hold the
 * section's own values and a difference no longer shows.
 */
#include "view/SectionInput.h"

#include <vector>

#include "view/NumberFormat.h"

namespace {

// Yields at least one field, so fields[0] exists even for an empty text; "flat::3" gives an empty
// middle field. The views point into the caller's text and must not outlive it.
std::vector<std::string_view> Fields(std::string_view text) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t colon = text.find(':');
        fields.push_back(text.substr(0, colon));
        if (colon == std::string_view::npos) return fields;
        text.remove_prefix(colon + 1);
    }
}

// Indexes by the enumerator's value, so SectionShapeNames has to stay in the order of
// TSectionShape.
const TSectionShapeName& NameOf(TSectionShape shape) { return SectionShapeNames[static_cast<std::size_t>(shape)]; }

} // namespace

TSection ParseSection(std::string_view text, TSectionUnits units) {
    const std::vector<std::string_view> fields = Fields(text);
    std::string quoted(1, '\'');
    quoted.append(ShortenForMessage(text)).push_back('\'');
    for (const TSectionShapeName& n : SectionShapeNames) {
        if (fields[0] != n.name) continue;
        TSection section;
        section.shape = n.shape;
        const int count = SectionDimensionCount(n.shape);
        // The shape's word, its dimensions and, for T, the side of the flange: 1 + 4 + 1 = 6 with
        // four dimensions. The exact match below also keeps fields[1 + i] within range.
        const std::size_t expected = 1 + count + (n.shape == TSectionShape::T ? 1 : 0);
        const std::string form = std::string(n.name) + (*n.dimensions ? ":" : "") + n.dimensions;
        if (fields.size() != expected) throw TSectionTextError(quoted + " is not " + form);
        for (int i = 0; i < count; ++i) {
            try {
                section.dims[i] = units == TSectionUnits::Allowed ? ParseQuantity(fields[1 + i], TPhysical::Length, ".")
                                                                  : ParseNumber(fields[1 + i], ".");
            } catch (const TConvertError& e) {
                // Both kinds of number error leave as TSectionTextError, with the whole section
                // text in front of the original message.
                throw TSectionTextError(quoted + ": " + e.what());
            } catch (const TUnitError& e) {
                throw TSectionTextError(quoted + ": " + e.what());
            }
        }
        if (n.shape == TSectionShape::T) {
            if (fields.back() != "inside" && fields.back() != "outside")
                throw TSectionTextError(quoted + ": the flange is \"inside\" or \"outside\"");
            section.flangeInside = fields.back() == "inside";
        }
        // Runs last, when every dimension and the flange side are set, since numbers that read
        // well can still form no valid section.
        if (const char* fault = SectionFault(section)) throw TSectionTextError(quoted + ": " + fault);
        return section;
    }
    std::string shapes;
    for (const TSectionShapeName& n : SectionShapeNames) shapes += std::string(shapes.empty() ? "" : ", ") + n.name;
    throw TSectionTextError(quoted + " names no section (" + shapes + ")");
}

std::string SectionText(const TSection& section) {
    std::string text = NameOf(section.shape).name;
    for (int i = 0; i < SectionDimensionCount(section.shape); ++i)
        text.append(":").append(ExactNumber(section.dims[i]));
    if (section.shape == TSectionShape::T) text += section.flangeInside ? ":inside" : ":outside";
    return text;
}

double SectionOwnedValue(const TSectionProps& props, TBox box) {
    switch (box) {
    case TBox::e1:
        return props.So;
    case TBox::e2:
        return props.Jn;
    case TBox::Jb:
        return props.Jb;
    case TBox::Jk:
        return props.Jk;
    default:
        break;
    }
    // Reached for a box the section does not own; SectionConflict filters such boxes out through
    // Owned first.
    return 0;
}

namespace {

bool Owned(TBox box) {
    for (TBox owned : SectionOwnedBoxes) {
        if (owned == box) return true;
    }
    return false;
}

// Values are compared as printed: in a format with two decimals 6.004e-04 and 6.00e-04 both show
// 6.00e-04 and agree.
std::string Shown(const TInput& input, double value) { return FormatNumber(value, input.format, "."); }

} // namespace

// Goes through the boxes in the order given, so that order decides which of several conflicts is
// reported.
std::optional<TBox> SectionConflict(const TRingParams& params, std::span<const TBox> given) {
    if (params.Section.shape == TSectionShape::Typed) return std::nullopt;
    const TSectionProps props = SectionProps(params.Section);
    for (TBox box : given) {
        if (!Owned(box)) continue;
        const TInput& input = InputOf(box);
        const std::optional<double> value = InputValue(params, input);
        // An empty Jb or Jk means the model's own Jn and 2 Jn, never a section's.
        if (!value || Shown(input, *value) != Shown(input, SectionOwnedValue(props, box))) return box;
    }
    return std::nullopt;
}

std::string SectionConflictNote(const TRingParams& params, TBox box) {
    const TInput& input = InputOf(box);
    const std::optional<double> value = InputValue(params, input);
    return (value ? Shown(input, *value) : std::string("empty")) + " is not the section's " +
           Shown(input, SectionOwnedValue(SectionProps(params.Section), box)) + " (" + SectionText(params.Section) +
           " owns So, Jn, Jb and Jk)";
}

// Stores the unrounded values, replacing even a box that agreed only as displayed.
void ApplySection(TRingParams& params) {
    if (params.Section.shape == TSectionShape::Typed) return;
    const TSectionProps props = SectionProps(params.Section);
    for (TBox box : SectionOwnedBoxes) SetInputValue(params, InputOf(box), SectionOwnedValue(props, box));
}
