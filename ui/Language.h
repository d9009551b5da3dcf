// The language of the windows: Russian, the program's own, or English beside it. Qt's own dialogs
// (file and print dialogs, the menu of an input box) follow the same choice; the number format does
// not: it follows the locale's decimal separator whatever the language.
#pragma once

#include <QStringList>
#include <QTranslator>
#include <memory>

enum class TLanguage { Russian, English };

// Russian when the first of the user-interface languages is Russian, and for the C/POSIX locale
// (where nothing asks for another language); English for every other language.
TLanguage LanguageFor(const QStringList& uiLanguages);

// The language of this system's user-interface languages (QLocale::uiLanguages of the system locale,
// which honours LANGUAGE, LC_ALL, LC_MESSAGES and LANG).
TLanguage SystemLanguage();

// The translator of the language, for QCoreApplication::installTranslator: for English the program's
// own translation (embedded in the program), for Russian Qt's own Russian texts (Debian's
// qt6-translations-l10n). Null when it cannot be loaded.
std::unique_ptr<QTranslator> TranslatorFor(TLanguage language);
