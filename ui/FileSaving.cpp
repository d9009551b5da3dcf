#include "ui/FileSaving.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <cerrno>

#include "view/CommandLine.h"

QString AskFileName(QWidget* parent, const TFileAsker& asker, bool save, const QString& title, const QString& filter,
                    const QString& suggested) {
    if (asker) return asker(save, title, filter);
    if (!save) return QFileDialog::getOpenFileName(parent, title, QString(), filter);
    QString chosen;
    const QString name = QFileDialog::getSaveFileName(parent, title, suggested, filter, &chosen);
    if (name.isEmpty() || !QFileInfo(name).suffix().isEmpty()) return name;
    if (chosen.isEmpty()) chosen = filter;
    const int star = chosen.indexOf("*.");
    if (star < 0) return name;
    return name + "." + chosen.mid(star + 2, chosen.indexOf(')', star) - star - 2);
}

bool WriteWholeFile(const QString& fileName, const QByteArray& bytes, QString& reason) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        // A short write sets no error: the disk filled up on the way.
        reason = file.error() != QFileDevice::NoError ? file.errorString() : qt_error_string(ENOSPC);
        file.cancelWriting();
        return false;
    }
    return CommitWholeFile(file, reason);
}

bool CommitWholeFile(QSaveFile& file, QString& reason) {
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        reason = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        reason = file.errorString();
        return false;
    }
    return true;
}

TFileFault FileFaultOf(const QString& fileName, const QString& reason) {
    const QFileInfo file(fileName);
    if (file.isDir()) return TFileFault::IsAFolder;
    // Qt words a failed call by the text of its error number: the number is found back by that text.
    struct TCause {
        int error;
        TFileFault fault;
    };
    static const TCause causes[] = {
        {ENOENT, TFileFault::NoFolder},          {ENOTDIR, TFileFault::NotAFolder}, {EACCES, TFileFault::NoPermission},
        {EPERM, TFileFault::NoPermission},       {ENOSPC, TFileFault::DiskFull},    {EDQUOT, TFileFault::DiskFull},
        {EFBIG, TFileFault::DiskFull},           {EROFS, TFileFault::ReadOnly},     {EISDIR, TFileFault::IsAFolder},
        {ENAMETOOLONG, TFileFault::NameTooLong},
    };
    for (const TCause& c : causes) {
        if (reason != qt_error_string(c.error)) continue;
        // A folder that exists but takes no file answers "no such file" too.
        if (c.fault == TFileFault::NoFolder && file.absoluteDir().exists()) return TFileFault::CannotCreateHere;
        return c.fault;
    }
    // QSaveFile's own words for an existing file it may not replace.
    if (file.exists() && !file.isWritable()) return TFileFault::NoPermission;
    return TFileFault::Other;
}

QString EnglishReason(const QString& reason) {
    // The numbers of Linux's errors run from 1 to 133.
    constexpr int kLastError = 200;
    for (int error = 1; error <= kLastError; ++error) {
        if (reason == qt_error_string(error)) return QString::fromStdString(EnglishError(error));
    }
    return reason;
}
