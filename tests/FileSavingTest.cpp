/*
 * Checks how a failed save is explained to the user. A path and the system's error text go to
 * FileFaultOf, which sorts them into a TFileFault, and to SaveErrorMessage, which words the
 * message. One test feeds in error texts made from errno codes, so causes such as a full disk need
 * not be provoked; the other makes WriteWholeFile really fail and passes on the reason it returns.
 * Both work inside a temporary folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>

#include "ui/FileSaving.h"
#include "ui/WindowTexts.h"

namespace {

class FileSavingTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each starts with an empty folder, which
    // QTemporaryDir deletes on destruction.
    QTemporaryDir dir;
    QString PathOf(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
};

// The common causes are told in the windows' words, each naming what the user can mend, and the
// system's own text follows as a detail.
TEST_F(FileSavingTest, CommonCausesInWords) {
    struct Case {
        int error;
        TFileFault fault;
        const char* words;
    };
    // Different codes may share a fault: ENOSPC and EDQUOT both mean DiskFull, EACCES and EPERM
    // both NoPermission.
    const Case cases[] = {
        {ENOENT, TFileFault::CannotCreateHere, "нельзя создавать файлы"}, // the folder exists
        {ENOTDIR, TFileFault::NotAFolder, "где должна быть папка"},
        {EACCES, TFileFault::NoPermission, "нет прав на запись"},
        {EPERM, TFileFault::NoPermission, "нет прав на запись"},
        {ENOSPC, TFileFault::DiskFull, "на диске нет места"},
        {EDQUOT, TFileFault::DiskFull, "на диске нет места"},
        {EROFS, TFileFault::ReadOnly, "только для чтения"},
        {EISDIR, TFileFault::IsAFolder, "имя папки"},
        {ENAMETOOLONG, TFileFault::NameTooLong, "слишком длинное"},
    };
    // Only a path: the file is never created, but its folder exists, which is what makes ENOENT
    // here mean CannotCreateHere and not NoFolder.
    const QString file = PathOf("рисунок.png");
    for (const Case& c : cases) {
        const QString reason = qt_error_string(c.error);
        EXPECT_EQ(FileFaultOf(file, reason), c.fault) << reason.toStdString();
        const QString message = SaveErrorMessage(file, reason);
        EXPECT_TRUE(message.contains(file)) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.words))) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8("Сообщение системы: ") + reason)) << message.toStdString();
    }
    // A cause of another kind keeps the system's text as it is.
    const QString other = qt_error_string(EIO);
    EXPECT_EQ(FileFaultOf(file, other), TFileFault::Other);
    EXPECT_TRUE(SaveErrorMessage(file, other).contains(other));
    // Without words of its own for the cause, the message must not introduce the system's text as
    // a detail.
    EXPECT_FALSE(SaveErrorMessage(file, other).contains(QString::fromUtf8("Сообщение системы")));
}

// Writes that fail on this disk: each cause found, and no file left behind.
TEST_F(FileSavingTest, FailedWritesNameTheirCauseAndLeaveNothing) {
    // A plain file to stand where a folder is needed: a path beneath it must give NotAFolder.
    QFile plain(PathOf("файл"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir("папка"));
    struct Case {
        QString fileName;
        TFileFault fault;
        const char* words;
    };
    const Case cases[] = {
        {PathOf("нет такой папки/a.csv"), TFileFault::NoFolder, "нет"},
        {PathOf("файл/a.csv"), TFileFault::NotAFolder, "где должна быть папка"},
        {PathOf("папка"), TFileFault::IsAFolder, "имя папки"},
    };
    for (const Case& c : cases) {
        QString reason;
        EXPECT_FALSE(WriteWholeFile(c.fileName, "1,2\r\n", reason)) << c.fileName.toStdString();
        EXPECT_EQ(FileFaultOf(c.fileName, reason), c.fault) << c.fileName.toStdString() << ": " << reason.toStdString();
        EXPECT_TRUE(SaveErrorMessage(c.fileName, reason).contains(QString::fromUtf8(c.words)))
            << SaveErrorMessage(c.fileName, reason).toStdString();
    }
    // For a missing folder the message quotes the folder's path, without the a.csv that was to go
    // in it.
    EXPECT_TRUE(SaveErrorMessage(cases[0].fileName, qt_error_string(ENOENT))
                    .contains(QString::fromUtf8("папки «%1» нет").arg(PathOf("нет такой папки"))));
    // The two entries are the plain file and the folder made above; a third would be left over
    // from a failed write.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 2);
}

} // namespace
