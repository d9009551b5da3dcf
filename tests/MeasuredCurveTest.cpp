#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "model/FrequencySweep.h"
#include "tests/ScratchFolder.h"
#include "view/Csv.h"
#include "view/MeasuredCurve.h"
#include "view/NumberFormat.h"

namespace {

// The "measurement": the curve of a ring damped by a loss factor of 0.02 and no node damping, as the
// resonance window saves it (CSV, w in rad/s, |Wb| at the load, the largest |Wb|), every 0.1 rad/s.
TRingParams Measured() {
    TRingParams params;
    params.Eta = 0.02;
    params.NodeDamp = 0;
    params.NodeRotDamp = 0;
    return params;
}

std::vector<TSweepPoint> MeasuredSweep() {
    const TFrequencyResponse response(Measured());
    return response.Sweep(EvenFrequencies(20, 520, 5001), 2);
}

// The peaks of the saved curve are the model's resonances of that damping: each within a sample of the
// refined resonance, its zeta within 3 % of the model's half-power zeta (the samples are 0.1 rad/s
// apart, the band of n = 2 is 0.76 rad/s wide) and so of eta / 2.
TEST(MeasuredCurveTest, PeaksOfASavedModelCurveAreItsResonances) {
    const std::vector<TSweepPoint> sweep = MeasuredSweep();
    const TMeasuredCurve curve = ReadMeasuredCurve(CurveCsv(sweep));
    EXPECT_FALSE(curve.hertz);
    EXPECT_FALSE(curve.hasPhase); // the third column is the largest |Wb|, not a phase
    ASSERT_EQ(curve.points.size(), sweep.size());
    EXPECT_EQ(curve.points[7].w, sweep[7].w);
    EXPECT_EQ(curve.points[7].amplitude, CAbs(sweep[7].loadDisp));

    const std::vector<TResonance> model = TFrequencyResponse(Measured()).Resonances(sweep, 2);
    const std::vector<TMeasuredPeak> peaks = MeasuredPeaks(curve);
    ASSERT_EQ(peaks.size(), model.size());
    ASSERT_EQ(peaks.size(), 5u); // n = 2 .. 6
    for (std::size_t i = 0; i < peaks.size(); ++i) {
        EXPECT_NEAR(peaks[i].w, model[i].w, 0.1) << i;
        ASSERT_TRUE(model[i].damping) << i;
        EXPECT_NEAR(peaks[i].damping / *model[i].damping, 1, 0.03) << i;
        EXPECT_NEAR(peaks[i].damping, 0.01, 0.0004) << i;
    }
    // A range keeps the peaks inside it.
    const std::vector<TMeasuredPeak> some = MeasuredPeaks(curve, 100, 300);
    ASSERT_EQ(some.size(), 2u);
    EXPECT_EQ(some[0].w, peaks[1].w);
    EXPECT_EQ(some[1].w, peaks[2].w);
}

// The frequency's unit comes from the header; tabs or semicolons separate the fields (then "," may be
// the decimal separator), a quoted header field may hold the separator, a phase column is read in
// degrees or radians, other columns are left alone, blank and "#" lines are skipped.
TEST(MeasuredCurveTest, UnitsSeparatorsAndPhase) {
    const TMeasuredCurve hz = ReadMeasuredCurve("# from the test rig\r\nf (Hz)\tA (m)\tphase (deg)\r\n"
                                                "1\t0.5\t-10\r\n\r\n2\t1.5\t-90\r\n3\t0.25\t-170\r\n");
    EXPECT_TRUE(hz.hertz);
    EXPECT_TRUE(hz.hasPhase);
    ASSERT_EQ(hz.points.size(), 3u);
    EXPECT_DOUBLE_EQ(hz.points[1].w, 4 * std::numbers::pi);
    EXPECT_EQ(hz.points[1].amplitude, 1.5);
    EXPECT_EQ(hz.points[2].phase, -170);

    const TMeasuredCurve semicolon = ReadMeasuredCurve(
        "w rad/s;\"amplitude; m\";temperature;Phase rad\n10,5;1e-3;20;0,5\n11;2e-3;20;1\n12;1e-3;21;2\n");
    EXPECT_FALSE(semicolon.hertz);
    ASSERT_EQ(semicolon.points.size(), 3u);
    EXPECT_EQ(semicolon.points[0].w, 10.5);
    EXPECT_DOUBLE_EQ(*semicolon.points[0].phase, 0.5 * 180 / std::numbers::pi);

    // A decimal comma wherever the fields are not separated by commas: tabs (a spreadsheet's copy under a
    // Russian locale) and semicolons, in every column read.
    const struct {
        const char* name;
        const char* text;
    } commas[] = {
        {"tabs", "f (Hz)\tA (m)\tphase (deg)\n50,0\t8,5e-4\t-10,5\n53,4\t9,0e-4\t-90\n56,25\t2,5e-4\t-170,25\n"},
        {"semicolons", "f (Hz);A (m);phase (deg)\n50,0;8,5e-4;-10,5\n53,4;9,0e-4;-90\n56,25;2,5e-4;-170,25\n"},
    };
    for (const auto& c : commas) {
        const TMeasuredCurve curve = ReadMeasuredCurve(c.text);
        ASSERT_EQ(curve.points.size(), 3u) << c.name;
        EXPECT_EQ(curve.points[1].w, 2 * std::numbers::pi * 53.4) << c.name;
        EXPECT_EQ(curve.points[1].amplitude, 9.0e-4) << c.name;
        EXPECT_EQ(curve.points[2].w, 2 * std::numbers::pi * 56.25) << c.name;
        EXPECT_EQ(curve.points[0].phase, -10.5) << c.name;
        EXPECT_EQ(curve.points[2].phase, -170.25) << c.name;
    }

    const TMeasuredCurve russian = ReadMeasuredCurve("f (Гц),A\n1,1\n2,2\n3,1\n");
    EXPECT_TRUE(russian.hertz);
    EXPECT_EQ(MeasuredPeaks(russian).size(), 1u);
}

// The units a header names, each read as such: the frequency to rad/s with 2π for cycles, the
// amplitude to metres; a decimal unit scales the typed decimal, so that 1.5 kHz is the double of
// 1500 Hz and 0.25 mm that of 0.00025 m. The expected values are 3000π, 20π, ... to 17 digits.
TEST(MeasuredCurveTest, TheHeaderNamesTheUnits) {
    const struct {
        const char* header;
        const char* row; // the first of three rows; the others are above it
        double w;
        double amplitude;
        bool hertz;
    } cases[] = {
        {"f (kHz)\tA (mm)", "1.5\t0.25", 9424.77796076938, 0.00025, true},
        {"F [KHZ]\tamplitude [MM]", "1.5\t0.25", 9424.77796076938, 0.00025, true},
        {"f (Hz)\tA (m)", "1500\t0.00025", 9424.77796076938, 0.00025, true},
        {"n (rpm)\tA (um)", "600\t2.5", 62.83185307179586, 2.5e-6, true},
        {"w rad/s\tamplitude, µm", "3.5\t2.5", 3.5, 2.5e-6, false},
        {"w (rad/s)\tA (μm)", "3.5\t2.5", 3.5, 2.5e-6, false},
        {"f_Hz\tA/cm", "0.5\t2", 3.141592653589793, 0.02, true},
        {"f/kHz\tA", "0.5\t2", 3141.592653589793, 2, true},
        {"Hz\tamplitude", "0.5\t2", 3.141592653589793, 2, true},
        {"частота, кГц\tамплитуда, мм", "1,5\t0,25", 9424.77796076938, 0.00025, true},
        {"Частота (об/мин)\tАмплитуда (МКМ)", "600\t2,5", 62.83185307179586, 2.5e-6, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        const TMeasuredCurve curve = ReadMeasuredCurve(std::string(c.header) + "\n" + c.row + "\n1e9\t1\n2e9\t1\n");
        ASSERT_EQ(curve.points.size(), 3u);
        EXPECT_EQ(curve.points[0].w, c.w);
        EXPECT_EQ(curve.points[0].amplitude, c.amplitude);
        EXPECT_EQ(curve.hertz, c.hertz);
    }
    // The units named are kept with the curve.
    const TMeasuredCurve kilohertz = ReadMeasuredCurve("f (kHz),A (mm)\n1,1\n2,1\n3,1\n");
    EXPECT_STREQ(kilohertz.frequencyUnit->spelling, "kHz");
    EXPECT_STREQ(kilohertz.amplitudeUnit->spelling, "mm");
    // The texts of the faults list the units the quantities' table has.
    for (const auto& [fault, physical] : {std::pair{TMeasuredFault::NoUnit, TPhysical::CircularFrequency},
                                          std::pair{TMeasuredFault::NotAFrequency, TPhysical::CircularFrequency},
                                          std::pair{TMeasuredFault::NotALength, TPhysical::Length}}) {
        const std::string text = MeasuredFaultText(fault);
        EXPECT_EQ(text.substr(text.size() - UnitSpellings(physical).size()), UnitSpellings(physical)) << text;
    }
}

// Every fault is refused with the line it is on; nothing is read from a bad file.
TEST(MeasuredCurveTest, RefusesABadTableNamingTheLine) {
    struct Case {
        const char* name;
        const char* text;
        TMeasuredFault fault;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"empty", "\n# nothing\n", TMeasuredFault::Empty, 0, "no header: the file is empty"},
        {"one column", "w (rad/s)\n1\n", TMeasuredFault::NoColumns, 1, "line 1: the header needs"},
        {"no unit", "\n\nfrequency,A\n1,1\n", TMeasuredFault::NoUnit, 3,
         "line 3: the frequency's header \"frequency\" names no unit: rad/s, Hz, kHz or rpm"},
        {"empty brackets", "f ()\tA\n1\t1\n", TMeasuredFault::NoUnit, 1, "line 1: the frequency's header \"f ()\""},
        {"a frequency's unit of another quantity", "# rig\nf (mm)\tA\n1\t1\n", TMeasuredFault::NotAFrequency, 2,
         "line 2: the frequency's unit \"mm\" is none of rad/s, Hz, kHz or rpm"},
        {"an unknown frequency unit", "f [MHz],A\n1,1\n", TMeasuredFault::NotAFrequency, 1,
         "line 1: the frequency's unit \"MHz\""},
        {"an unknown amplitude unit", "f (Hz)\tA (in)\n1\t1\n", TMeasuredFault::NotALength, 1,
         "line 1: the amplitude's unit \"in\" is none of m, mm, cm or um"},
        {"a short line", "w (rad/s),A\n1,1\n2\n3,1\n", TMeasuredFault::TooFewFields, 3,
         "line 3: 1 field(s), fewer than the header's columns"},
        {"a short line with a phase", "w (rad/s),A,phase\n1,1,0\n2,1\n", TMeasuredFault::TooFewFields, 3, "line 3:"},
        {"a word", "w (rad/s),A\n1,1\n2,abc\n3,1\n", TMeasuredFault::NotANumber, 3, "line 3: \"abc\" is not a number"},
        {"inf", "w (rad/s)\tA\n1\t1\n2\tinf\n", TMeasuredFault::NotFinite, 3, "line 3: \"inf\" is not a finite number"},
        {"overflow", "w (rad/s)\tA\n1\t1e999\n", TMeasuredFault::NotFinite, 2, "line 2:"},
        // Beyond a double's range once converted to rad/s and to degrees (found by tests/fuzz).
        {"a frequency in Hz beyond the range", "f (Hz)\tA\n1e300\t1\n5e307\t1\n", TMeasuredFault::NotFinite, 3,
         "line 3: \"5e307\" is not a finite number"},
        {"a phase in radians beyond the range", "w (rad/s)\tA\tphase (rad)\n1\t1\t1e307\n", TMeasuredFault::NotFinite,
         2, "line 2: \"1e307\" is not a finite number"},
        {"zero frequency", "f (Hz)\tA\n0\t1\n", TMeasuredFault::NotPositive, 2,
         "line 2: the frequency must be above 0"},
        {"negative amplitude", "f (Hz)\tA\n1\t1\n2\t-1\n", TMeasuredFault::Negative, 3, "line 3:"},
        {"not increasing", "f (Hz)\tA\n1\t1\n2\t1\n2\t1\n", TMeasuredFault::NotIncreasing, 4, "line 4:"},
        {"two points", "f (Hz)\tA\n1\t1\n2\t1\n", TMeasuredFault::TooFewPoints, 3, "line 3: fewer than three"},
        {"a phase that is no number", "f (Hz)\tA\tphase\n1\t1\tx\n", TMeasuredFault::NotANumber, 2, "line 2:"},
    };
    for (const Case& c : cases) {
        try {
            ReadMeasuredCurve(c.text);
            ADD_FAILURE() << c.name << ": read";
        } catch (const TMeasuredError& e) {
            EXPECT_EQ(e.Fault(), c.fault) << c.name;
            EXPECT_EQ(e.Line(), c.line) << c.name;
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << c.name << ": " << e.what();
        }
    }
}

// Whatever the bytes, a table is read or refused with a TMeasuredError, never anything else: a valid
// table with bytes changed, dropped and repeated at random places.
TEST(MeasuredCurveTest, AnyTextIsReadOrRefused) {
    const std::string valid = "# rig\nf (Hz)\tA (m)\tphase (deg)\n1\t0.5\t-10\n2\t\"1.5\"\t-90\n3\t0.25\t-170\n";
    const std::string alphabet = "\t,;\"\n\r #-+.e0123456789HzradsphaseinfNaN\xd0\x93\xd1\x86\x00";
    std::uint64_t state = 12345;
    auto next = [&] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<std::size_t>(state >> 33);
    };
    int read = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string text = valid;
        for (int edits = 1 + static_cast<int>(next() % 4); edits > 0 && !text.empty(); --edits) {
            const std::size_t at = next() % text.size();
            switch (next() % 3) {
            case 0:
                text[at] = alphabet[next() % alphabet.size()];
                break;
            case 1:
                text.erase(at, 1 + next() % 3);
                break;
            default:
                text.insert(at, text.substr(at, next() % 8));
            }
        }
        try {
            const TMeasuredCurve curve = ReadMeasuredCurve(text);
            ASSERT_GE(curve.points.size(), 3u) << text;
            for (std::size_t k = 1; k < curve.points.size(); ++k) ASSERT_GT(curve.points[k].w, curve.points[k - 1].w);
            MeasuredPeaks(curve);
            ++read;
        } catch (const TMeasuredError& e) {
            EXPECT_GE(e.Line(), 0);
        }
    }
    EXPECT_GT(read, 100); // some of them still are tables
}

// A file is named after itself; a missing or a too large one is refused as a whole.
TEST(MeasuredCurveTest, Files) {
    const std::filesystem::path dir = ScratchFolder() / "measured";
    std::filesystem::create_directories(dir);
    const std::filesystem::path good = dir / "rig 1.csv";
    std::ofstream(good) << "f (Hz),A (m)\n1,1\n2,3\n3,1\n";
    EXPECT_EQ(ReadMeasuredFile(good).name, "rig 1.csv");
    try {
        ReadMeasuredFile(dir / "missing.csv");
        ADD_FAILURE() << "missing file read";
    } catch (const TMeasuredError& e) {
        EXPECT_EQ(e.Fault(), TMeasuredFault::Unreadable);
    }
    const std::filesystem::path large = dir / "large.csv";
    {
        std::ofstream out(large);
        out << "f (Hz),A\n";
        const std::string line(1023, ' ');
        for (std::size_t i = 0; i <= MeasuredFileMaxBytes / 1024; ++i) out << line << '\n';
    }
    try {
        ReadMeasuredFile(large);
        ADD_FAILURE() << "large file read";
    } catch (const TMeasuredError& e) {
        EXPECT_EQ(e.Fault(), TMeasuredFault::TooLarge);
    }
    std::filesystem::remove_all(dir);
}

} // namespace
