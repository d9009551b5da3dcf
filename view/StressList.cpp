/*
 * Computes the stresses of each node and adds them as columns to the result list and as fields to
 * the CSV. NodeStresses keeps the order of the nodes, and the append functions pair entries with
 * lines by position alone, so both must come from the same nodes. An empty vector stands for a
 * section without stresses and leaves the output unchanged.
 */
#include "view/StressList.h"

#include <cmath>

#include "view/NumberFormat.h"

namespace {

constexpr std::size_t kValueWidth = 15;

// Pads on the left, so fields align at their right ends; a text longer than the width is kept
// whole and shifts what follows.
void AppendField(std::string& line, const std::string& text, std::size_t width) {
    if (text.size() < width) line.append(width - text.size(), ' ');
    line.append(text);
}

} // namespace

std::vector<TNodeStress> NodeStresses(const std::vector<TNodeRec>& Nodes, const TRingParams& params,
                                      const TPhaseAngle& phase) {
    std::vector<TNodeStress> stresses;
    const std::optional<TStressSection> section = StressSectionOf(params);
    if (!section) return stresses;
    // One value serves the whole ring; its magnitude is taken so that a static compression of -50
    // with an amplitude of 8 totals 58, not -42.
    const double still = std::abs(StaticStress(params));
    stresses.reserve(Nodes.size());
    for (const TNodeRec& node : Nodes) {
        TNodeStress s;
        for (const TComplex& sigma : FibreStresses(node, *section)) {
            const double shown = phase.Shown(sigma);
            // Compares magnitudes but keeps the sign: fibres at 3 and -5 give -5.
            if (std::abs(shown) > std::abs(s.shown)) s.shown = shown;
            // Taken independently of the line above, so the amplitude may belong to another fibre
            // than the shown stress.
            s.amplitude = std::max(s.amplitude, CAbs(sigma));
        }
        s.total = still + s.amplitude;
        stresses.push_back(s);
    }
    return stresses;
}

std::string StressListHeader() {
    std::string header;
    // After the list's header, which ends two characters short of its last column, each label in its
    // full width ends two characters short of its own.
    for (const char* label : {"sigma", "sigma_amp", "sigma_max"}) AppendField(header, label, kValueWidth);
    return header;
}

std::string StressListFields(const TNodeStress& stress, std::string_view separator) {
    std::string line;
    for (double value : {stress.shown, stress.amplitude, stress.total})
        AppendField(line, FormatNumber(value, TNumberFormat::Exponent2, separator), kValueWidth);
    return line;
}

void AppendStressColumns(std::vector<std::string>& lines, const std::vector<TNodeStress>& stresses,
                         std::string_view separator) {
    // No stresses (a typed section): the list as it is.
    if (lines.empty() || stresses.empty()) return;
    lines[0] += StressListHeader();
    for (std::size_t i = 0; i < stresses.size() && i + 2 < lines.size(); ++i)
        lines[i + 2] += StressListFields(stresses[i], separator);
}

std::string AppendStressCsv(const std::string& csv, const std::vector<TNodeStress>& stresses, double staticStress) {
    if (stresses.empty()) return csv;
    std::string out;
    std::size_t start = 0;
    for (std::size_t line = 0; start < csv.size(); ++line) {
        std::size_t end = csv.find("\r\n", start);
        // A last line without CR LF is still taken and gets its line end below; start then passes
        // the size and ends the loop.
        if (end == std::string::npos) end = csv.size();
        out.append(csv, start, end - start);
        if (line == 0)
            out += ",sigma (N/m^2),sigma_amp (N/m^2),sigma_static (N/m^2),sigma_max (N/m^2)";
        else if (line - 1 < stresses.size())
            out += StressCsvFields(stresses[line - 1], staticStress);
        out += "\r\n";
        start = end + 2;
    }
    return out;
}

std::string StressCsvHeader() { return ",sigma,sigma_amp,sigma_static,sigma_max"; }

std::string StressCsvFields(const TNodeStress& stress, double staticStress) {
    std::string fields;
    // The order must match the labels in StressCsvHeader and in AppendStressCsv.
    for (double value : {stress.shown, stress.amplitude, staticStress, stress.total})
        fields.append(",").append(ExactNumber(value));
    return fields;
}
