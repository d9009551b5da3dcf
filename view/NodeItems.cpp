/*
 * Turns point attachments and extra forces into text, table cells and output columns and back, and
 * refuses bad ones with one shared set of words. The parsers for option text check form, keys and
 * numbers but leave node range and signs to RefuseBadItems, which has to run once the parameters
 * are complete; the parsers for table cells check both row by row. Failures leave as TItemError,
 * whose message ItemNote builds. On the way out a value of +0 is mostly left out, compared by its
 * bits so that -0 is still written. For results, NodeItemsTexts makes one text per model node, and
 * the two Append functions put these beside lines already formatted; an empty vector of texts
 * means nothing to add.
 */
#include "view/NodeItems.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "view/ChoiceRules.h"
#include "view/Csv.h"
#include "view/NumberFormat.h"

namespace {

// Built by appending: GCC 12 warns falsely of an overlap in "'" + text + "'".
std::string Quoted(std::string_view text) {
    // The parentheses choose the count-and-character constructor; with braces the string would
    // hold two characters, the one of code 1 and the quote.
    std::string quoted(1, '\'');
    quoted.append(ShortenForMessage(text)).push_back('\'');
    return quoted;
}

std::string KeyList() {
    std::string list;
    // The joint depends on the position: nothing before the first key, " or " before the last and
    // a comma between, which gives "mass, kr, kt, kn or krot". A key added to the table shows up
    // here by itself.
    for (std::size_t i = 0; i < AttachmentKeys.size(); ++i)
        list += (i == 0 ? "" : i + 1 == AttachmentKeys.size() ? " or " : ", ") + std::string(AttachmentKeys[i].key);
    return list;
}

// The match is exact, case included, and the caller trims beforehand. The pointer leads into the
// constant table, so it stays valid; null means no such key.
const TAttachmentKey* KeyNamed(std::string_view key) {
    for (const TAttachmentKey& k : AttachmentKeys) {
        if (key == k.key) return &k;
    }
    return nullptr;
}

// Empty parts are kept: n separators give n + 1 parts, "a,,b" gives "a", "" and "b", and an empty
// text gives one empty part. The parts are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(at, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// Strips blanks and tabs, not line breaks. The result is a view into the same characters, so
// nothing is copied and the source must stay alive.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Unlike ==, this tells -0 from +0 and finds a NaN equal to a NaN of the same bits, so a
// comparison of items sees any change of a stored value.
bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }
bool IsPlusZero(double v) { return SameBits(v, 0.0); }

// The range is not checked here, so "200" passes with N = 160. The flag byAngle may be null and is
// written only once the text has been read; on a throw it keeps its old value.
int NodeOf(std::string_view text, TListId list, std::size_t index, int N, std::string_view separator, bool* byAngle) {
    const std::optional<TNodeText> node = ParseNodeText(text, N, separator);
    if (!node) throw TItemError(list, index, TItemFault::BadNode, NodeCaseKey, std::string(text), N);
    if (byAngle) *byAngle = node->byAngle;
    return node->node;
}

// Turns the number parser's error into a TItemError that knows the list, the place and the key, so
// a caller can point at the exact value. The text is kept untrimmed, as it was given.
double ValueOf(std::string_view text, TListId list, std::size_t index, const char* key, int N,
               std::string_view separator) {
    try {
        return ParseNumber(text, separator);
    } catch (const TConvertError&) {
        throw TItemError(list, index, TItemFault::NotANumber, key, std::string(text), N);
    }
}

} // namespace

// The base class is initialised before the members, so ItemNote reads key and text before they are
// moved from. N serves the message alone and is not stored.
TItemError::TItemError(TListId list, std::size_t index, TItemFault fault, std::string key, std::string text, int N)
    : std::invalid_argument(ItemNote(list, fault, key, text, N)), list_(list), index_(index), fault_(fault),
      key_(std::move(key)), text_(std::move(text)) {}

std::string ItemNote(TListId list, TItemFault fault, const std::string& key, const std::string& text, int N) {
    switch (fault) {
    case TItemFault::BadForm:
        return Quoted(text) + " is not " + ListOf(list).valueName;
    case TItemFault::BadNode:
        return "the node " + Quoted(text) + " is neither a whole number nor @DEG";
    case TItemFault::NodeOutside:
        // The text is a number made by the range checks, hence no quotes. With N = 160 the node
        // 200 gives "the node 200 is outside 0 to 159".
        return "the node " + text + " is outside 0 to " + std::to_string(N - 1);
    case TItemFault::UnknownKey:
        return "unknown key " + Quoted(key) + " (" + KeyList() + ")";
    case TItemFault::DuplicateKey:
        return "the key " + Quoted(key) + " is given twice";
    case TItemFault::NotANumber:
        return key + ": " + Quoted(text) + " is not a number";
    case TItemFault::Negative:
        // A key of the table adds its help and unit to the note; for another key KeyNamed gives
        // null and the short note follows.
        if (const TAttachmentKey* k = KeyNamed(key))
            return key + " " + MustNotBeNegative + " (" + k->help + ", " + k->unit + ")";
        return key + " " + MustNotBeNegative;
    case TItemFault::NotAnObject:
        return "not an object";
    case TItemFault::RefusedBySupport:
        return RefusedForceNote;
    case TItemFault::MissingKey:
        return "the key " + Quoted(key) + " is missing";
    case TItemFault::BadDirection:
        return Quoted(text) + " is not " + ChoiceNames(ChoiceOf(TChoiceId::Force), ", ", " or ");
    }
    // Each enumerator returns above, so this is reached only by a value outside the enumeration.
    // Without a default label the compiler can warn when a new fault has no case.
    return "a bad item";
}

// N matters only for the "@" form, where the angle is turned into a node; a plain number is
// returned whatever its size.
std::optional<TNodeText> ParseNodeText(std::string_view text, int N, std::string_view separator) {
    text = Trimmed(text);
    if (!text.empty() && text.front() == '@') {
        std::string_view degrees = text.substr(1);
        constexpr std::string_view kDegreeSign = "°";
        // The degree sign takes more than one byte in UTF-8, so it is compared and removed as a
        // string, not as a character. The size is tested first because the subtraction would wrap
        // around on a shorter text.
        if (degrees.size() >= kDegreeSign.size() && degrees.substr(degrees.size() - kDegreeSign.size()) == kDegreeSign)
            degrees.remove_suffix(kDegreeSign.size());
        try {
            return TNodeText{NodeAtAngle(ParseNumber(degrees, separator), N), true};
        } catch (const TConvertError&) {
            return std::nullopt;
        }
    }
    int node = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), node);
    // The whole text has to be used up: "12a" stops after the 2 and is refused, as are "1.5", "+3"
    // and a number too large for int. "-3" is read as -3 and left to the range check.
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return TNodeText{node, false};
}

TAttachment ParseAttachment(std::string_view text, std::size_t index, int N, std::string_view separator,
                            bool* byAngle) {
    constexpr TListId list = TListId::Attachments;
    // The first colon ends the node. For "20:mass=2,kr=1e6" the node text is "20", and the rest is
    // split at commas into "mass=2" and "kr=1e6".
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) throw TItemError(list, index, TItemFault::BadForm, "", std::string(text), N);
    TAttachment a;
    a.node = NodeOf(text.substr(0, colon), list, index, N, separator, byAngle);
    const std::string_view values = text.substr(colon + 1);
    // "20:" is a valid item without values; AttachmentText writes just that for an attachment
    // whose values are all +0, so the text can be read back.
    if (Trimmed(values).empty()) return a;
    std::vector<std::string> given;
    for (std::string_view pair : Split(values, ',')) {
        const std::size_t equals = pair.find('=');
        // A stray comma ends here too: "20:mass=2," leaves an empty last part without "=", and the
        // whole item is reported as badly formed.
        if (equals == std::string_view::npos)
            throw TItemError(list, index, TItemFault::BadForm, "", std::string(text), N);
        const std::string key(Trimmed(pair.substr(0, equals)));
        const TAttachmentKey* k = KeyNamed(key);
        if (!k) throw TItemError(list, index, TItemFault::UnknownKey, key, "", N);
        // A repeated key is refused even with the same value, instead of letting the last one win.
        // Unknown keys have been refused above, so the list never grows beyond the table's length.
        for (const std::string& g : given) {
            if (g == key) throw TItemError(list, index, TItemFault::DuplicateKey, key, "", N);
        }
        given.push_back(key);
        // The table's member pointer selects the field to set, so a new key needs a row in
        // AttachmentKeys and no change here.
        a.*k->member = ValueOf(pair.substr(equals + 1), list, index, k->key, N, separator);
    }
    return a;
}

TNodeForce ParseNodeForce(std::string_view text, std::size_t index, int N, std::string_view separator, bool* byAngle) {
    constexpr TListId list = TListId::Forces;
    const std::vector<std::string_view> parts = Split(text, ':');
    // Three parts leave the phase at its default, four set it. A closing colon counts, since Split
    // keeps empty parts: "40:normal:5:" has four, and its empty phase goes to ValueOf rather than
    // being taken as left out.
    if (parts.size() != 3 && parts.size() != 4)
        throw TItemError(list, index, TItemFault::BadForm, "", std::string(text), N);
    TNodeForce f;
    f.node = NodeOf(parts[0], list, index, N, separator, byAngle);
    const std::optional<TForceDirection> direction = ForceDirectionNamed(Trimmed(parts[1]));
    if (!direction) throw TItemError(list, index, TItemFault::BadDirection, "direction", std::string(parts[1]), N);
    f.direction = *direction;
    f.Q = ValueOf(parts[2], list, index, "Q", N, separator);
    if (parts.size() == 4) f.phase = ValueOf(parts[3], list, index, "phase", N, separator);
    return f;
}

std::string AttachmentText(const TAttachment& a, std::string_view separator) {
    std::string text = std::to_string(a.node);
    text.push_back(':');
    bool first = true;
    for (const TAttachmentKey& k : AttachmentKeys) {
        // A value of -0 is written, because leaving it out would bring it back as +0 and SameItems
        // would then see a difference.
        if (IsPlusZero(a.*k.member)) continue;
        if (!first) text.push_back(',');
        text.append(k.key).append("=").append(ExactNumber(a.*k.member, separator));
        first = false;
    }
    return text;
}

std::string NodeForceText(const TNodeForce& f, std::string_view separator) {
    std::string text = std::to_string(f.node);
    // The enumerator serves as an index, so ForceDirectionNames must keep the order of
    // TForceDirection.
    text.append(":").append(ForceDirectionNames[static_cast<std::size_t>(f.direction)].name);
    text.append(":").append(ExactNumber(f.Q, separator));
    if (!IsPlusZero(f.phase)) text.append(":").append(ExactNumber(f.phase, separator));
    return text;
}

void RefuseBadAttachment(const TAttachment& a, std::size_t index, int N) {
    // N itself is refused although the model's results have a node N: an item at the cut has to be
    // given at node 0.
    if (a.node < 0 || a.node >= N)
        throw TItemError(TListId::Attachments, index, TItemFault::NodeOutside, NodeCaseKey, std::to_string(a.node), N);
    for (const TAttachmentKey& k : AttachmentKeys) {
        // A stiffness or a mass below zero has no meaning; NaN is no value at all.
        const double v = a.*k.member;
        // NaN needs its own test because every comparison with it is false; -0 is not below zero
        // and passes.
        if (v < 0 || std::isnan(v))
            throw TItemError(TListId::Attachments, index, TItemFault::Negative, k.key, ExactNumber(v), N);
    }
}

void RefuseBadForce(const TNodeForce& f, std::size_t index, int N) {
    if (f.node < 0 || f.node >= N)
        throw TItemError(TListId::Forces, index, TItemFault::NodeOutside, NodeCaseKey, std::to_string(f.node), N);
}

// Stops at the first bad item, so one call reports one fault; the index counts within the item's
// own list.
void RefuseBadItems(const TRingParams& params) {
    for (std::size_t i = 0; i < params.Attachments.size(); ++i) RefuseBadAttachment(params.Attachments[i], i, params.N);
    for (std::size_t i = 0; i < params.Forces.size(); ++i) RefuseBadForce(params.Forces[i], i, params.N);
}

// The order counts: the same attachments listed in another order are not the same.
bool SameItems(const std::vector<TAttachment>& a, const std::vector<TAttachment>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].node != b[i].node) return false;
        for (const TAttachmentKey& k : AttachmentKeys) {
            if (!SameBits(a[i].*k.member, b[i].*k.member)) return false;
        }
    }
    return true;
}

bool SameItems(const std::vector<TNodeForce>& a, const std::vector<TNodeForce>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].node != b[i].node || a[i].direction != b[i].direction || !SameBits(a[i].Q, b[i].Q) ||
            !SameBits(a[i].phase, b[i].phase))
            return false;
    }
    return true;
}

std::optional<TForceDirection> ForceDirectionNamed(std::string_view name) {
    const std::optional<std::size_t> i = ChoiceNamed(ChoiceOf(TChoiceId::Force), name);
    if (!i) return std::nullopt;
    // The position found among the choice's names is used as an index here, so both tables must
    // list the directions in the same order.
    return ForceDirectionNames[*i].kind;
}

std::string NodeItemsText(const TRingParams& params, int node, const TItemWords& words) {
    // The model's node N is node 0 of the ring, the cut: both lines name what acts there.
    const int ringNode = node == params.N ? 0 : node;
    std::string text;
    auto add = [&text](const std::string& item) { text += (text.empty() ? "" : "; ") + item; };
    for (const TAttachment& a : params.Attachments) {
        if (a.node != ringNode) continue;
        std::string item;
        for (const TAttachmentKey& k : AttachmentKeys) {
            if (IsPlusZero(a.*k.member)) continue;
            if (!item.empty()) item.push_back(' ');
            item.append(k.key).append("=").append(ExactNumber(a.*k.member, words.separator));
        }
        // An attachment whose values are all +0 yields no text and is passed over, which avoids an
        // empty entry between two "; ".
        if (!item.empty()) add(item);
    }
    for (const TNodeForce& f : params.Forces) {
        if (f.node != ringNode) continue;
        std::string item = words.directions[static_cast<std::size_t>(f.direction)];
        item.append(":").append(ExactNumber(f.Q, words.separator));
        if (!IsPlusZero(f.phase)) item.append(":").append(ExactNumber(f.phase, words.separator));
        add(item);
    }
    return text;
}

// Column 0 is the node, so a value's column is its table index plus one: "kr" is 2 among the
// attachments, "phase" is 3 among the forces. An unknown or empty key also gives 0, so such a
// fault points at the node's cell.
int ListColumn(TListId list, std::string_view key) {
    if (key == NodeCaseKey) return 0;
    if (list == TListId::Attachments) {
        for (std::size_t i = 0; i < AttachmentKeys.size(); ++i) {
            if (key == AttachmentKeys[i].key) return static_cast<int>(i) + 1;
        }
    } else {
        for (std::size_t i = 0; i < ForceFields.size(); ++i) {
            if (key == ForceFields[i].key) return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

namespace {

// A row without any cells counts as blank as well.
bool BlankRow(const std::vector<std::string>& row) {
    for (const std::string& cell : row) {
        if (!Trimmed(cell).empty()) return false;
    }
    return true;
}

double CellValue(const std::vector<std::string>& row, std::size_t column, TListId list, std::size_t index,
                 const char* key, int N, std::string_view separator) {
    // A row may be shorter than the table; a missing cell is read like an empty one and gives 0.
    const std::string_view text = column < row.size() ? std::string_view(row[column]) : std::string_view();
    if (Trimmed(text).empty()) return 0;
    return ValueOf(text, list, index, key, N, separator);
}

std::string CellOf(const std::vector<std::string>& row, std::size_t column) {
    return column < row.size() ? row[column] : std::string();
}

} // namespace

std::vector<TAttachment> AttachmentsOfCells(const TListCells& rows, int N, std::string_view separator) {
    std::vector<TAttachment> items;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Blank rows are passed over but still counted, so an error's index is the table row and
        // not the place among the items: with row 1 blank, a fault in the third row reports 2,
        // though it would be the second item.
        if (BlankRow(rows[i])) continue;
        TAttachment a;
        a.node = NodeOf(CellOf(rows[i], 0), TListId::Attachments, i, N, separator, nullptr);
        for (std::size_t k = 0; k < AttachmentKeys.size(); ++k)
            a.*AttachmentKeys[k].member =
                CellValue(rows[i], k + 1, TListId::Attachments, i, AttachmentKeys[k].key, N, separator);
        // Checked inside the loop while the row number is known; later the index in the items
        // could differ from the row.
        RefuseBadAttachment(a, i, N);
        items.push_back(a);
    }
    return items;
}

std::vector<TNodeForce> ForcesOfCells(const TListCells& rows, int N, std::string_view separator) {
    std::vector<TNodeForce> items;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (BlankRow(rows[i])) continue;
        TNodeForce f;
        f.node = NodeOf(CellOf(rows[i], 0), TListId::Forces, i, N, separator, nullptr);
        // Kept in a variable because Trimmed returns a view into it and the error reports the cell
        // untrimmed.
        const std::string direction = CellOf(rows[i], 1);
        const std::optional<TForceDirection> named = ForceDirectionNamed(Trimmed(direction));
        if (!named) throw TItemError(TListId::Forces, i, TItemFault::BadDirection, "direction", direction, N);
        f.direction = *named;
        // An empty Q or phase becomes 0, whereas an empty direction has been refused above, having
        // no default here.
        f.Q = CellValue(rows[i], 2, TListId::Forces, i, "Q", N, separator);
        f.phase = CellValue(rows[i], 3, TListId::Forces, i, "phase", N, separator);
        RefuseBadForce(f, i, N);
        items.push_back(f);
    }
    return items;
}

TListCells AttachmentCells(const std::vector<TAttachment>& items, std::string_view separator) {
    TListCells rows;
    for (const TAttachment& a : items) {
        std::vector<std::string> row{std::to_string(a.node)};
        for (const TAttachmentKey& k : AttachmentKeys)
            row.push_back(IsPlusZero(a.*k.member) ? std::string() : ExactNumber(a.*k.member, separator));
        rows.push_back(std::move(row));
    }
    return rows;
}

TListCells ForceCells(const std::vector<TNodeForce>& items, std::string_view separator) {
    TListCells rows;
    for (const TNodeForce& f : items)
        rows.push_back({std::to_string(f.node), ForceDirectionNames[static_cast<std::size_t>(f.direction)].name,
                        ExactNumber(f.Q, separator), ExactNumber(f.phase, separator)});
    return rows;
}

std::vector<std::string> NodeItemsTexts(const TRingParams& params, const TItemWords& words) {
    std::vector<std::string> texts;
    if (!HasItems(params)) return texts;
    // The loop includes N, giving N + 1 texts; the last equals the first, since both name the
    // items at the cut.
    for (int i = 0; i <= params.N; ++i) texts.push_back(NodeItemsText(params, i, words));
    return texts;
}

void AppendItemColumn(std::vector<std::string>& lines, const std::vector<std::string>& texts, std::string_view label) {
    if (texts.empty() || lines.empty()) return;
    lines[0].append("  ").append(label);
    // The texts start at the third line, after the header and the empty line: texts[0] goes to
    // lines[2]. Adding 2 on the left avoids an unsigned subtraction that would wrap around with a
    // single line.
    for (std::size_t i = 0; i + 2 < lines.size() && i < texts.size(); ++i) {
        if (!texts[i].empty()) lines[i + 2].append("  ").append(texts[i]);
    }
}

std::string AppendItemCsv(const std::string& csv, const std::vector<std::string>& texts) {
    if (texts.empty()) return csv;
    std::string out;
    std::size_t start = 0;
    for (std::size_t line = 0; start < csv.size(); ++line) {
        std::size_t end = csv.find("\r\n", start);
        // A last line without a line break is taken to the end of the text and gets one in the
        // output; start then lies beyond the size and the loop ends.
        if (end == std::string::npos) end = csv.size();
        out.append(csv, start, end - start);
        if (line == 0)
            out += ",items";
        else if (line - 1 < texts.size())
            out.append(",").append(CsvField(texts[line - 1]));
        out += "\r\n";
        start = end + 2;
    }
    return out;
}
