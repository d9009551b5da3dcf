/*
 * Shows a modal form with one line for each entry of ReportFieldRows, filled from the given fields
 * through the row's member pointer, and writes the trimmed texts back only when OK closes it.
 */
#include "ui/ReportFieldsDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <iterator>
#include <vector>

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
    // The boxes keep the order of ReportFieldRows, because the write-back below pairs boxes[i]
    // with row i by index alone.
    std::vector<QLineEdit*> boxes;
    for (const TReportFieldRow& row : ReportFieldRows) boxes.push_back(edit(row.label, fields.*row.text));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    // Cancel, or closing the dialog in another way, leaves here before a field is written.
    if (dialog.exec() != QDialog::Accepted) return false;
    for (std::size_t i = 0; i < std::size(ReportFieldRows); ++i)
        fields.*ReportFieldRows[i].text = boxes[i]->text().trimmed().toStdString();
    return true;
}
