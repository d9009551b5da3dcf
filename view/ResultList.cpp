#include "view/ResultList.h"

#include "model/ResultQuantities.h"
#include "view/NumberFormat.h"

namespace {

constexpr std::size_t kValueWidth = 15;

void AppendField(std::string& line, const std::string& text, std::size_t width) {
    if (text.size() < width) line.append(width - text.size(), ' ');
    line.append(text);
}

// The quantities in the order of their list columns.
std::array<const TResultQuantity*, ResultQuantities.size()> ListColumns() {
    std::array<const TResultQuantity*, ResultQuantities.size()> columns{};
    for (const TResultQuantity& q : ResultQuantities) columns[q.listColumn] = &q;
    return columns;
}

} // namespace

std::string ResultListHeader() {
    std::string header;
    AppendField(header, "n", 6);
    AppendField(header, "x", 9 - 2);
    for (const TResultQuantity* q : ListColumns()) AppendField(header, q->label, kValueWidth);
    return header;
}

std::array<double, ResultQuantities.size()> ResultLineValues(const TNodeRec& node, const TPhaseAngle& phase) {
    std::array<double, ResultQuantities.size()> values{};
    for (const TResultQuantity& q : ResultQuantities)
        values[q.listColumn] = WithSign(q.listSign, phase.Shown(Amplitude(q, node)));
    return values;
}

std::string ResultLine(int i, const TNodeRec& node, std::string_view separator, const TPhaseAngle& phase) {
    std::string line;
    AppendField(line, std::to_string(i), 6);
    AppendField(line, FormatNumber(node.Pos[0], TNumberFormat::Fixed3, separator), 9);
    for (double v : ResultLineValues(node, phase))
        AppendField(line, FormatNumber(v, TNumberFormat::Exponent2, separator), kValueWidth);
    return line;
}

std::vector<std::string> ResultListLines(const std::vector<TNodeRec>& Nodes, int n, std::string_view separator,
                                         const TPhaseAngle& phase) {
    std::vector<std::string> lines{ResultListHeader(), ""};
    for (int i = 0; i <= n && i < static_cast<int>(Nodes.size()); ++i)
        lines.push_back(ResultLine(i, Nodes[i], separator, phase));
    return lines;
}
