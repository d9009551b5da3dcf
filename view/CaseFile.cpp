#include "view/CaseFile.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "view/ChoiceRules.h"
#include "view/NumberFormat.h"
#include "view/SectionInput.h"

// No row may come from a version the writer does not write: its own reader would refuse the file.
constexpr bool RowsWithinTheFormat() {
    for (const TInput& input : Inputs) {
        if (input.sinceVersion > CaseFormatVersion) return false;
    }
    for (const TChoice& choice : Choices) {
        if (choice.sinceVersion > CaseFormatVersion) return false;
    }
    return true;
}
static_assert(RowsWithinTheFormat());

namespace {

std::string Quoted(std::string_view text) {
    // Keys in messages: cut, so that a huge key cannot flood a message.
    constexpr std::size_t kMax = 40;
    std::string quoted(1, '"');
    quoted.append(text.substr(0, kMax)).append(text.size() > kMax ? "...\"" : "\"");
    return quoted;
}

std::string EnglishMessage(TCaseFault fault, const std::string& field, const std::string& detail, int line,
                           int column) {
    switch (fault) {
    case TCaseFault::Unreadable:
        return "cannot read the file (" + detail + ")";
    case TCaseFault::TooLarge:
        return "the file is larger than 1 MB; a case file is a few hundred bytes";
    case TCaseFault::Binary:
        return "the file is not text";
    case TCaseFault::NotJson:
        return "not JSON: " + detail + " (line " + std::to_string(line) + ", column " + std::to_string(column) + ")";
    case TCaseFault::OtherFormat:
        return "the format is " + Quoted(detail) + ", not \"" + std::string(CaseFormatName) + "\"";
    case TCaseFault::NewerVersion:
        return "version " + detail + " is newer than this program reads (" + std::to_string(CaseFormatVersion) + ")";
    case TCaseFault::BadVersion:
        return "the version is not a whole number from 1";
    case TCaseFault::UnknownField:
        return "unknown field " + Quoted(field);
    case TCaseFault::DuplicateField:
        return "the field " + Quoted(field) + " is given twice";
    case TCaseFault::MissingField:
        return "the field " + Quoted(field) + " is missing";
    case TCaseFault::NotANumber:
        return "the field " + Quoted(field) + " is not a number";
    case TCaseFault::NotFinite:
        return "the field " + Quoted(field) + " is beyond the range of a double";
    case TCaseFault::BadValue:
        return "the field " + Quoted(field) + " takes " + detail;
    case TCaseFault::NegativeValue:
        if (const TInput* input = InputOfCaseKey(field))
            return "the field " + Quoted(field) + " " + NegativeNote(*input);
        return "the field " + Quoted(field) + " must not be negative";
    case TCaseFault::RefusedForce:
        return "the field " + Quoted(field) + ": " + RefusedForceNote;
    case TCaseFault::SectionConflict:
        return "the field " + Quoted(field) + " " + detail;
    case TCaseFault::BadItem:
        return "the field " + Quoted(field) + ", " + detail;
    }
    return "invalid case file";
}

// Valid UTF-8 without control characters other than blanks and line ends.
bool IsText(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F) return false;
            ++i;
            continue;
        }
        int more = 0;
        unsigned min = 0;
        unsigned code = 0;
        if ((c & 0xE0) == 0xC0) {
            more = 1, min = 0x80, code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            more = 2, min = 0x800, code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            more = 3, min = 0x10000, code = c & 0x07;
        } else {
            return false;
        }
        if (i + more >= text.size()) return false;
        for (int k = 1; k <= more; ++k) {
            const auto d = static_cast<unsigned char>(text[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            code = (code << 6) | (d & 0x3F);
        }
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += more + 1;
    }
    return true;
}

struct TJsonItem;

struct TJsonValue {
    enum class Kind { String, Number, Null, Other, List } kind = Kind::Other;
    std::string text;    // a string's content
    double number = 0;   // a number's value
    bool inRange = true; // a number within the range of a double
    // A list's elements (an array as a field's value), in file order.
    std::vector<TJsonItem> items;
};

// An element of a list: an object of flat fields, or something else.
struct TJsonItem {
    bool object = false;
    std::vector<std::pair<std::string, TJsonValue>> fields;
};

// Line and column (1-based, columns in characters) of a byte of the text.
std::pair<int, int> TextPlace(std::string_view text, std::size_t at) {
    int line = 1, column = 1;
    for (std::size_t i = 0; i < at && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return {line, column};
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
// What a number or a word (true, false, null) is made of.
bool IsWordCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' || c == '+' ||
           c == '-';
}

// Hands the text to the parser byte by byte and keeps how far it has read, so that a handler that
// stops the parse itself (a value nested too deeply) knows where.
class TReadingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    TReadingIterator(const char* at, const char** read) : at_(at), read_(read) {}
    reference operator*() const { return *at_; }
    TReadingIterator& operator++() {
        *read_ = ++at_;
        return *this;
    }
    TReadingIterator operator++(int) {
        TReadingIterator before = *this;
        ++*this;
        return before;
    }
    friend bool operator==(const TReadingIterator& a, const TReadingIterator& b) { return a.at_ == b.at_; }

private:
    const char* at_;
    const char** read_;
};

// The fields of one flat JSON object, read with the library's SAX parser as strictly as a case
// wants: every field kept in file order (a repeated one too), numbers read from their own text to
// the bit, nested values skipped, and the place of a syntax error. Read throws TCaseError (NotJson or
// NotFinite).
class TFlatJsonReader : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit TFlatJsonReader(std::string_view text) : text_(text), read_(text.data()) {}

    std::vector<std::pair<std::string, TJsonValue>> Read() {
        const TReadingIterator first(text_.data(), &read_), last(text_.data() + text_.size(), &read_);
        if (!nlohmann::json::sax_parse(first, last, this)) {
            if (outOfRange_) throw TCaseError(TCaseFault::NotFinite, key_, "");
            const auto [line, column] = TextPlace(text_, failedAt_);
            throw TCaseError(TCaseFault::NotJson, "", failure_, line, column);
        }
        return std::move(fields_);
    }

    bool null() override {
        TJsonValue v;
        v.kind = TJsonValue::Kind::Null;
        return Value(v);
    }
    bool boolean(bool) override { return Value(TJsonValue{}); }
    // An integer that fits 64 bits comes without its text, but it is exact: the double nearest to it
    // is the double nearest to its text. Only "-0" is a negative integer of value 0.
    bool number_integer(number_integer_t value) override {
        return Number(value == 0 ? -0.0 : static_cast<double>(value), true);
    }
    bool number_unsigned(number_unsigned_t value) override { return Number(static_cast<double>(value), true); }
    bool number_float(number_float_t, const string_t& text) override {
        // The number again from its own text, to the bit. The library writes the C locale's decimal
        // point into that text; anything but a digit, a sign or an exponent mark there is that point.
        std::string number = text;
        for (char& c : number) {
            if (!((c >= '0' && c <= '9') || c == '-' || c == '+' || c == 'e' || c == 'E')) c = '.';
        }
        double value = 0;
        const auto r = std::from_chars(number.data(), number.data() + number.size(), value);
        // Out of range covers both overflow and an underflow to zero: neither is the written value.
        return Number(value, r.ec == std::errc() && r.ptr == number.data() + number.size() && std::isfinite(value));
    }
    bool string(string_t& text) override {
        TJsonValue value;
        value.kind = TJsonValue::Kind::String;
        value.text = text;
        return Value(std::move(value));
    }
    bool binary(binary_t&) override { return Value(TJsonValue{}); }
    bool start_object(std::size_t) override { return Open(false); }
    bool key(string_t& name) override {
        if (open_.size() == 1) key_ = name;
        if (InListItem()) itemKey_ = name;
        afterKey_ = true;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) override {
        // A number beyond the range of a double stops the library at once: the field holding it is refused.
        if (error.id == 406 && !open_.empty()) {
            outOfRange_ = true;
            return false;
        }
        if (open_.empty() && !closed_) return NotAtTheStart();
        // The position counts the bytes read, the end of the text counted as one more.
        std::size_t at = std::min(position, text_.size() + 1) - 1;
        if (const std::optional<std::string> words = LexerError(error.what())) return Fail(at, *words);
        if (at == text_.size()) return Fail(at, Expected(at));
        // A whole token where another was expected: its place is its first byte.
        if (text_[at] == '"') {
            // Back to the opening quote: the first quote before it that is not escaped.
            while (at > 0) {
                --at;
                if (text_[at] == '"' && !Escaped(at)) break;
            }
        } else {
            while (at > 0 && IsWordCharacter(text_[at - 1]) && IsWordCharacter(text_[at])) --at;
        }
        return Fail(at, Expected(at));
    }

private:
    // Deep nesting is never a case.
    static constexpr std::size_t kMaxDepth = 34;

    bool Value(TJsonValue value) {
        if (open_.empty()) return NotAtTheStart();
        if (open_.size() == 1) fields_.emplace_back(key_, std::move(value));
        if (InList()) Items().push_back({});
        if (InListItem()) Items().back().fields.emplace_back(itemKey_, std::move(value));
        afterKey_ = false;
        return true;
    }
    // Inside a field's array: its elements; inside one of them that is an object: its fields.
    bool InList() const {
        return open_.size() == 2 && open_[1] && fields_.back().second.kind == TJsonValue::Kind::List;
    }
    bool InListItem() const {
        return open_.size() == 3 && open_[1] && !open_[2] && fields_.back().second.kind == TJsonValue::Kind::List;
    }
    std::vector<TJsonItem>& Items() { return fields_.back().second.items; }
    bool Number(double number, bool inRange) {
        TJsonValue value;
        value.kind = TJsonValue::Kind::Number;
        value.number = number;
        value.inRange = inRange;
        return Value(std::move(value));
    }
    bool Open(bool array) {
        if (open_.empty() && (array || closed_)) return NotAtTheStart();
        if (open_.size() >= kMaxDepth)
            return Fail(static_cast<std::size_t>(read_ - text_.data()) - 1, "nested too deeply");
        // A container as a field's value is not a number: an array is kept as a list of its elements,
        // an object as "other"; so is a container as the value of an element's field.
        if (open_.size() == 1) {
            TJsonValue value;
            if (array) value.kind = TJsonValue::Kind::List;
            fields_.emplace_back(key_, std::move(value));
        }
        if (InList()) Items().push_back({!array, {}});
        if (InListItem()) Items().back().fields.emplace_back(itemKey_, TJsonValue{});
        open_.push_back(array);
        afterKey_ = false;
        return true;
    }
    bool Close() {
        open_.pop_back();
        closed_ = open_.empty();
        afterKey_ = false;
        return true;
    }

    // What the parser wanted where it found something else (or the end of the text) at byte `at`.
    std::string Expected(std::size_t at) const {
        if (closed_) return "text after the closing '}'";
        std::size_t before = at;
        while (before > 0 && IsBlank(text_[before - 1])) --before;
        const char previous = before > 0 ? text_[before - 1] : '\0';
        if (open_.back()) return previous == '[' || previous == ',' ? "expected a value" : "expected ',' or ']'";
        if (afterKey_) return previous == ':' ? "expected a value" : "expected ':' after a field name";
        return previous == '{' || previous == ',' ? "expected a field name in double quotes" : "expected ',' or '}'";
    }
    // The library's words for bytes that make no token ("invalid string: missing closing quote"): in
    // its message they stand between " - " and "; last read: ".
    static std::optional<std::string> LexerError(std::string_view message) {
        const std::size_t end = message.find("; last read: ");
        const std::size_t start = message.rfind(" - ", end);
        if (end == std::string_view::npos || start == std::string_view::npos) return std::nullopt;
        return std::string(message.substr(start + 3, end - start - 3));
    }
    bool Escaped(std::size_t at) const {
        std::size_t backslashes = 0;
        while (at > backslashes && text_[at - backslashes - 1] == '\\') ++backslashes;
        return backslashes % 2 == 1;
    }
    bool NotAtTheStart() {
        std::size_t first = 0;
        while (first < text_.size() && IsBlank(text_[first])) ++first;
        return Fail(first, "expected '{' at the start");
    }
    bool Fail(std::size_t at, std::string what) {
        failedAt_ = at;
        failure_ = std::move(what);
        return false;
    }

    std::string_view text_;
    const char* read_;
    // The open containers, innermost last: true for an array.
    std::vector<bool> open_;
    bool closed_ = false;
    bool afterKey_ = false;
    std::string key_;     // the field being read
    std::string itemKey_; // the field of a list's element being read
    std::vector<std::pair<std::string, TJsonValue>> fields_;
    bool outOfRange_ = false;
    std::size_t failedAt_ = 0;
    std::string failure_;
};

// A word as a JSON string (the words of the choices need no escapes).
std::string JsonWord(std::string_view word) {
    std::string text(1, '"');
    text.append(word).push_back('"');
    return text;
}

// The phase's field, which is neither a number of the input tables nor a choice: a number of degrees or
// the peak's word. Left out at θ = 0 (but not at -0), so that such a case reads in a program without
// phases.
std::string PhaseTakes() { return std::string("a number of degrees or \"").append(PeakPhaseWord).append("\""); }

std::optional<std::string> WritePhase(const TPhase& phase) {
    if (phase.peak) return JsonWord(PeakPhaseWord);
    if (!std::isfinite(phase.degrees)) throw std::invalid_argument("the phase is not a finite number");
    if (phase.degrees == 0 && !std::signbit(phase.degrees)) return std::nullopt;
    return ExactNumber(phase.degrees);
}

bool ReadPhase(const TJsonValue& value, TPhase& phase) {
    if (value.kind == TJsonValue::Kind::String && value.text == PeakPhaseWord) {
        phase = TPhase{true, 0};
    } else if (value.kind == TJsonValue::Kind::Number) {
        phase = TPhase{false, value.number};
    } else {
        return false;
    }
    return true;
}

// A number of a later version is written only where it is not its default (an optional one only where
// it holds a value); the nine of version 1 always.
std::optional<double> WrittenValue(const TCase& c, const TInput& input) {
    if (input.sinceVersion > 1 && IsDefault(c.params, input)) return std::nullopt;
    return InputValue(c.params, input);
}

// A choice likewise; the kind of pressure is written always, as version 2 did.
bool ChoiceWritten(const TCase& c, const TChoice& choice) {
    return choice.sinceVersion <= 2 || choice.get(c.params) != choice.get(TRingParams{});
}

// A list's items as objects of the item keys, numbers in their shortest exact text; an attachment's
// key at +0 and a force's phase at +0 left out.
std::string WriteItems(const TRingParams& params, TListId list) {
    std::vector<std::string> items;
    if (list == TListId::Attachments) {
        for (const TAttachment& a : params.Attachments) {
            std::string item = "{\"" + std::string(NodeCaseKey) + "\": " + std::to_string(a.node);
            for (const TAttachmentKey& k : AttachmentKeys) {
                const double v = a.*k.member;
                if (!std::isfinite(v)) throw std::invalid_argument(std::string(k.key) + " is not a finite number");
                if (v == 0 && !std::signbit(v)) continue;
                item += ", \"" + std::string(k.caseKey) + "\": " + ExactNumber(v);
            }
            items.push_back(item + "}");
        }
    } else {
        for (const TNodeForce& f : params.Forces) {
            if (!std::isfinite(f.Q) || !std::isfinite(f.phase))
                throw std::invalid_argument("a force is not a finite number");
            std::string item = "{\"" + std::string(NodeCaseKey) + "\": " + std::to_string(f.node) + ", \"" +
                               ForceFields[0].caseKey +
                               "\": " + JsonWord(ForceDirectionNames[static_cast<std::size_t>(f.direction)].name) +
                               ", \"" + ForceFields[1].caseKey + "\": " + ExactNumber(f.Q);
            if (!(f.phase == 0 && !std::signbit(f.phase)))
                item += ", \"" + std::string(ForceFields[2].caseKey) + "\": " + ExactNumber(f.phase);
            items.push_back(item + "}");
        }
    }
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i) text += (i == 0 ? "\n    " : ",\n    ") + items[i];
    return text + "\n  ]";
}

TCaseError ItemCaseError(const TItemError& e) { return TCaseError(e); }

// One element of a list as an item: its fields by their keys, each once; the node a whole number.
struct TItemReader {
    const TJsonItem& item;
    TListId list;
    std::size_t index;
    int N;

    [[noreturn]] void Fail(TItemFault fault, const std::string& key, const std::string& text = "") const {
        throw ItemCaseError(TItemError(list, index, fault, key, text, N));
    }
    const TJsonValue* Find(std::string_view key) const {
        const TJsonValue* found = nullptr;
        for (const auto& [name, value] : item.fields) {
            if (name != key) continue;
            if (found) Fail(TItemFault::DuplicateKey, name);
            found = &value;
        }
        return found;
    }
    double Number(const TJsonValue& value, const char* key) const {
        if (value.kind != TJsonValue::Kind::Number || !value.inRange)
            Fail(TItemFault::NotANumber, key, value.kind == TJsonValue::Kind::String ? value.text : "(not a number)");
        return value.number;
    }
    int Node() const {
        const TJsonValue* value = Find(NodeCaseKey);
        if (!value) Fail(TItemFault::MissingKey, NodeCaseKey);
        const double node = Number(*value, NodeCaseKey);
        // Within the range of an int, so that a node far outside the ring is refused as outside it.
        if (node != std::floor(node) || std::fabs(node) > 1e9)
            Fail(TItemFault::BadNode, NodeCaseKey, ExactNumber(node));
        return static_cast<int>(node);
    }
    // Every field a known key.
    void KnownKeys(const std::vector<std::string_view>& keys) const {
        for (const auto& field : item.fields) {
            if (std::find(keys.begin(), keys.end(), field.first) == keys.end())
                Fail(TItemFault::UnknownKey, field.first);
        }
    }
};

TAttachment ReadAttachment(const TItemReader& r) {
    std::vector<std::string_view> keys{NodeCaseKey};
    for (const TAttachmentKey& k : AttachmentKeys) keys.push_back(k.caseKey);
    r.KnownKeys(keys);
    TAttachment a;
    a.node = r.Node();
    for (const TAttachmentKey& k : AttachmentKeys) {
        if (const TJsonValue* value = r.Find(k.caseKey)) a.*k.member = r.Number(*value, k.caseKey);
    }
    return a;
}

TNodeForce ReadNodeForce(const TItemReader& r) {
    std::vector<std::string_view> keys{NodeCaseKey};
    for (const TForceFieldRow& f : ForceFields) keys.push_back(f.caseKey);
    r.KnownKeys(keys);
    TNodeForce f;
    f.node = r.Node();
    const TJsonValue* direction = r.Find(ForceFields[0].caseKey);
    if (!direction) r.Fail(TItemFault::MissingKey, ForceFields[0].caseKey);
    const std::optional<TForceDirection> named =
        direction->kind == TJsonValue::Kind::String ? ForceDirectionNamed(direction->text) : std::nullopt;
    if (!named)
        r.Fail(TItemFault::BadDirection, ForceFields[0].caseKey,
               direction->kind == TJsonValue::Kind::String ? direction->text : "(not a text)");
    f.direction = *named;
    const TJsonValue* Q = r.Find(ForceFields[1].caseKey);
    if (!Q) r.Fail(TItemFault::MissingKey, ForceFields[1].caseKey);
    f.Q = r.Number(*Q, ForceFields[1].caseKey);
    if (const TJsonValue* phase = r.Find(ForceFields[2].caseKey)) f.phase = r.Number(*phase, ForceFields[2].caseKey);
    return f;
}

} // namespace

TCaseError::TCaseError(TCaseFault fault, std::string field, std::string detail, int line, int column)
    : std::runtime_error(EnglishMessage(fault, field, detail, line, column)), fault_(fault), field_(std::move(field)),
      detail_(std::move(detail)), line_(line), column_(column) {}

// The list's field, then the item and its note.
TCaseError::TCaseError(const TItemError& item)
    : TCaseError(TCaseFault::BadItem, ListOf(item.List()).caseKey,
                 "item " + std::to_string(item.Index() + 1) + ": " + item.what()) {
    item_ = item;
}

std::string SuggestedFileName(const TRingParams& params, std::string_view ending) {
    return "ring-R" + ExactNumber(params.R) + "-w" + ExactNumber(params.w) + "-P" + ExactNumber(params.P) +
           std::string(ending);
}

std::vector<TCaseField> CaseFields() {
    std::vector<TCaseField> fields;
    for (const TInput& input : Inputs)
        fields.push_back({input.caseKey, input.sinceVersion, &input, nullptr, nullptr, nullptr, nullptr});
    for (const TChoice& choice : Choices)
        fields.push_back({choice.caseKey, choice.sinceVersion, nullptr, &choice, nullptr, nullptr, nullptr});
    fields.push_back({SectionRow.caseKey, SectionRow.sinceVersion, nullptr, nullptr, &SectionRow, nullptr, nullptr});
    fields.push_back({PhaseCaseKey, 2, nullptr, nullptr, nullptr, nullptr, nullptr});
    for (const TReportFieldRow& row : ReportFieldRows)
        fields.push_back({row.key, ReportFieldsSinceVersion, nullptr, nullptr, nullptr, &row, nullptr});
    for (const TListRow& list : ListRows)
        fields.push_back({list.caseKey, list.sinceVersion, nullptr, nullptr, nullptr, nullptr, &list});
    return fields;
}

const TInput* InputOfCaseKey(std::string_view key) {
    for (const TInput& input : Inputs) {
        if (key == input.caseKey) return &input;
    }
    return nullptr;
}

std::string WriteCase(const TCase& c) {
    std::string fields;
    // The lowest version that holds every field written: version 2 wrote the kind of pressure always.
    int version = 2;
    for (const TInput& input : Inputs) {
        const std::optional<double> value = WrittenValue(c, input);
        if (!value) continue;
        if (!std::isfinite(*value)) throw std::invalid_argument(std::string(input.name) + " is not a finite number");
        fields += ",\n  \"" + std::string(input.caseKey) + "\": " + ExactNumber(*value);
        version = std::max(version, input.sinceVersion);
    }
    for (const TChoice& choice : Choices) {
        if (!ChoiceWritten(c, choice)) continue;
        fields += ",\n  \"" + std::string(choice.caseKey) + "\": " + JsonWord(choice.text(choice.get(c.params)).name);
        version = std::max(version, choice.sinceVersion);
    }
    if (c.params.Section.shape != TSectionShape::Typed) {
        fields += ",\n  \"" + std::string(SectionRow.caseKey) + "\": " + JsonWord(SectionText(c.params.Section));
        version = std::max(version, SectionRow.sinceVersion);
    }
    for (const TListRow& list : ListRows) {
        if ((list.id == TListId::Attachments ? c.params.Attachments.empty() : c.params.Forces.empty())) continue;
        fields += ",\n  \"" + std::string(list.caseKey) + "\": " + WriteItems(c.params, list.id);
        version = std::max(version, list.sinceVersion);
    }
    if (const std::optional<std::string> phase = WritePhase(c.phase))
        fields += ",\n  \"" + std::string(PhaseCaseKey) + "\": " + *phase;
    for (const TReportFieldRow& row : ReportFieldRows) {
        const std::string& text = c.report.*row.text;
        if (text.empty()) continue;
        fields += ",\n  \"" + std::string(row.key) +
                  "\": " + nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        version = std::max(version, ReportFieldsSinceVersion);
    }
    return "{\n  \"format\": \"" + std::string(CaseFormatName) + "\",\n  \"version\": " + std::to_string(version) +
           fields + "\n}\n";
}

TCase ReadCase(std::string_view text) {
    if (text.size() > CaseFileMaxBytes) throw TCaseError(TCaseFault::TooLarge, "", "");
    // A byte-order mark, as some editors write one.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    if (!IsText(text)) throw TCaseError(TCaseFault::Binary, "", "");
    const auto fields = TFlatJsonReader(text).Read();

    auto find = [&](std::string_view key) -> const TJsonValue* {
        const TJsonValue* found = nullptr;
        for (const auto& [name, value] : fields) {
            if (name != key) continue;
            if (found) throw TCaseError(TCaseFault::DuplicateField, name, "");
            found = &value;
        }
        return found;
    };

    // What the file claims to be comes first: a file of another kind has other fields.
    const TJsonValue* format = find("format");
    if (!format) throw TCaseError(TCaseFault::MissingField, "format", "");
    if (format->kind != TJsonValue::Kind::String || format->text != CaseFormatName)
        throw TCaseError(TCaseFault::OtherFormat, "format",
                         format->kind == TJsonValue::Kind::String ? format->text : "(not a text)");
    const TJsonValue* version = find("version");
    if (!version) throw TCaseError(TCaseFault::MissingField, "version", "");
    if (version->kind != TJsonValue::Kind::Number || !version->inRange || version->number < 1 ||
        version->number != std::floor(version->number))
        throw TCaseError(TCaseFault::BadVersion, "version", "");
    if (version->number > CaseFormatVersion)
        throw TCaseError(TCaseFault::NewerVersion, "version", ExactNumber(version->number));

    const std::vector<TCaseField> known = CaseFields();
    for (const auto& field : fields) {
        // A named reference, not a structured binding: clang before 16 lets no lambda capture one.
        const std::string& name = field.first;
        if (name == "format" || name == "version") continue;
        if (std::none_of(known.begin(), known.end(), [&](const TCaseField& f) { return name == f.key; }))
            throw TCaseError(TCaseFault::UnknownField, name, "");
    }

    TCase c;
    // A section of dimensions gives the constants it owns: they may be left out.
    const TJsonValue* section = find(SectionRow.caseKey);
    const bool sectionOwns = section && !(section->kind == TJsonValue::Kind::String && section->text == "typed");
    for (const TInput& input : Inputs) {
        const TJsonValue* value = find(input.caseKey);
        if (!value) {
            // Only the fields of the first version are required; a later one reads as its default.
            const bool owned =
                std::find(SectionOwnedBoxes.begin(), SectionOwnedBoxes.end(), input.box) != SectionOwnedBoxes.end();
            if (input.sinceVersion == 1 && !(owned && sectionOwns))
                throw TCaseError(TCaseFault::MissingField, input.caseKey, "");
            continue;
        }
        // null: an input that may be left empty is.
        if (input.optional && value->kind == TJsonValue::Kind::Null) continue;
        if (value->kind != TJsonValue::Kind::Number) throw TCaseError(TCaseFault::NotANumber, input.caseKey, "");
        if (!value->inRange) throw TCaseError(TCaseFault::NotFinite, input.caseKey, "");
        SetInputValue(c.params, input, value->number);
    }
    for (const TChoice& choice : Choices) {
        const TJsonValue* value = find(choice.caseKey);
        if (!value) continue;
        if (value->kind == TJsonValue::Kind::Number && !value->inRange)
            throw TCaseError(TCaseFault::NotFinite, choice.caseKey, "");
        const std::optional<std::size_t> named =
            value->kind == TJsonValue::Kind::String ? ChoiceNamed(choice, value->text) : std::nullopt;
        if (!named) throw TCaseError(TCaseFault::BadValue, choice.caseKey, ChoiceNames(choice, ", ", " or ", "\""));
        choice.set(c.params, *named);
    }
    if (const TJsonValue* value = section) {
        if (value->kind == TJsonValue::Kind::Number && !value->inRange)
            throw TCaseError(TCaseFault::NotFinite, SectionRow.caseKey, "");
        if (value->kind != TJsonValue::Kind::String)
            throw TCaseError(TCaseFault::BadValue, SectionRow.caseKey, "a text such as \"flat:0.02:0.03\"");
        try {
            c.params.Section = ParseSection(value->text);
        } catch (const TSectionTextError& e) {
            throw TCaseError(TCaseFault::BadValue, SectionRow.caseKey, std::string("a section: ") + e.what());
        }
        // The section owns its four constants: the file's, all present ones, must be the section's as
        // the boxes show them.
        std::vector<TBox> given;
        for (TBox box : SectionOwnedBoxes) {
            if (find(InputOf(box).caseKey)) given.push_back(box);
        }
        if (const std::optional<TBox> box = SectionConflict(c.params, given)) {
            const TInput& input = InputOf(*box);
            const TSectionProps props = SectionProps(c.params.Section);
            // An empty Jb or Jk (null) is the model's own, never a section's.
            const std::optional<double> value = InputValue(c.params, input);
            throw TCaseError(TCaseFault::SectionConflict, input.caseKey,
                             "holds " + (value ? FormatNumber(*value, input.format, ".") : std::string("null")) +
                                 ", not the section's " +
                                 FormatNumber(SectionOwnedValue(props, *box), input.format, ".") + ": the section " +
                                 SectionText(c.params.Section) +
                                 " sets So, Jn, Jb and Jk itself, so the field may be left out");
        }
        ApplySection(c.params);
    }
    for (const TListRow& list : ListRows) {
        const TJsonValue* value = find(list.caseKey);
        if (!value) continue;
        if (value->kind == TJsonValue::Kind::Number && !value->inRange)
            throw TCaseError(TCaseFault::NotFinite, list.caseKey, "");
        if (value->kind != TJsonValue::Kind::List)
            throw TCaseError(TCaseFault::BadValue, list.caseKey,
                             std::string("a list of objects such as [{\"") + NodeCaseKey + "\": 0, ...}]");
        for (std::size_t i = 0; i < value->items.size(); ++i) {
            const TItemReader r{value->items[i], list.id, i, c.params.N};
            if (!value->items[i].object) r.Fail(TItemFault::NotAnObject, "");
            if (list.id == TListId::Attachments)
                c.params.Attachments.push_back(ReadAttachment(r));
            else
                c.params.Forces.push_back(ReadNodeForce(r));
        }
    }
    if (const TJsonValue* value = find(PhaseCaseKey)) {
        if (value->kind == TJsonValue::Kind::Number && !value->inRange)
            throw TCaseError(TCaseFault::NotFinite, PhaseCaseKey, "");
        if (!ReadPhase(*value, c.phase)) throw TCaseError(TCaseFault::BadValue, PhaseCaseKey, PhaseTakes());
    }
    for (const TReportFieldRow& row : ReportFieldRows) {
        const TJsonValue* value = find(row.key);
        if (!value) continue;
        if (value->kind == TJsonValue::Kind::Number && !value->inRange)
            throw TCaseError(TCaseFault::NotFinite, row.key, "");
        if (value->kind != TJsonValue::Kind::String) throw TCaseError(TCaseFault::BadValue, row.key, "a text");
        c.report.*row.text = value->text;
    }
    return c;
}

TCase ReadCaseFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) throw TCaseError(TCaseFault::Unreadable, "", "a folder");
    std::ifstream file(path, std::ios::binary);
    if (!file) throw TCaseError(TCaseFault::Unreadable, "", std::strerror(errno));
    std::string text;
    // One byte more than allowed tells a file that is too large without reading all of it.
    text.resize(CaseFileMaxBytes + 1);
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (file.bad()) throw TCaseError(TCaseFault::Unreadable, "", std::strerror(errno));
    text.resize(static_cast<std::size_t>(file.gcount()));
    return ReadCase(text);
}

TCase OpenCase(const std::filesystem::path& path) {
    const TCase c = ReadCaseFile(path);
    for (const TInput& input : Inputs) {
        const std::optional<double> value = InputValue(c.params, input);
        if (value && !SignAllowed(input, *value))
            throw TCaseError(TCaseFault::NegativeValue, input.caseKey, ExactNumber(*value));
    }
    try {
        RefuseBadItems(c.params);
    } catch (const TItemError& e) {
        throw ItemCaseError(e);
    }
    if (ForceRefusedBySupport(c.params.Force, c.params.Support))
        throw TCaseError(TCaseFault::RefusedForce, ChoiceOf(TChoiceId::Force).caseKey, "");
    if (const std::optional<std::size_t> i = ListedForceRefusedBySupport(c.params))
        throw TCaseError(TItemError(TListId::Forces, *i, TItemFault::RefusedBySupport, "", "", c.params.N));
    return c;
}

TCase CaseOf(const TRingParams& params, const TPhase& phase) {
    TCase c;
    CopyInputs(params, c.params);
    c.phase = phase;
    return c;
}

void SetCaseInputs(TRingParams& params, const TCase& c) { CopyInputs(c.params, params); }
