#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "ui/QtTranslations.h"

namespace {

// The dialogs Qt draws itself (a file dialog without the desktop's, the print dialog, the buttons of
// a message box) say what they do in Russian once the translation is in.
TEST(QtTranslationsTest, QtsOwnDialogsSpeakRussian) {
    ASSERT_TRUE(InstallQtTranslations(*qApp)) << "qt6-translations-l10n is not installed";

    QFileDialog files;
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setAcceptMode(QFileDialog::AcceptSave);
    struct Label {
        QFileDialog::DialogLabel label;
        const char* text;
    };
    for (const Label& l : {Label{QFileDialog::Accept, "&Сохранить"}, Label{QFileDialog::Reject, "Отмена"},
                           Label{QFileDialog::LookIn, "Перейти к:"}, Label{QFileDialog::FileName, "Имя файла:"}})
        EXPECT_EQ(files.labelText(l.label).remove('&'), QString::fromUtf8(l.text).remove('&')) << l.text;

    QPrinter printer;
    QPrintDialog print(&printer);
    EXPECT_EQ(print.windowTitle(), QString::fromUtf8("Печать"));

    QMessageBox box;
    EXPECT_EQ(box.addButton(QMessageBox::Cancel)->text().remove('&'), QString::fromUtf8("Отмена"));
}

} // namespace
