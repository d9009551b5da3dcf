// Asking for a file name and writing a file so that it is either complete or not there at all.
#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <QWidget>
#include <functional>

// Asks for a file name (save: for writing); replaceable so that tests never block on a dialog. An
// empty name cancels.
using TFileAsker = std::function<QString(bool save, const QString& title, const QString& filter)>;

// The asker's answer, or the file dialog's when there is no asker; a name without a suffix gets the
// one of the chosen filter ("Таблица CSV (*.csv)" gives ".csv").
// suggested: the name the save dialog starts with (in the dialog's folder).
QString AskFileName(QWidget* parent, const TFileAsker& asker, bool save, const QString& title, const QString& filter,
                    const QString& suggested = {});

// The bytes into the file through a temporary file in the same folder, which replaces it only when
// complete. False with the system's reason when it fails; then no file is left behind.
bool WriteWholeFile(const QString& fileName, const QByteArray& bytes, QString& reason);
// The written file in place of the old one, unless a write failed on the way: a write the disk had
// no room for may fail only when the buffer is flushed, and QSaveFile::commit would still rename the
// file. False with the system's reason; then the temporary file goes.
bool CommitWholeFile(QSaveFile& file, QString& reason);

// Why a file could not be written, among the common causes a user can mend.
enum class TFileFault {
    NoFolder,         // the folder does not exist
    NotAFolder,       // a part of the path is a file
    CannotCreateHere, // the folder exists but takes no new file (/proc, say)
    NoPermission,     // no right to write there
    DiskFull,         // no room left (or the user's quota used up)
    ReadOnly,         // a medium mounted read-only
    IsAFolder,        // the name is that of a folder
    NameTooLong,
    Other, // the system's text is all there is
};

// The cause of a failed write of `fileName` from the system's reason as Qt words it (the text of the
// system's error number) and from what is on the disk.
TFileFault FileFaultOf(const QString& fileName, const QString& reason);

// The system's reason as Qt words it, in English whatever the locale, for a message of the command
// line: the text of its error number in the C locale; a text of no error number as it is.
QString EnglishReason(const QString& reason);
