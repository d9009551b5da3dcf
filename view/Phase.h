// The phase of the picture: the instant θ of the period at which the diagrams, their legend and the
// result list show the harmonic motion. Each complex amplitude U is shown as
// Re(U·e^(iθ)) = Re(U)·cos θ − Im(U)·sin θ, the convention of the moving ring (F6). The phase belongs
// to the presentation, not to the calculation: nothing solved depends on it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "solver/Complex.h"
#include "solver/NodeRec.h"
#include "view/Translate.h"

// The phase as the user sets it: an angle, or "по максимуму" (peak), the instant at which the loaded
// node's displacement along b is largest, so that the diagrams show the shape of a resonance's mode.
struct TPhase {
    bool peak = false;
    double degrees = 0; // when not peak; any finite angle, 0 the default at start
};

inline bool operator==(const TPhase& a, const TPhase& b) {
    return a.peak == b.peak && (a.peak || a.degrees == b.degrees);
}

// The phase control's own word for the peak, and the one of the command line and the case file.
inline constexpr std::string_view PeakPhaseText = VIEW_TRANSLATE_NOOP("ringvib", "по максимуму");
inline constexpr std::string_view PeakPhaseWord = "peak";

// The text of the phase control: PeakPhaseText, or the angle in degrees in full (as a case holds it).
std::string PhaseText(const TPhase& phase, std::string_view separator);
// The phase of such a text (blanks around it allowed); anything else throws TConvertError.
TPhase ParsePhase(std::string_view text, std::string_view separator);

// The angle of a phase for one node table, and every amplitude as shown at it.
class TPhaseAngle {
public:
    // θ = 0: every value is Re(U) itself, bit for bit.
    TPhaseAngle() = default;
    // A finite angle in degrees. Whole quarter turns (0, 90, 180, 270 and their multiples) show Re(U),
    // −Im(U), −Re(U), Im(U) exactly.
    static TPhaseAngle Degrees(double degrees);
    // The angle of the setting for these node results; peak: θ = −arg Wb at the loaded node of 0..N, so
    // that its shown Wb is |Wb| (θ = 0 when that node is at rest).
    static TPhaseAngle Of(const TPhase& phase, const std::vector<TNodeRec>& Nodes, int N);

    // Re(U·e^(iθ)).
    double Shown(TComplex u) const {
        switch (quarter_) {
        case 0:
            return u.re;
        case 1:
            return -u.im;
        case 2:
            return -u.re;
        case 3:
            return u.im;
        default:
            return u.re * cos_ - u.im * sin_;
        }
    }
    // θ in degrees: from 0 to 360 for an angle, from -180 to 180 for the peak.
    double InDegrees() const { return degrees_; }
    bool IsZero() const { return quarter_ == 0; }

private:
    int quarter_ = 0; // θ is this many quarter turns exactly; -1: any other angle
    double degrees_ = 0;
    double cos_ = 1, sin_ = 0;
};

// "θ = 30°", "θ = по максимуму (−57.3°)": the phase of a picture and its list, for their captions.
std::string PhaseCaption(const TPhase& phase, const TPhaseAngle& angle, std::string_view separator);
