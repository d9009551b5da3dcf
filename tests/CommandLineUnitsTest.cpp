// Units on the command lines of both programs: a number typed with a unit of its quantity gives the
// inputs, to the bit, and the output, byte for byte, of its SI spelling; a unit of another quantity is
// refused naming both; a case file stays SI. The SI spellings are written out by hand: a decimal unit's
// by moving the decimal point, a frequency in Hz as the double nearest to 2πf (25 Hz is 50π =
// 157.07963267948966; the program's f·2π has one rounding more, which these f do not show).
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "cli/Options.h"
#include "tests/InputCases.h"
#include "view/CaseFile.h"
#include "view/ProgramCommand.h"
#include "view/SectionInput.h"

namespace {

bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

struct TSpelledCase {
    std::vector<std::string> withUnits;
    std::vector<std::string> inSI;
};

// The issue's examples first, then one of every input's quantity and every range; each output prints
// its numbers in full (--csv: round-trip digits) or is the range's own output.
const std::vector<TSpelledCase>& SpelledCases() {
    static const std::vector<TSpelledCase> cases{
        {{"--R", "1500mm", "--csv"}, {"--R", "1.5", "--csv"}},
        {{"--E", "200GPa", "--csv"}, {"--E", "2e11", "--csv"}},
        {{"--w", "25Hz", "--csv"}, {"--w", "157.07963267948966", "--csv"}},
        {{"--P", "20kN/m", "--csv"}, {"--P", "20000", "--csv"}},
        {{"--section", "flat:20mm:30mm", "--check"}, {"--section", "flat:0.02:0.03", "--check"}},
        {{"--resonances", "5Hz:100Hz"}, {"--resonances", "31.41592653589793:628.3185307179587"}},
        {{"--R=1500 mm", "--csv"}, {"--R=1.5", "--csv"}},
        {{"--So", "50cm^2", "--Jn", "4.2e4mm^4", "--csv"}, {"--So", "0.005", "--Jn", "4.2e-8", "--csv"}},
        {{"--G", "8e4N/mm2", "--d", "7.85g/cm3", "--Q", "1.2kN", "--csv"},
         {"--G", "8e10", "--d", "7850", "--Q", "1200", "--csv"}},
        {{"--Jb", "3cm^4", "--Jk", "70000mm^4", "--force", "normal", "--csv"},
         {"--Jb", "3e-8", "--Jk", "7e-8", "--force", "normal", "--csv"}},
        {{"--damping-c", "0.5N*s/mm", "--damping-c-rot", "0.2kN m s", "--csv"},
         {"--damping-c", "500", "--damping-c-rot", "200", "--csv"}},
        {{"--tau-E", "20us", "--tau-G", "0.03ms", "--csv"}, {"--tau-E", "2e-5", "--tau-G", "3e-5", "--csv"}},
        {{"--eta", "2%", "--csv"}, {"--eta", "0.02", "--csv"}},
        {{"--section", "i:10cm:1cm:180mm:8mm", "--allowable-stress", "160MPa", "--safety-factor", "300%",
          "--separation", "15%", "--check"},
         {"--section", "i:0.1:0.01:0.18:0.008", "--allowable-stress", "1.6e8", "--safety-factor", "3", "--separation",
          "0.15", "--check"}},
        {{"--sweep", "50Hz:55Hz:3"}, {"--sweep", "314.1592653589793:345.57519189487726:3"}},
        {{"--pressure-sweep", "0:1.5kN/m:3", "--resonances", "100:4.2kHz"},
         {"--pressure-sweep", "0:1500:3", "--resonances", "100:26389.37829015426"}},
    };
    return cases;
}

TEST(CommandLineUnitsTest, AUnitGivesTheOutputOfItsSISpelling) {
    const TCliResult defaults = Cli({"--csv"});
    for (const TSpelledCase& c : SpelledCases()) {
        SCOPED_TRACE(c.withUnits[0] + " " + (c.withUnits.size() > 1 ? c.withUnits[1] : ""));
        const TCommand units = ParseArgs(c.withUnits), si = ParseArgs(c.inSI);
        EXPECT_TRUE(SameInputs(units.params, si.params));
        EXPECT_TRUE(units.params.Section == si.params.Section);
        for (const auto& [a, b] : {std::pair{units.frequencies, si.frequencies}, {units.pressures, si.pressures}}) {
            EXPECT_TRUE(SameBits(a.from, b.from) && SameBits(a.to, b.to) && a.count == b.count)
                << a.from << ":" << a.to << " against " << b.from << ":" << b.to;
        }
        const TCliResult withUnits = Cli(c.withUnits), inSI = Cli(c.inSI);
        ASSERT_EQ(withUnits.status, CliOk) << withUnits.err;
        ASSERT_EQ(inSI.status, CliOk) << inSI.err;
        EXPECT_EQ(withUnits.out, inSI.out);
        EXPECT_NE(withUnits.out, defaults.out);
    }
}

// The window program's report takes the same options and ranges.
TEST(CommandLineUnitsTest, TheReportTakesUnitsToo) {
    const TProgramCommand command = ParseProgramArgs(
        {"--report", "r.pdf", "--R", "1500mm", "--curve-range", "5Hz:100Hz", "--pressure-range", "-1kN/m:2kN/m"});
    ASSERT_EQ(command.kind, TProgramCommand::Kind::Report);
    const TReportRun& run = command.report.run;
    EXPECT_EQ(run.params.R, 1.5);
    EXPECT_EQ(run.curveRange.from, 31.41592653589793);
    EXPECT_EQ(run.curveRange.to, 628.3185307179587);
    EXPECT_EQ(run.pressureRange.from, -1000);
    EXPECT_EQ(run.pressureRange.to, 2000);
    try {
        ParseProgramArgs({"--report", "r.pdf", "--curve-range", "1:5kg"});
        ADD_FAILURE() << "read";
    } catch (const TUsageError& e) {
        EXPECT_STREQ(e.what(), "--curve-range TO: 'kg' is a unit of mass, not of circular frequency (rad/s, Hz, kHz "
                               "or rpm)");
    }
}

// A unit of another quantity is a bad argument that names the unit and the quantity; what is no number
// stays refused in the words it always was; a case file takes no units in its section.
TEST(CommandLineUnitsTest, AUnitOfAnotherQuantityIsRefused) {
    const struct {
        std::vector<std::string> args;
        const char* err;
    } cases[] = {
        {{"--R", "3kg"}, "ringvib-cli: --R: 'kg' is a unit of mass, not of length (m, mm, cm or um)\n"},
        {{"--P", "1Pa"}, "ringvib-cli: --P: 'Pa' is a unit of modulus, not of force per length (N/m, N/mm or kN/m)\n"},
        {{"--w", "5mm"},
         "ringvib-cli: --w: 'mm' is a unit of length, not of circular frequency (rad/s, Hz, kHz or "
         "rpm)\n"},
        {{"--E", "210gpa"}, "ringvib-cli: --E: 'gpa' is not a unit of modulus (N/m^2, Pa, MPa, GPa or N/mm^2)\n"},
        {{"--section", "flat:20kg:30mm"},
         "ringvib-cli: --section: 'flat:20kg:30mm': 'kg' is a unit of mass, not of length (m, mm, cm or um)\n"},
        {{"--resonances", "5Hz:100N"},
         "ringvib-cli: --resonances TO: 'N' is a unit of force, not of circular frequency (rad/s, Hz, kHz or rpm)\n"},
        {{"--R", "-1500mm"}, "ringvib-cli: --R: must not be negative (radius of the centre line, m)\n"},
        {{"--R", "1.5.mm"}, "ringvib-cli: --R: '1.5.mm' is not a valid floating point value\n"},
        {{"--R", "1e"}, "ringvib-cli: --R: '1e' is not a valid floating point value\n"},
    };
    for (const auto& c : cases) {
        const TCliResult r = Cli(c.args);
        EXPECT_EQ(r.status, CliUsageError) << c.args[1];
        EXPECT_EQ(r.err, c.err) << c.args[1];
        EXPECT_EQ(r.out, "") << c.args[1];
    }
    // A case of a section leaves out the four constants the section owns.
    auto sectionCase = [](const std::string& section) {
        return std::string(R"({"format": "ringvib-case", "version": 3, "E_N_per_m2": 2.1e11, "G_N_per_m2": 1.6e11,
            "d_kg_per_m3": 7800, "R_m": 1, "Q_N": 999, "w_rad_per_s": 354, "P_N_per_m": 100, "section": ")") +
               section + "\"}\n";
    };
    const TTemporaryFile metres("metres.json", sectionCase("flat:0.02:0.03"));
    EXPECT_EQ(OpenCase(metres.Path()).params.Section, ParseSection("flat:0.02:0.03"));
    const TTemporaryFile units("units.json", sectionCase("flat:20mm:30mm"));
    EXPECT_THROW(OpenCase(units.Path()), TCaseError);
    EXPECT_EQ(Cli({"--case", units.Path(), "--legend"}).status, CliUsageError);
}

} // namespace
