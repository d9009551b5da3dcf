// The inputs of a calculation, one row each: every window box and choice, every field of a case file,
// every parameter option of the command line with its help, the help window's tables, the picture's
// input text, the static model's cache key and the pressure tab's "same ring" are made from these two
// tables, the numbers (Inputs) and the choices (Choices). A new input is one row here (plus its
// translation and its tests); nothing else lists the inputs by hand.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/RingModel.h"
#include "view/NumberFormat.h"
#include "view/Quantities.h"
#include "view/Translate.h"

// The number inputs, in the order of their rows: the seven constants of the ring and its load (the
// boxes e1..e7 of the main window), the frequency and the pressure (Ew, eT), then the rows of the model
// window.
enum class TBox {
    e1,
    e2,
    e3,
    e4,
    e5,
    e6,
    e7,
    Ew,
    eT,
    Jb,
    Jk,
    DampC,
    DampCRot,
    TauE,
    TauG,
    Eta,
    SafetyFactor,
    Allowable,
    Separation,
    FoundationKr,
    FoundationKt,
    FoundationKn
};

// A section, a stiffness, a density, a radius or a damping below zero has no meaning; the force, the
// frequency and the pressure may have either sign (a negative pressure is a suction).
enum class TSign { NotNegative, Any };

// What an input changes, as flags: the static pre-stress (its model is built from it), the dynamic
// model, the operating point that the pressure tab varies and marks rather than traces anew (the
// frequency and the pressure of the main window), and only what is made of the results (the section's
// stresses and the design check: nothing solved depends on it).
enum TInputStage : unsigned { StaticModel = 1, DynamicModel = 2, OperatingPoint = 4, ResultsOnly = 8 };

// Where an input is set: the main window's specified places (its group of constants, the frequency and
// pressure boxes), or a group of the model window.
enum class TInputGroup { Ring, Operating, Section, Load, Support, Damping, Check, Foundation };

// The model window's groups in the order it lays them out: the first column, then the second (the
// foundation and the attachments, the design check).
inline constexpr std::array<TInputGroup, 6> ModelWindowGroups{TInputGroup::Section,    TInputGroup::Load,
                                                              TInputGroup::Support,    TInputGroup::Damping,
                                                              TInputGroup::Foundation, TInputGroup::Check};
constexpr bool InSecondColumn(TInputGroup group) {
    return group == TInputGroup::Foundation || group == TInputGroup::Check;
}
inline constexpr int InputGroupCount = 8;

// The window's words for a group of the model window ("Сечение"); empty for the main window's.
const char* InputGroupTitle(TInputGroup group);

struct TInput {
    TBox box;
    // The member it sets: a number, or one that may be left empty (exactly one of the two).
    double TRingParams::*number;
    std::optional<double> TRingParams::*optional;
    const char* name;      // "So": the box's label
    const char* option;    // "So": after "--" on the command line
    TNumberFormat format;  // of the box
    bool rewritten;        // every run writes the parsed value back into the box in its format
    const char* caseKey;   // "So_m2": the name in a case file, quantity and unit
    int sinceVersion;      // the case version that brought it: from 2 on it may be left out of a file
    TPhysical physical;    // area: its unit and those it may be typed in (view/Quantities.h)
    const char* valueName; // "AREA": what follows the option in --help
    const char* help;      // "cross-section area": the option's help
    const char* quantity;  // "площадь поперечного сечения": the window's words for it
    // An input that may be left empty: what empty means, in the window's words and in English.
    const char* emptyText;
    const char* emptyHelp;
    TSign sign;
    unsigned stages;
    TInputGroup group;
    // The line of the picture's input text: 1 and 2 for the main window's rows (the section and the
    // material, then the radius, the load and the operating point), 3 for the model window's, which
    // the picture names only where they are not their defaults.
    int pictureLine;
};

inline constexpr int InputCount = 22;
// The first seven rows, e1..e7, are the main window's group of constants; the frequency and the
// pressure follow; the rest are the model window's.
inline constexpr int RingInputCount = 7;
inline constexpr int MainWindowInputCount = 9;

// The member of a row: a number, or one that may be left empty.
#define RINGVIB_NUMBER(member) &TRingParams::member, nullptr
#define RINGVIB_OPTIONAL(member) nullptr, &TRingParams::member

// One field a line, read down beside the struct above (clang-format would pack the rows).
// clang-format off
inline constexpr std::array<TInput, InputCount> Inputs{{
    {TBox::e1,
     RINGVIB_NUMBER(So),
     "So",
     "So",
     TNumberFormat::Exponent2,
     true,
     "So_m2",
     1,
     TPhysical::Area,
     "AREA",
     "cross-section area",
     VIEW_TRANSLATE_NOOP("ringvib", "площадь поперечного сечения"),
     nullptr,
     nullptr,
     TSign::NotNegative,
     StaticModel | DynamicModel,
     TInputGroup::Ring,
     1},
    {TBox::e2,
     RINGVIB_NUMBER(Jn),
     "Jn",
     "Jn",
     TNumberFormat::Exponent2,
     true,
     "Jn_m4",
     1,
     TPhysical::SecondMoment,
     "MOMENT",
     "second moment of area",
     VIEW_TRANSLATE_NOOP("ringvib", "момент инерции сечения"),
     nullptr,
     nullptr,
     TSign::NotNegative,
     StaticModel | DynamicModel,
     TInputGroup::Ring,
     1},
    {TBox::e3,
     RINGVIB_NUMBER(E),
     "E",
     "E",
     TNumberFormat::Exponent2,
     true,
     "E_N_per_m2",
     1,
     TPhysical::Modulus,
     "MODULUS",
     "Young's modulus",
     VIEW_TRANSLATE_NOOP("ringvib", "модуль Юнга"),
     nullptr,
     nullptr,
     TSign::NotNegative,
     StaticModel | DynamicModel,
     TInputGroup::Ring,
     1},
    {TBox::e4,
     RINGVIB_NUMBER(G),
     "G",
     "G",
     TNumberFormat::Exponent2,
     true,
     "G_N_per_m2",
     1,
     TPhysical::Modulus,
     "MODULUS",
     "shear modulus",
     VIEW_TRANSLATE_NOOP("ringvib", "модуль сдвига"),
     nullptr,
     nullptr,
     TSign::NotNegative,
     StaticModel | DynamicModel,
     TInputGroup::Ring,
     1},
    {TBox::e5,
     RINGVIB_NUMBER(d),
     "d",
     "d",
     TNumberFormat::Exponent2,
     true,
     "d_kg_per_m3",
     1,
     TPhysical::Density,
     "DENSITY",
     "density",
     VIEW_TRANSLATE_NOOP("ringvib", "плотность материала"),
     nullptr,
     nullptr,
     TSign::NotNegative,
     StaticModel | DynamicModel,
     TInputGroup::Ring,
     1},
    {TBox::e6,
     RINGVIB_NUMBER(R),
     "R",
     "R",
     TNumberFormat::Fixed2,
     true,
     "R_m",
     1,
     TPhysical::Length,
     "RADIUS",
     "radius of the centre line",
     VIEW_TRANSLATE_NOOP("ringvib", "радиус осевой линии кольца"),
     nullptr,
     nullptr,
     TSign::NotNegative,
     StaticModel | DynamicModel,
     TInputGroup::Ring,
     2},
    {TBox::e7,
     RINGVIB_NUMBER(Q),
     "Q",
     "Q",
     TNumberFormat::Fixed2,
     true,
     "Q_N",
     1,
     TPhysical::Force,
     "FORCE",
     "amplitude of the point force",
     VIEW_TRANSLATE_NOOP("ringvib", "амплитуда гармонической сосредоточенной силы"),
     nullptr,
     nullptr,
     TSign::Any,
     DynamicModel,
     TInputGroup::Ring,
     2},
    {TBox::Ew,
     RINGVIB_NUMBER(w),
     "w",
     "w",
     TNumberFormat::General,
     false,
     "w_rad_per_s",
     1,
     TPhysical::CircularFrequency,
     "FREQUENCY",
     "circular frequency",
     VIEW_TRANSLATE_NOOP("ringvib", "круговая частота силы"),
     nullptr,
     nullptr,
     TSign::Any,
     DynamicModel | OperatingPoint,
     TInputGroup::Operating,
     2},
    {TBox::eT,
     RINGVIB_NUMBER(P),
     "P",
     "P",
     TNumberFormat::General,
     false,
     "P_N_per_m",
     1,
     TPhysical::LineLoad,
     "PRESSURE",
     "pressure",
     VIEW_TRANSLATE_NOOP("ringvib", "давление (сила на метр осевой линии)"),
     nullptr,
     nullptr,
     TSign::Any,
     StaticModel | DynamicModel | OperatingPoint,
     TInputGroup::Operating,
     2},
    {TBox::Jb,
     RINGVIB_OPTIONAL(Jb),
     "Jb",
     "Jb",
     TNumberFormat::General,
     false,
     "Jb_m4",
     3,
     TPhysical::SecondMoment,
     "MOMENT",
     "second moment about b: bending out of the plane",
     VIEW_TRANSLATE_NOOP("ringvib", "момент инерции сечения относительно b: изгиб из плоскости кольца"),
     VIEW_TRANSLATE_NOOP("ringvib", "пусто: = Jn"),
     "empty: Jn",
     TSign::NotNegative,
     StaticModel | DynamicModel,
     TInputGroup::Section,
     3},
    {TBox::Jk,
     RINGVIB_OPTIONAL(Jk),
     "Jk",
     "Jk",
     TNumberFormat::General,
     false,
     "Jk_m4",
     3,
     TPhysical::SecondMoment,
     "MOMENT",
     "torsion constant of the section",
     VIEW_TRANSLATE_NOOP("ringvib", "момент инерции сечения при кручении"),
     VIEW_TRANSLATE_NOOP("ringvib", "пусто: = 2·Jn"),
     "empty: 2 Jn",
     TSign::NotNegative,
     StaticModel | DynamicModel,
     TInputGroup::Section,
     3},
    {TBox::DampC,
     RINGVIB_NUMBER(NodeDamp),
     "c",
     "damping-c",
     TNumberFormat::General,
     false,
     "damping_c",
     3,
     TPhysical::TranslationDamping,
     "COEFF",
     "viscous damping coefficient of every node translation",
     VIEW_TRANSLATE_NOOP("ringvib", "вязкое демпфирование перемещений узла"),
     nullptr,
     nullptr,
     TSign::NotNegative,
     DynamicModel,
     TInputGroup::Damping,
     3},
    {TBox::DampCRot,
     RINGVIB_NUMBER(NodeRotDamp),
     "cφ",
     "damping-c-rot",
     TNumberFormat::General,
     false,
     "damping_c_rot",
     4,
     TPhysical::RotationDamping,
     "COEFF",
     "viscous damping coefficient of every node rotation",
     VIEW_TRANSLATE_NOOP("ringvib", "вязкое демпфирование поворотов узла"),
     nullptr,
     nullptr,
     TSign::NotNegative,
     DynamicModel,
     TInputGroup::Damping,
     3},
    {TBox::TauE,
     RINGVIB_NUMBER(TauE),
     "τE",
     "tau-E",
     TNumberFormat::General,
     false,
     "tau_E_s",
     3,
     TPhysical::Time,
     "TIME",
     "retardation time of E (Kelvin-Voigt material)",
     VIEW_TRANSLATE_NOOP("ringvib", "время запаздывания модуля E (материал Кельвина–Фойгта)"),
     nullptr,
     nullptr,
     TSign::NotNegative,
     DynamicModel,
     TInputGroup::Damping,
     3},
    {TBox::TauG,
     RINGVIB_NUMBER(TauG),
     "τG",
     "tau-G",
     TNumberFormat::General,
     false,
     "tau_G_s",
     3,
     TPhysical::Time,
     "TIME",
     "retardation time of G (Kelvin-Voigt material)",
     VIEW_TRANSLATE_NOOP("ringvib", "время запаздывания модуля G (материал Кельвина–Фойгта)"),
     nullptr,
     nullptr,
     TSign::NotNegative,
     DynamicModel,
     TInputGroup::Damping,
     3},
    {TBox::Eta,
     RINGVIB_OPTIONAL(Eta),
     "η",
     "eta",
     TNumberFormat::General,
     false,
     "eta",
     3,
     TPhysical::Dimensionless,
     "FACTOR",
     "structural loss factor: the moduli X (1 + i eta) at every frequency, in place of the retardation times",
     VIEW_TRANSLATE_NOOP("ringvib",
                         "коэффициент потерь материала: модули X·(1 + iη) на любой частоте вместо времён запаздывания"),
     VIEW_TRANSLATE_NOOP("ringvib", "пусто: по временам запаздывания τ"),
     "empty: the retardation times",
     TSign::NotNegative,
     DynamicModel,
     TInputGroup::Damping,
     3},
    {TBox::SafetyFactor,
     RINGVIB_NUMBER(RequiredSafety),
     "nB",
     "safety-factor",
     TNumberFormat::General,
     false,
     "required_safety_factor",
     3,
     TPhysical::Dimensionless,
     "FACTOR",
     "required safety factor against buckling (--check)",
     VIEW_TRANSLATE_NOOP("ringvib", "требуемый запас устойчивости по давлению"),
     nullptr,
     nullptr,
     TSign::NotNegative,
     ResultsOnly,
     TInputGroup::Check,
     3},
    {TBox::Allowable,
     RINGVIB_OPTIONAL(Allowable),
     "[σ]",
     "allowable-stress",
     TNumberFormat::General,
     false,
     "allowable_stress_N_per_m2",
     3,
     TPhysical::Stress,
     "STRESS",
     "allowable stress (--check)",
     VIEW_TRANSLATE_NOOP("ringvib", "допускаемое напряжение"),
     VIEW_TRANSLATE_NOOP("ringvib", "пусто: без оценки"),
     "empty: no verdict",
     TSign::NotNegative,
     ResultsOnly,
     TInputGroup::Check,
     3},
    {TBox::Separation,
     RINGVIB_NUMBER(RequiredSeparation),
     "Δw",
     "separation",
     TNumberFormat::General,
     false,
     "required_separation",
     3,
     TPhysical::Dimensionless,
     "FRACTION",
     "required distance of w from every resonance, as a fraction (--check)",
     VIEW_TRANSLATE_NOOP("ringvib", "требуемая отстройка частоты от резонансов (доля)"),
     nullptr,
     nullptr,
     TSign::NotNegative,
     ResultsOnly,
     TInputGroup::Check,
     3},
    {TBox::FoundationKr,
     RINGVIB_OPTIONAL(FoundationKr),
     "kr",
     "foundation-kr",
     TNumberFormat::General,
     false,
     "foundation_kr_N_per_m2",
     4,
     TPhysical::FoundationStiffness,
     "STIFFNESS",
     "radial stiffness of an elastic foundation per metre of the ring",
     VIEW_TRANSLATE_NOOP("ringvib", "радиальная жёсткость упругого основания на метр кольца (вдоль b)"),
     VIEW_TRANSLATE_NOOP("ringvib", "пусто: нет"),
     "empty: none",
     TSign::NotNegative,
     StaticModel | DynamicModel,
     TInputGroup::Foundation,
     3},
    {TBox::FoundationKt,
     RINGVIB_OPTIONAL(FoundationKt),
     "kt",
     "foundation-kt",
     TNumberFormat::General,
     false,
     "foundation_kt_N_per_m2",
     4,
     TPhysical::FoundationStiffness,
     "STIFFNESS",
     "tangential stiffness of an elastic foundation per metre of the ring",
     VIEW_TRANSLATE_NOOP("ringvib", "касательная жёсткость упругого основания на метр кольца (вдоль k)"),
     VIEW_TRANSLATE_NOOP("ringvib", "пусто: нет"),
     "empty: none",
     TSign::NotNegative,
     StaticModel | DynamicModel,
     TInputGroup::Foundation,
     3},
    {TBox::FoundationKn,
     RINGVIB_OPTIONAL(FoundationKn),
     "kn",
     "foundation-kn",
     TNumberFormat::General,
     false,
     "foundation_kn_N_per_m2",
     4,
     TPhysical::FoundationStiffness,
     "STIFFNESS",
     "stiffness across the plane of an elastic foundation per metre of the ring",
     VIEW_TRANSLATE_NOOP("ringvib", "жёсткость упругого основания поперёк плоскости на метр кольца (вдоль n)"),
     VIEW_TRANSLATE_NOOP("ringvib", "пусто: нет"),
     "empty: none",
     TSign::NotNegative,
     StaticModel | DynamicModel,
     TInputGroup::Foundation,
     3},
}};
// clang-format on

#undef RINGVIB_NUMBER
#undef RINGVIB_OPTIONAL

// The rows are indexed by their box; exactly one member each; the main window's rows first.
constexpr bool InputsWellFormed() {
    for (int i = 0; i < InputCount; ++i) {
        const TInput& row = Inputs[i];
        if (static_cast<int>(row.box) != i) return false;
        if ((row.number == nullptr) == (row.optional == nullptr)) return false;
        if ((i < MainWindowInputCount) != (row.group == TInputGroup::Ring || row.group == TInputGroup::Operating))
            return false;
        // A field that older files lack must have a default: only the first version's are required.
        if (row.sinceVersion < 1) return false;
        // Every run writes a rewritten row's number back into its box: it has one.
        if (row.rewritten && row.number == nullptr) return false;
        if ((row.optional != nullptr) != (row.emptyText != nullptr && row.emptyHelp != nullptr)) return false;
        if ((i < MainWindowInputCount) != (row.pictureLine < 3)) return false;
    }
    return true;
}
static_assert(InputsWellFormed());

constexpr const TInput& InputOf(TBox box) { return Inputs[static_cast<int>(box)]; }

// Every input box in the order of the table.
inline constexpr std::array<TBox, InputCount> AllBoxes = [] {
    std::array<TBox, InputCount> boxes{};
    for (int i = 0; i < InputCount; ++i) boxes[i] = Inputs[i].box;
    return boxes;
}();

// The value of an input in a parameter set (none: an optional one left empty), and the value into it.
std::optional<double> InputValue(const TRingParams& params, const TInput& input);
void SetInputValue(TRingParams& params, const TInput& input, std::optional<double> value);

// The nine numbers of the main window in the order of the table (each always holds a value).
using TInputValues = std::array<double, MainWindowInputCount>;
TInputValues InputValues(const TRingParams& params);
void SetInputValues(TRingParams& params, const TInputValues& values);

// Whether the value keeps the input's rule on its sign; zero of either sign always does, and so does an
// empty optional input.
constexpr bool SignAllowed(const TInput& input, double value) { return input.sign == TSign::Any || !(value < 0); }

// Whether the input holds its default, bit for bit (an optional one: is empty).
bool IsDefault(const TRingParams& params, const TInput& input);

// The input's default as its box shows it at start ("" for an empty optional one).
std::string DefaultBoxText(const TInput& input, std::string_view separator);

// The words of every refusal of a negative value in English: "must not be negative", and with what
// the input is, "must not be negative (radius of the centre line, m)".
inline constexpr const char* MustNotBeNegative = "must not be negative";
std::string NegativeNote(const TInput& input);

// ---------------------------------------------------------------------------------------------------
// The choices beside the numbers: how the pressure moves with the ring, the force's direction, how the
// ring is held. Each names its values in the order of its enum.

template <class E> struct TNamedValue {
    E kind;
    const char* name;       // "follower": the value in a case file and on the command line
    const char* windowText; // "следящее (жидкость)": the window's choice and the picture's list
    const char* noun;       // "a follower pressure": for the command line's notes
};

using TPressureLoadName = TNamedValue<TPressureLoad>;
inline constexpr std::array<TPressureLoadName, 3> PressureLoadNames{{
    {TPressureLoad::Fixed, "fixed", VIEW_TRANSLATE_NOOP("ringvib", "постоянного направления"),
     "a pressure of fixed direction"},
    {TPressureLoad::Follower, "follower", VIEW_TRANSLATE_NOOP("ringvib", "следящее (жидкость)"), "a follower pressure"},
    {TPressureLoad::Central, "central", VIEW_TRANSLATE_NOOP("ringvib", "к центру"), "a central pressure"},
}};

inline constexpr std::array<TNamedValue<TForceDirection>, 3> ForceDirectionNames{{
    {TForceDirection::Radial, "radial", VIEW_TRANSLATE_NOOP("ringvib", "радиальная (в плоскости кольца)"),
     "a radial force"},
    {TForceDirection::Tangential, "tangential", VIEW_TRANSLATE_NOOP("ringvib", "касательная (вдоль кольца)"),
     "a tangential force"},
    {TForceDirection::Normal, "normal", VIEW_TRANSLATE_NOOP("ringvib", "поперёк плоскости кольца"),
     "a force across the plane"},
}};

inline constexpr std::array<TNamedValue<TSupport>, 2> SupportNames{{
    {TSupport::Free, "free", VIEW_TRANSLATE_NOOP("ringvib", "свободное"), "a free ring"},
    {TSupport::InPlane, "in-plane", VIEW_TRANSLATE_NOOP("ringvib", "удержано в своей плоскости"),
     "a ring held in its plane"},
}};

template <class E, std::size_t Count> constexpr bool NamesInEnumOrder(const std::array<TNamedValue<E>, Count>& names) {
    for (std::size_t i = 0; i < Count; ++i) {
        if (static_cast<std::size_t>(names[i].kind) != i) return false;
    }
    return true;
}
static_assert(NamesInEnumOrder(PressureLoadNames) && NamesInEnumOrder(ForceDirectionNames) &&
              NamesInEnumOrder(SupportNames));

constexpr const TPressureLoadName& PressureLoadName(TPressureLoad kind) {
    return PressureLoadNames[static_cast<std::size_t>(kind)];
}

enum class TChoiceId { PressureLoad, Force, Support };

// A value's words, whatever the choice.
struct TChoiceText {
    const char* name;
    const char* windowText;
    const char* noun;
};

struct TChoice {
    TChoiceId id;
    const char* label;     // "Давление Р:": the window's label of the choice
    const char* quantity;  // "вид давления": what it is, in the window's words
    const char* tip;       // its tooltip
    const char* caseKey;   // "pressure_load"
    int sinceVersion;      // the case version that brought it; a file without it reads the default
    const char* option;    // "pressure-load"
    const char* valueName; // "KIND"
    const char* help;      // the option's help, lines after the first indented under it
    const char* manNote;   // what the manual page says beyond the help
    std::size_t count;     // of its values
    TChoiceText (*text)(std::size_t value);
    std::size_t (*get)(const TRingParams& params);
    void (*set)(TRingParams& params, std::size_t value);
    unsigned stages;
    TInputGroup group;
};

namespace detail {
template <auto Member, const auto& Names> struct TChoiceAccess {
    static TChoiceText Text(std::size_t i) { return {Names[i].name, Names[i].windowText, Names[i].noun}; }
    static std::size_t Get(const TRingParams& params) { return static_cast<std::size_t>(params.*Member); }
    static void Set(TRingParams& params, std::size_t i) { params.*Member = Names[i].kind; }
};
} // namespace detail

#define RINGVIB_CHOICE(member, names)                                                                                  \
    names.size(), &detail::TChoiceAccess<&TRingParams::member, names>::Text,                                           \
        &detail::TChoiceAccess<&TRingParams::member, names>::Get,                                                      \
        &detail::TChoiceAccess<&TRingParams::member, names>::Set

inline constexpr int ChoiceCount = 3;
inline constexpr std::array<TChoice, ChoiceCount> Choices{{
    {TChoiceId::PressureLoad, VIEW_TRANSLATE_NOOP("ringvib", "Давление Р:"),
     VIEW_TRANSLATE_NOOP("ringvib", "вид давления"),
     VIEW_TRANSLATE_NOOP("ringvib", "Как давление P следует за колеблющейся стенкой:\n"
                                    "постоянного направления — сила на каждом участке сохраняет направление;\n"
                                    "следящее (жидкость) — остаётся нормальной к изогнутой стенке;\n"
                                    "к центру — всегда направлена к центру кольца.\n"
                                    "Действует со следующего расчёта (Start). По умолчанию: постоянного направления"),
     "pressure_load", 2, "pressure-load", "KIND",
     "how the pressure moves as the ring vibrates: fixed (its direction\n"
     "fixed, the default), follower (normal to the deformed wall, as a\n"
     "fluid's) or central (towards the ring's centre)",
     "The static pre-stress is the same for all three; the thin ring buckles at 4, 3 and 4.5 E Jn / R^3 in its "
     "plane. Every output follows the kind; --pressure-sweep stops its curves at the critical pressure of the kind "
     "and says so, and for a central pressure with a range below 0 adds a note that a suction pushes the ring off "
     "its centre (no position is stable there).",
     RINGVIB_CHOICE(PressureLoad, PressureLoadNames), DynamicModel, TInputGroup::Ring},
    {TChoiceId::Force, VIEW_TRANSLATE_NOOP("ringvib", "Направление силы Q"),
     VIEW_TRANSLATE_NOOP("ringvib", "направление сосредоточенной силы Q"),
     VIEW_TRANSLATE_NOOP("ringvib", "Куда направлена сосредоточенная сила Q в нагруженном узле:\n"
                                    "радиальная — к центру кольца, в его плоскости;\n"
                                    "касательная — вдоль кольца, в его плоскости;\n"
                                    "поперёк плоскости — по нормали n к плоскости кольца.\n"
                                    "По умолчанию: радиальная"),
     "force", 3, "force", "DIRECTION",
     "the direction of the point force: radial (towards the centre, in the\n"
     "ring's plane, the default), tangential (along the ring) or normal\n"
     "(across the ring's plane)",
     "A radial or tangential force moves the ring in its plane, a normal one out of it; every output follows "
     "the direction.",
     RINGVIB_CHOICE(Force, ForceDirectionNames), DynamicModel, TInputGroup::Load},
    {TChoiceId::Support, VIEW_TRANSLATE_NOOP("ringvib", "Закрепление кольца"),
     VIEW_TRANSLATE_NOOP("ringvib", "как удержано кольцо"),
     VIEW_TRANSLATE_NOOP("ringvib", "Как кольцо удержано:\n"
                                    "свободное — его движения как целого держат опоры, не несущие нагрузки; "
                                    "колеблется и теряет устойчивость в своей плоскости и из неё;\n"
                                    "удержано в своей плоскости — ребро оболочки, кольцо в пазу: считаются "
                                    "только формы в плоскости, сила поперёк плоскости не допускается.\n"
                                    "По умолчанию: свободное"),
     "support", 3, "support", "HOLD",
     "how the ring is held: free (the default; both families of modes\n"
     "count) or in-plane (held in its plane: only the in-plane modes count,\n"
     "a force across the plane is refused)",
     "", RINGVIB_CHOICE(Support, SupportNames), DynamicModel, TInputGroup::Support},
}};

#undef RINGVIB_CHOICE

constexpr bool ChoicesInOrder() {
    for (int i = 0; i < ChoiceCount; ++i) {
        if (static_cast<int>(Choices[i].id) != i || Choices[i].sinceVersion < 2) return false;
    }
    return true;
}
static_assert(ChoicesInOrder());

constexpr const TChoice& ChoiceOf(TChoiceId id) { return Choices[static_cast<int>(id)]; }

// ---------------------------------------------------------------------------------------------------
// The section from its dimensions: one row of its own beside the numbers and the choices, for its
// value is a shape with its dimensions, written as one text ("flat:0.02:0.03", view/SectionInput.h).
// It owns So, Jn, Jb and Jk (the rule there) and gives the stresses their fibres.

struct TSectionRow {
    const char* label;     // "Сечение…": the model window's button that opens the section's dialog
    const char* quantity;  // "сечение по размерам": what it is, in the window's words
    const char* caseKey;   // "section"
    int sinceVersion;      // the case version that brought it; a file without it reads "typed"
    const char* option;    // "section"
    const char* valueName; // "SHAPE:DIMS"
    const char* help;      // the option's help
    unsigned stages;
    TInputGroup group;
};

inline constexpr TSectionRow SectionRow{VIEW_TRANSLATE_NOOP("ringvib", "Сечение…"),
                                        VIEW_TRANSLATE_NOOP("ringvib", "сечение по размерам"),
                                        "section",
                                        3,
                                        "section",
                                        "SHAPE:DIMS",
                                        "the section from its dimensions in m (or each with a unit of length,\n"
                                        "flat:20mm:30mm), which sets So, Jn, Jb, Jk (refused beside a\n"
                                        "different one of them) and the fibres of --stress:\n"
                                        "flat:B:H (B across the plane, H radial), round:D, tube:D:T,\n"
                                        "i:B:TF:HW:TW (flanges B x TF, web TW wide, HW high between them),\n"
                                        "t:B:TF:HW:TW:inside|outside (the flange's side), or typed (default)",
                                        ResultsOnly,
                                        TInputGroup::Section};

// The value of that name (exactly, case and all); none for any other text.
std::optional<std::size_t> ChoiceNamed(const TChoice& choice, std::string_view name);
// "fixed|follower|central", or "\"fixed\", \"follower\" or \"central\"": the names of its values.
std::string ChoiceNames(const TChoice& choice, std::string_view between = "|", std::string_view last = "|",
                        std::string_view quote = "");

// The kind of pressure of that name; none for any other text.
std::optional<TPressureLoad> PressureLoadNamed(std::string_view name);
std::string PressureLoadChoices(std::string_view between = "|", std::string_view last = "|",
                                std::string_view quote = "");

// ---------------------------------------------------------------------------------------------------
// What the stages of a run compare.

// Whether every input with one of the stages (and the number of pieces) is the same in both, bit for
// bit: -0 and 0 are different inputs too, so equal means identical models.
bool SameInputsOf(const TRingParams& a, const TRingParams& b, unsigned stages);
// The same for the inputs with one of the stages but none of `except`.
bool SameInputsOf(const TRingParams& a, const TRingParams& b, unsigned stages, unsigned except);

// The static pre-stress of both is the same: the inputs of the static model.
inline bool SameStaticModel(const TRingParams& a, const TRingParams& b) { return SameInputsOf(a, b, StaticModel); }
// The inputs that move a resonance: everything of the dynamic model but the operating point (the
// pressure and the frequency of the main window).
inline bool SameRing(const TRingParams& a, const TRingParams& b) {
    return SameInputsOf(a, b, DynamicModel | StaticModel, OperatingPoint);
}
// Every input.
inline bool SameInputs(const TRingParams& a, const TRingParams& b) { return SameInputsOf(a, b, ~0u); }

// The inputs of `from` into `to`: every number and choice of the tables (the number of pieces stays).
void CopyInputs(const TRingParams& from, TRingParams& to);
