/*
 * Reads, writes, compares and names the calculation's inputs by walking the Inputs and Choices
 * tables instead of spelling out each parameter. Numbers pass through InputValue and
 * SetInputValue, which hide whether a row points to a plain or an optional member; choices pass
 * through their row's get and set. Comparison and copying build on these accessors, then handle
 * the section, the attachments and the forces by hand, as those have no row in either table.
 */
#include "view/Inputs.h"

#include <bit>
#include <cstdint>

#include "view/NodeItems.h"

const char* InputGroupTitle(TInputGroup group) {
    switch (group) {
    case TInputGroup::Section:
        return VIEW_TRANSLATE_NOOP("ringvib", "Сечение: постоянные осей b и k");
    case TInputGroup::Load:
        return VIEW_TRANSLATE_NOOP("ringvib", "Нагрузка");
    case TInputGroup::Support:
        return VIEW_TRANSLATE_NOOP("ringvib", "Закрепление");
    case TInputGroup::Damping:
        return VIEW_TRANSLATE_NOOP("ringvib", "Демпфирование");
    case TInputGroup::Check:
        return VIEW_TRANSLATE_NOOP("ringvib", "Проверка");
    case TInputGroup::Foundation:
        return VIEW_TRANSLATE_NOOP("ringvib", "Опоры");
    case TInputGroup::Ring:
    case TInputGroup::Operating:
        break;
    }
    return "";
}

std::optional<double> InputValue(const TRingParams& params, const TInput& input) {
    // InputsWellFormed guarantees that exactly one of the two member pointers is set, so a null
    // number means optional is valid.
    if (input.number) return params.*input.number;
    return params.*input.optional;
}

void SetInputValue(TRingParams& params, const TInput& input, std::optional<double> value) {
    if (input.number) {
        // A number input always holds a value; only an optional one can be emptied.
        if (value) params.*input.number = *value;
    } else {
        params.*input.optional = value;
    }
}

TInputValues InputValues(const TRingParams& params) {
    TInputValues values{};
    // No null check is needed: the first nine rows all set the number member. A row with an
    // optional member placed among them would break this and SetInputValues.
    for (int i = 0; i < MainWindowInputCount; ++i) values[i] = params.*Inputs[i].number;
    return values;
}

void SetInputValues(TRingParams& params, const TInputValues& values) {
    for (int i = 0; i < MainWindowInputCount; ++i) params.*Inputs[i].number = values[i];
}

namespace {

// Two empty values are equal, and an empty one differs from any number, 0 included. Comparing bits
// also makes a NaN equal to an identical NaN, which == would not.
bool SameBits(std::optional<double> a, std::optional<double> b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || std::bit_cast<std::uint64_t>(*a) == std::bit_cast<std::uint64_t>(*b);
}

} // namespace

bool IsDefault(const TRingParams& params, const TInput& input) {
    return SameBits(InputValue(params, input), InputValue(TRingParams{}, input));
}

std::string DefaultBoxText(const TInput& input, std::string_view separator) {
    const std::optional<double> value = InputValue(TRingParams{}, input);
    return value ? FormatNumber(*value, input.format, separator) : std::string();
}

std::string NegativeNote(const TInput& input) {
    // An empty spelling drops the comma too, so the note ends right after the help text.
    const char* unit = SIUnit(input.physical).spelling;
    return std::string(MustNotBeNegative) + " (" + input.help + (*unit ? std::string(", ") + unit : "") + ")";
}

std::optional<std::size_t> ChoiceNamed(const TChoice& choice, std::string_view name) {
    for (std::size_t i = 0; i < choice.count; ++i) {
        if (name == choice.text(i).name) return i;
    }
    return std::nullopt;
}

std::string ChoiceNames(const TChoice& choice, std::string_view between, std::string_view last,
                        std::string_view quote) {
    std::string text;
    for (std::size_t i = 0; i < choice.count; ++i) {
        // The last separator goes before the final name only: three values get between at i = 1
        // and last at i = 2, while two values get just last.
        if (i > 0) text += i + 1 < choice.count ? between : last;
        text.append(quote).append(choice.text(i).name).append(quote);
    }
    return text;
}

std::optional<TPressureLoad> PressureLoadNamed(std::string_view name) {
    const std::optional<std::size_t> i = ChoiceNamed(ChoiceOf(TChoiceId::PressureLoad), name);
    if (!i) return std::nullopt;
    // The index carries over because the PressureLoad row of Choices takes its names from this
    // same array.
    return PressureLoadNames[*i].kind;
}

std::string PressureLoadChoices(std::string_view between, std::string_view last, std::string_view quote) {
    return ChoiceNames(ChoiceOf(TChoiceId::PressureLoad), between, last, quote);
}

bool SameInputsOf(const TRingParams& a, const TRingParams& b, unsigned stages, unsigned except) {
    // The number of pieces has no row and no stage, so it is compared whatever the masks are.
    if (a.N != b.N) return false;
    for (const TInput& input : Inputs) {
        // For SameRing, stages is 3 and except is 4: the radius (3) is compared, the frequency (2
        // | 4 = 6) is dropped by except, and the safety factor (8) matches no stage.
        if (!(input.stages & stages) || (input.stages & except)) continue;
        if (!SameBits(InputValue(a, input), InputValue(b, input))) return false;
    }
    for (const TChoice& choice : Choices) {
        if (!(choice.stages & stages) || (choice.stages & except)) continue;
        if (choice.get(a) != choice.get(b)) return false;
    }
    // SectionRow carries ResultsOnly, so a different section alone leaves SameStaticModel and
    // SameRing true but makes SameInputs false.
    if ((SectionRow.stages & stages) && !(SectionRow.stages & except) && !(a.Section == b.Section)) return false;
    if ((ListOf(TListId::Attachments).stages & stages) && !(ListOf(TListId::Attachments).stages & except) &&
        !SameItems(a.Attachments, b.Attachments))
        return false;
    if ((ListOf(TListId::Forces).stages & stages) && !(ListOf(TListId::Forces).stages & except) &&
        !SameItems(a.Forces, b.Forces))
        return false;
    return true;
}

bool SameInputsOf(const TRingParams& a, const TRingParams& b, unsigned stages) { return SameInputsOf(a, b, stages, 0); }

void CopyInputs(const TRingParams& from, TRingParams& to) {
    // An empty optional in the source clears the one in the target, so no old value survives the
    // copy.
    for (const TInput& input : Inputs) SetInputValue(to, input, InputValue(from, input));
    for (const TChoice& choice : Choices) choice.set(to, choice.get(from));
    // Members outside the two tables are copied one by one; a new one must be added both here and
    // in SameInputsOf.
    to.Section = from.Section;
    to.Attachments = from.Attachments;
    to.Forces = from.Forces;
}
