/*
 * Turns solved nodes into the text lines of the result list, padding each number on the left so
 * that the columns line up under the fixed header.
 */
#include "ui/ResultList.h"

#include "ui/NumberFormat.h"

namespace {

// A text longer than its width is kept whole and shifts the rest of the line; "12" at width 6 gets
// four spaces before it.
void AppendField(std::string& line, const std::string& text, std::size_t width) {
    if (text.size() < width) line.append(width - text.size(), ' ');
    line.append(text);
}

} // namespace

std::array<double, 5> ResultLineValues(const TNodeRec& node) {
    return {node.Force[2].re, node.Force[4].re, node.Disp[4].re, -node.Disp[2].re, node.Force[0].re};
}

std::string ResultLine(int i, const TNodeRec& node, std::string_view separator) {
    std::string line;
    AppendField(line, std::to_string(i), 6);
    AppendField(line, FormatNumber(node.Pos[0], TNumberFormat::Fixed3, separator), 9);
    for (double v : ResultLineValues(node)) AppendField(line, FormatNumber(v, TNumberFormat::Exponent2, separator), 15);
    return line;
}

std::vector<std::string> ResultListLines(const std::vector<TNodeRec>& Nodes, int n, std::string_view separator) {
    std::vector<std::string> lines{ResultListHeader, ""};
    // Stops at n or at the end of the table, whichever comes first.
    for (int i = 0; i <= n && i < static_cast<int>(Nodes.size()); ++i)
        lines.push_back(ResultLine(i, Nodes[i], separator));
    return lines;
}
