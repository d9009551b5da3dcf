// The calculation report as a PDF of A4 pages in the colours for paper: the program and the date, the
// inputs and the model's fixed settings, the picture with its legend, the extremes along the ring, the
// resonances with their curve, the frequencies against the pressure, and the case as text.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "ui/BuildVerification.h"
#include "view/Report.h"

// The time a report states: SOURCE_DATE_EPOCH (seconds since 1970, UTC) when the environment sets
// it, as for reproducible builds; otherwise now.
QDateTime ReportTime();

// The report's PDF. For the same run, results, time and program version the bytes are the same: the
// PDF's own creation date is the report's time and its document identifier a digest of the content.
// The verification it states is this build's.
QByteArray ReportPdf(const TReportRun& run, const TReportResults& results, const QDateTime& time,
                     const TVerificationStatus& verification = BuildVerification());

// The report into a file through a temporary file in the same folder, renamed over the target only
// when complete. False with the system's reason; then no file is left behind.
bool SaveReportFile(const QString& fileName, const TReportRun& run, const TReportResults& results,
                    const QDateTime& time, QString& reason,
                    const TVerificationStatus& verification = BuildVerification());
