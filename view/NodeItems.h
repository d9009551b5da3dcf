// The lists of a case beside its numbers: the point attachments (a mass and springs at a node) and the
// further forces (each at a node, with its direction, amplitude and phase). One table of each item's
// keys with their units is used by every entrance and output: the command line's --attach and
// --add-force with their help and manual page, the case file's lists, the model window's tables and
// the help window, the result list's and the CSV's naming of the items at their nodes. Every entrance
// refuses a bad item with the same words (TItemError).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/RingModel.h"
#include "view/Inputs.h"
#include "view/Translate.h"

enum class TListId { Attachments, Forces };
inline constexpr int ListCount = 2;

// One value of an attachment: its key on the command line ("kr=1e6") and its column in the window.
struct TAttachmentKey {
    const char* key; // "kr"
    double TAttachment::*member;
    const char* caseKey;      // "kr_N_per_m": its name in an item of the case file
    const char* unit;         // "N/m"
    const char* help;         // "radial spring (along b)"
    const char* quantity;     // the window's words
    const char* quantityUnit; // "Н/м"
};

inline constexpr std::array<TAttachmentKey, 5> AttachmentKeys{{
    {"mass", &TAttachment::mass, "mass_kg", "kg", "mass moving with the node", VIEW_TRANSLATE_NOOP("ringvib", "масса"),
     VIEW_TRANSLATE_NOOP("ringvib", "кг")},
    {"kr", &TAttachment::kr, "kr_N_per_m", "N/m", "radial spring (along b)",
     VIEW_TRANSLATE_NOOP("ringvib", "радиальная пружина (вдоль b)"), VIEW_TRANSLATE_NOOP("ringvib", "Н/м")},
    {"kt", &TAttachment::kt, "kt_N_per_m", "N/m", "spring along the ring (along k)",
     VIEW_TRANSLATE_NOOP("ringvib", "пружина вдоль кольца (вдоль k)"), VIEW_TRANSLATE_NOOP("ringvib", "Н/м")},
    {"kn", &TAttachment::kn, "kn_N_per_m", "N/m", "spring across the plane (along n)",
     VIEW_TRANSLATE_NOOP("ringvib", "пружина поперёк плоскости (вдоль n)"), VIEW_TRANSLATE_NOOP("ringvib", "Н/м")},
    {"krot", &TAttachment::krot, "krot_N_m_per_rad", "N m/rad", "rotational spring about n (the slope in the plane)",
     VIEW_TRANSLATE_NOOP("ringvib", "пружина поворота сечения относительно n (в плоскости кольца)"),
     VIEW_TRANSLATE_NOOP("ringvib", "Н·м/рад")},
}};

// The fields of a further force after its node.
enum class TForceField { Direction, Q, Phase };
struct TForceFieldRow {
    TForceField field;
    const char* key;          // "Q": its column in the window
    const char* caseKey;      // "Q_N"
    const char* unit;         // "N"
    const char* help;         // "amplitude"
    const char* quantity;     // the window's words
    const char* quantityUnit; // "Н"
};
inline constexpr std::array<TForceFieldRow, 3> ForceFields{{
    {TForceField::Direction, "direction", "direction", "", "radial, tangential or normal (as --force)",
     VIEW_TRANSLATE_NOOP("ringvib", "направление"), ""},
    {TForceField::Q, "Q", "Q_N", "N", "amplitude", VIEW_TRANSLATE_NOOP("ringvib", "амплитуда"),
     VIEW_TRANSLATE_NOOP("ringvib", "Н")},
    {TForceField::Phase, "phase", "phase_deg", "deg", "phase: the force Q cos(w t + phase)",
     VIEW_TRANSLATE_NOOP("ringvib", "фаза: сила Q·cos(w·t + фаза)"), VIEW_TRANSLATE_NOOP("ringvib", "°")},
}};

// The node of an item in a case file.
inline constexpr const char* NodeCaseKey = "node";

// The directions in a cell of the window's table of forces, short, in the order of TForceDirection.
inline constexpr std::array<const char*, 3> ForceDirectionCellTexts{
    VIEW_TRANSLATE_NOOP("ringvib", "радиальная"), VIEW_TRANSLATE_NOOP("ringvib", "касательная"),
    VIEW_TRANSLATE_NOOP("ringvib", "поперёк плоскости")};

// One list as an input: its window table, its case field and its command-line option.
struct TListRow {
    TListId id;
    const char* label;     // "Опоры в узлах": the title of the window's table
    const char* item;      // "опора": one item, in the window's messages
    const char* quantity;  // what it is, in the window's words
    const char* caseKey;   // "attachments": a list of objects in the case file
    int sinceVersion;      // the case version that brought it
    const char* option;    // "attach": after "--", repeatable
    const char* valueName; // "NODE:KEY=VALUE,..."
    const char* help;      // the option's help, lines after the first indented under it
    unsigned stages;
    TInputGroup group;
};

inline constexpr std::array<TListRow, ListCount> ListRows{{
    {TListId::Attachments, VIEW_TRANSLATE_NOOP("ringvib", "Опоры и массы в узлах"),
     VIEW_TRANSLATE_NOOP("ringvib", "Опора"),
     VIEW_TRANSLATE_NOOP("ringvib", "опоры и массы в узлах: масса, пружины вдоль b, k, n и поворота относительно n"),
     "attachments", 4, "attach", "NODE:KEY=VALUE,...",
     "a point attachment, repeatable: at NODE (0 to 159, or @DEG: the node\n"
     "nearest to DEG degrees from node 0 in the direction of the numbering)\n"
     "mass=KG (moving with the node), kr=N/M (radial spring), kt=N/M (along\n"
     "the ring), kn=N/M (across the plane), krot=N*M/RAD (the turn about n);\n"
     "e.g. 0:kr=1e12 or @90:mass=2,kt=1e6; after the case files' attachments,\n"
     "wherever it stands",
     StaticModel | DynamicModel, TInputGroup::Foundation},
    {TListId::Forces, VIEW_TRANSLATE_NOOP("ringvib", "Другие силы"), VIEW_TRANSLATE_NOOP("ringvib", "Сила"),
     VIEW_TRANSLATE_NOOP("ringvib", "другие гармонические силы: узел, направление, амплитуда, фаза"), "forces", 4,
     "add-force", "NODE:DIRECTION:Q[:PHASE]",
     "a further harmonic force beside Q, repeatable: at NODE (0 to 159 or\n"
     "@DEG), along DIRECTION (radial, tangential or normal), of amplitude Q\n"
     "(N) and phase PHASE (degrees, default 0: the force Q cos(w t + PHASE));\n"
     "one solve takes them all, the curves follow Q's node; after the case\n"
     "files' forces, wherever it stands",
     DynamicModel, TInputGroup::Load},
}};

constexpr const TListRow& ListOf(TListId id) { return ListRows[static_cast<std::size_t>(id)]; }

// What is wrong with an item, at every entrance the same.
enum class TItemFault {
    BadForm,          // the text is not NODE:KEY=VALUE,... or NODE:DIRECTION:Q[:PHASE] (text: the item's)
    BadNode,          // the node is neither a whole number nor @DEG (text: it)
    NodeOutside,      // the node lies outside 0 .. N - 1 (text: it)
    UnknownKey,       // a key the attachment does not have (key: it)
    DuplicateKey,     // a key given twice (key: it)
    NotANumber,       // a value that is not a number (key: its key, text: it)
    Negative,         // a mass or a stiffness below zero (key: its key, text: the value)
    BadDirection,     // not a direction's name (text: it)
    MissingKey,       // a key an item needs is missing (key: it; a case file's item)
    NotAnObject,      // a case file's item that is not an object
    RefusedBySupport, // a force across the plane on a ring held in its plane (view/ChoiceRules.h)
};

// A bad item: the list, its place in it (0-based), what is wrong and where. Its message is the English
// note (ItemNote), which each entrance puts after its own option or field.
class TItemError : public std::invalid_argument {
public:
    TItemError(TListId list, std::size_t index, TItemFault fault, std::string key, std::string text, int N);
    TListId List() const { return list_; }
    std::size_t Index() const { return index_; }
    TItemFault Fault() const { return fault_; }
    // The key of the value (an attachment's key, "node", or a force's field's key); empty for the form.
    const std::string& Key() const { return key_; }
    const std::string& Text() const { return text_; }

private:
    TListId list_;
    std::size_t index_;
    TItemFault fault_;
    std::string key_, text_;
};

// The words of a fault in English: "the node 200 is outside 0 to 159", "kr must not be negative (radial
// spring (along b), N/m)", "unknown key 'kx' (mass, kr, kt, kn or krot)".
std::string ItemNote(TListId list, TItemFault fault, const std::string& key, const std::string& text, int N);

// The node of a text: a whole number, or "@DEG" (also "@DEG°") taken to the nearest node
// (NodeAtAngle). None for anything else; the range is not checked here.
struct TNodeText {
    int node;
    bool byAngle;
};
std::optional<TNodeText> ParseNodeText(std::string_view text, int N, std::string_view separator = ".");

// An item from its command-line text: "NODE:KEY=VALUE,..." (a key left out is 0), "NODE:DIRECTION:Q" or
// "NODE:DIRECTION:Q:PHASE", numbers with the separator. Throws TItemError (index as given) for its
// form, its node, a key or a value; the node's range and the signs are checked by RefuseBadItems.
TAttachment ParseAttachment(std::string_view text, std::size_t index, int N, std::string_view separator = ".",
                            bool* byAngle = nullptr);
TNodeForce ParseNodeForce(std::string_view text, std::size_t index, int N, std::string_view separator = ".",
                          bool* byAngle = nullptr);

// The command-line text of an item, every number in its shortest exact form: "20:mass=2,kr=1e+06"
// (the keys that are not +0, or "20:" for none), "40:tangential:500:90" (the phase left out at +0).
std::string AttachmentText(const TAttachment& a, std::string_view separator = ".");
std::string NodeForceText(const TNodeForce& f, std::string_view separator = ".");

// Throws TItemError for the first item, attachments first, whose node lies outside 0 .. N - 1 or that
// has a mass or a stiffness below zero (a force's amplitude and phase may have either sign); and for
// one item, at its place in its list.
void RefuseBadItems(const TRingParams& params);
void RefuseBadAttachment(const TAttachment& a, std::size_t index, int N);
void RefuseBadForce(const TNodeForce& f, std::size_t index, int N);

// Whether both hold the same items, bit for bit.
bool SameItems(const std::vector<TAttachment>& a, const std::vector<TAttachment>& b);
bool SameItems(const std::vector<TNodeForce>& a, const std::vector<TNodeForce>& b);

// The direction of that name (ForceDirectionNames); none for another text.
std::optional<TForceDirection> ForceDirectionNamed(std::string_view name);

// The items at a node of the model (0 .. N; N is node 0 of the ring, the cut) as the result list and
// the CSV name them, in the notation of the command line without the node and without commas:
// "mass=2 kr=1e+06" for an attachment (each key that is not +0), "tangential:500:90" for a further
// force, all of them joined by "; ". Empty where nothing is attached or applied.
// The words of that naming: the decimal separator and the directions' names, those of the command
// line unless the window gives its own.
struct TItemWords {
    std::string separator = ".";
    std::array<std::string, 3> directions{ForceDirectionNames[0].name, ForceDirectionNames[1].name,
                                          ForceDirectionNames[2].name};
};
std::string NodeItemsText(const TRingParams& params, int node, const TItemWords& words = {});
// The texts of every node 0 .. N; none at all without items, so that the outputs stay as they were.
std::vector<std::string> NodeItemsTexts(const TRingParams& params, const TItemWords& words = {});

// Whether the parameter set has any item: then the list and the CSV name them.
inline bool HasItems(const TRingParams& params) { return !params.Attachments.empty() || !params.Forces.empty(); }

// The result list's lines (header, empty line, one per node) with the items of each node after its
// line, two blanks apart: the header gets the column's label. No texts leave the lines as they are.
void AppendItemColumn(std::vector<std::string>& lines, const std::vector<std::string>& texts, std::string_view label);
// The result list's CSV (view/Csv.h) with a last column "items"; no texts leave it as it is.
std::string AppendItemCsv(const std::string& csv, const std::vector<std::string>& texts);

// The cells of a list's table in the model window, row by row: the node (a whole number or @DEG), then
// for the attachments the value of each key of AttachmentKeys, for the forces the direction's name
// (ForceDirectionNames), Q and the phase; an empty value is 0. A row of blanks only is no item.
using TListCells = std::vector<std::vector<std::string>>;
// The column of a key in those rows ("node" 0).
int ListColumn(TListId list, std::string_view key);
// The items of the cells, numbers with the separator; throws TItemError (index: the row) as
// ParseAttachment and ParseNodeForce do, and as RefuseBadItems does.
std::vector<TAttachment> AttachmentsOfCells(const TListCells& rows, int N, std::string_view separator);
std::vector<TNodeForce> ForcesOfCells(const TListCells& rows, int N, std::string_view separator);
// The cells of the items: every number in its shortest exact text, an attachment's +0 left empty.
TListCells AttachmentCells(const std::vector<TAttachment>& items, std::string_view separator);
TListCells ForceCells(const std::vector<TNodeForce>& items, std::string_view separator);
