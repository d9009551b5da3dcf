// The texts of the windows in their language: Russian in the source, English from the installed
// translator (ui/Language). Qt's lupdate reads Tr("Context", "text") as it reads
// QCoreApplication::translate, so every text wrapped in it lands in the translation file.
#pragma once

#include <QCoreApplication>
#include <QString>

inline QString Tr(const char* context, const char* text) { return QCoreApplication::translate(context, text); }
