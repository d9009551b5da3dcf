/*
 * Builds each table as one string in memory: ExactNumber turns numbers into text, CsvRecord joins
 * a row, and CsvField quotes what would break it. Headers take the same path as rows.
 */
#include "view/Csv.h"

#include "solver/Complex.h"
#include "view/NumberFormat.h"
#include "view/Quantities.h"
#include "view/ResultList.h"

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted(1, '"');
    for (char c : text) {
        // An inner quote is pushed here and again below, so a"b comes out as "a""b".
        if (c == '"') quoted.push_back('"');
        quoted.push_back(c);
    }
    quoted.push_back('"');
    return quoted;
}

std::string CsvRecord(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line.push_back(',');
        line += CsvField(fields[i]);
    }
    return line + "\r\n";
}

std::string ResultCsv(const std::vector<TNodeRec>& Nodes, int n, const TPhaseAngle& phase, TQuantityTable table) {
    std::vector<std::string> header{"n", std::string("x (") + SIUnit(TPhysical::Length).spelling + ")"};
    for (const TResultQuantity* q : ListColumns(table)) header.push_back(std::string(q->label) + " (" + q->unit + ")");
    std::string text = CsvRecord(header);
    // n is the last node's index, so n = 4 gives five rows, fewer when Nodes is shorter; an empty
    // Nodes leaves the header alone.
    for (int i = 0; i <= n && i < static_cast<int>(Nodes.size()); ++i) {
        std::vector<std::string> fields{std::to_string(i), ExactNumber(Nodes[i].Pos[0])};
        // The values carry no names: their order and count must match ListColumns for the same
        // table, or they land under wrong headings.
        for (double v : ResultLineValues(Nodes[i], phase, table)) fields.push_back(ExactNumber(v));
        text += CsvRecord(fields);
    }
    return text;
}

std::string CurveCsv(const std::vector<TSweepPoint>& points, TForceDirection force) {
    const std::string W = LoadDisplacement(force).label;
    const std::string w = SIUnit(TPhysical::CircularFrequency).spelling, m = SIUnit(TPhysical::Length).spelling;
    std::string text =
        CsvRecord({"w (" + w + ")", "|" + W + "| at the load (" + m + ")", "largest |" + W + "| (" + m + ")"});
    for (const TSweepPoint& p : points)
        text += CsvRecord({ExactNumber(p.w), ExactNumber(CAbs(p.loadDisp)), ExactNumber(p.maxDisp)});
    return text;
}
