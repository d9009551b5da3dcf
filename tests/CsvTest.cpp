/*
 * Checks the CSV output by reading it back. A small parser splits the text into records and a
 * strict number reader turns fields into doubles, so the result table is compared with the
 * solver's own nodes rather than with a stored text. That table comes from a full run through a
 * headless host with a decimal comma, where a slip into the window's number format would show.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>

#include "view/Csv.h"
#include "view/HeadlessHost.h"
#include "view/RecordingCanvas.h"
#include "view/ResultList.h"

namespace {

// An RFC 4180 reader: records of fields, quoted fields with doubled quotes, CR LF line ends.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
    // Parsing starts in a first, empty record. Only a comma or a CR LF stores the field gathered
    // so far, so the last line must end in CR LF too.
    std::vector<std::vector<std::string>> records(1);
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one literal quote and a single one closes
            // the field, so the pair has to be tested first.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else if (c == '"')
                quoted = false;
            else
                field += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            records.back().push_back(field);
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            records.back().push_back(field);
            field.clear();
            records.emplace_back();
            ++i;
        } else {
            field += c;
        }
    }
    // The final CR LF has opened one more record, which holds nothing and is dropped.
    if (records.back().empty() && field.empty()) records.pop_back();
    return records;
}

double Number(const std::string& text) {
    double v = 0;
    // from_chars reads "." whatever the locale, and it must consume the whole text: "1,5" would
    // stop at the comma and fail.
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    EXPECT_TRUE(r.ec == std::errc() && r.ptr == text.data() + text.size()) << text;
    return v;
}

TEST(CsvTest, FieldsAreQuotedOnlyWhenNeeded) {
    const struct {
        const char* text;
        const char* field;
    } rows[] = {
        {"1.5e-07", "1.5e-07"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"", ""},
        {"|Wb| (m)", "|Wb| (m)"},
    };
    for (const auto& row : rows) EXPECT_EQ(CsvField(row.text), row.field) << row.text;
    const std::vector<std::string> fields{"a,b", "c\"d", "e"};
    // Two records in a row show that the line end separates them and that the quoted comma and
    // quote do not.
    const auto parsed = ParseCsv(CsvRecord(fields) + CsvRecord(fields));
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed[0], fields);
}

TEST(CsvTest, ResultTableReadsBackToTheListsValuesToTheBit) {
    THeadlessHost host;
    TCalcRun calc(",");
    calc.WriteDefaults(host);
    host.SetBoxText(TBox::Ew, "107,25");
    host.SetBoxText(TBox::eT, "-250");
    TRecordingCanvas canvas;
    calc.Run(host, canvas, 646, 517);
    const std::vector<TNodeRec>& nodes = calc.solver.Nodes;

    const std::string text = ResultCsv(nodes, calc.params.N, TPhaseAngle());
    // A comma locale changes nothing: "." inside numbers, "," between fields, CR LF after each line.
    const auto records = ParseCsv(text);
    // The header and nodes 0 to 160, both ends included.
    ASSERT_EQ(records.size(), 162u);
    EXPECT_EQ(records[0],
              (std::vector<std::string>{"n", "x (m)", "Nb (N)", "Mn (N*m)", "Vn (rad)", "Wb (m)", "Nk (N)"}));
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
    for (int i = 0; i <= calc.params.N; ++i) {
        const std::vector<std::string>& r = records[i + 1];
        ASSERT_EQ(r.size(), 7u) << i;
        EXPECT_EQ(r[0], std::to_string(i));
        // Comparing bits also tells -0 from 0, which == would not.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(Number(r[1])), std::bit_cast<std::uint64_t>(nodes[i].Pos[0])) << i;
        const std::array<double, 5> values = ResultLineValues(nodes[i], TPhaseAngle());
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(std::bit_cast<std::uint64_t>(Number(r[2 + c])), std::bit_cast<std::uint64_t>(values[c]))
                << "node " << i << " column " << records[0][2 + c];
    }
    // The list's own line shows the same values, rounded: Wb with its sign reversed there too.
    EXPECT_NE(ResultLine(80, nodes[80], ".", TPhaseAngle())
                  .find(FormatNumber(-nodes[80].Disp[2].re, TNumberFormat::Exponent2)),
              std::string::npos);
}

TEST(CsvTest, CurveTable) {
    std::vector<TSweepPoint> points(2);
    points[0].w = 1.5;
    // The modulus is 5e-5 (3, 4, 5); the second point keeps its default amplitudes and is written
    // as zeros.
    points[0].loadDisp = {3e-5, -4e-5};
    points[0].maxDisp = 1e-4;
    points[1].w = 2;
    const auto records = ParseCsv(CurveCsv(points));
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].size(), 3u);
    EXPECT_EQ(records[1], (std::vector<std::string>{"1.5", "5e-05", "1e-04"}));
    EXPECT_EQ(records[2], (std::vector<std::string>{"2", "0", "0"}));
}

} // namespace
