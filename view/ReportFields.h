// The report's title block: the project, who made the calculation and who checked it. Each is an
// optional text, printed on the report's first page when not empty. The window asks for them before a
// report, a case file may carry them, and `ringvib --report --report-field NAME=TEXT` gives them; the
// rows below are the one list of their names for all three.
#pragma once

#include <string>

#include "view/Translate.h"

struct TReportFields {
    std::string project, author, checker;
};

struct TReportFieldRow {
    const char* key;                  // the case key and the NAME of --report-field
    std::string TReportFields::*text; // the field it fills
    const char* label;                // the dialog's caption and the report's
};

inline const TReportFieldRow ReportFieldRows[] = {
    {"project", &TReportFields::project, VIEW_TRANSLATE_NOOP("ringvib", "Проект")},
    {"author", &TReportFields::author, VIEW_TRANSLATE_NOOP("ringvib", "Выполнил")},
    {"checker", &TReportFields::checker, VIEW_TRANSLATE_NOOP("ringvib", "Проверил")},
};
// The case format's version that brought them.
inline constexpr int ReportFieldsSinceVersion = 3;
