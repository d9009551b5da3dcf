#include "ui/Language.h"

#include <QLibraryInfo>
#include <QLocale>

TLanguage LanguageFor(const QStringList& uiLanguages) {
    if (uiLanguages.isEmpty()) return TLanguage::Russian;
    const QString& first = uiLanguages.front();
    if (first == "C" || first == "POSIX" || first == "ru" || first.startsWith("ru-") || first.startsWith("ru_"))
        return TLanguage::Russian;
    return TLanguage::English;
}

TLanguage SystemLanguage() { return LanguageFor(QLocale::system().uiLanguages()); }

std::unique_ptr<QTranslator> TranslatorFor(TLanguage language) {
    auto translator = std::make_unique<QTranslator>();
    // Qt's own texts are English in their source: English needs only the program's translation.
    const bool loaded = language == TLanguage::English
                            ? translator->load(":/i18n/ringvib_en.qm")
                            : translator->load(QLocale(QLocale::Russian), "qtbase", "_",
                                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!loaded) return nullptr;
    return translator;
}
