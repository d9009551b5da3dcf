#include "view/CurveText.h"

#include "solver/Complex.h"
#include "view/NumberFormat.h"

std::string CurveText(const std::vector<TSweepPoint>& points, std::string_view separator) {
    std::string text = "w\tWb_load_abs\tWb_abs_max\n";
    for (const TSweepPoint& p : points) {
        text += FormatNumber(p.w, TNumberFormat::General, separator) + '\t' +
                FormatNumber(CAbs(p.loadDisp), TNumberFormat::General, separator) + '\t' +
                FormatNumber(p.maxDisp, TNumberFormat::General, separator) + '\n';
    }
    return text;
}
