#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "cli/Cli.h"
#include "cli/Options.h"
#include "cli/Writers.h"
#include "model/ThinRing.h"
#include "tests/InputCases.h"
#include "view/SectionInput.h"
#include "view/Verification.h"

namespace {

// "1.23e-04": two decimals and a two-digit exponent, with "." whatever the locale.
bool IsExponent2(const std::string& t) {
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    return t.size() == 8 && digit(t[0]) && t[1] == '.' && digit(t[2]) && digit(t[3]) && t[4] == 'e' &&
           (t[5] == '-' || t[5] == '+') && digit(t[6]) && digit(t[7]);
}

// Every case, computed once for the tests that read the results, its solves counted.
TSweepControl verificationControl;
const std::vector<TVerificationResult>& Results() {
    static const std::vector<TVerificationResult> results = RunVerification(2, &verificationControl);
    return results;
}

// The manual's table is the test: every case meets its reference within its tolerance.
TEST(VerificationTest, EveryReferenceCasePasses) {
    const std::vector<TVerificationResult>& results = Results();
    ASSERT_EQ(results.size(), VerificationCases().size());
    for (const TVerificationResult& r : results) {
        const TVerificationCase& c = *r.verificationCase;
        EXPECT_TRUE(r.passed) << c.id << " " << c.title << ": ringvib " << r.value << ", reference " << c.reference
                              << " " << c.unit << ", deviation " << r.deviation << " above " << c.tolerance;
    }
}

// The progress line of --verify follows the solves against this estimate: it must be near them.
TEST(VerificationTest, TheEstimateOfTheSolvesHoldsForTheProgressLine) {
    ASSERT_FALSE(Results().empty());
    const double expected = static_cast<double>(ExpectedVerificationSolves());
    const double solved = static_cast<double>(verificationControl.solved.load());
    EXPECT_GT(solved, 0.7 * expected);
    EXPECT_LT(solved, 1.3 * expected);
    TCommand verify = ParseArgs({"--verify"});
    EXPECT_EQ(ExpectedSolves(verify), ExpectedVerificationSolves());
}

TEST(VerificationTest, CasesAreNamedOnceAndComputeTheSameOnAnyThreadCount) {
    std::set<std::string> ids;
    for (const TVerificationCase& c : VerificationCases()) EXPECT_TRUE(ids.insert(c.id).second) << c.id;
    const std::vector<TVerificationResult> one = RunVerification(1);
    ASSERT_EQ(one.size(), Results().size());
    for (std::size_t i = 0; i < one.size(); ++i) {
        EXPECT_EQ(one[i].verificationCase, Results()[i].verificationCase);
        EXPECT_EQ(one[i].value, Results()[i].value) << one[i].verificationCase->id;
    }
}

// The tolerance is twice the estimate, rounded up to two significant digits; a value already of two
// digits stays.
TEST(VerificationTest, TheToleranceIsTwiceTheEstimateRoundedUp) {
    EXPECT_DOUBLE_EQ(ToleranceOf(1.93e-4), 3.9e-4);
    EXPECT_DOUBLE_EQ(ToleranceOf(1.95e-4), 3.9e-4);
    EXPECT_DOUBLE_EQ(ToleranceOf(1.951e-4), 4.0e-4);
    EXPECT_DOUBLE_EQ(ToleranceOf(5e-4), 1e-3);
    EXPECT_DOUBLE_EQ(ToleranceOf(4.999e-3), 1e-2);
    EXPECT_DOUBLE_EQ(ToleranceOf(3.87e-2), 7.8e-2);
    EXPECT_DOUBLE_EQ(ToleranceOf(1e-11), 2e-11);
}

// The plausible wrong law of each family of rows, put in the place of the right one, and the rows it
// makes fail. The model's values are those of the right run (a wrong law changes the references and
// the estimates only; the critical pressures' sample points come from the right laws), except where
// the law is the reference computation itself (the power balance, the symmetry), which is run again.
struct TWrongLaw {
    const char* name;
    void (*apply)(TReferenceLaws&);
    std::vector<std::string> failing;
};

const TWrongLaw kWrongLaws[] = {
    {"in the plane the thin ring without the tangential inertia: n^2 for n^2 + 1",
     [](TReferenceLaws& laws) {
         laws.thinRing = [](const TRingParams& p, int n, TModeFamily family) {
             const double right = ReferenceLaws().thinRing(p, n, family);
             return family == TModeFamily::InPlane ? right * std::sqrt((n * n + 1.0) / (n * n)) : right;
         };
     },
     {"IP-2", "IP-3", "IP-4", "IP-5", "IP-6"}},
    {"out of the plane a missing n^2 + k: the in-plane n^2 + 1",
     [](TReferenceLaws& laws) {
         laws.thinRing = [](const TRingParams& p, int n, TModeFamily family) {
             const double right = ReferenceLaws().thinRing(p, n, family);
             const double k = p.E * SectionJb(p) / (p.G * SectionJk(p));
             return family == TModeFamily::OutOfPlane ? right * std::sqrt((n * n + k) / (n * n + 1.0)) : right;
         };
     },
     {"OP-2", "OP-3", "OP-4", "OP-5", "OP-6"}},
    {"the benchmark's Hz taken as rad/s",
     [](TReferenceLaws& laws) { laws.angularFrequency = [](double f) { return f; }; },
     {"FV6-I2", "FV6-O2", "FV6-I3", "FV6-O3", "FV6-I4", "FV6-O4"}},
    {"the continuous ring without its rotary inertia",
     [](TReferenceLaws& laws) { laws.timoshenko.rotaryInertia = false; },
     {"FV6T-I2", "FV6T-O2", "FV6T-I3", "FV6T-O3", "FV6T-I4", "FV6T-O4"}},
    // Out of the plane n = 2 the shear counts least: 5/6 moves it by 2.7e-4 only.
    {"the continuous ring with the shear coefficient 5/6 of a solid section",
     [](TReferenceLaws& laws) { laws.timoshenko.shearCoefficient = 5.0 / 6; },
     {"FV6T-I2", "FV6T-I3", "FV6T-O3", "FV6T-I4", "FV6T-O4"}},
    {"Barlow's hoop force with the diameter: 2 P R",
     [](TReferenceLaws& laws) { laws.hoopForce = [](double P, double R) { return -2 * P * R; }; },
     {"ST-1"}},
    {"the follower's law n^2 - 1 for every kind in the plane",
     [](TReferenceLaws& laws) {
         laws.criticalPressure = [](TPressureLoad kind, TModeFamily family, int n, double k) {
             return family == TModeFamily::InPlane ? n * n - 1.0 : ReferenceLaws().criticalPressure(kind, family, n, k);
         };
     },
     {"CP-F", "CP-C"}},
    {"the follower's turn of the other sign: n^2 (n^2 - 1) / (n^2 - 2) in the plane, (n^2 - 1)^2 / (n^2 + 1 + 2 k) "
     "out of it",
     [](TReferenceLaws& laws) {
         laws.criticalPressure = [](TPressureLoad kind, TModeFamily family, int n, double k) {
             const double n2 = n * n;
             if (kind != TPressureLoad::Follower) return ReferenceLaws().criticalPressure(kind, family, n, k);
             return family == TModeFamily::InPlane ? n2 * (n2 - 1) / (n2 - 2) : (n2 - 1) * (n2 - 1) / (n2 + 1 + 2 * k);
         };
     },
     {"CP-W", "OCP-W", "OCB-W", "OCK-W"}},
    {"out of the plane a missing n^2 + k: the twist left out of the fixed and central laws",
     [](TReferenceLaws& laws) {
         laws.criticalPressure = [](TPressureLoad kind, TModeFamily family, int n, double k) {
             const double n2 = n * n;
             if (family == TModeFamily::InPlane || kind == TPressureLoad::Follower)
                 return ReferenceLaws().criticalPressure(kind, family, n, k);
             return kind == TPressureLoad::Fixed ? (n2 - 1) * (n2 - 1) / n2 : n2 - 1;
         };
     },
     {"OCP-F", "OCP-C", "OCB-F", "OCB-C"}},
    {"eta for eta / 2",
     [](TReferenceLaws& laws) { laws.lossDampingRatio = [](double eta, double share) { return eta / (1 - share); }; },
     {"DR-I2", "DR-I4", "DR-O2", "DR-IP"}},
    {"the power balance without the rotations' dampers",
     [](TReferenceLaws& laws) { laws.rotationDampers = false; },
     {"RS-1"}},
    {"Wb odd about the load node", [](TReferenceLaws& laws) { laws.evenWb = false; }, {"RS-2"}},
    {"the thin-wall rule a c^3 / 3 for every rectangle",
     [](TReferenceLaws& laws) { laws.rectangleTorsion = [](double) { return 1.0 / 3; }; },
     {"S-FLAT-20", "S-FLAT-30", "S-FLAT-40", "S-FLAT-80", "S-FLAT-200"}},
    {"a factor 2 in the thin tube: the polar moment for Jn, half of it for Jk",
     [](TReferenceLaws& laws) {
         laws.thinTube = [](TSectionConstant constant, double r, double t) {
             return (constant == TSectionConstant::Jn ? 2 : 1) * 3.14159265358979323846 * r * r * r * t;
         };
     },
     {"S-TUBE-Jn", "S-TUBE-Jk"}},
    {"a factor 2 in the membrane stress: P D / So",
     [](TReferenceLaws& laws) { laws.membraneStress = [](double P, double R, double So) { return -2 * P * R / So; }; },
     {"HS-1", "HS-2"}},
};

const TVerificationResult& ResultOf(const std::string& id) {
    for (const TVerificationResult& r : Results()) {
        if (r.verificationCase->id == id) return r;
    }
    throw std::out_of_range(id);
}

TEST(VerificationTest, EachFamilyFailsWithItsWrongLaw) {
    TRingSolver solver;
    for (const TWrongLaw& wrong : kWrongLaws) {
        TReferenceLaws laws = ReferenceLaws();
        wrong.apply(laws);
        const std::vector<TVerificationCase> cases = MakeVerificationCases(laws);
        ASSERT_EQ(cases.size(), VerificationCases().size()) << wrong.name;
        for (const std::string& id : wrong.failing) {
            SCOPED_TRACE(std::string(wrong.name) + ": " + id);
            const auto c =
                std::find_if(cases.begin(), cases.end(), [&](const TVerificationCase& x) { return x.id == id; });
            ASSERT_NE(c, cases.end());
            const TVerificationResult& right = ResultOf(id);
            ASSERT_TRUE(right.passed);
            // The model computes the same under the wrong law.
            EXPECT_EQ(InputsText(c->params), InputsText(right.verificationCase->params));
            EXPECT_EQ(c->quantity.samplePressure, right.verificationCase->quantity.samplePressure);
            const bool recomputed =
                c->quantity.kind == TVerifyKind::PowerBalance || c->quantity.kind == TVerifyKind::SymmetryResidual;
            const double value = recomputed ? RunVerificationCase(*c, solver).value : right.value;
            EXPECT_GT(Deviation(*c, value), c->tolerance) << "value " << value << ", reference " << c->reference;
        }
    }
}

// Every row of the manual has a wrong law that makes it fail.
TEST(VerificationTest, EveryRowHasAWrongLawThatFailsIt) {
    std::set<std::string> covered;
    for (const TWrongLaw& wrong : kWrongLaws) covered.insert(wrong.failing.begin(), wrong.failing.end());
    for (const TVerificationCase& c : VerificationCases()) EXPECT_TRUE(covered.contains(c.id)) << c.id;
    EXPECT_EQ(covered.size(), VerificationCases().size());
}

// No case loads its ring above the critical pressure that governs it (a free ring's lowest of both
// families, a ring held in its plane's in-plane one): there it would be buckled.
TEST(VerificationTest, NoCaseRunsAboveTheCriticalPressureOfItsRing) {
    for (const TVerificationCase& c : VerificationCases()) {
        const double highest = std::max(c.params.P, c.quantity.samplePressure);
        EXPECT_LT(highest, GoverningCriticalPressure(c.params).P) << c.id;
    }
}

// A value that could not be computed fails.
TEST(VerificationTest, AValueNotFoundFails) {
    TRingSolver solver;
    const TVerificationCase& first = VerificationCases().front();
    EXPECT_NEAR(Deviation(first, first.reference * 1.01), 0.01, 1e-12);
    EXPECT_TRUE(std::isnan(Deviation(first, NAN)));
    TVerificationCase broken = first;
    broken.params.R = 0; // nothing is found on a ring without a radius
    EXPECT_FALSE(RunVerificationCase(broken, solver).passed);
}

TEST(VerificationTest, InputsAreTheOptionsThatDifferFromTheDefaults) {
    TRingParams params;
    EXPECT_EQ(InputsText(params), "defaults");
    params.P = 0;
    params.PressureLoad = TPressureLoad::Follower;
    params.Jb = 2e-8;
    EXPECT_EQ(InputsText(params), "--P 0 --Jb 2e-08 --pressure-load follower");
    // A section of dimensions stands for the four constants it owns, and a run takes it as typed here.
    TRingParams section;
    section.Section = ParseSection("t:0.1:0.01:0.09:0.008:inside");
    ApplySection(section);
    section.Q = 10;
    EXPECT_EQ(InputsText(section), "--section t:0.1:0.01:0.09:0.008:inside --Q 10");
    const TCommand typed = ParseArgs({"--section", "t:0.1:0.01:0.09:0.008:inside", "--Q", "10"});
    EXPECT_EQ(typed.params.So, section.So);
    EXPECT_EQ(typed.params.Jk, section.Jk);
}

// The verdict of a run: the failed cases by id in the table's order, and those a cancel left out.
TEST(VerificationTest, FailedCasesNameTheFailedAndTheMissing) {
    std::vector<TVerificationResult> results = Results();
    EXPECT_TRUE(FailedCases(results).empty());
    results[3].passed = false;
    results.erase(results.begin() + 1);
    EXPECT_EQ(FailedCases(results), (std::vector<std::string>{VerificationCases()[1].id, VerificationCases()[3].id}));
    EXPECT_EQ(FailedCases({}).size(), VerificationCases().size());
    EXPECT_EQ(VerificationCaseById("FV6-O3").title, "NAFEMS FV6 out-of-plane n = 3");
    EXPECT_THROW(VerificationCaseById("FV6-O5"), std::out_of_range);
}

TEST(VerificationTest, TheCommandLineTable) {
    const std::size_t count = VerificationCases().size();
    const TCliResult text = Cli({"--verify", "--threads", "2"});
    ASSERT_EQ(text.status, CliOk) << text.err;
    const std::vector<std::string> lines = Lines(text.out);
    ASSERT_EQ(lines.size(), count + 3);
    EXPECT_EQ(lines[0].rfind("id  ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("  title  "), std::string::npos) << lines[0];
    EXPECT_EQ(lines.back(), "all " + std::to_string(count) + " reference cases pass");
    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_EQ(lines[1 + i].rfind(VerificationCases()[i].id, 0), 0u) << lines[1 + i];
        // The deviation, the estimate and the tolerance with "." whatever the locale, then the verdict.
        std::istringstream words(lines[1 + i]);
        std::vector<std::string> fields;
        for (std::string w; words >> w;) fields.push_back(w);
        ASSERT_GE(fields.size(), 4u) << lines[1 + i];
        EXPECT_EQ(fields.back(), "pass") << lines[1 + i];
        for (std::size_t f = fields.size() - 4; f < fields.size() - 1; ++f)
            EXPECT_TRUE(IsExponent2(fields[f])) << lines[1 + i];
    }

    const TCliResult csv = Cli({"--csv", "--verify"});
    ASSERT_EQ(csv.status, CliOk) << csv.err;
    const std::vector<std::string> records = Lines(csv.out);
    ASSERT_EQ(records.size(), count + 1);
    EXPECT_EQ(records[0],
              "id,title,source,inputs,quantity,reference,unit,ringvib,deviation,estimate,tolerance,verdict,why\r");
    EXPECT_EQ(records[1].rfind("IP-2,", 0), 0u) << records[1];

    // The cases bring their own inputs and are one output.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--verify", "--R", "2"},
                                               {"--pressure-load", "central", "--verify"},
                                               {"--verify", "--sweep", "1:2:2"},
                                               {"--verify", "--phase", "90"},
                                               {"--verify", "--pressure-sweep", "0:1:2", "--resonances", "1:2"}}) {
        const TCliResult r = Cli(args);
        EXPECT_EQ(r.status, CliUsageError) << args[1];
        EXPECT_TRUE(r.out.empty()) << args[1];
        EXPECT_NE(r.err.find("--"), std::string::npos) << r.err;
    }
}

} // namespace
