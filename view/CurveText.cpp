/*
 * Builds the resonance curve as one string, a row per point in the order given; with no points
 * only the header remains.
 */
#include "view/CurveText.h"

#include "solver/Complex.h"
#include "view/NumberFormat.h"

std::string CurveText(const std::vector<TSweepPoint>& points, std::string_view separator, TForceDirection force) {
    const std::string W = LoadDisplacement(force).label;
    std::string text = "w\t" + W + "_load_abs\t" + W + "_abs_max\n";
    for (const TSweepPoint& p : points) {
        // Fields are not quoted, so separator must not hold a tab.
        text += FormatNumber(p.w, TNumberFormat::General, separator) + '\t' +
                FormatNumber(CAbs(p.loadDisp), TNumberFormat::General, separator) + '\t' +
                FormatNumber(p.maxDisp, TNumberFormat::General, separator) + '\n';
    }
    return text;
}
