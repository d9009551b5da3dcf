// The report's title block as the window asks for it before a report (Ctrl+R): the project, who made
// the calculation and who checked it, each optional, kept for the next report of the session.
#pragma once

#include <QWidget>

#include "view/ReportFields.h"

// The dialog with the fields as they are; false when cancelled (then they stay as they were).
bool AskReportFields(QWidget* parent, TReportFields& fields);
