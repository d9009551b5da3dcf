/*
 * Picks Russian or English from the system's list of user-interface languages and loads the
 * embedded English translation.
 */
#include "ui/Language.h"

#include <QLocale>

TLanguage LanguageFor(const QStringList& uiLanguages) {
    if (uiLanguages.isEmpty()) return TLanguage::Russian;
    const QString& first = uiLanguages.front();
    // Whole code or code with a region: "ru-RU" is Russian, "rue" is not.
    if (first == "C" || first == "POSIX" || first == "ru" || first.startsWith("ru-") || first.startsWith("ru_"))
        return TLanguage::Russian;
    return TLanguage::English;
}

TLanguage SystemLanguage() { return LanguageFor(QLocale::system().uiLanguages()); }

std::unique_ptr<QTranslator> EnglishTranslator() {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(":/i18n/ringvib_en.qm")) return nullptr;
    return translator;
}
