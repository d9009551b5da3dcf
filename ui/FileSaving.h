// Asking for a file name and writing a file so that it is either complete or not there at all.
#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>
#include <functional>

// Asks for a file name (save: for writing); replaceable so that tests never block on a dialog. An
// empty name cancels.
using TFileAsker = std::function<QString(bool save, const QString& title, const QString& filter)>;

// The asker's answer, or the file dialog's when there is no asker; a name without a suffix gets the
// one of the chosen filter ("Таблица CSV (*.csv)" gives ".csv").
QString AskFileName(QWidget* parent, const TFileAsker& asker, bool save, const QString& title, const QString& filter);

// The bytes into the file through a temporary file in the same folder, which replaces it only when
// complete. False with the system's reason when it fails; then no file is left behind.
bool WriteWholeFile(const QString& fileName, const QByteArray& bytes, QString& reason);
