/*
 * Computes the verification cases first and only then writes them, as comma-separated records or
 * as an aligned table. Both writers take the same results and share the verdict text, but format
 * numbers differently: in full for a script, shortened for a reader. The value returned rests on
 * the failed cases alone, so it is the same for either layout.
 */
#include "cli/Verify.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "view/Csv.h"
#include "view/NumberFormat.h"
#include "view/Verification.h"

namespace {

// Seven digits, as the resonances are refined to; "none" where nothing was found.
std::string Value(double value) { return std::isfinite(value) ? SignificantNumber(value, 7) : "none"; }

// "1.60e-04": the format of the window's exponent boxes, "." whatever the locale.
std::string Small(double value) {
    return std::isfinite(value) ? FormatNumber(value, TNumberFormat::Exponent2, ".") : "none";
}

// A value that is not finite leaves its field empty, where the reader's table says "none".
std::string Exact(double value) { return std::isfinite(value) ? ExactNumber(value) : ""; }

const char* Verdict(const TVerificationResult& r) { return r.passed ? "pass" : "FAIL"; }

void WriteCsv(const std::vector<TVerificationResult>& results, std::ostream& out) {
    out << CsvRecord({"id", "title", "source", "inputs", "quantity", "reference", "unit", "ringvib", "deviation",
                      "estimate", "tolerance", "verdict", "why"});
    for (const TVerificationResult& r : results) {
        const TVerificationCase& c = *r.verificationCase;
        // The fields must keep the order of the header record above, thirteen in each.
        out << CsvRecord({c.id, c.title, c.source, InputsText(c.params), QuantityText(c.quantity),
                          ExactNumber(c.reference), c.unit, Exact(r.value), Exact(r.deviation), ExactNumber(c.estimate),
                          ExactNumber(c.tolerance), Verdict(r), c.why});
    }
}

void WriteTable(const std::vector<TVerificationResult>& results, std::ostream& out) {
    std::vector<std::vector<std::string>> rows{
        {"id", "title", "reference", "ringvib", "deviation", "estimate", "tolerance", "verdict"}};
    for (const TVerificationResult& r : results) {
        const TVerificationCase& c = *r.verificationCase;
        // An empty unit or "-" adds nothing; "N" turns "2" into "2 N". The unit must not be a null
        // pointer, since its first character is read.
        const std::string unit = *c.unit && std::string(c.unit) != "-" ? std::string(" ") + c.unit : "";
        rows.push_back({c.id, c.title, Value(c.reference) + unit, Value(r.value) + unit, Small(r.deviation),
                        Small(c.estimate), Small(c.tolerance), Verdict(r)});
    }
    // Sized from the header row, so no later row may have more cells than it.
    std::vector<std::size_t> widths(rows[0].size(), 0);
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
    }
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            line += row[i];
            // The width is the column's longest cell, so the subtraction cannot wrap: at width 9,
            // a cell of 4 gets 7 blanks. The last column is left unpadded, so lines carry no
            // trailing padding.
            if (i + 1 < row.size()) line.append(widths[i] + 2 - row[i].size(), ' ');
        }
        out << line << '\n';
    }
}

} // namespace

bool WriteVerification(bool csv, int threads, std::ostream& out, TSweepControl* control) {
    const std::vector<TVerificationResult> results = RunVerification(threads, control);
    const std::vector<std::string> failed = FailedCases(results);
    if (csv) {
        WriteCsv(results, out);
    } else {
        WriteTable(results, out);
        if (failed.empty()) {
            out << "\nall " << results.size() << " reference cases pass\n";
        } else {
            out << '\n' << failed.size() << " of " << VerificationCases().size() << " reference cases fail:";
            for (const std::string& id : failed) out << ' ' << id;
            out << '\n';
        }
    }
    return failed.empty();
}
