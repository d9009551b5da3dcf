/*
 * Lays out node results as fixed-width text, keeping nothing between calls. Header and values are
 * both placed by listColumn, so labels match their numbers whatever the table's own order.
 */
#include "view/ResultList.h"

#include <algorithm>

#include "model/ResultQuantities.h"
#include "view/NumberFormat.h"

namespace {

constexpr std::size_t kValueWidth = 15;

// A text wider than its field goes in whole and pushes the rest of the line right. The test also
// keeps the unsigned subtraction from wrapping.
void AppendField(std::string& line, const std::string& text, std::size_t width) {
    if (text.size() < width) line.append(width - text.size(), ' ');
    line.append(text);
}

} // namespace

// The listColumn values must run from 0 to size - 1, each once: a gap would leave a null pointer,
// which the header dereferences.
std::vector<const TResultQuantity*> ListColumns(TQuantityTable table) {
    std::vector<const TResultQuantity*> columns(table.size());
    for (const TResultQuantity& q : table) columns[q.listColumn] = &q;
    return columns;
}

std::string ResultListHeader(TQuantityTable table) {
    std::string header;
    AppendField(header, "n", 6);
    // The shift of two carries through the line: x ends at 13 over values ending at 15, the first
    // label at 28 over 30.
    AppendField(header, "x", 9 - 2);
    for (const TResultQuantity* q : ListColumns(table)) AppendField(header, q->label, kValueWidth);
    return header;
}

std::vector<double> ResultLineValues(const TNodeRec& node, const TPhaseAngle& phase, TQuantityTable table) {
    std::vector<double> values(table.size());
    for (const TResultQuantity& q : table) values[q.listColumn] = WithSign(q.listSign, phase.Shown(Amplitude(q, node)));
    return values;
}

std::array<double, ResultQuantities.size()> ResultLineValues(const TNodeRec& node, const TPhaseAngle& phase) {
    const std::vector<double> line = ResultLineValues(node, phase, ResultQuantities);
    std::array<double, ResultQuantities.size()> values{};
    std::copy(line.begin(), line.end(), values.begin());
    return values;
}

std::string ResultLine(int i, const TNodeRec& node, std::string_view separator, const TPhaseAngle& phase,
                       TQuantityTable table) {
    std::string line;
    AppendField(line, std::to_string(i), 6);
    AppendField(line, FormatNumber(node.Pos[0], TNumberFormat::Fixed3, separator), 9);
    for (double v : ResultLineValues(node, phase, table))
        AppendField(line, FormatNumber(v, TNumberFormat::Exponent2, separator), kValueWidth);
    return line;
}

std::vector<std::string> ResultListLines(const std::vector<TNodeRec>& Nodes, int n, std::string_view separator,
                                         const TPhaseAngle& phase, TQuantityTable table) {
    std::vector<std::string> lines{ResultListHeader(table), ""};
    // With n = 5 and 3 nodes the loop ends after node 2.
    for (int i = 0; i <= n && i < static_cast<int>(Nodes.size()); ++i)
        lines.push_back(ResultLine(i, Nodes[i], separator, phase, table));
    return lines;
}
