#include "ui/Report.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QHashFunctions>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>

#include "ui/FileSaving.h"
#include "ui/ReportPages.h"
#include "ui/ReportSections.h"
#include "ui/Tr.h"

namespace {

// The PDF writer stamps the moment of writing and a random identifier; a report states its own time
// and is named by its content, so that the same report is the same file.
QByteArray Reproducible(QByteArray pdf, const QDateTime& time) {
    const QDateTime utc = time.toUTC();
    // Every replacement has the length of what it replaces, so the cross-reference offsets stay.
    auto replaceAll = [&pdf](const QRegularExpression& pattern, const QByteArray& by) {
        const QString text = QString::fromLatin1(pdf);
        QRegularExpressionMatchIterator matches = pattern.globalMatch(text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch m = matches.next();
            pdf.replace(m.capturedStart(), m.capturedLength(), by.leftJustified(m.capturedLength(), ' ', true));
        }
    };
    // The info dictionary's "D:20240101120000+01'00'" and the metadata's "2024-01-01T12:00:00+01:00".
    replaceAll(QRegularExpression(R"(D:\d{14}(Z|[+-]\d\d'\d\d'?))"),
               "D:" + utc.toString("yyyyMMddhhmmss").toLatin1() + "Z");
    replaceAll(QRegularExpression(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(Z|[+-]\d\d:\d\d))"),
               utc.toString("yyyy-MM-ddThh:mm:ss").toLatin1() + "Z");
    const QRegularExpression uuid(R"([0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12})",
                                  QRegularExpression::CaseInsensitiveOption);
    replaceAll(uuid, "00000000-0000-0000-0000-000000000000");
    const QByteArray digest = QCryptographicHash::hash(pdf, QCryptographicHash::Md5).toHex();
    replaceAll(uuid, digest.left(8) + "-" + digest.mid(8, 4) + "-" + digest.mid(12, 4) + "-" + digest.mid(16, 4) + "-" +
                         digest.mid(20, 12));
    return pdf;
}

} // namespace

QDateTime ReportTime() {
    bool ok = false;
    const qint64 epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&ok);
    if (ok) return QDateTime::fromSecsSinceEpoch(epoch, Qt::UTC);
    return QDateTime::currentDateTime();
}

namespace {

// The report painted into a PDF; pageCount for the footers (0: not known). Returns the pages painted.
int PaintPdf(QBuffer& buffer, const TReportRun& run, const TReportResults& results,
             const TVerificationStatus& verification, const QDateTime& time, int pageCount) {
    buffer.open(QIODevice::WriteOnly);
    // The writer keeps its fonts in hash tables and writes them in the tables' order, which a
    // random seed would change from one run of the program to the next.
    struct TDeterministicHashes {
        TDeterministicHashes() { QHashSeed::setDeterministicGlobalSeed(); }
        ~TDeterministicHashes() { QHashSeed::resetRandomGlobalSeed(); }
    } deterministic;
    QPdfWriter pdf(&buffer);
    pdf.setResolution(ReportDpi);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(Tr("ringvib", "Отчёт ringvib") +
                 (run.caseFile.empty() ? QString() : U(": %1").arg(QString::fromStdString(run.caseFile))));
    pdf.setCreator(U("ringvib %1").arg(RINGVIB_VERSION));
    return PaintReport(pdf, run, results, verification, time, pageCount);
}

} // namespace

QByteArray ReportPdf(const TReportRun& run, const TReportResults& results, const QDateTime& time,
                     const TVerificationStatus& verification) {
    // Once to count the pages, once with "стр. 1 из N" on each.
    QBuffer count;
    const int pages = PaintPdf(count, run, results, verification, time, 0);
    QBuffer buffer;
    PaintPdf(buffer, run, results, verification, time, pages);
    return Reproducible(buffer.data(), time);
}

bool SaveReportFile(const QString& fileName, const TReportRun& run, const TReportResults& results,
                    const QDateTime& time, QString& reason, const TVerificationStatus& verification) {
    return WriteWholeFile(fileName, ReportPdf(run, results, time, verification), reason);
}
