/*
 * Lets the user pick a cross-section by shape and dimensions, with a drawing and the derived
 * constants kept up to date. The widgets themselves hold the state: Chosen reads them into a
 * section, or gives nothing when a number does not parse or the section has a fault. A change of
 * shape, flange side or dimension runs Follow, which adapts the visible fields, redraws the
 * picture, sets the OK button and rewrites the text from what Chosen returns.
 */
#include "ui/SectionDialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "solver/FloatFlags.h"
#include "ui/QtCanvas.h"
#include "ui/Tr.h"
#include "view/CheckText.h"
#include "view/FloatFault.h"
#include "view/Inputs.h"
#include "view/NumberFormat.h"
#include "view/SectionDrawing.h"
#include "view/SectionInput.h"

namespace {

// Side in pixels of both the label and the image drawn for it, so the drawing is shown without
// scaling.
constexpr int kPictureSize = 220;

// The dimensions' labels of a shape, in the order of its dimensions.
std::array<const char*, 4> DimensionLabels(TSectionShape shape) {
    // The number of labels that are not null has to equal SectionDimensionCount for the shape.
    // Follow shows the fields by these labels while Chosen reads them by that count, so a mismatch
    // would parse a hidden field or ignore a visible one.
    switch (shape) {
    case TSectionShape::Typed:
        break;
    case TSectionShape::Flat:
        return {QT_TRANSLATE_NOOP("ringvib", "b — поперёк плоскости, %1"),
                QT_TRANSLATE_NOOP("ringvib", "h — радиально, %1"), nullptr, nullptr};
    case TSectionShape::Round:
        return {QT_TRANSLATE_NOOP("ringvib", "D — диаметр, %1"), nullptr, nullptr, nullptr};
    case TSectionShape::Tube:
        return {QT_TRANSLATE_NOOP("ringvib", "D — наружный диаметр, %1"),
                QT_TRANSLATE_NOOP("ringvib", "t — стенка, %1"), nullptr, nullptr};
    case TSectionShape::I:
    case TSectionShape::T:
        return {QT_TRANSLATE_NOOP("ringvib", "B — ширина полки, %1"),
                QT_TRANSLATE_NOOP("ringvib", "TF — толщина полки, %1"),
                QT_TRANSLATE_NOOP("ringvib", "HW — высота стенки, %1"),
                QT_TRANSLATE_NOOP("ringvib", "TW — толщина стенки, %1")};
    }
    // Reached for Typed, which has no dimensions: with four nulls Follow hides all the dimension
    // fields.
    return {nullptr, nullptr, nullptr, nullptr};
}

QString Number(double value, TNumberFormat format, const std::string& separator) {
    return QString::fromStdString(FormatNumber(value, format, separator));
}

// The dialog's unit of the dimensions: an engineer draws a section in millimetres. The case file and the
// command line keep metres.
const TUnit& DimensionUnit() { return UnitNamed(TPhysical::Length, "mm"); }

} // namespace

TSectionDialog::TSectionDialog(const TSection& current, const std::string& separator, QWidget* parent)
    : QDialog(parent), separator_(separator) {
    setObjectName("SectionDialog");
    setWindowTitle(Tr("ringvib", "Сечение"));
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* form = new QFormLayout;
    shape = new QComboBox(this);
    shape->setObjectName("shape");
    // The entry's position is cast to TSectionShape in Chosen and Follow, so SectionShapeNames
    // must list the shapes in the order of the enum's values.
    for (const TSectionShapeName& n : SectionShapeNames) shape->addItem(Tr("ringvib", n.windowText));
    shape->setCurrentIndex(static_cast<int>(current.shape));
    form->addRow(Tr("ringvib", "Форма"), shape);
    for (int i = 0; i < 4; ++i) {
        dims[i] = new QLineEdit(this);
        dims[i]->setObjectName(QString("dim%1").arg(i));
        // Fields beyond the shape's own dimensions start blank instead of showing a number that
        // has no meaning for it.
        if (i < SectionDimensionCount(current.shape))
            dims[i]->setText(QString::fromStdString(ExactNumberIn(current.dims[i], DimensionUnit(), separator_)));
        dimLabels_[i] = new QLabel(this);
        form->addRow(dimLabels_[i], dims[i]);
        // Connected after setText above: a change signal at this point would run Follow, which
        // uses the flange box, the picture and the buttons, and these do not exist yet.
        connect(dims[i], &QLineEdit::textChanged, this, [this] { Follow(); });
    }
    flange = new QComboBox(this);
    flange->setObjectName("flange");
    flange->addItem(Tr("ringvib", "снаружи кольца"));
    flange->addItem(Tr("ringvib", "внутри кольца"));
    flange->setCurrentIndex(current.flangeInside ? 1 : 0);
    flangeLabel_ = new QLabel(Tr("ringvib", "Полка тавра"), this);
    form->addRow(flangeLabel_, flange);
    left->addLayout(form);
    constants = new QLabel(this);
    constants->setObjectName("constants");
    constants->setTextInteractionFlags(Qt::TextSelectableByMouse);
    left->addWidget(constants);
    left->addStretch(1);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    left->addWidget(buttons);
    layout->addLayout(left, 1);
    picture = new QLabel(this);
    picture->setObjectName("picture");
    picture->setFixedSize(kPictureSize, kPictureSize);
    layout->addWidget(picture, 0, Qt::AlignTop);
    connect(shape, &QComboBox::currentIndexChanged, this, [this] { Follow(); });
    connect(flange, &QComboBox::currentIndexChanged, this, [this] { Follow(); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Nothing has triggered Follow so far, so this call gives the labels, drawing, constants and
    // OK button their first state.
    Follow();
}

// Reads just the dimensions the shape uses; the others keep the defaults of TSection. One
// unreadable field is enough to return nothing, and so is a fault that SectionFault finds in
// numbers that parsed.
std::optional<TSection> TSectionDialog::Chosen() const {
    TSection s;
    s.shape = static_cast<TSectionShape>(shape->currentIndex());
    for (int i = 0; i < SectionDimensionCount(s.shape); ++i) {
        try {
            s.dims[i] = ParseNumberIn(dims[i]->text().toStdString(), DimensionUnit(), separator_);
        } catch (const TConvertError&) {
            return std::nullopt;
        }
    }
    // The flange box keeps its selection while hidden. Without the test of the shape, "inside"
    // chosen for a T would be carried into a round section after a switch.
    s.flangeInside = s.shape == TSectionShape::T && flange->currentIndex() == 1;
    if (SectionFault(s)) return std::nullopt;
    return s;
}

void TSectionDialog::Follow() {
    const auto kind = static_cast<TSectionShape>(shape->currentIndex());
    const std::array<const char*, 4> labels = DimensionLabels(kind);
    for (int i = 0; i < 4; ++i) {
        const bool used = labels[i] != nullptr;
        dimLabels_[i]->setText(used ? Tr("ringvib", labels[i]).arg(U(DimensionUnit().text)) : QString());
        dimLabels_[i]->setVisible(used);
        // Fields are hidden and not cleared, and the shapes share them: 20 typed as D of a round
        // section becomes b after a switch to a flat one, and is still there on switching back.
        dims[i]->setVisible(used);
    }
    flange->setVisible(kind == TSectionShape::T);
    flangeLabel_->setVisible(kind == TSectionShape::T);

    const std::optional<TSection> chosen = Chosen();
    QImage image(kPictureSize, kPictureSize, QImage::Format_RGB32);
    {
        TQtCanvas canvas(image);
        // The drawing checks the floating-point flags of its own arithmetic: a flag that another
        // computation left raised must not stop it, and a section the picture cannot hold (of extreme
        // proportions) leaves it blank rather than end the program.
        ClearFloatFlags();
        try {
            // While the input is incomplete or faulty, a default TSection is drawn in place of the
            // chosen one.
            DrawSection(canvas, chosen ? *chosen : TSection{}, kPictureSize, kPictureSize);
        } catch (const TFloatFault&) {
            image.fill(Qt::black);
        }
        // Flags raised by this drawing must not be left for the next computation that checks them.
        ClearFloatFlags();
    }
    picture->setPixmap(QPixmap::fromImage(image));
    // An accept through OK thus happens only with a section that Chosen can return.
    buttons->button(QDialogButtonBox::Ok)->setEnabled(chosen.has_value());
    // Handled before the check for a missing section, so this shape gets its own explanation and
    // not the hint about sizes. It also returns before SectionProps, which needs dimensions to
    // work from.
    if (kind == TSectionShape::Typed) {
        constants->setText(Tr("ringvib", "So, Jn, Jb и Jk остаются такими, как введены в полях;\n"
                                         "волокон нет: напряжения не считаются."));
        return;
    }
    // The dereference of chosen below depends on this return.
    if (!chosen) {
        constants->setText(Tr("ringvib", "Размеры — положительные числа (стенка трубы не толще D/2,\n"
                                         "стенка тавра и двутавра не шире полки)."));
        return;
    }
    const TSectionProps p = SectionProps(*chosen);
    QString text;
    // One line for each box whose value the section determines, with the name and number format of
    // the matching input but in the SI unit.
    for (TBox box : SectionOwnedBoxes) {
        const TInput& input = InputOf(box);
        text += QString("%1 = %2 %3\n")
                    .arg(Tr("ringvib", input.name), Number(SectionOwnedValue(p, box), input.format, separator_),
                         U(SIUnit(input.physical).text));
    }
    // The properties are in SI units while the dialog speaks millimetres: 0.0125 m is shown as
    // 12.5 with the unit's text after it.
    auto dimension = [&](double value) {
        return QString::fromStdString(CheckNumber(FromSI(value, DimensionUnit()), separator_)) + " " +
               U(DimensionUnit().text);
    };
    // Inner and outer distances are given separately because the centroid need not lie at
    // mid-height, as in a T; one half-width serves both sides, hence the ± sign.
    text += Tr("ringvib", "волокна от центра тяжести: внутрь %1, наружу %2, поперёк ±%3")
                .arg(dimension(p.inner), dimension(p.outer), dimension(p.halfWidth));
    constants->setText(text);
}

// Only builds the text; whether the box really disagrees with the section is for the caller to
// establish. Both values are inserted in one arg() call, so nothing in the box's name can be taken
// for the second placeholder.
QString SectionConflictMessage(TBox box, const TSection& section) {
    return Tr("ringvib", "Поле %1 не совпадает с выбранным сечением (%2): сечение по размерам само задаёт "
                         "So, Jn, Jb и Jk. Чтобы вводить их числами, выберите «задано числами» в «Сечение…».")
        .arg(Tr("ringvib", InputOf(box).name), QString::fromStdString(SectionText(section)));
}
