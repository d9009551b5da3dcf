// The physical quantities of the inputs and the outputs, one row each: the SI unit every number of the
// program is held in, its texts for the command line and for the windows, and the units engineers type
// beside it (mm, GPa, Hz, kN/m, ...), each with its factor to SI. The input rows (view/Inputs.h), the
// windows' unit labels and columns, the command line's numbers and a measured file's header take their
// units from here: a unit is written once.
#pragma once

#include <array>
#include <numbers>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "view/Translate.h"

enum class TPhysical {
    Length,
    Area,
    SecondMoment,
    Modulus,
    Stress,
    Density,
    Force,
    Moment,
    LineLoad, // force per length of the centre line: the pressure
    CircularFrequency,
    Frequency,
    Time,
    TranslationDamping, // the viscous coefficient of a node's translation
    RotationDamping,    // and of its rotation
    Mass,
    Angle,
    FoundationStiffness, // stiffness per length of the ring: N/m per metre
    Dimensionless
};

// A unit of a quantity: a value v typed in it is v · 10^exponent · factor in SI. A decimal multiple of
// the SI unit has the factor 1, so that a typed decimal is scaled by its exponent and read as exactly
// the double its SI spelling gives ("1500mm" is "1500e-3", the double of "1.5").
struct TUnit {
    const char* spelling; // "mm^2": as the command line writes it (ASCII); "" for a pure number
    const char* text;     // "мм²": the windows' text, marked for translation
    const char* english;  // "mm²": its English, as the translation gives it
    int exponent;
    double factor;
};

struct TPhysicalQuantity {
    TPhysical physical;
    const char* name;             // "length": in English, for the command line's messages
    std::span<const TUnit> units; // the SI unit first, then those engineers type
};

namespace detail {

// 2π rad in a cycle, as the program has always converted Hz (exact: twice the double of π).
inline constexpr double kTwoPi = 2 * std::numbers::pi;

// The spellings of the SI units are those the program has always written on the command line and in
// its files ("N s/m", "N*m"); every product mark reads alike when a unit is typed.
inline constexpr TUnit LengthUnits[] = {
    {"m", VIEW_TRANSLATE_NOOP("ringvib", "м"), "m", 0, 1},
    {"mm", VIEW_TRANSLATE_NOOP("ringvib", "мм"), "mm", -3, 1},
    {"cm", VIEW_TRANSLATE_NOOP("ringvib", "см"), "cm", -2, 1},
    {"um", VIEW_TRANSLATE_NOOP("ringvib", "мкм"), "µm", -6, 1},
};
inline constexpr TUnit AreaUnits[] = {
    {"m^2", VIEW_TRANSLATE_NOOP("ringvib", "м²"), "m²", 0, 1},
    {"mm^2", VIEW_TRANSLATE_NOOP("ringvib", "мм²"), "mm²", -6, 1},
    {"cm^2", VIEW_TRANSLATE_NOOP("ringvib", "см²"), "cm²", -4, 1},
};
inline constexpr TUnit SecondMomentUnits[] = {
    {"m^4", VIEW_TRANSLATE_NOOP("ringvib", "м⁴"), "m⁴", 0, 1},
    {"mm^4", VIEW_TRANSLATE_NOOP("ringvib", "мм⁴"), "mm⁴", -12, 1},
    {"cm^4", VIEW_TRANSLATE_NOOP("ringvib", "см⁴"), "cm⁴", -8, 1},
};
inline constexpr TUnit ModulusUnits[] = {
    {"N/m^2", VIEW_TRANSLATE_NOOP("ringvib", "Н/м²"), "N/m²", 0, 1},
    {"Pa", VIEW_TRANSLATE_NOOP("ringvib", "Па"), "Pa", 0, 1},
    {"MPa", VIEW_TRANSLATE_NOOP("ringvib", "МПа"), "MPa", 6, 1},
    {"GPa", VIEW_TRANSLATE_NOOP("ringvib", "ГПа"), "GPa", 9, 1},
    {"N/mm^2", VIEW_TRANSLATE_NOOP("ringvib", "Н/мм²"), "N/mm²", 6, 1},
};
inline constexpr TUnit StressUnits[] = {
    {"N/m^2", VIEW_TRANSLATE_NOOP("ringvib", "Н/м²"), "N/m²", 0, 1},
    {"Pa", VIEW_TRANSLATE_NOOP("ringvib", "Па"), "Pa", 0, 1},
    {"kPa", VIEW_TRANSLATE_NOOP("ringvib", "кПа"), "kPa", 3, 1},
    {"MPa", VIEW_TRANSLATE_NOOP("ringvib", "МПа"), "MPa", 6, 1},
    {"N/mm^2", VIEW_TRANSLATE_NOOP("ringvib", "Н/мм²"), "N/mm²", 6, 1},
};
inline constexpr TUnit DensityUnits[] = {
    {"kg/m^3", VIEW_TRANSLATE_NOOP("ringvib", "кг/м³"), "kg/m³", 0, 1},
    {"g/cm^3", VIEW_TRANSLATE_NOOP("ringvib", "г/см³"), "g/cm³", 3, 1},
    {"t/m^3", VIEW_TRANSLATE_NOOP("ringvib", "т/м³"), "t/m³", 3, 1},
};
inline constexpr TUnit ForceUnits[] = {
    {"N", VIEW_TRANSLATE_NOOP("ringvib", "Н"), "N", 0, 1},
    {"kN", VIEW_TRANSLATE_NOOP("ringvib", "кН"), "kN", 3, 1},
};
inline constexpr TUnit MomentUnits[] = {
    {"N*m", VIEW_TRANSLATE_NOOP("ringvib", "Н·м"), "N·m", 0, 1},
    {"kN*m", VIEW_TRANSLATE_NOOP("ringvib", "кН·м"), "kN·m", 3, 1},
};
inline constexpr TUnit LineLoadUnits[] = {
    {"N/m", VIEW_TRANSLATE_NOOP("ringvib", "Н/м"), "N/m", 0, 1},
    {"N/mm", VIEW_TRANSLATE_NOOP("ringvib", "Н/мм"), "N/mm", 3, 1},
    {"kN/m", VIEW_TRANSLATE_NOOP("ringvib", "кН/м"), "kN/m", 3, 1},
};
// A frequency in cycles becomes a circular one with 2π: Hz as the program has always converted it, one
// rounding; rpm with the double of 2π/60, a second rounding.
inline constexpr TUnit CircularFrequencyUnits[] = {
    {"rad/s", VIEW_TRANSLATE_NOOP("ringvib", "рад/с"), "rad/s", 0, 1},
    {"Hz", VIEW_TRANSLATE_NOOP("ringvib", "Гц"), "Hz", 0, kTwoPi},
    {"kHz", VIEW_TRANSLATE_NOOP("ringvib", "кГц"), "kHz", 3, kTwoPi},
    {"rpm", VIEW_TRANSLATE_NOOP("ringvib", "об/мин"), "rpm", 0, kTwoPi / 60},
};
inline constexpr TUnit FrequencyUnits[] = {
    {"Hz", VIEW_TRANSLATE_NOOP("ringvib", "Гц"), "Hz", 0, 1},
    {"kHz", VIEW_TRANSLATE_NOOP("ringvib", "кГц"), "kHz", 3, 1},
    {"rpm", VIEW_TRANSLATE_NOOP("ringvib", "об/мин"), "rpm", 0, 1.0 / 60},
    {"rad/s", VIEW_TRANSLATE_NOOP("ringvib", "рад/с"), "rad/s", 0, 1 / kTwoPi},
};
inline constexpr TUnit TimeUnits[] = {
    {"s", VIEW_TRANSLATE_NOOP("ringvib", "с"), "s", 0, 1},
    {"ms", VIEW_TRANSLATE_NOOP("ringvib", "мс"), "ms", -3, 1},
    {"us", VIEW_TRANSLATE_NOOP("ringvib", "мкс"), "µs", -6, 1},
};
inline constexpr TUnit TranslationDampingUnits[] = {
    {"N s/m", VIEW_TRANSLATE_NOOP("ringvib", "Н·с/м"), "N·s/m", 0, 1},
    {"N s/mm", VIEW_TRANSLATE_NOOP("ringvib", "Н·с/мм"), "N·s/mm", 3, 1},
    {"kN s/m", VIEW_TRANSLATE_NOOP("ringvib", "кН·с/м"), "kN·s/m", 3, 1},
};
inline constexpr TUnit RotationDampingUnits[] = {
    {"N m s", VIEW_TRANSLATE_NOOP("ringvib", "Н·м·с"), "N·m·s", 0, 1},
    {"kN m s", VIEW_TRANSLATE_NOOP("ringvib", "кН·м·с"), "kN·m·s", 3, 1},
};
inline constexpr TUnit MassUnits[] = {
    {"kg", VIEW_TRANSLATE_NOOP("ringvib", "кг"), "kg", 0, 1},
    {"g", VIEW_TRANSLATE_NOOP("ringvib", "г"), "g", -3, 1},
    {"t", VIEW_TRANSLATE_NOOP("ringvib", "т"), "t", 3, 1},
};
inline constexpr TUnit AngleUnits[] = {
    {"rad", VIEW_TRANSLATE_NOOP("ringvib", "рад"), "rad", 0, 1},
    {"deg", "°", "°", 0, std::numbers::pi / 180},
};
// A foundation's stiffness: the force per metre of the ring per metre of its displacement.
inline constexpr TUnit FoundationStiffnessUnits[] = {
    {"N/m^2", VIEW_TRANSLATE_NOOP("ringvib", "Н/м²"), "N/m²", 0, 1},
    {"kN/m^2", VIEW_TRANSLATE_NOOP("ringvib", "кН/м²"), "kN/m²", 3, 1},
    {"MN/m^2", VIEW_TRANSLATE_NOOP("ringvib", "МН/м²"), "MN/m²", 6, 1},
    {"N/mm^2", VIEW_TRANSLATE_NOOP("ringvib", "Н/мм²"), "N/mm²", 6, 1},
};
// A pure number has no SI unit to write; the windows' tables show a dash.
inline constexpr TUnit DimensionlessUnits[] = {
    {"", "—", "—", 0, 1},
    {"%", "%", "%", -2, 1},
};

} // namespace detail

// In the order of TPhysical.
inline constexpr std::array<TPhysicalQuantity, 18> PhysicalQuantities{{
    {TPhysical::Length, "length", detail::LengthUnits},
    {TPhysical::Area, "area", detail::AreaUnits},
    {TPhysical::SecondMoment, "second moment of area", detail::SecondMomentUnits},
    {TPhysical::Modulus, "modulus", detail::ModulusUnits},
    {TPhysical::Stress, "stress", detail::StressUnits},
    {TPhysical::Density, "density", detail::DensityUnits},
    {TPhysical::Force, "force", detail::ForceUnits},
    {TPhysical::Moment, "moment", detail::MomentUnits},
    {TPhysical::LineLoad, "force per length", detail::LineLoadUnits},
    {TPhysical::CircularFrequency, "circular frequency", detail::CircularFrequencyUnits},
    {TPhysical::Frequency, "frequency", detail::FrequencyUnits},
    {TPhysical::Time, "time", detail::TimeUnits},
    {TPhysical::TranslationDamping, "damping coefficient of a translation", detail::TranslationDampingUnits},
    {TPhysical::RotationDamping, "damping coefficient of a rotation", detail::RotationDampingUnits},
    {TPhysical::Mass, "mass", detail::MassUnits},
    {TPhysical::Angle, "angle", detail::AngleUnits},
    {TPhysical::FoundationStiffness, "stiffness per length", detail::FoundationStiffnessUnits},
    {TPhysical::Dimensionless, "a pure number", detail::DimensionlessUnits},
}};

constexpr bool PhysicalQuantitiesInOrder() {
    for (std::size_t i = 0; i < PhysicalQuantities.size(); ++i) {
        const TPhysicalQuantity& q = PhysicalQuantities[i];
        if (static_cast<std::size_t>(q.physical) != i || q.units.empty()) return false;
        // The SI unit is itself.
        if (q.units[0].exponent != 0 || q.units[0].factor != 1) return false;
    }
    return true;
}
static_assert(PhysicalQuantitiesInOrder());

constexpr const TPhysicalQuantity& QuantityOf(TPhysical physical) {
    return PhysicalQuantities[static_cast<std::size_t>(physical)];
}
constexpr const TUnit& SIUnit(TPhysical physical) { return QuantityOf(physical).units[0]; }

// The unit of the quantity of that spelling (exactly as the table writes it, for the program's own
// choices: UnitNamed(TPhysical::Length, "mm")); throws std::logic_error for none.
const TUnit& UnitNamed(TPhysical physical, std::string_view spelling);

// The SI unit as the main window's specified labels write it, the degree sign as the power mark:
// "m°2", "N/m°2", "kg/m°3", "rad/s".
std::string PowerMarkText(TPhysical physical);

// "m, mm, cm or um": the spellings of the quantity's units, for the command line's words.
std::string UnitSpellings(TPhysical physical);

// The unit of the quantity a typed text names, or none. Its spelling or its window text, written
// with "^2" or "²" or "2" for a power, "*", "·" or a blank for a product and "u", "µ" or "μ" for micro,
// all alike; with ignoreCase, capitals and small letters (Latin and Cyrillic) alike too, as a measured
// file's header is read.
const TUnit* FindUnit(TPhysical physical, std::string_view typed, bool ignoreCase = false);
// The first quantity that has a unit of that text (for a message), none when no quantity has.
std::optional<TPhysical> QuantityOfUnit(std::string_view typed);

// A unit that is not one of the quantity's. The message names the unit and the quantity, in English:
// "'kg' is a unit of mass, not of length (m, mm, cm or um)".
class TUnitError : public std::runtime_error {
public:
    TUnitError(std::string_view unit, TPhysical physical);
};

// A number typed with an optional unit of its quantity after it ("1500mm", "1500 mm", "25Hz", "0.02"),
// in SI. A text that is no number throws TConvertError as ParseNumber does; a unit that is not the
// quantity's throws TUnitError. A decimal unit gives exactly the double of the value's SI spelling.
double ParseQuantity(std::string_view text, TPhysical physical, std::string_view separator = ".");

// A value from SI into a unit of its quantity and back, each with one rounding for a decimal unit.
double FromSI(double value, const TUnit& unit);
double ToSI(double value, const TUnit& unit);

// A value in a decimal unit of its quantity, in the shortest text that its unit reads back to the same
// double: 0.02 m in mm is "20", and ParseQuantity("20", ...) in mm gives 0.02 again.
std::string ExactNumberIn(double value, const TUnit& unit, std::string_view separator = ".");
// A text in a decimal unit read into SI, exactly as its SI spelling would be: "20" in mm is 0.02.
// Throws TConvertError for a text that is no number.
double ParseNumberIn(std::string_view text, const TUnit& unit, std::string_view separator = ".");
