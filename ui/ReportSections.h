// The report's sections on its pages, in their order: the title, the inputs and the model's fixed
// settings, the picture with its legend, the extremes along the ring, the resonances with their curve,
// the frequencies against the pressure, and the case as text.
#pragma once

#include <QDateTime>
#include <QPdfWriter>

#include "view/Report.h"
#include "view/VerificationStatus.h"

// Paints the whole report on the writer's pages, each numbered "стр. 1 из pageCount" (without the count
// when it is 0), and returns the number of pages painted. `verification` is the program's, which the
// report states.
int PaintReport(QPdfWriter& pdf, const TReportRun& run, const TReportResults& results,
                const TVerificationStatus& verification, const QDateTime& time, int pageCount);
