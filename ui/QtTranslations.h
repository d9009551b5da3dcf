// Qt's own texts in Russian, like every text of the windows: the file and print dialogs, the buttons
// of message boxes, the menu of an input box.
#pragma once

#include <QCoreApplication>

// Loads Qt's Russian translation (qtbase_ru from Qt's translations folder, Debian's
// qt6-translations-l10n) into the application, whatever the user's locale. False when it is not
// installed: Qt's texts then stay English.
bool InstallQtTranslations(QCoreApplication& app);
