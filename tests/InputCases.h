// What the tests of every entrance share, input by input: where each input must arrive (written out
// here, not taken from the input table, so that a wrong row of the table fails), a value that
// changes the results, the window's run with that one box changed, the command line, and the node
// table ringvib-cli prints as CSV compared to the bit.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Cli.h"
#include "tests/ScratchFolder.h"
#include "view/HeadlessHost.h"
#include "view/NumberFormat.h"
#include "view/RecordingCanvas.h"

struct TInputCase {
    const char* name;
    TBox box;
    double TRingParams::*member;
    const char* option;
    const char* caseKey;
    // Another value than the default, as typed: each one changes the node results.
    const char* changed;
    // A section, a stiffness, a density or a radius below zero is refused; the force, the frequency
    // and the pressure may be negative.
    bool negativeRefused;
};

inline const std::array<TInputCase, 9> InputCases{{
    {"So", TBox::e1, &TRingParams::So, "--So", "So_m2", "0.007", true},
    {"Jn", TBox::e2, &TRingParams::Jn, "--Jn", "Jn_m4", "5e-8", true},
    {"E", TBox::e3, &TRingParams::E, "--E", "E_N_per_m2", "2e11", true},
    {"G", TBox::e4, &TRingParams::G, "--G", "G_N_per_m2", "1.5e11", true},
    {"d", TBox::e5, &TRingParams::d, "--d", "d_kg_per_m3", "7000", true},
    {"R", TBox::e6, &TRingParams::R, "--R", "R_m", "1.2", true},
    {"Q", TBox::e7, &TRingParams::Q, "--Q", "Q_N", "-500", false},
    {"w", TBox::Ew, &TRingParams::w, "--w", "w_rad_per_s", "200", false},
    {"P", TBox::eT, &TRingParams::P, "--P", "P_N_per_m", "300", false},
}};

// The window's first run (without a window) with one box's text changed, or none, and the kind of
// pressure chosen.
struct TWindowRun {
    TRingParams params;
    std::vector<TNodeRec> nodes;
};
inline TWindowRun WindowRun(std::optional<TBox> box = std::nullopt, const std::string& text = "",
                            TPressureLoad kind = TPressureLoad::Fixed) {
    THeadlessHost host;
    TCalcRun calc(".");
    calc.WriteDefaults(host);
    if (box) host.SetBoxText(*box, text);
    host.SetPressureLoad(kind);
    TRecordingCanvas canvas;
    calc.Run(host, canvas, PictureWidth, PictureHeight);
    return {calc.params, calc.solver.Nodes};
}

// A number as ringvib-cli writes it ("." whatever the locale), read whatever the locale: std::stod
// would stop at the "." under a locale with a decimal comma. NaN for a text that is no number.
inline double CliNumber(std::string_view text) {
    double value = NAN;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    return r.ec == std::errc() ? value : NAN;
}

// The lines of an output, without their line ends.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct TCliResult {
    int status;
    std::string out, err;
};
inline TCliResult Cli(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = RunCli(args, out, err);
    return {status, out.str(), err.str()};
}

// Empty when ringvib-cli's CSV holds the node table to the bit (n, x, y, then re and im of Force 0..5
// and Disp 0..5 of every node), else the first difference.
inline std::string CsvDifference(const std::string& csv, const std::vector<TNodeRec>& nodes) {
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line); // the header
    std::size_t i = 0;
    for (; std::getline(lines, line); ++i) {
        if (i >= nodes.size()) return "more rows than nodes";
        const TNodeRec& node = nodes[i];
        std::vector<double> expected{static_cast<double>(i), node.Pos[0], node.Pos[1]};
        for (const TComplex* array : {node.Force, node.Disp}) {
            for (int q = 0; q < 6; ++q) expected.insert(expected.end(), {array[q].re, array[q].im});
        }
        std::size_t field = 0;
        for (std::size_t start = 0; start <= line.size(); ++field) {
            const std::size_t comma = std::min(line.find(',', start), line.size());
            double value = 0;
            const auto r = std::from_chars(line.data() + start, line.data() + comma, value);
            if (r.ec != std::errc() || r.ptr != line.data() + comma)
                return "row " + std::to_string(i) + ": not a number";
            if (field >= expected.size() ||
                std::bit_cast<std::uint64_t>(value) != std::bit_cast<std::uint64_t>(expected[field]))
                return "node " + std::to_string(i) + " field " + std::to_string(field);
            start = comma + 1;
        }
        if (field != expected.size()) return "row " + std::to_string(i) + ": " + std::to_string(field) + " fields";
    }
    return i == nodes.size() ? "" : "fewer rows than nodes";
}

// A case file of the default values with some fields replaced: written by hand with the keys given,
// so that the reader's keys are checked against these and not against themselves.
// Version 1, as written before the kind of pressure; a kind given makes it version 2 with the kind.
inline std::string CaseText(const std::vector<std::pair<std::string, std::string>>& replaced,
                            const char* pressureLoad = nullptr) {
    const TRingParams defaults;
    std::string text = std::string("{\"format\": \"ringvib-case\", \"version\": ") + (pressureLoad ? "2" : "1");
    for (const TInputCase& c : InputCases) {
        std::string value = ExactNumber(defaults.*c.member);
        for (const auto& [key, v] : replaced) {
            if (key == c.caseKey) value = v;
        }
        text += std::string(", \"") + c.caseKey + "\": " + value;
    }
    if (pressureLoad) text += std::string(", \"pressure_load\": \"") + pressureLoad + '"';
    return text + "}\n";
}

// The three kinds of pressure under the names of the case file and the command line, written out
// here so that a wrong row of the program's table fails.
struct TPressureLoadCase {
    const char* name;
    TPressureLoad kind;
};
inline constexpr TPressureLoadCase PressureLoadCases[] = {
    {"fixed", TPressureLoad::Fixed},
    {"follower", TPressureLoad::Follower},
    {"central", TPressureLoad::Central},
};
// A pressure at which the kinds give clearly different results.
inline constexpr const char* KindPressure = "5000";

// A file in the process's own scratch folder, named after the running test, removed with the object.
class TTemporaryFile {
public:
    TTemporaryFile(const std::string& name, const std::string& text) {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = ScratchFolder() / (std::string(test->test_suite_name()) + "." + test->name() + " " + name);
        std::ofstream(path_, std::ios::binary) << text;
    }
    ~TTemporaryFile() { std::filesystem::remove(path_); }
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;
    std::string Path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};
