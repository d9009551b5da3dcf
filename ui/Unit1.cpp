#include "ui/Unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "ui/CheckPanel.h"
#include "ui/LegendPanel.h"
#include "ui/QtCanvas.h"
#include "ui/SectionDialog.h"
#include "ui/StepKeys.h"
#include "ui/Tr.h"
#include "ui/WindowKeys.h"
#include "ui/WindowPlacement.h"
#include "ui/WindowTexts.h"
#include "view/ChoiceRules.h"
#include "view/FloatFault.h"
#include "view/NumberFormat.h"
#include "view/Phase.h"
#include "view/SectionInput.h"
#include "view/StressDiagram.h"

namespace {

constexpr int kClientWidth = 876;
// The picture panel fills the client area's height, 517 pixels of the 550-pixel outer height.
constexpr int kClientHeight = PictureHeight;
constexpr int kPictureWidth = PictureWidth;

const QColor kPurple(128, 0, 128);
const QColor kNavy(0, 0, 128);
const QColor kMaroon(128, 0, 0);

void SetTextColor(QWidget* w, const QColor& color) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    w->setPalette(palette);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QColor& color, bool bold) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    SetTextColor(label, color);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    label->adjustSize(); // labels size themselves to their text
    return label;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, int width, const QColor& color, bool bold) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->resize(width, 21);
    SetTextColor(edit, color);
    if (bold) {
        QFont font = edit->font();
        font.setBold(true);
        edit->setFont(font);
    }
    return edit;
}

// A ring under pressure, for the title bar.
QIcon RingIcon() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::black);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 3));
    painter.drawEllipse(QPointF(16, 17), 10, 10);
    painter.setPen(QPen(QColor(255, 255, 0), 2));
    painter.drawLine(QPointF(16, 1), QPointF(16, 8));
    return QIcon(pixmap);
}

} // namespace

Tww::Tww(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      calc_(QLocale().decimalPoint().toStdString()) {
    CreateControls();
    FormCreate();
    animation_ = new TRingAnimation(Im, calc_, this);
    SSS = new TSSS();
    HW = new THelpWindow(calc_.separator);
    PW = new TPictureWindow();
    animation_->onFrame = [this](bool on, double theta) { PW->ShowFrame(on, theta); };
    PW->onMenu = [this](TPictureAction action) {
        switch (action) {
        case TPictureAction::SavePicture: {
            const QString name = AskFileName(PW, fileAsker_, true, Tr("ringvib", "Сохранить рисунок"), PictureFilter(),
                                             SuggestedName(".png"));
            if (!name.isEmpty()) SavePicture(name, PW->Content());
            break;
        }
        case TPictureAction::CopyPicture:
            CopyPicture(PW->Content());
            break;
        case TPictureAction::Print:
            PrintPicture(PW->Content());
            break;
        case TPictureAction::Animation:
            animation_->Toggle();
            break;
        default:
            break;
        }
    };
    reporter_ = [this](const QString& title, const QString& message) { QMessageBox::critical(this, title, message); };
    // The resonance window opens beside this one and never over the picture; it reports in its own
    // name.
    RW = new TResonanceWindow(calc_.separator, Im);
    // A click on the curve or on a resonance row picks the frequency of the next run. At a resonance
    // the response lags the force by about a quarter period and its real parts show almost nothing of
    // the mode: the picture then shows the instant of the largest displacement.
    connect(RW, &TResonanceWindow::frequencyPicked, this, [this](double w, bool atResonance) {
        Ew->setText(QString::fromStdString(FormatNumber(w, TNumberFormat::General, calc_.separator)));
        if (atResonance) SetPhase(TPhase{true, 0});
        bSClick();
    });
    // A click on the frequencies against the pressure picks the pressure of the next run; a crossing
    // row a pressure where w is a resonance.
    connect(RW->pressureChart, &TPressureChart::pressurePicked, this, [this](double P, bool atResonance) {
        eT->setText(QString::fromStdString(FormatNumber(P, TNumberFormat::General, calc_.separator)));
        if (atResonance) SetPhase(TPhase{true, 0});
        bSClick();
    });
    CreateFileActions();
    // Key preview: every key of this window passes the window's handler before its control.
    qApp->installEventFilter(this);
}

Tww::~Tww() {
    qApp->removeEventFilter(this);
    animation_->onFrame = nullptr;
    delete PW;
    delete MW;
    delete HW;
    delete RW;
    delete SSS;
}

void Tww::CreateControls() {
    setObjectName("ww");
    setWindowTitle(Tr("ringvib", "Вынужденные колебания кольца под давлением"));
    setWindowIcon(RingIcon());
    setFont(QFont("MS Sans Serif", 8));

    Pa = new QFrame(this);
    Pa->setObjectName("Pa");
    Pa->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Pa->setLineWidth(1);
    Pa->setAutoFillBackground(true);
    QPalette gray = Pa->palette();
    gray.setColor(QPalette::Window, QColor(128, 128, 128));
    Pa->setPalette(gray);

    Im = new TPicture(Pa);
    Im->setObjectName("Im");

    cR = new TLegendPanel(Pa);
    cR0 = cR->cR0;
    cRk = cR->cRk;
    cRn = cR->cRn;
    cRb = cR->cRb;
    DiagramBoxes = cR->Boxes();
    cSigma = new QCheckBox(QString::fromUtf8(StressDiagramName), Pa);
    cSigma->setObjectName("cSigma");
    cSigma->setFont(LegendFont());
    SetTextColor(cSigma, QColor(StressDiagramColor.r, StressDiagramColor.g, StressDiagramColor.b));
    cSigma->setToolTip(Tr("ringvib", "σ — нормальное напряжение в крайнем волокне сечения (в фазе картины); "
                                     "действует со следующего расчёта"));
    cSigma->hide();

    GB = new QGroupBox(this);
    GB->setObjectName("GB");
    for (int i = 0; i < RingInputCount; ++i) {
        const TInput& input = Inputs[i];
        const QByteArray row = QByteArray::number(i + 1);
        eL[i] = MakeLabel(GB, ("eL" + row).constData(), Tr("ringvib", input.name), kPurple, true);
        boxes_[i] = MakeEdit(GB, ("e" + row).constData(), 89, kPurple, false);
        mL[i] = MakeLabel(GB, ("mL" + row).constData(), QString::fromStdString(PowerMarkText(input.physical)), kPurple,
                          true);
    }

    // The kind of pressure, in the group box under Q: the pressure's own colour, since it says how P acts.
    const TChoice& pressureLoad = ChoiceOf(TChoiceId::PressureLoad);
    L10 = MakeLabel(GB, "L10", Tr("ringvib", pressureLoad.label), kNavy, true);
    cP = new QComboBox(GB);
    cP->setObjectName("cP");
    for (std::size_t i = 0; i < pressureLoad.count; ++i)
        cP->addItem(Tr("ringvib", pressureLoad.text(i).windowText), static_cast<int>(i));
    cP->resize(181, 22);
    SetTextColor(cP, kNavy);
    cP->setToolTip(Tr("ringvib", pressureLoad.tip));

    // The inputs beyond the specified boxes, in a window of their own that the input tables lay out.
    MW = new TModelWindow(calc_.separator);
    for (const TInput& input : Inputs) {
        if (QLineEdit* box = MW->Box(input.box)) boxes_[static_cast<int>(input.box)] = box;
    }
    connect(MW, &TModelWindow::runRequested, this, [this] { bSClick(); });
    // A section chosen fills the four constants it owns, in their boxes' formats, and runs.
    connect(MW, &TModelWindow::sectionChosen, this, [this] {
        const TSectionProps props = SectionProps(MW->Section());
        if (MW->Section().shape != TSectionShape::Typed) {
            for (TBox box : SectionOwnedBoxes)
                SetBoxText(box, FormatNumber(SectionOwnedValue(props, box), InputOf(box).format, calc_.separator));
        }
        bSClick();
    });

    const QColor plain = palette().color(QPalette::WindowText);
    L2 = MakeLabel(this, "L2", Tr("ringvib", "Частота   w"), kNavy, true);
    boxes_[static_cast<int>(TBox::Ew)] = MakeEdit(this, "Ew", 65, kNavy, true);
    Ew->setText("0");
    L4 = MakeLabel(this, "L4", QString::fromStdString(PowerMarkText(InputOf(TBox::Ew).physical)), kNavy, true);
    L6 = MakeLabel(this, "L6", QString::fromUtf8(" \"-\" < Crtl + > \"+\""), plain, false);
    L3 = MakeLabel(this, "L3", Tr("ringvib", "Давление Р"), kNavy, true);
    boxes_[static_cast<int>(TBox::eT)] = MakeEdit(this, "eT", 68, kNavy, true);
    eT->setText("0");
    L5 = MakeLabel(this, "L5", QString::fromStdString(PowerMarkText(InputOf(TBox::eT).physical)), kNavy, true);
    L7 = MakeLabel(this, "L7", QString::fromUtf8(" \"-\" <Shift + > \"+\""), plain, false);

    // The phase of the picture: a setting of what is shown, so in the colours of w and P, not of the
    // ring's constants, in the free row below Q.
    LF = MakeLabel(GB, "LF", Tr("ringvib", "Фаза θ"), kNavy, true);
    eF = new QComboBox(GB);
    eF->setObjectName("eF");
    eF->setEditable(true);
    eF->setInsertPolicy(QComboBox::NoInsert);
    eF->addItem(QString::fromStdString(::PhaseText(TPhase{}, calc_.separator)));
    eF->addItem(Tr("ringvib", PeakPhaseText.data()));
    eF->resize(124, 21);
    SetTextColor(eF, kNavy);
    QFont bold = eF->font();
    bold.setBold(true);
    eF->setFont(bold);
    eF->setToolTip(PhaseToolTip(calc_.separator));
    mLF = MakeLabel(GB, "mLF", QString::fromUtf8("°"), kNavy, true);
    // The angle the peak came to, under the box.
    LFp = MakeLabel(GB, "LFp", QString(), kNavy, false);
    // A choice from the list shows the picture at once, as Enter does.
    connect(eF, &QComboBox::activated, this, [this] { bSClick(); });
    // So does choosing a kind of pressure: the picture and the resonance window follow at once.
    connect(cP, &QComboBox::activated, this, [this] { bSClick(); });

    bS = new QPushButton("Start", this);
    bS->setObjectName("bS");
    bS->resize(75, 24);
    connect(bS, &QPushButton::clicked, this, &Tww::bSClick);

    L1 = MakeLabel(this, "L1", Tr("ringvib", "F4 - Числовой вывод результатов"), kMaroon, true);
    // The hint of the resonance curve, in the free strip between "Start" and the F4 hint.
    L8 = MakeLabel(this, "L8", Tr("ringvib", "F5 - Резонансная кривая"), kMaroon, true);
    // The hint of the moving ring, beside "Start"; on two lines where the font is too wide for one.
    L9 = MakeLabel(this, "L9", Tr("ringvib", "F6 - Анимация"), kMaroon, true);
    L9->setWordWrap(true);
    L9->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Tab: "Start", the frequency and the pressure, then e1..e7.
    setTabOrder(bS, Ew);
    setTabOrder(Ew, eT);
    QWidget* previous = eT;
    for (int i = 0; i < RingInputCount; ++i) {
        setTabOrder(previous, boxes_[i]);
        previous = boxes_[i];
    }
    setTabOrder(previous, cP);
    setTabOrder(cP, eF);

    for (int i = 0; i < MainWindowInputCount; ++i) boxes_[i]->setToolTip(BoxToolTip(Inputs[i].box, calc_.separator));
    bS->setToolTip(Tr("ringvib", "Расчёт: щелчок, Enter или пробел\nF1 — справка"));
}

void Tww::FormCreate() {
    // The outer height of 550 pixels leaves this client area inside frame and title bar.
    setFixedSize(kClientWidth, kClientHeight);
    PlaceControls(width(), height());
    Im->Empty();

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }

    calc_.WriteDefaults(*this);
}

void Tww::PlaceControls(int clientWidth, int clientHeight) {
    // Every place follows from sizes fixed at creation (the labels sized themselves to their texts
    // in the window's font then) and from places set above it, so each control is placed once.
    Pa->setGeometry(0, 0, kPictureWidth, clientHeight);
    Im->setGeometry(Pa->contentsRect());
    // The legend sits at the bottom of the picture.
    cR->move(1, clientHeight - cR->height() - 1);
    cSigma->move(cR->x() + cR->width() + 4, clientHeight - 22);
    cSigma->resize(200, 20);

    bS->move(clientWidth - bS->width() - 70, clientHeight - bS->height() - 45);
    L1->move(clientWidth - L1->width() - 10, clientHeight - 20);
    L8->move(clientWidth - L8->width() - 10, clientHeight - 35);
    // In the free strip between the picture and "Start", on the button's row.
    const int hintLeft = Pa->width() + 4;
    L9->setGeometry(hintLeft, bS->y() - 6, bS->x() - 6 - hintLeft, bS->height() + 12);

    // The frequency and the pressure, each with its name, unit and step keys.
    Ew->move(clientWidth - 120, 368);
    eT->move(Ew->x(), Ew->y() + 40);
    L2->move(Ew->x() - 90, Ew->y() + 3);
    L3->move(L2->x(), eT->y() + 3);
    L4->move(Ew->x() + Ew->width() + 5, L2->y());
    L5->move(L4->x(), L3->y());
    L6->move(Ew->x() - 3, Ew->y() + 22);
    L7->move(eT->x() - 3, eT->y() + 22);

    // The constants of the ring and its load, one row each, above the frequency.
    GB->setGeometry(Pa->width() + 1, Pa->y(), clientWidth - Pa->width() - 1, Ew->y() - 25);
    for (int i = 0; i < RingInputCount; ++i) {
        eL[i]->move(24, 72 + 32 * i);
        boxes_[i]->move(64, 67 + 32 * i);
        mL[i]->move(167, 72 + 32 * i);
    }
    // Under the last row: the label, and the choice across the box's width below it.
    L10->move(24, 72 + 32 * RingInputCount);
    cP->move(24, L10->y() + L10->height() + 3);
    // The phase at the top of the group, above the rows; its box is wide enough for "по максимуму", and
    // the angle the peak came to is written under it.
    LF->move(24, 20);
    eF->move(LF->x() + LF->width() + 6, LF->y() - 5);
    mLF->move(eF->x() + eF->width() + 4, LF->y());
    LFp->move(eF->x() + 2, eF->y() + eF->height() + 2);
}

void Tww::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        FormShow();
    }
}

void Tww::FormShow() {
    Im->Empty();
    bSClick();
}

void Tww::closeEvent(QCloseEvent* event) {
    SSS->close();
    RW->close();
    HW->close();
    MW->close();
    PW->close();
    QWidget::closeEvent(event);
}

void Tww::Perform(const std::function<void(TCanvas&)>& action) {
    QString message;
    QLineEdit* box = nullptr;
    {
        TQtCanvas canvas(Im->image);
        // A conversion error, a negative constant or a floating-point fault stops the action; anything
        // else that escapes (memory, say) is reported the same way rather than ending the program.
        try {
            action(canvas);
            DrawStressDiagramOf(canvas);
            KeepShownPicture();
            MW->ShowCheck(CheckPanelText(CheckDesign(calc_.params, calc_.solver.Nodes), calc_.separator));
        } catch (const TBoxConvertError& e) {
            box = BoxWidget(e.Box());
            message = ConvertErrorMessage(e.Box(), QString::fromStdString(e.Text()), calc_.separator);
        } catch (const TPhaseConvertError& e) {
            box = eF->lineEdit();
            message = PhaseConvertErrorMessage(QString::fromStdString(e.Text()), calc_.separator);
        } catch (const TNegativeInput& e) {
            box = BoxWidget(e.Box());
            message = NegativeConstantMessage(e.Box(), box->text());
        } catch (const TRefusedForce&) {
            message = RefusedForceMessage();
        } catch (const TItemError& e) {
            message = ItemErrorMessage(e, calc_.params.N);
            ShowBadCell(e);
        } catch (const TSectionConflict& e) {
            box = BoxWidget(e.Box());
            message = SectionConflictMessage(e.Box(), MW->Section());
        } catch (const TFloatFault& e) {
            message = FloatFaultReport(e.Kind(), calc_.stage);
        } catch (const std::exception& e) {
            message = Tr("ringvib", "Расчёт остановлен: ") + QString::fromStdString(e.what());
        }
    }
    Im->update();
    ShowPhaseAngle();
    animation_->AfterRun(message.isEmpty());
    if (!message.isEmpty()) {
        reporter_(windowTitle(), message);
        // The check follows the last run as the other views do: none after a failed one.
        MW->ShowCheck(
            Tr("ringvib", "Проверки нет: расчёт в главном окне остановлен — %1").arg(message.section('\n', 0, 0)));
    }
    // The user goes on where the fault is: the box, its text ready to be typed over.
    if (box) {
        box->setFocus();
        box->selectAll();
    }
    // The curve follows the parameter set of every run while it is shown; a failed run leaves it none.
    RW->FollowRun(calc_.params, message);
    // The picture window shows the last completed run at its own size.
    PW->ShowRun(shown_);
    // The open result list is a snapshot until F4: its title says that it shows an earlier run, and
    // when this one gave no results.
    SSS->MarkEarlier(!calc_.hasResults);
}

void Tww::bSClick() {
    Perform(
        [this](TCanvas& canvas) { calc_.Run(*this, canvas, Im->PictureSize().width(), Im->PictureSize().height()); });
}

void Tww::StepUp(QLineEdit* box) {
    const TBox which = box == Ew ? TBox::Ew : TBox::eT;
    Perform([&](TCanvas& canvas) {
        calc_.Step(*this, canvas, Im->PictureSize().width(), Im->PictureSize().height(), which, +1);
    });
}

void Tww::StepDown(QLineEdit* box) {
    const TBox which = box == Ew ? TBox::Ew : TBox::eT;
    Perform([&](TCanvas& canvas) {
        calc_.Step(*this, canvas, Im->PictureSize().width(), Im->PictureSize().height(), which, -1);
    });
}

void Tww::ShowResonanceWindow() { RW->Open(calc_.params); }

void Tww::ShowModelWindow() {
    // Beside the main window, as the resonance window opens, never over its boxes.
    if (!MW->isVisible()) {
        MW->adjustSize();
        PlaceBesideWindowOf(MW, Im, !modelPlacedOnce_);
        modelPlacedOnce_ = true;
    }
    MW->Open();
}

void Tww::ShowResultList() {
    if (SSS->isVisible()) SSS->hide();
    FillResultList();
    // Never over the boxes or "Start": the list would take the clicks meant for them.
    PlaceClearOfWindowOf(SSS, Im, RW);
    SSS->show();
    SSS->raise();
    SSS->activateWindow();
}

TItemWords Tww::ItemWords() const {
    TItemWords words;
    words.separator = calc_.separator;
    for (std::size_t i = 0; i < words.directions.size(); ++i)
        words.directions[i] = Tr("ringvib", ForceDirectionCellTexts[i]).toStdString();
    return words;
}

void Tww::FillResultList() {
    if (!calc_.hasResults) {
        SSS->FillNoResults();
    } else {
        // The title names the phase when it is not the real parts' one.
        const QString caption = calc_.phase == TPhase{}
                                    ? QString()
                                    : ShownPhaseCaption(PhaseCaption(calc_.phase, calc_.phaseAngle, calc_.separator));
        SSS->FillList(calc_.solver.Nodes, calc_.params.N, calc_.separator, calc_.phaseAngle, caption,
                      QuantitiesOf(calc_.params), NodeStresses(calc_.solver.Nodes, calc_.params, calc_.phaseAngle),
                      StaticStress(calc_.params), NodeItemsTexts(calc_.params, ItemWords()),
                      NodeItemsTexts(calc_.params));
    }
}

bool Tww::FormKeyDown(QKeyEvent* event, QObject* receiver) {
    if (const std::optional<TWindowAction> action = FunctionKeyAction(*event)) {
        switch (*action) {
        case TWindowAction::Help:
            // Beside the main window as the resonance window opens, never over its boxes or "Start";
            // the main window stays where the user put it.
            if (!HW->isVisible()) PlaceBesideWindowOf(HW, Im, false);
            HW->Open();
            break;
        case TWindowAction::ResultList:
            ShowResultList();
            break;
        case TWindowAction::ResonanceCurve:
            ShowResonanceWindow();
            break;
        case TWindowAction::Animation:
            animation_->Toggle();
            break;
        case TWindowAction::ModelWindow:
            ShowModelWindow();
            break;
        case TWindowAction::PictureWindow:
            PW->Open(Im);
            break;
        }
        return true;
    }
    // The report's key. In this window the picture menu's shortcut answers first, so it is only seen
    // here from the resonance window.
    if (event->keyCombination() == PictureMenuEntry(TPictureAction::Report).keys) {
        PictureMenuAction(TPictureAction::Report);
        return true;
    }
    const TStepKey key = StepKeyOf(*event, IsParameterBox(receiver));
    switch (key.step) {
    case TStep::FrequencyUp:
        StepUp(Ew);
        break;
    case TStep::FrequencyDown:
        StepDown(Ew);
        break;
    case TStep::PressureUp:
        StepUp(eT);
        break;
    case TStep::PressureDown:
        StepDown(eT);
        break;
    case TStep::None:
        break;
    }
    return key.used;
}

bool Tww::eTKeyDown(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
    FocusStart();
    bSClick();
    return true;
}

bool Tww::bSKeyDown(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
    bSClick();
    return true;
}

bool Tww::IsParameterBox(const QObject* object) const {
    // The constants of the ring and those of the model window, where Shift + "=" types an exponent's sign.
    for (int i = 0; i < InputCount; ++i) {
        const bool constant = i < RingInputCount || i >= MainWindowInputCount;
        if (constant && boxes_[i] == object) return true;
    }
    return false;
}

bool Tww::TypesKeypadSeparator(QObject* watched, const QKeyEvent* key) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box || (box->window() != this && box->window() != RW && box->window() != MW)) return false;
    if (!(key->modifiers() & Qt::KeypadModifier) || (key->key() != Qt::Key_Period && key->key() != Qt::Key_Comma))
        return false;
    // The keypad's decimal key types what the keyboard layout says ("." on a US layout), which a
    // number box of a "," locale would refuse: it types the locale's separator.
    const QString separator = QString::fromStdString(calc_.separator);
    if (key->text() == separator) return false;
    QKeyEvent typed(QEvent::KeyPress, separator == "," ? Qt::Key_Comma : Qt::Key_Period, key->modifiers(), separator,
                    key->isAutoRepeat(), key->count());
    QApplication::sendEvent(box, &typed);
    return true;
}

bool Tww::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        if (TypesKeypadSeparator(watched, key)) return true;
        // The keys of this window work in every window of the program: in the resonance window but for
        // what types into its boxes, in the result list, the help and the picture window.
        if (widget && widget->window() == RW && !RW->TypesIntoRangeBox(key) && FormKeyDown(key, watched)) return true;
        if (widget &&
            (widget->window() == SSS || widget->window() == HW || widget->window() == MW || widget->window() == PW) &&
            FormKeyDown(key, watched))
            return true;
        if (widget && widget->window() == this) {
            if (FormKeyDown(key, watched)) return true;
            if ((watched == Ew || watched == eT || watched == eF || watched == eF->lineEdit()) && eTKeyDown(key))
                return true;
            if (watched == bS && bSKeyDown(key)) return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

std::string Tww::BoxText(TBox box) { return BoxWidget(box)->text().toStdString(); }

void Tww::SetBoxText(TBox box, const std::string& text) { BoxWidget(box)->setText(QString::fromStdString(text)); }

TSection Tww::Section() { return MW->Section(); }

TListCells Tww::ListCells(TListId id) { return MW->ListCells(id); }

void Tww::ShowBadCell(const TItemError& error) {
    QTableWidget* table = MW->ListTable(error.List());
    if (static_cast<int>(error.Index()) >= table->rowCount()) return;
    MW->Open();
    table->setCurrentCell(static_cast<int>(error.Index()), ListColumn(error.List(), error.Key()));
    table->setFocus();
}

void Tww::SetListCells(TListId id, const TListCells& rows) { MW->SetListCells(id, rows); }

void Tww::DrawStressDiagramOf(TCanvas& canvas) {
    const std::vector<TNodeStress> stresses = NodeStresses(calc_.solver.Nodes, calc_.params, calc_.phaseAngle);
    cSigma->setVisible(!stresses.empty());
    if (stresses.empty()) return;
    cSigma->setText(QString::fromStdString(StressLegendCaption(StressDiagramMaximum(stresses), calc_.separator)));
    if (cSigma->isChecked())
        DrawStressDiagram(canvas, Im->image.width(), Im->image.height(), calc_.params, calc_.solver.Nodes, stresses);
}

std::string Tww::PhaseText() {
    // The control shows the peak's word in the window's language; the phase is read in its own.
    const QString text = eF->currentText();
    if (text.trimmed() == Tr("ringvib", PeakPhaseText.data())) return std::string(PeakPhaseText);
    return text.toStdString();
}

void Tww::SetPhase(const TPhase& phase) {
    eF->setCurrentText(phase.peak ? Tr("ringvib", PeakPhaseText.data())
                                  : QString::fromStdString(::PhaseText(phase, calc_.separator)));
}

void Tww::ShowPhaseAngle() {
    // Only a completed run has an angle for its peak.
    QString angle;
    if (calc_.hasResults && calc_.phase.peak)
        angle = QString::fromUtf8("θ = %1°").arg(
            QString::fromStdString(FormatNumber(calc_.phaseAngle.InDegrees(), TNumberFormat::Fixed2, calc_.separator)));
    LFp->setText(angle);
    LFp->adjustSize();
}

QComboBox* Tww::ChoiceWidget(TChoiceId id) const { return id == TChoiceId::PressureLoad ? cP : MW->ChoiceBox(id); }

std::size_t Tww::Choice(TChoiceId id) { return static_cast<std::size_t>(ChoiceWidget(id)->currentData().toInt()); }

void Tww::SetChoice(TChoiceId id, std::size_t value) {
    QComboBox* box = ChoiceWidget(id);
    box->setCurrentIndex(box->findData(static_cast<int>(value)));
}

void Tww::FocusStart() {
    if (!bS->hasFocus()) bS->setFocus();
    // The focus frame shows that Enter and Space run again; the style draws it only after a focus
    // change by keyboard, which a focus set by the program is not.
    setAttribute(Qt::WA_KeyboardFocusChange);
    bS->update();
}
