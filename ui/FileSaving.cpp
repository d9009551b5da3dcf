#include "ui/FileSaving.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>

QString AskFileName(QWidget* parent, const TFileAsker& asker, bool save, const QString& title, const QString& filter) {
    if (asker) return asker(save, title, filter);
    if (!save) return QFileDialog::getOpenFileName(parent, title, QString(), filter);
    QString chosen;
    const QString name = QFileDialog::getSaveFileName(parent, title, QString(), filter, &chosen);
    if (name.isEmpty() || !QFileInfo(name).suffix().isEmpty()) return name;
    if (chosen.isEmpty()) chosen = filter;
    const int star = chosen.indexOf("*.");
    if (star < 0) return name;
    return name + "." + chosen.mid(star + 2, chosen.indexOf(')', star) - star - 2);
}

bool WriteWholeFile(const QString& fileName, const QByteArray& bytes, QString& reason) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        reason = file.errorString();
        return false;
    }
    return true;
}
