// The nine inputs of a calculation, one row each in the order of their boxes e1..e7, Ew, eT: the
// window's boxes and labels, the fields of a case file, the parameter options of the command line and
// the rule on their sign are all made from this table.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/RingModel.h"
#include "view/NumberFormat.h"

// The input boxes: seven constants of the ring and its load, the frequency and the pressure.
enum class TBox { e1, e2, e3, e4, e5, e6, e7, Ew, eT };

// A section, a stiffness, a density or a radius below zero has no meaning; the force, the
// frequency and the pressure may have either sign (a negative pressure is a suction).
enum class TSign { NotNegative, Any };

struct TInput {
    TBox box;
    double TRingParams::*field;
    const char* name;       // "So": the box's label and, after "--", the command-line option
    TNumberFormat format;   // of the box
    const char* caseKey;    // "So_m2": the name in a case file, quantity and unit
    const char* unit;       // "m^2": for the command line
    const char* windowUnit; // "m°2": the unit label beside the box
    const char* valueName;  // "AREA": what follows the option in --help
    const char* help;       // "cross-section area": the option's help
    TSign sign;
};

inline constexpr int InputCount = 9;
// The first seven rows, e1..e7, are the ring and its load; the frequency and the pressure follow.
inline constexpr int RingInputCount = 7;

inline constexpr std::array<TInput, InputCount> Inputs{{
    {TBox::e1, &TRingParams::So, "So", TNumberFormat::Exponent2, "So_m2", "m^2", "m°2", "AREA", "cross-section area",
     TSign::NotNegative},
    {TBox::e2, &TRingParams::Jn, "Jn", TNumberFormat::Exponent2, "Jn_m4", "m^4", "m°4", "MOMENT",
     "second moment of area", TSign::NotNegative},
    {TBox::e3, &TRingParams::E, "E", TNumberFormat::Exponent2, "E_N_per_m2", "N/m^2", "N/m°2", "MODULUS",
     "Young's modulus", TSign::NotNegative},
    {TBox::e4, &TRingParams::G, "G", TNumberFormat::Exponent2, "G_N_per_m2", "N/m^2", "N/m°2", "MODULUS",
     "shear modulus", TSign::NotNegative},
    {TBox::e5, &TRingParams::d, "d", TNumberFormat::Exponent2, "d_kg_per_m3", "kg/m^3", "kg/m°3", "DENSITY", "density",
     TSign::NotNegative},
    {TBox::e6, &TRingParams::R, "R", TNumberFormat::Fixed2, "R_m", "m", "m", "RADIUS", "radius of the centre line",
     TSign::NotNegative},
    {TBox::e7, &TRingParams::Q, "Q", TNumberFormat::Fixed2, "Q_N", "N", "N", "FORCE", "amplitude of the point force",
     TSign::Any},
    {TBox::Ew, &TRingParams::w, "w", TNumberFormat::General, "w_rad_per_s", "rad/s", "rad/s", "FREQUENCY",
     "circular frequency", TSign::Any},
    {TBox::eT, &TRingParams::P, "P", TNumberFormat::General, "P_N_per_m", "N/m", "N/m", "PRESSURE", "pressure",
     TSign::Any},
}};

// The rows are indexed by their box.
constexpr bool InputsInBoxOrder() {
    for (int i = 0; i < InputCount; ++i) {
        if (static_cast<int>(Inputs[i].box) != i) return false;
    }
    return true;
}
static_assert(InputsInBoxOrder());

constexpr const TInput& InputOf(TBox box) { return Inputs[static_cast<int>(box)]; }

// Every input box in the order e1..e7, Ew, eT.
inline constexpr std::array<TBox, InputCount> AllBoxes = [] {
    std::array<TBox, InputCount> boxes{};
    for (int i = 0; i < InputCount; ++i) boxes[i] = Inputs[i].box;
    return boxes;
}();

// The nine values of a parameter set in the order of the table.
using TInputValues = std::array<double, InputCount>;
TInputValues InputValues(const TRingParams& params);
void SetInputValues(TRingParams& params, const TInputValues& values);

// Whether the value keeps the input's rule on its sign; zero of either sign always does.
constexpr bool SignAllowed(const TInput& input, double value) { return input.sign == TSign::Any || !(value < 0); }

// The kinds of pressure beside the nine inputs (TRingParams::PressureLoad): how the pressure's force
// moves as the ring vibrates. The window's choice, the case file's field and the command line's option
// are made from this table, in the order of the enum.
struct TPressureLoadName {
    TPressureLoad kind;
    const char* name;       // "follower": the value in a case file and after --pressure-load
    const char* windowText; // "следящее (жидкость)": the window's choice and the picture's list
    const char* noun;       // "a follower pressure": for the command line's notes
};

inline constexpr std::array<TPressureLoadName, 3> PressureLoadNames{{
    {TPressureLoad::Fixed, "fixed", "постоянного направления", "a pressure of fixed direction"},
    {TPressureLoad::Follower, "follower", "следящее (жидкость)", "a follower pressure"},
    {TPressureLoad::Central, "central", "к центру", "a central pressure"},
}};

constexpr bool PressureLoadNamesInOrder() {
    for (std::size_t i = 0; i < PressureLoadNames.size(); ++i) {
        if (static_cast<std::size_t>(PressureLoadNames[i].kind) != i) return false;
    }
    return true;
}
static_assert(PressureLoadNamesInOrder());

constexpr const TPressureLoadName& PressureLoadName(TPressureLoad kind) {
    return PressureLoadNames[static_cast<std::size_t>(kind)];
}

// The kind of that name (exactly, case and all); none for any other text.
std::optional<TPressureLoad> PressureLoadNamed(std::string_view name);

// "fixed|follower|central", or "\"fixed\", \"follower\" or \"central\"": the names a kind is given by.
std::string PressureLoadChoices(std::string_view between = "|", std::string_view last = "|",
                                std::string_view quote = "");
