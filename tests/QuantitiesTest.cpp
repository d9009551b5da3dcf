// The table of quantities (view/Quantities.h): every unit against its factor written out by hand, the
// ways a unit may be spelled, the refusal of a unit of another quantity, and the exactness that lets
// "1500mm" be the double of "1.5": a decimal unit moves the decimal point of the text, it does not
// multiply by a rounded factor.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "view/NumberFormat.h"
#include "view/Quantities.h"

namespace {

struct TUnitCase {
    TPhysical physical;
    const char* spelling;
    const char* text; // the windows' Russian
    double one;       // "1 <unit>" in SI
};

// Every unit of the table, the SI unit of each quantity first. The factors of the cycles are 2π, 2000π,
// π/30, 1/60 and 1/2π, a degree π/180, each the double nearest to it (from a table of π to 20 digits).
const std::vector<TUnitCase>& UnitCases() {
    static const std::vector<TUnitCase> cases{
        {TPhysical::Length, "m", "м", 1},
        {TPhysical::Length, "mm", "мм", 0.001},
        {TPhysical::Length, "cm", "см", 0.01},
        {TPhysical::Length, "um", "мкм", 1e-6},
        {TPhysical::Area, "m^2", "м²", 1},
        {TPhysical::Area, "mm^2", "мм²", 1e-6},
        {TPhysical::Area, "cm^2", "см²", 1e-4},
        {TPhysical::SecondMoment, "m^4", "м⁴", 1},
        {TPhysical::SecondMoment, "mm^4", "мм⁴", 1e-12},
        {TPhysical::SecondMoment, "cm^4", "см⁴", 1e-8},
        {TPhysical::Modulus, "N/m^2", "Н/м²", 1},
        {TPhysical::Modulus, "Pa", "Па", 1},
        {TPhysical::Modulus, "MPa", "МПа", 1e6},
        {TPhysical::Modulus, "GPa", "ГПа", 1e9},
        {TPhysical::Modulus, "N/mm^2", "Н/мм²", 1e6},
        {TPhysical::Stress, "N/m^2", "Н/м²", 1},
        {TPhysical::Stress, "Pa", "Па", 1},
        {TPhysical::Stress, "kPa", "кПа", 1e3},
        {TPhysical::Stress, "MPa", "МПа", 1e6},
        {TPhysical::Stress, "N/mm^2", "Н/мм²", 1e6},
        {TPhysical::Density, "kg/m^3", "кг/м³", 1},
        {TPhysical::Density, "g/cm^3", "г/см³", 1e3},
        {TPhysical::Density, "t/m^3", "т/м³", 1e3},
        {TPhysical::Force, "N", "Н", 1},
        {TPhysical::Force, "kN", "кН", 1e3},
        {TPhysical::Moment, "N*m", "Н·м", 1},
        {TPhysical::Moment, "kN*m", "кН·м", 1e3},
        {TPhysical::LineLoad, "N/m", "Н/м", 1},
        {TPhysical::LineLoad, "N/mm", "Н/мм", 1e3},
        {TPhysical::LineLoad, "kN/m", "кН/м", 1e3},
        {TPhysical::CircularFrequency, "rad/s", "рад/с", 1},
        {TPhysical::CircularFrequency, "Hz", "Гц", 6.283185307179586},
        {TPhysical::CircularFrequency, "kHz", "кГц", 6283.185307179587},
        {TPhysical::CircularFrequency, "rpm", "об/мин", 0.10471975511965978},
        {TPhysical::Frequency, "Hz", "Гц", 1},
        {TPhysical::Frequency, "kHz", "кГц", 1e3},
        {TPhysical::Frequency, "rpm", "об/мин", 0.016666666666666666},
        {TPhysical::Frequency, "rad/s", "рад/с", 0.15915494309189535},
        {TPhysical::Time, "s", "с", 1},
        {TPhysical::Time, "ms", "мс", 1e-3},
        {TPhysical::Time, "us", "мкс", 1e-6},
        {TPhysical::TranslationDamping, "N s/m", "Н·с/м", 1},
        {TPhysical::TranslationDamping, "N s/mm", "Н·с/мм", 1e3},
        {TPhysical::TranslationDamping, "kN s/m", "кН·с/м", 1e3},
        {TPhysical::RotationDamping, "N m s", "Н·м·с", 1},
        {TPhysical::RotationDamping, "kN m s", "кН·м·с", 1e3},
        {TPhysical::Mass, "kg", "кг", 1},
        {TPhysical::Mass, "g", "г", 1e-3},
        {TPhysical::Mass, "t", "т", 1e3},
        {TPhysical::Angle, "rad", "рад", 1},
        {TPhysical::Angle, "deg", "°", 0.017453292519943295},
        {TPhysical::FoundationStiffness, "N/m^2", "Н/м²", 1},
        {TPhysical::FoundationStiffness, "kN/m^2", "кН/м²", 1e3},
        {TPhysical::FoundationStiffness, "MN/m^2", "МН/м²", 1e6},
        {TPhysical::FoundationStiffness, "N/mm^2", "Н/мм²", 1e6},
        {TPhysical::Dimensionless, "", "—", 1},
        {TPhysical::Dimensionless, "%", "%", 0.01},
    };
    return cases;
}

// Each row of the table is one of the cases, in its order, and "1 <unit>" typed either way is its
// factor: exactly for a decimal unit; for the cycles and the degree within the two roundings of a
// rounded factor times a scaled value (EXPECT_DOUBLE_EQ's 4 ulps; 2000π comes out 1 ulp low).
TEST(QuantitiesTest, EveryUnitHasItsFactor) {
    std::size_t next = 0;
    for (const TPhysicalQuantity& q : PhysicalQuantities) {
        for (const TUnit& unit : q.units) {
            ASSERT_LT(next, UnitCases().size()) << unit.spelling << " is not in the test's table";
            const TUnitCase& c = UnitCases()[next++];
            SCOPED_TRACE(std::string(q.name) + " " + c.spelling);
            EXPECT_EQ(q.physical, c.physical);
            EXPECT_STREQ(unit.spelling, c.spelling);
            EXPECT_STREQ(unit.text, c.text);
            if (unit.factor == 1)
                EXPECT_EQ(ToSI(1, unit), c.one);
            else
                EXPECT_DOUBLE_EQ(ToSI(1, unit), c.one);
            if (!*c.spelling) continue; // a pure number is typed without a unit
            for (const std::string& typed : {std::string("1") + c.spelling, std::string("1 ") + c.text}) {
                if (unit.factor == 1)
                    EXPECT_EQ(ParseQuantity(typed, c.physical), c.one) << typed;
                else
                    EXPECT_DOUBLE_EQ(ParseQuantity(typed, c.physical), c.one) << typed;
            }
            EXPECT_DOUBLE_EQ(FromSI(c.one, unit), 1);
        }
    }
    EXPECT_EQ(next, UnitCases().size()) << "the table has fewer units than the test";
}

// The examples and a few others, to the bit of their SI spelling; 25 Hz is 50π.
TEST(QuantitiesTest, DecimalUnitsGiveTheDoubleOfTheSISpelling) {
    const struct {
        const char* typed;
        TPhysical physical;
        double si;
    } cases[] = {
        {"1500mm", TPhysical::Length, 1.5},
        {"1500 mm", TPhysical::Length, 1.5},
        {" 12.7mm ", TPhysical::Length, 0.0127},
        {"20mm", TPhysical::Length, 0.02},
        {"0.1mm", TPhysical::Length, 1e-4},
        {"-3.3cm", TPhysical::Length, -0.033},
        {"210GPa", TPhysical::Modulus, 2.1e11},
        {"2.1e5MPa", TPhysical::Modulus, 2.1e11},
        {"210000N/mm^2", TPhysical::Modulus, 2.1e11},
        {"7.85g/cm^3", TPhysical::Density, 7850},
        {"4.5e4mm^4", TPhysical::SecondMoment, 4.5e-8},
        {"60cm^2", TPhysical::Area, 6e-3},
        {"20kN/m", TPhysical::LineLoad, 20000},
        {"0.999kN", TPhysical::Force, 999},
        {"25Hz", TPhysical::CircularFrequency, 157.07963267948966},
        {"1.5kHz", TPhysical::CircularFrequency, 9424.77796076938},
        {"5us", TPhysical::Time, 5e-6},
        {"10%", TPhysical::Dimensionless, 0.1},
        {"0.02", TPhysical::Length, 0.02},
        {"1e-3", TPhysical::Area, 1e-3},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseQuantity(c.typed, c.physical), c.si) << c.typed;

    // Any decimal typed in mm is its SI spelling, the decimal point moved by hand here: a factor
    // 0.001 (or a division by 1000) would miss the last bit of about one in ten.
    std::mt19937_64 random(20260115);
    int missedByAFactor = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string digits = std::to_string(random() % 100000000 + 1);
        const int exponent = static_cast<int>(random() % 41) - 20;
        const std::string typed = digits + "e" + std::to_string(exponent) + "mm";
        const double si = ParseNumber(digits + "e" + std::to_string(exponent - 3));
        ASSERT_EQ(ParseQuantity(typed, TPhysical::Length), si) << typed;
        if (ParseNumber(digits + "e" + std::to_string(exponent)) * 0.001 != si) ++missedByAFactor;
    }
    EXPECT_GT(missedByAFactor, 100);
}

// A unit is written as the command line or the windows write it, a power as "^2", "²" or "2", a product
// with "*", "·" or a blank, micro as "u", "µ" or "μ"; capitals count except where asked not to.
TEST(QuantitiesTest, SpellingsOfOneUnit) {
    const struct {
        TPhysical physical;
        std::vector<const char*> spellings;
        const char* unit;
    } cases[] = {
        {TPhysical::Area, {"mm^2", "mm2", "mm²", "мм²", "мм2"}, "mm^2"},
        {TPhysical::SecondMoment, {"cm^4", "cm4", "cm⁴", "см⁴"}, "cm^4"},
        {TPhysical::Density, {"kg/m^3", "kg/m3", "kg/m³", "кг/м³"}, "kg/m^3"},
        {TPhysical::TranslationDamping, {"N s/m", "N*s/m", "N·s/m", "Н·с/м"}, "N s/m"},
        {TPhysical::RotationDamping, {"N m s", "N*m*s", "N·m·s"}, "N m s"},
        {TPhysical::Length, {"um", "µm", "μm", "мкм"}, "um"},
        {TPhysical::Time, {"us", "µs", "мкс"}, "us"},
        {TPhysical::CircularFrequency, {"Hz", "Гц"}, "Hz"},
    };
    for (const auto& c : cases) {
        for (const char* s : c.spellings) {
            const TUnit* unit = FindUnit(c.physical, s);
            ASSERT_NE(unit, nullptr) << s;
            EXPECT_STREQ(unit->spelling, c.unit) << s;
        }
    }
    EXPECT_EQ(FindUnit(TPhysical::Length, "MM"), nullptr);
    EXPECT_EQ(FindUnit(TPhysical::Modulus, "mpa"), nullptr);
    EXPECT_EQ(FindUnit(TPhysical::Length, "Ns/m"), nullptr);
    ASSERT_NE(FindUnit(TPhysical::Length, "MM", true), nullptr);
    EXPECT_STREQ(FindUnit(TPhysical::Length, "MM", true)->spelling, "mm");
    ASSERT_NE(FindUnit(TPhysical::CircularFrequency, "КГЦ", true), nullptr);
    EXPECT_STREQ(FindUnit(TPhysical::CircularFrequency, "КГЦ", true)->spelling, "kHz");
    // The main window's labels: the SI unit with the degree sign as the power mark.
    EXPECT_EQ(PowerMarkText(TPhysical::Modulus), "N/m°2");
    EXPECT_EQ(PowerMarkText(TPhysical::Density), "kg/m°3");
    EXPECT_EQ(PowerMarkText(TPhysical::CircularFrequency), "rad/s");
    EXPECT_EQ(UnitSpellings(TPhysical::Length), "m, mm, cm or um");
    EXPECT_EQ(UnitSpellings(TPhysical::Dimensionless), "%");
}

// A unit of another quantity names both; a text that is no number stays refused in the number's own
// words; a factor that carries a value beyond a double's range is refused as such a value is.
TEST(QuantitiesTest, RefusedTexts) {
    const struct {
        const char* typed;
        TPhysical physical;
        const char* message;
    } units[] = {
        {"3kg", TPhysical::Length, "'kg' is a unit of mass, not of length (m, mm, cm or um)"},
        {"25Hz", TPhysical::Length, "'Hz' is a unit of circular frequency, not of length (m, mm, cm or um)"},
        {"1m", TPhysical::Area, "'m' is a unit of length, not of area (m^2, mm^2 or cm^2)"},
        {"2x", TPhysical::Force, "'x' is not a unit of force (N or kN)"},
        {"1 MM", TPhysical::Length, "'MM' is not a unit of length (m, mm, cm or um)"},
        {"5mm", TPhysical::Dimensionless, "'mm' is a unit of length, not of a pure number (%)"},
    };
    for (const auto& c : units) {
        try {
            ParseQuantity(c.typed, c.physical);
            ADD_FAILURE() << c.typed << " was read";
        } catch (const TUnitError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.typed;
        }
    }
    for (const char* text : {"abc", "Hz", "", "1e", "1em", "1.5.", "1,5", "1,5Hz", "-", "1e999Hz", "1e308Hz", "inf"}) {
        SCOPED_TRACE(text);
        try {
            ParseQuantity(text, TPhysical::CircularFrequency);
            ADD_FAILURE() << "read";
        } catch (const TConvertError& e) {
            EXPECT_EQ(e.Text(), text);
        }
    }
}

// A value in mm shown in the shortest text that mm reads back to the same double, in the form
// ExactNumber chooses (fixed or scientific, the shorter); any double comes back to the bit.
TEST(QuantitiesTest, ExactNumbersInADecimalUnit) {
    const TUnit& mm = UnitNamed(TPhysical::Length, "mm");
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.02, "20"},
        {0.0127, "12,7"},
        {1e-5, "0,01"},
        {2.5e-7, "0,00025"},
        {1.5, "1500"},
        {1.5e300, "1,5e+303"},
        {-0.0, "-0"},
        {0, "0"},
        {-0.03, "-30"},
        {1e-30, "1e-27"},
        {123456789, "123456789000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExactNumberIn(c.value, mm, ","), c.text) << c.value;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(ParseNumberIn(c.text, mm, ",")), std::bit_cast<std::uint64_t>(c.value))
            << c.text;
    }
    EXPECT_EQ(ExactNumber(123, ".", -3), "0.123");
    EXPECT_EQ(ExactNumberIn(2 * 6.283185307179586, UnitNamed(TPhysical::CircularFrequency, "Hz")), "2");
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        const double value = std::bit_cast<double>(random());
        if (!std::isfinite(value)) continue;
        for (const TUnit* unit :
             {&mm, &UnitNamed(TPhysical::SecondMoment, "mm^4"), &UnitNamed(TPhysical::Modulus, "GPa")}) {
            const std::string text = ExactNumberIn(value, *unit);
            const double back = ParseNumberIn(text, *unit);
            ASSERT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(value)) << text;
        }
    }
}

} // namespace
