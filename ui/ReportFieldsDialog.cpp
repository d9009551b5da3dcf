#include "ui/ReportFieldsDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "ui/Tr.h"

bool AskReportFields(QWidget* parent, TReportFields& fields) {
    QDialog dialog(parent);
    dialog.setWindowTitle(Tr("ringvib", "Отчёт: титульный блок"));
    auto* form = new QFormLayout(&dialog);
    form->addRow(new QLabel(Tr("ringvib", "Необязательные поля первой страницы; пустое поле не печатается.")));
    auto edit = [&](const char* caption, const std::string& value) {
        auto* box = new QLineEdit(QString::fromStdString(value), &dialog);
        box->setMinimumWidth(320);
        form->addRow(U(caption), box);
        return box;
    };
    QLineEdit* project = edit(QT_TRANSLATE_NOOP("ringvib", "Проект"), fields.project);
    QLineEdit* author = edit(QT_TRANSLATE_NOOP("ringvib", "Выполнил"), fields.author);
    QLineEdit* checker = edit(QT_TRANSLATE_NOOP("ringvib", "Проверил"), fields.checker);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted) return false;
    fields = {project->text().trimmed().toStdString(), author->text().trimmed().toStdString(),
              checker->text().trimmed().toStdString()};
    return true;
}
