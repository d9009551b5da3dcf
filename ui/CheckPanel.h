// The design check in the window's words: the lines of the panel "Проверка" of the model window and
// of the report's section, each with its verdict.
#pragma once

#include <QString>
#include <string>

#include "model/DesignCheck.h"

QString CheckPanelText(const TDesignCheck& check, const std::string& separator);
