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

// The program's English texts (ui/translations/ringvib_en.ts, embedded in the program), for
// QCoreApplication::installTranslator. Qt's own texts are English already. Null when it cannot be
// loaded.
std::unique_ptr<QTranslator> EnglishTranslator();
