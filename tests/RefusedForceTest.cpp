// A ring held in its plane refuses a force across it at every entrance, with one note and before
// anything changes: the window's run and its saving of a case, a run without window, the command
// line and a case file. Every other pair of the two choices is accepted.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/InputCases.h"
#include "tests/ScratchFolder.h"
#include "view/Calculation.h"
#include "view/CaseFile.h"
#include "view/ChoiceRules.h"
#include "view/HeadlessHost.h"
#include "view/RecordingCanvas.h"

namespace {

void Choose(THeadlessHost& host, TForceDirection force, TSupport support) {
    host.SetChoice(TChoiceId::Force, static_cast<std::size_t>(force));
    host.SetChoice(TChoiceId::Support, static_cast<std::size_t>(support));
}

TEST(RefusedForceTest, OnlyTheForceAcrossAHeldRing) {
    for (TForceDirection force : {TForceDirection::Radial, TForceDirection::Tangential, TForceDirection::Normal}) {
        for (TSupport support : {TSupport::Free, TSupport::InPlane}) {
            TRingParams params;
            params.Force = force;
            params.Support = support;
            const bool refused = force == TForceDirection::Normal && support == TSupport::InPlane;
            EXPECT_EQ(ForceRefusedBySupport(params), refused);
            if (refused) {
                EXPECT_THROW(Calculate(params), TRefusedForce);
            } else {
                EXPECT_FALSE(Calculate(params).fault);
            }
        }
    }
}

TEST(RefusedForceTest, TheWindowsRunChangesNothing) {
    THeadlessHost host;
    TCalcRun calc(".");
    calc.WriteDefaults(host);
    TRecordingCanvas canvas;
    calc.Run(host, canvas, PictureWidth, PictureHeight);
    const TRingParams before = calc.params;
    const std::size_t drawn = canvas.lines.size() + canvas.fills.size();

    Choose(host, TForceDirection::Normal, TSupport::InPlane);
    host.SetBoxText(TBox::Ew, "100");
    EXPECT_THROW(calc.Run(host, canvas, PictureWidth, PictureHeight), TRefusedForce);
    EXPECT_THROW(calc.BoxesCase(host), TRefusedForce);
    EXPECT_THROW(calc.Step(host, canvas, PictureWidth, PictureHeight, TBox::eT, +1), TRefusedForce);
    EXPECT_TRUE(SameInputs(calc.params, before));
    EXPECT_EQ(host.BoxText(TBox::Ew), "100");
    EXPECT_EQ(canvas.lines.size() + canvas.fills.size(), drawn) << "a refused run drew";

    // Either choice alone is a run.
    Choose(host, TForceDirection::Normal, TSupport::Free);
    calc.Run(host, canvas, PictureWidth, PictureHeight);
    EXPECT_EQ(calc.params.Force, TForceDirection::Normal);
}

TEST(RefusedForceTest, CommandLineAndCaseFileSayTheSame) {
    const TCliResult cli = Cli({"--legend", "--support", "in-plane", "--force", "normal"});
    EXPECT_EQ(cli.status, 2);
    EXPECT_EQ(cli.out, "");
    EXPECT_EQ(cli.err, std::string("ringvib-cli: --force normal with --support in-plane: ") + RefusedForceNote + "\n");
    EXPECT_EQ(Cli({"--legend", "--support", "in-plane", "--force", "tangential"}).status, 0);
    EXPECT_EQ(Cli({"--legend", "--support", "free", "--force", "normal"}).status, 0);

    const std::filesystem::path path = ScratchFolder() / "refused-force.json";
    TRingParams params;
    params.Force = TForceDirection::Normal;
    params.Support = TSupport::InPlane;
    std::ofstream(path, std::ios::binary) << WriteCase(CaseOf(params, {}));
    // The file reads, as every well-formed file does; the entrances open it and refuse it.
    EXPECT_EQ(ReadCaseFile(path).params.Support, TSupport::InPlane);
    try {
        OpenCase(path);
        ADD_FAILURE() << "opened";
    } catch (const TCaseError& e) {
        EXPECT_EQ(e.Fault(), TCaseFault::RefusedForce);
        EXPECT_EQ(e.Field(), "force");
        EXPECT_EQ(std::string(e.what()), std::string("the field \"force\": ") + RefusedForceNote);
    }
    const TCliResult fromCase = Cli({"--legend", "--case", path.string()});
    EXPECT_EQ(fromCase.status, 2);
    EXPECT_NE(fromCase.err.find(RefusedForceNote), std::string::npos) << fromCase.err;
    // The file itself is refused, as the window refuses to open it, whatever options follow.
    EXPECT_EQ(Cli({"--legend", "--case", path.string(), "--force", "radial"}).status, 2);
    std::filesystem::remove(path);
}

} // namespace
