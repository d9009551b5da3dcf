#include "ui/ModelWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "ui/SectionDialog.h"
#include "ui/Tr.h"
#include "ui/WindowTexts.h"
#include "view/SectionInput.h"

namespace {

QLabel* BoldLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// A choice as wide as its column, not as its longest entry: the window must fit beside the main
// window on a 1600-pixel screen; the open list shows each entry whole.
void NarrowCombo(QComboBox* combo) {
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(16);
}

} // namespace

TModelWindow::TModelWindow(const std::string& separator, QWidget* parent)
    : QWidget(parent, Qt::Window), separator_(separator) {
    setObjectName("MW");
    setWindowTitle(Tr("ringvib", "Модель"));
    // The inputs of the model in one column; the design check, with its lines, in a second beside them.
    auto* columns = new QHBoxLayout(this);
    auto* layout = new QVBoxLayout;
    auto* checkColumn = new QVBoxLayout;
    columns->addLayout(layout);
    columns->addLayout(checkColumn);
    for (TInputGroup group : ModelWindowGroups) {
        auto* box = new QGroupBox(Tr("ringvib", InputGroupTitle(group)), this);
        groups_[static_cast<int>(group)] = box;
        auto* grid = new QGridLayout(box);
        grid->setColumnStretch(1, 1);
        int row = 0;
        for (const TInput& input : Inputs) {
            if (input.group != group) continue;
            auto* edit = new QLineEdit(box);
            edit->setObjectName(QString("box_") + input.option);
            edit->setMinimumWidth(90);
            if (input.optional) edit->setPlaceholderText(Tr("ringvib", input.emptyText));
            edit->setToolTip(BoxToolTip(input.box, separator_));
            edit->installEventFilter(this);
            boxes_[static_cast<int>(input.box)] = edit;
            auto* name = BoldLabel(Tr("ringvib", input.name), box);
            name->setBuddy(edit);
            name->setToolTip(edit->toolTip());
            grid->addWidget(name, row, 0);
            grid->addWidget(edit, row, 1);
            grid->addWidget(new QLabel(U(SIUnit(input.physical).text), box), row, 2);
            ++row;
            if (input.box == TBox::TauG) {
                // The choice between the retardation times and the loss factor, above the loss factor.
                materialDamping = new QComboBox(box);
                materialDamping->setObjectName("materialDamping");
                materialDamping->addItem(Tr("ringvib", "τ — времена запаздывания (Кельвин–Фойгт)"));
                materialDamping->addItem(Tr("ringvib", "η — коэффициент потерь"));
                materialDamping->setToolTip(
                    Tr("ringvib", "Демпфирование материала: по временам запаздывания τE и τG, модуль X·(1 + i·w·τ), "
                                  "или по коэффициенту потерь η, модуль X·(1 + i·η) на любой частоте.\n"
                                  "Выбор η вписывает η = 0,01, если поле пусто; выбор τ очищает поле η."));
                grid->addWidget(BoldLabel(Tr("ringvib", "материал"), box), row, 0);
                NarrowCombo(materialDamping);
                grid->addWidget(materialDamping, row, 1, 1, 2);
                ++row;
            }
        }
        for (const TChoice& choice : Choices) {
            if (choice.group != group) continue;
            auto* combo = new QComboBox(box);
            combo->setObjectName(QString("choice_") + choice.option);
            for (std::size_t i = 0; i < choice.count; ++i)
                combo->addItem(Tr("ringvib", choice.text(i).windowText), static_cast<int>(i));
            combo->setToolTip(Tr("ringvib", choice.tip));
            choices_[static_cast<int>(choice.id)] = combo;
            connect(combo, &QComboBox::activated, this, [this] { emit runRequested(); });
            grid->addWidget(BoldLabel(Tr("ringvib", choice.label), box), row, 0);
            NarrowCombo(combo);
            grid->addWidget(combo, row, 1, 1, 2);
            ++row;
        }
        if (group == TInputGroup::Section) {
            sectionButton = new QPushButton(Tr("ringvib", SectionRow.label), box);
            sectionButton->setObjectName("sectionButton");
            sectionButton->setToolTip(Tr("ringvib", SectionRow.quantity));
            connect(sectionButton, &QPushButton::clicked, this, [this] {
                TSectionDialog dialog(section_, separator_, this);
                if (dialog.exec() != QDialog::Accepted) return;
                section_ = *dialog.Chosen();
                SetSection(section_);
                emit sectionChosen();
            });
            grid->addWidget(sectionButton, row++, 0, 1, 3);
        }
        if (group == TInputGroup::Check) {
            checkPanel = new QLabel(box);
            checkPanel->setObjectName("checkPanel");
            checkPanel->setTextInteractionFlags(Qt::TextSelectableByMouse);
            checkPanel->setWordWrap(true);
            checkPanel->setMinimumWidth(260);
            grid->addWidget(checkPanel, row++, 0, 1, 3);
        }
        (group == TInputGroup::Check ? checkColumn : layout)->addWidget(box);
    }
    layout->addStretch(1);
    checkColumn->addStretch(1);

    QLineEdit* eta = Box(TBox::Eta);
    connect(eta, &QLineEdit::textChanged, this, [this] { FollowLossFactor(); });
    connect(materialDamping, &QComboBox::activated, this, [this, eta](int index) {
        if (index == 0) {
            eta->clear();
        } else if (eta->text().trimmed().isEmpty()) {
            eta->setText(QString::fromStdString(FormatNumber(0.01, TNumberFormat::General, separator_)));
            eta->setFocus();
            eta->selectAll();
        }
        FollowLossFactor();
        emit runRequested();
    });
    FollowLossFactor();
}

void TModelWindow::FollowLossFactor() {
    const bool lossFactor = !Box(TBox::Eta)->text().trimmed().isEmpty();
    materialDamping->setCurrentIndex(lossFactor ? 1 : 0);
    // The retardation times keep their values, read and checked by every run as the command line and
    // a case file check them, though the loss factor takes their place in the model: they stay open
    // to typing, so that a refused value can be mended.
}

void TModelWindow::SetSection(const TSection& section) {
    section_ = section;
    const QString name = Tr("ringvib", SectionRow.label);
    sectionButton->setText(
        section.shape == TSectionShape::Typed ? name : name + "  " + QString::fromStdString(SectionText(section)));
}

void TModelWindow::ShowCheck(const QString& lines) {
    checkPanel->setText(lines);
    // The lines differ in length from run to run: the window follows them rather than cutting them off.
    if (isVisible()) adjustSize();
}

void TModelWindow::Open() {
    if (!isVisible()) adjustSize();
    show();
    raise();
    activateWindow();
}

bool TModelWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            hide();
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            emit runRequested();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
