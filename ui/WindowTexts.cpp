#include "ui/WindowTexts.h"

#include <QFileInfo>
#include <QStringList>

#include "ui/FileSaving.h"
#include "view/HeadlessHost.h"

namespace {

// What each input is, in the words of the window.
struct TInputText {
    TBox box;
    const char* quantity;
    const char* unit;
};
constexpr std::array<TInputText, InputCount> kInputTexts{{
    {TBox::e1, "площадь поперечного сечения", "м²"},
    {TBox::e2, "момент инерции сечения", "м⁴"},
    {TBox::e3, "модуль Юнга", "Н/м²"},
    {TBox::e4, "модуль сдвига", "Н/м²"},
    {TBox::e5, "плотность материала", "кг/м³"},
    {TBox::e6, "радиус осевой линии кольца", "м"},
    {TBox::e7, "амплитуда гармонической сосредоточенной силы", "Н"},
    {TBox::Ew, "круговая частота силы", "рад/с"},
    {TBox::eT, "давление (сила на метр осевой линии)", "Н/м"},
}};
constexpr bool InputTextsInBoxOrder() {
    for (int i = 0; i < InputCount; ++i) {
        if (kInputTexts[i].box != Inputs[i].box) return false;
    }
    return true;
}
static_assert(InputTextsInBoxOrder());

constexpr std::array<TQuantityText, 6> kResultColumns = {{
    {"x", "координата узла x", "м"},
    {"Nb", "поперечная сила вдоль b", "Н"},
    {"Mn", "изгибающий момент относительно n", "Н·м"},
    {"Vn", "поворот сечения относительно n", "рад"},
    {"Wb", "радиальное перемещение вдоль b, знак обращён", "м"},
    {"Nk", "продольная сила вдоль k", "Н"},
}};

int Index(TBox box) { return static_cast<int>(box); }

QString U(const char* text) { return QString::fromUtf8(text); }

// A typed text short enough for a message: its two ends around an ellipsis.
QString ShortText(const QString& text) {
    constexpr int half = 30;
    if (text.size() <= 2 * half) return text;
    return text.left(half) + U("…") + text.right(half) + U(" (знаков: %1)").arg(text.size());
}

} // namespace

TQuantityText InputText(TBox box) {
    const TInputText& text = kInputTexts[Index(box)];
    return {InputOf(box).name, text.quantity, text.unit};
}

const std::array<TQuantityText, 6>& ResultColumnTexts() { return kResultColumns; }

std::array<QString, InputCount> DefaultBoxTexts(const std::string& separator) {
    THeadlessHost host;
    TCalcRun(separator).WriteDefaults(host);
    std::array<QString, InputCount> texts;
    for (TBox box : AllBoxes) texts[Index(box)] = QString::fromStdString(host.BoxText(box));
    return texts;
}

QString BoxToolTip(TBox box, const std::string& separator) {
    const TQuantityText& q = InputText(box);
    QString tip = U("%1 — %2, %3\nпо умолчанию %4")
                      .arg(U(q.name), U(q.quantity), U(q.unit), DefaultBoxTexts(separator)[Index(box)]);
    // The step keys work in every box; here they are named beside the value they change.
    if (box == TBox::Ew)
        tip += U("\nCtrl + «=» / Ctrl + «-» (или «+» / «−» цифровой клавиатуры): на 1 рад/с выше / ниже "
                 "(не ниже 1), затем расчёт\nEnter: расчёт");
    if (box == TBox::eT)
        tip += U("\nShift + «=» / Shift + «-» (или «+» / «−» цифровой клавиатуры): на 100 Н/м больше / меньше, "
                 "затем расчёт\nEnter: расчёт");
    if (box == TBox::e7) tip += U("\nQ > 0 направлена к центру кольца, Q < 0 — от центра");
    return tip;
}

QString ConvertErrorMessage(TBox box, const QString& text, const std::string& separator) {
    const TQuantityText& q = InputText(box);
    const QString head = text.trimmed().isEmpty() ? U("%1: поле пусто").arg(U(q.name))
                                                  : U("%1: «%2» не является числом").arg(U(q.name), ShortText(text));
    return head + U(".\nВ поле %1 (%2, %3) нужно число, например %4 (десятичный разделитель «%5»).")
                      .arg(U(q.name), U(q.quantity), U(q.unit), DefaultBoxTexts(separator)[Index(box)],
                           QString::fromStdString(separator));
}

namespace {

// "отрицательное значение «-1» недопустимо: радиус осевой линии кольца не может быть меньше нуля."
QString NegativeValueText(TBox box, const QString& text) {
    return U("отрицательное значение «%1» недопустимо: %2 не может быть меньше нуля.")
        .arg(ShortText(text), U(InputText(box).quantity));
}

} // namespace

QString NegativeConstantMessage(TBox box, const QString& text) {
    return U("%1: %2\nРасчёт не выполнен.").arg(U(InputOf(box).name), NegativeValueText(box, text));
}

QString FloatFaultReport(TFloatFaultKind kind, TRunStage stage) {
    const char* what = "";
    switch (kind) {
    case TFloatFaultKind::DivisionByZero:
        what = "деление на ноль";
        break;
    case TFloatFaultKind::Overflow:
        what = "переполнение: число превысило наибольшее представимое значение";
        break;
    case TFloatFaultKind::InvalidOperation:
        what = "недопустимая операция: результат не определён (например, 0/0) или слишком велик для рисунка";
        break;
    }
    const char* where = "";
    switch (stage) {
    case TRunStage::Input:
        where = "при чтении исходных данных";
        break;
    case TRunStage::StaticPreSolve:
        where = "при статическом расчёте преднапряжения от давления";
        break;
    case TRunStage::Model:
        where = "при построении расчётной модели кольца";
        break;
    case TRunStage::Scheme:
        where = "при рисовании схемы нагружения";
        break;
    case TRunStage::DynamicSolve:
        where = "при динамическом расчёте вынужденных колебаний";
        break;
    case TRunStage::Diagrams:
        where = "при рисовании эпюр";
        break;
    }
    return U("Ошибка вычислений %1: %2.\nРасчёт остановлен, нарисованное осталось. Проверьте исходные данные: "
             "нулевые, очень большие или очень малые значения.")
        .arg(U(where), U(what));
}

QString ResultListTitle() {
    QStringList columns;
    for (const TQuantityText& c : kResultColumns) columns << U("%1 [%2]").arg(U(c.name), U(c.unit));
    return "Result: " + columns.join(", ");
}

namespace {

// The frame of every refusal of a case file.
QString CaseNotOpened(const QString& fileName, const QString& what) {
    return U("Расчёт не открыт. Файл «%1»: %2\nПоля окна не изменены.").arg(fileName, what);
}

} // namespace

QString CaseErrorMessage(const QString& fileName, const TCaseError& error) {
    const QString field = QString::fromStdString(error.Field());
    QString what;
    switch (error.Fault()) {
    case TCaseFault::Unreadable:
        what = U("файл не найден, не читается или это папка.");
        break;
    case TCaseFault::TooLarge:
        what = U("файл больше 1 МБ — это не файл расчёта (он занимает несколько сотен байт).");
        break;
    case TCaseFault::Binary:
        what = U("это не текстовый файл.");
        break;
    case TCaseFault::NotJson:
        what = U("это не JSON (ошибка в строке %1, столбце %2).").arg(error.Line()).arg(error.Column());
        break;
    case TCaseFault::OtherFormat:
        what = U("формат «%1», а ожидается «%2».")
                   .arg(ShortText(QString::fromStdString(error.Detail())), U(CaseFormatName.data()));
        break;
    case TCaseFault::NewerVersion:
        what = U("версия формата %1 новее той, что читает программа (%2).")
                   .arg(QString::fromStdString(error.Detail()))
                   .arg(CaseFormatVersion);
        break;
    case TCaseFault::BadVersion:
        what = U("поле «version» должно быть целым числом от 1.");
        break;
    case TCaseFault::UnknownField:
        what = U("неизвестное поле «%1».").arg(ShortText(field));
        break;
    case TCaseFault::DuplicateField:
        what = U("поле «%1» задано дважды.").arg(field);
        break;
    case TCaseFault::MissingField:
        what = U("нет поля «%1».").arg(field);
        break;
    case TCaseFault::NotANumber:
        what = U("поле «%1» не является числом.").arg(field);
        break;
    case TCaseFault::NotFinite:
        what = U("число в поле «%1» выходит за пределы чисел double.").arg(field);
        break;
    case TCaseFault::BadValue:
        // The one setting with a closed set of values: the kind of pressure.
        what = U("в поле «%1» допустимы только значения %2.")
                   .arg(field, QString::fromStdString(PressureLoadChoices(", ", ", ", "\"")));
        break;
    }
    return CaseNotOpened(fileName, what);
}

QString NegativeCaseValueMessage(const QString& fileName, TBox box, const TCaseValues& values,
                                 const std::string& separator) {
    const QString value = QString::fromStdString(ExactNumber(values[static_cast<int>(box)], separator));
    return CaseNotOpened(fileName, U("поле «%1»: %2").arg(U(InputOf(box).caseKey), NegativeValueText(box, value)));
}

QString SaveErrorMessage(const QString& fileName, const QString& reason) {
    const QString folder = QFileInfo(fileName).absolutePath();
    QString words;
    switch (FileFaultOf(fileName, reason)) {
    case TFileFault::NoFolder:
        words = U("папки «%1» нет").arg(folder);
        break;
    case TFileFault::NotAFolder:
        words = U("в пути «%1» файл стоит там, где должна быть папка").arg(folder);
        break;
    case TFileFault::CannotCreateHere:
        words = U("в папке «%1» нельзя создавать файлы").arg(folder);
        break;
    case TFileFault::NoPermission:
        words = U("нет прав на запись в папку «%1» или в этот файл").arg(folder);
        break;
    case TFileFault::DiskFull:
        words = U("на диске нет места");
        break;
    case TFileFault::ReadOnly:
        words = U("диск доступен только для чтения");
        break;
    case TFileFault::IsAFolder:
        words = U("это имя папки, а не файла");
        break;
    case TFileFault::NameTooLong:
        words = U("имя файла слишком длинное");
        break;
    case TFileFault::Other:
        return U("Не удалось сохранить файл «%1»: %2\nФайл не записан.").arg(fileName, reason);
    }
    // The system's own words stay as a detail, for whoever has to look further.
    return U("Не удалось сохранить файл «%1»: %2.\nФайл не записан.\nСообщение системы: %3.")
        .arg(fileName, words, reason);
}

QString UnknownEndingMessage(const QString& fileName, const QString& formats) {
    return U("Файл «%1» не сохранён: окончание имени не называет формат, который пишет программа.\n"
             "Допустимые окончания: %2.")
        .arg(fileName, formats);
}
