// libFuzzer target for the measured curves, the tables an engineer opens or drops on the resonance
// window and gives to ringvib-cli --measured.
//
// Input: the file's text. Reading it either refuses it with a TMeasuredError (any other exception, and
// any crash, is a finding) or gives a curve of at least three points with increasing finite frequencies,
// finite amplitudes of at least zero and finite phases. A curve that reads is written back twice, as a
// CSV with "." and as a tab-separated table with decimal commas (as a spreadsheet under a Russian
// locale copies it), each with the frequency in rad/s and the phase in degrees: both read back to the
// same points, bit for bit. Its peaks and its clipboard text are made too, as the window makes them.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "view/Csv.h"
#include "view/MeasuredCurve.h"
#include "view/NumberFormat.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "%s:\n%s\n", what, text.c_str());
    std::abort();
}

bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

bool SamePoints(const TMeasuredCurve& a, const TMeasuredCurve& b) {
    if (a.hasPhase != b.hasPhase || a.points.size() != b.points.size()) return false;
    for (std::size_t i = 0; i < a.points.size(); ++i) {
        const TMeasuredPoint &p = a.points[i], &q = b.points[i];
        if (!SameBits(p.w, q.w) || !SameBits(p.amplitude, q.amplitude) || p.phase.has_value() != q.phase.has_value())
            return false;
        if (p.phase && !SameBits(*p.phase, *q.phase)) return false;
    }
    return true;
}

// The curve as a table the reader takes: a header naming rad/s and degrees, every number in its
// shortest form that reads back to the same double, with "," in place of "." where asked.
std::string Table(const TMeasuredCurve& curve, bool tabsAndCommas) {
    auto number = [&](double v) {
        std::string text = ExactNumber(v);
        if (tabsAndCommas)
            for (char& c : text)
                if (c == '.') c = ',';
        return text;
    };
    std::vector<std::string> header{"w (rad/s)", "A (m)"};
    if (curve.hasPhase) header.push_back("phase (deg)");
    std::string text;
    auto record = [&](const std::vector<std::string>& fields) {
        if (!tabsAndCommas) {
            text += CsvRecord(fields);
            return;
        }
        for (std::size_t i = 0; i < fields.size(); ++i) text += (i ? "\t" : "") + fields[i];
        text += '\n';
    };
    record(header);
    for (const TMeasuredPoint& p : curve.points) {
        std::vector<std::string> fields{number(p.w), number(p.amplitude)};
        if (p.phase) fields.push_back(number(*p.phase));
        record(fields);
    }
    return text;
}

void CheckRoundTrip(const TMeasuredCurve& read, bool tabsAndCommas) {
    const std::string written = Table(read, tabsAndCommas);
    TMeasuredCurve again;
    try {
        again = ReadMeasuredCurve(written);
    } catch (const TMeasuredError& e) {
        Fail(e.what(), written);
    }
    if (!SamePoints(read, again)) Fail("the written curve reads back to other points", written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TMeasuredCurve read;
    try {
        read = ReadMeasuredCurve(text);
    } catch (const TMeasuredError&) {
        return 0;
    }
    const std::string input(text);
    if (read.points.size() < 3) Fail("a curve of fewer than three points was read", input);
    for (std::size_t i = 0; i < read.points.size(); ++i) {
        const TMeasuredPoint& p = read.points[i];
        if (!std::isfinite(p.w) || !(p.w > 0) || !std::isfinite(p.amplitude) || !(p.amplitude >= 0) ||
            (p.phase && !std::isfinite(*p.phase)) || p.phase.has_value() != read.hasPhase)
            Fail("a point out of the reader's rules was read", input);
        if (i > 0 && !(p.w > read.points[i - 1].w)) Fail("the frequencies do not increase", input);
    }
    CheckRoundTrip(read, false);
    CheckRoundTrip(read, true);
    MeasuredPeaks(read);
    MeasuredText(read, ",");
    return 0;
}
