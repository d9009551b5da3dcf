#include "ui/Unit1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <cstring>

#include "ui/QtCanvas.h"
#include "ui/WindowTexts.h"
#include "view/Calculation.h"
#include "view/FloatFault.h"
#include "view/NumberFormat.h"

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

QLineEdit* MakeEdit(QWidget* parent, const char* name, int left, int top, int width, const QColor& color, bool bold) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(left, top, width, 21);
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

// A legend check box as the diagrams see it.
class TCheckLegendBox : public TLegendBox {
public:
    explicit TCheckLegendBox(QCheckBox* box) : box_(box) {}
    void SetCaption(const std::string& caption) override {
        TFloatFlagsKeeper keep; // Qt's text layout is not part of the run's arithmetic
        box_->setText(QString::fromStdString(caption));
    }
    bool Checked() const override { return box_->isChecked(); }

private:
    QCheckBox* box_;
};

// The check box of diagram i, captioned and coloured as its quantity.
QCheckBox* MakeLegendBox(QWidget* panel, const char* name, int i, bool checked) {
    const TResultQuantity& quantity = ResultQuantities[i];
    const TColor color = quantity.color;
    auto* box = new QCheckBox(QString::fromUtf8(quantity.legendHint), panel);
    box->setObjectName(name);
    box->setGeometry(LegendBoxes[i]);
    box->setChecked(checked);
    QFont font("Courier New");
    font.setStyleHint(QFont::TypeWriter);
    font.setBold(true);
    font.setPixelSize(13);
    box->setFont(font);
    // Black ground, text and box frame in the colour of the diagram; a ticked box is filled.
    const QString rgb = QString("rgb(%1, %2, %3)").arg(color.r).arg(color.g).arg(color.b);
    box->setStyleSheet(QString("QCheckBox { background-color: black; color: %1; }"
                               "QCheckBox::indicator { width: 9px; height: 9px; border: 1px solid %1; "
                               "background-color: black; }"
                               "QCheckBox::indicator:checked { background-color: %1; }")
                           .arg(rgb));
    return box;
}

} // namespace

int MainKeyboardKey(const QKeyEvent* event) {
    if (event->modifiers() & Qt::KeypadModifier) return 0;
    switch (event->key()) {
    case Qt::Key_Equal:
    case Qt::Key_Plus: // Shift + "=" on common layouts
        return 187;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: // Shift + "-"
        return 189;
    default:
        break;
    }
    // Layouts on which the two keys produce other characters: X11 and Wayland report the physical
    // key as its evdev code + 8, Windows as its virtual key.
    const QString platform = QGuiApplication::platformName();
    if (platform == "xcb" || platform.startsWith("wayland")) {
        if (event->nativeScanCode() == 21) return 187;
        if (event->nativeScanCode() == 20) return 189;
    } else if (platform == "windows") {
        if (event->nativeVirtualKey() == 187 || event->nativeVirtualKey() == 189)
            return static_cast<int>(event->nativeVirtualKey());
    }
    return 0;
}

int StepKey(const QKeyEvent* event) {
    if (!(event->modifiers() & Qt::KeypadModifier)) return MainKeyboardKey(event);
    if (event->key() == Qt::Key_Plus) return 187;
    if (event->key() == Qt::Key_Minus) return 189;
    return 0;
}

TPicture::TPicture(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void TPicture::Empty() {
    image = QImage(size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    update();
}

void TPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(0, 0, showFrame ? frame : image);
}

Tww::Tww(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      calc_(QLocale().decimalPoint().toStdString()) {
    CreateControls();
    FormCreate();
    CreateAnimation();
    SSS = new TSSS();
    HW = new THelpWindow(calc_.separator);
    reporter_ = [this](const QString& title, const QString& message) { QMessageBox::critical(this, title, message); };
    // The resonance window opens beside this one and never over the picture; it reports in its own
    // name.
    RW = new TResonanceWindow(calc_.separator, Im);
    // A click on the curve or on a resonance row picks the frequency of the next run.
    connect(RW, &TResonanceWindow::frequencyPicked, this, [this](double w) {
        Ew->setText(QString::fromStdString(FormatNumber(w, TNumberFormat::General, calc_.separator)));
        bSClick();
    });
    // A click on the frequencies against the pressure picks the pressure of the next run.
    connect(RW->pressureChart, &TPressureChart::pressurePicked, this, [this](double P) {
        eT->setText(QString::fromStdString(FormatNumber(P, TNumberFormat::General, calc_.separator)));
        bSClick();
    });
    CreateFileActions();
    // Key preview: every key of this window passes the window's handler before its control.
    qApp->installEventFilter(this);
}

Tww::~Tww() {
    qApp->removeEventFilter(this);
    delete HW;
    delete RW;
    delete SSS;
}

void Tww::CreateControls() {
    setObjectName("ww");
    setWindowTitle(QString::fromUtf8("Вынужденные колебания кольца под давлением"));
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

    cR = new QWidget(Pa);
    cR->setObjectName("cR");
    cR->setGeometry(1, 432, LegendWidth, LegendHeight);
    cR->setAutoFillBackground(true);
    QPalette black = cR->palette();
    black.setColor(QPalette::Window, Qt::black);
    cR->setPalette(black);
    cR->hide();
    cR0 = MakeLegendBox(cR, "cR0", 0, true);
    cRk = MakeLegendBox(cR, "cRk", 1, false);
    cRb = MakeLegendBox(cR, "cRb", 3, false);
    cRn = MakeLegendBox(cR, "cRn", 2, false);

    GB = new QGroupBox(this);
    GB->setObjectName("GB");
    GB->setGeometry(649, 0, 224, 347);
    QLineEdit** edits[7] = {&e1, &e2, &e3, &e4, &e5, &e6, &e7};
    for (int n = 1; n <= 7; ++n) {
        const TInput& input = Inputs[n - 1];
        const QByteArray row = QByteArray::number(n);
        QLabel* name = MakeLabel(GB, ("eL" + row).constData(), QString::fromUtf8(input.name), kPurple, true);
        name->move(24, 72 + 32 * (n - 1));
        *edits[n - 1] = MakeEdit(GB, ("e" + row).constData(), 64, 67 + 32 * (n - 1), 89, kPurple, false);
        QLabel* unit = MakeLabel(GB, ("mL" + row).constData(), QString::fromUtf8(input.windowUnit), kPurple, true);
        unit->move(167, 72 + 32 * (n - 1));
    }

    L2 = MakeLabel(this, "L2", QString::fromUtf8("Частота   w"), kNavy, true);
    L2->move(665, 376);
    Ew = MakeEdit(this, "Ew", 755, 372, 65, kNavy, true);
    Ew->setText("0");
    L4 = MakeLabel(this, "L4", QString::fromUtf8(InputOf(TBox::Ew).windowUnit), kNavy, true);
    L4->move(829, 376);
    L6 = MakeLabel(this, "L6", QString::fromUtf8(" \"-\" < Crtl + > \"+\""), palette().color(QPalette::WindowText),
                   false);
    L6->move(748, 394);
    L3 = MakeLabel(this, "L3", QString::fromUtf8("Давление Р"), kNavy, true);
    L3->move(665, 417);
    eT = MakeEdit(this, "eT", 752, 413, 68, kNavy, true);
    eT->setText("0");
    L5 = MakeLabel(this, "L5", QString::fromUtf8(InputOf(TBox::eT).windowUnit), kNavy, true);
    L5->move(827, 417);
    L7 = MakeLabel(this, "L7", QString::fromUtf8(" \"-\" <Shift + > \"+\""), palette().color(QPalette::WindowText),
                   false);
    L7->move(749, 433);

    bS = new QPushButton("Start", this);
    bS->setObjectName("bS");
    bS->setGeometry(718, 457, 75, 24);
    connect(bS, &QPushButton::clicked, this, &Tww::bSClick);

    L1 = MakeLabel(this, "L1", QString::fromUtf8("F4 - Числовой вывод результатов"), kMaroon, true);
    L1->move(658, 499);
    // The hint of the resonance curve, in the free strip between "Start" and the F4 hint.
    L8 = MakeLabel(this, "L8", QString::fromUtf8("F5 - Резонансная кривая"), kMaroon, true);

    setTabOrder(bS, Ew);
    setTabOrder(Ew, eT);
    setTabOrder(eT, e1);
    for (int n = 0; n < 6; ++n) setTabOrder(*edits[n], *edits[n + 1]);

    for (TBox box : AllBoxes) BoxWidget(box)->setToolTip(BoxToolTip(box, calc_.separator));
    bS->setToolTip(QString::fromUtf8("Расчёт: щелчок, Enter или пробел\nF1 — справка"));
}

void Tww::FormCreate() {
    // The outer height of 550 pixels leaves this client area inside frame and title bar.
    setFixedSize(kClientWidth, kClientHeight);
    const int clientWidth = width(), clientHeight = height();

    bS->move(clientWidth - bS->width() - 70, clientHeight - bS->height() - 45);
    L1->move(clientWidth - L1->width() - 10, clientHeight - 20);
    L8->move(clientWidth - L8->width() - 10, clientHeight - 35);
    Ew->move(clientWidth - 120, 368);
    eT->move(Ew->x(), Ew->y() + 40);
    eT->setText("0");
    L2->move(Ew->x() - 90, L2->y());
    L3->move(L2->x(), L3->y());
    L2->move(L2->x(), Ew->y() + 3);
    L3->move(L3->x(), eT->y() + 3);
    L4->move(L4->x(), L2->y());
    L5->move(L5->x(), L3->y());
    L4->move(Ew->x() + Ew->width() + 5, L4->y());
    L5->move(L4->x(), L5->y());
    L6->move(L6->x(), Ew->y() + 22);
    L7->move(L7->x(), eT->y() + 22);
    L6->move(Ew->x() - 3, L6->y());
    L7->move(eT->x() - 3, L7->y());
    cR->move(cR->x(), clientHeight - cR->height() - 1);
    DiagramBoxes = {cR0, cRk, cRn, cRb};
    for (int i = 0; i < 4; ++i) legendBoxes_[i] = std::make_unique<TCheckLegendBox>(DiagramBoxes[i]);
    Pa->setGeometry(0, 0, kPictureWidth, clientHeight);
    GB->setGeometry(Pa->width() + 1, Pa->y(), clientWidth - Pa->width() - 1, Ew->y() - 25);
    Im->setGeometry(Pa->contentsRect());
    Im->Empty();

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(clientWidth / 2, clientHeight / 2));
    }

    calc_.WriteDefaults(*this);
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
            KeepShownPicture();
        } catch (const TBoxConvertError& e) {
            box = BoxWidget(e.Box());
            message = ConvertErrorMessage(e.Box(), QString::fromStdString(e.Text()), calc_.separator);
        } catch (const TNegativeInput& e) {
            box = BoxWidget(e.Box());
            message = NegativeConstantMessage(e.Box(), box->text());
        } catch (const TFloatFault& e) {
            message = FloatFaultReport(e.Kind(), calc_.stage);
        } catch (const std::exception& e) {
            message = QString::fromUtf8("Расчёт остановлен: ") + QString::fromStdString(e.what());
        }
    }
    Im->update();
    AnimationAfterRun(message.isEmpty());
    if (!message.isEmpty()) reporter_(windowTitle(), message);
    // The user goes on where the fault is: the box, its text ready to be typed over.
    if (box) {
        box->setFocus();
        box->selectAll();
    }
    // The curve follows the parameter set of every run while it is shown.
    if (RW->isVisible()) RW->Refresh(calc_.params);
}

void Tww::bSClick() {
    Perform([this](TCanvas& canvas) { calc_.Run(*this, canvas, Im->image.width(), Im->image.height()); });
}

void Tww::StepUp(QLineEdit* box) {
    const TBox which = box == Ew ? TBox::Ew : TBox::eT;
    Perform([&](TCanvas& canvas) { calc_.Step(*this, canvas, Im->image.width(), Im->image.height(), which, +1); });
}

void Tww::StepDown(QLineEdit* box) {
    const TBox which = box == Ew ? TBox::Ew : TBox::eT;
    Perform([&](TCanvas& canvas) { calc_.Step(*this, canvas, Im->image.width(), Im->image.height(), which, -1); });
}

void Tww::ShowResonanceWindow() { RW->Open(calc_.params); }

void Tww::ShowResultList() {
    if (SSS->isVisible()) SSS->hide();
    SSS->FillList(calc_.solver.Nodes, calc_.params.N, calc_.separator);
    SSS->show();
    SSS->raise();
    SSS->activateWindow();
}

bool Tww::FormKeyDown(QKeyEvent* event, QObject* receiver) {
    if (event->key() == Qt::Key_F1) {
        HW->Open();
        return true;
    }
    if (event->key() == Qt::Key_F4) {
        ShowResultList();
        return true;
    }
    if (event->key() == Qt::Key_F5) {
        ShowResonanceWindow();
        return true;
    }
    if (event->key() == Qt::Key_F6) {
        ToggleAnimation();
        return true;
    }
    const Qt::KeyboardModifiers held = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const int key = StepKey(event);
    if (key == 0) return false;
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    // Qt types a keypad character whenever the modifiers are not exactly Ctrl: with Ctrl held it
    // would only corrupt the box it lands in.
    if (keypad && (held & Qt::ControlModifier) && held != Qt::ControlModifier) return true;
    if (held == Qt::ControlModifier) {
        key == 187 ? StepUp(Ew) : StepDown(Ew);
        return true;
    }
    if (held == Qt::ShiftModifier) {
        // Shift + "=" is how "+" is typed: in a parameter box it is the sign of an exponent. The
        // keypad's "+" still steps there.
        if (key == 187 && !keypad && IsParameterBox(receiver)) return false;
        key == 187 ? StepUp(eT) : StepDown(eT);
        return true;
    }
    return false;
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
    for (const QLineEdit* box : {e1, e2, e3, e4, e5, e6, e7}) {
        if (object == box) return true;
    }
    return false;
}

bool Tww::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        // The keys of this window work in the resonance window too, but for what types into its boxes.
        if (widget && widget->window() == RW && !RW->TypesIntoRangeBox(key) && FormKeyDown(key, watched)) return true;
        if (widget && widget->window() == this) {
            if (FormKeyDown(key, watched)) return true;
            if ((watched == Ew || watched == eT) && eTKeyDown(key)) return true;
            if (watched == bS && bSKeyDown(key)) return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QLineEdit* Tww::BoxWidget(TBox box) const {
    switch (box) {
    case TBox::e1:
        return e1;
    case TBox::e2:
        return e2;
    case TBox::e3:
        return e3;
    case TBox::e4:
        return e4;
    case TBox::e5:
        return e5;
    case TBox::e6:
        return e6;
    case TBox::e7:
        return e7;
    case TBox::Ew:
        return Ew;
    case TBox::eT:
        break;
    }
    return eT;
}

std::string Tww::BoxText(TBox box) { return BoxWidget(box)->text().toStdString(); }

void Tww::SetBoxText(TBox box, const std::string& text) { BoxWidget(box)->setText(QString::fromStdString(text)); }

void Tww::FocusStart() {
    if (!bS->hasFocus()) bS->setFocus();
    // The focus frame shows that Enter and Space run again; the style draws it only after a focus
    // change by keyboard, which a focus set by the program is not.
    setAttribute(Qt::WA_KeyboardFocusChange);
    bS->update();
}

TLegendBox& Tww::Box(int i) { return *legendBoxes_[i]; }

void Tww::ShowPanel() {
    TFloatFlagsKeeper keep;
    cR->show();
    cR->raise();
}

// The moving ring: a shape, not real time. One period takes about two seconds whatever w is, drawn
// at about 30 frames per second over a copy of the run's picture, which itself stays as the run
// left it.
namespace {

constexpr int kFrameInterval = 33; // ms
constexpr qint64 kPeriod = 2000;   // ms

} // namespace

void PaintAnimationFrame(const QImage& picture, QImage& frame, const TDeformedShape& shape, double theta,
                         std::string_view separator, std::vector<TPixel>& points) {
    {
        TFloatFlagsKeeper keep;
        if (frame.size() != picture.size() || frame.format() != picture.format())
            frame = QImage(picture.size(), picture.format());
        if (!picture.isNull()) std::memcpy(frame.bits(), picture.constBits(), picture.sizeInBytes());
    }
    // The flags left by the window system between runs are not the frame's own.
    ClearFloatFlags();
    TQtCanvas canvas(frame);
    DrawDeformedShape(canvas, shape, theta, separator, points);
}

void Tww::CreateAnimation() {
    // In the free strip between the picture and "Start", on the button's row; on two lines where
    // the font is too wide for one.
    L9 = MakeLabel(this, "L9", QString::fromUtf8("F6 - Анимация"), kMaroon, true);
    L9->setWordWrap(true);
    L9->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const int left = Pa->width() + 4, right = bS->x() - 6;
    L9->setGeometry(left, bS->y() - 6, right - left, bS->height() + 12);
    animationTimer_ = new QTimer(this);
    animationTimer_->setInterval(kFrameInterval);
    connect(animationTimer_, &QTimer::timeout, this, &Tww::AnimationTick);
}

void Tww::ToggleAnimation() {
    if (animationOn_) {
        StopAnimation();
        return;
    }
    animationOn_ = true;
    if (animationAction_) animationAction_->setChecked(true);
    StartAnimation();
}

void Tww::StartAnimation() {
    animationTimer_->stop();
    try {
        ClearFloatFlags();
        if (lastRunSucceeded_) {
            shape_ = PrepareDeformedShape(Im->image.width(), Im->image.height(), calc_.params, calc_.solver.Nodes);
        } else {
            shape_ = TDeformedShape{};
            shape_.still = TStillReason::NoResults;
        }
        animationClock_.start();
        DrawAnimationFrame(0);
    } catch (const TFloatFault&) {
        StopAnimation();
        return;
    }
    // A still shape is drawn once: its text does not change.
    if (animationOn_ && shape_.still == TStillReason::None) animationTimer_->start();
}

void Tww::StopAnimation() {
    animationOn_ = false;
    if (animationAction_) animationAction_->setChecked(false);
    animationTimer_->stop();
    Im->showFrame = false;
    Im->update();
}

void Tww::AnimationAfterRun(bool succeeded) {
    lastRunSucceeded_ = succeeded;
    if (!animationOn_) return;
    succeeded ? StartAnimation() : StopAnimation();
}

void Tww::AnimationTick() {
    // Nobody sees a minimised window: its frames would only cost time.
    if (isMinimized() || !isVisible()) return;
    const double theta = 2 * Pi * static_cast<double>(animationClock_.elapsed() % kPeriod) / kPeriod;
    try {
        DrawAnimationFrame(theta);
    } catch (const TFloatFault&) {
        StopAnimation();
    }
}

void Tww::DrawAnimationFrame(double theta) {
    PaintAnimationFrame(Im->image, Im->frame, shape_, theta, calc_.separator, framePoints_);
    Im->showFrame = true;
    Im->update();
}
