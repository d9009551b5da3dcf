#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>

#include "cli/Cli.h"
#include "cli/Options.h"
#include "cli/Writers.h"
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

// A model that misses a reference fails its case: a reference moved by a little more than the
// tolerance, or a residual case given a value above it; a value that could not be computed fails too.
TEST(VerificationTest, AValueBeyondTheToleranceFails) {
    TRingSolver solver;
    for (const TVerificationResult& fine : Results()) {
        const TVerificationCase& original = *fine.verificationCase;
        TVerificationCase moved = original;
        if (moved.reference != 0) {
            moved.reference = fine.value * (1 + 3 * original.tolerance);
        } else {
            moved.tolerance = 0;
        }
        const TVerificationResult r = RunVerificationCase(moved, solver);
        EXPECT_FALSE(r.passed) << original.id << ": " << r.value << " against " << moved.reference;
    }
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
        // The deviation and the tolerance with "." whatever the locale, then the verdict.
        std::istringstream words(lines[1 + i]);
        std::vector<std::string> fields;
        for (std::string w; words >> w;) fields.push_back(w);
        ASSERT_GE(fields.size(), 3u) << lines[1 + i];
        EXPECT_EQ(fields.back(), "pass") << lines[1 + i];
        EXPECT_TRUE(IsExponent2(fields[fields.size() - 3]) && IsExponent2(fields[fields.size() - 2])) << lines[1 + i];
    }

    const TCliResult csv = Cli({"--csv", "--verify"});
    ASSERT_EQ(csv.status, CliOk) << csv.err;
    const std::vector<std::string> records = Lines(csv.out);
    ASSERT_EQ(records.size(), count + 1);
    EXPECT_EQ(records[0], "id,title,source,inputs,quantity,reference,unit,ringvib,deviation,tolerance,verdict,why\r");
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
