// The texts of the windows in their language: Russian in the source, English from the installed
// translator (ui/Language). Qt's lupdate reads Tr("Context", "text") as it reads
// QCoreApplication::translate, so every text wrapped in it lands in the translation file.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>

#include "view/Phase.h"

inline QString Tr(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

// A text of the program's one context, marked where it is defined (QT_TRANSLATE_NOOP("ringvib", …),
// VIEW_TRANSLATE_NOOP), in the window's language.
inline QString U(const char* text) { return Tr("ringvib", text); }

// "θ = по максимуму (90.17°)" with the peak's word in the window's language.
inline QString ShownPhaseCaption(const std::string& caption) {
    const QString peak = QString::fromUtf8(PeakPhaseText.data(), PeakPhaseText.size());
    return QString::fromStdString(caption).replace(peak, Tr("ringvib", PeakPhaseText.data()));
}
