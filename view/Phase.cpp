/*
 * Converts a phase setting to and from text and resolves it to the angle at which amplitudes are
 * shown. A fixed angle goes through Degrees, while a peak is derived in Of from the loaded node's
 * amplitude, so it depends on the node table. Both keep quarter turns as a count in quarter_,
 * which lets Shown pick a component instead of multiplying by a rounded cosine.
 */
#include "view/Phase.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/RingModel.h"
#include "view/NumberFormat.h"

namespace {

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

std::string PhaseText(const TPhase& phase, std::string_view separator) {
    return phase.peak ? std::string(PeakPhaseText) : ExactNumber(phase.degrees, separator);
}

// ParseNumber gets the untrimmed text, since it skips blanks itself and its error then quotes what
// was typed.
TPhase ParsePhase(std::string_view text, std::string_view separator) {
    const std::string_view word = Trimmed(text);
    if (word == PeakPhaseText || word == PeakPhaseWord) return TPhase{true, 0};
    return TPhase{false, ParseNumber(text, separator)};
}

TPhaseAngle TPhaseAngle::Degrees(double degrees) {
    // fmod is exact, so a whole number of turns plus a quarter stays one.
    double turn = std::fmod(degrees, 360.0);
    // For -90, fmod leaves -90 and this makes it 270, which is stored as quarter 3.
    if (turn < 0) turn += 360;
    if (turn >= 360) turn -= 360; // a tiny negative angle rounded up to a whole turn
    TPhaseAngle angle;
    angle.degrees_ = turn;
    if (turn == 0 || turn == 90 || turn == 180 || turn == 270) {
        angle.quarter_ = static_cast<int>(turn / 90);
        return angle;
    }
    const double theta = turn * (std::numbers::pi / 180);
    angle.quarter_ = -1;
    angle.cos_ = std::cos(theta);
    angle.sin_ = std::sin(theta);
    return angle;
}

TPhaseAngle TPhaseAngle::Of(const TPhase& phase, const std::vector<TNodeRec>& Nodes, int N) {
    if (!phase.peak) return Degrees(phase.degrees);
    // The index is held inside the table even when N exceeds it; an empty table gives -1 and so θ
    // = 0.
    const int last = std::min<int>(N, static_cast<int>(Nodes.size()) - 1);
    if (last < 0) return {};
    const TComplex wb = Nodes[std::min(LoadNodeIndex(N), last)].Disp[2];
    TPhaseAngle angle;
    // Re(Wb·e^(iθ)) is largest, |Wb|, where Wb·e^(iθ) is real and positive.
    if (wb.im == 0) {
        // A negative real amplitude peaks after exactly half a turn, so -2 is shown as 2.
        if (wb.re < 0) {
            angle.quarter_ = 2;
            angle.degrees_ = 180;
        }
        return angle; // a node at rest too: nothing to turn
    }
    // For 3 + 4i the modulus is 5, cosine 0.6 and sine -0.8, so Shown gives 3·0.6 + 4·0.8 = 5, at
    // about -53.13°.
    const double modulus = std::hypot(wb.re, wb.im);
    angle.quarter_ = -1;
    angle.cos_ = wb.re / modulus;
    angle.sin_ = -wb.im / modulus;
    angle.degrees_ = -std::atan2(wb.im, wb.re) * (180 / std::numbers::pi);
    return angle;
}

std::string PhaseCaption(const TPhase& phase, const TPhaseAngle& angle, std::string_view separator) {
    if (!phase.peak) return "θ = " + FormatNumber(phase.degrees, TNumberFormat::General, separator) + "°";
    return "θ = " + std::string(PeakPhaseText) + " (" +
           FormatNumber(angle.InDegrees(), TNumberFormat::Fixed2, separator) + "°)";
}
