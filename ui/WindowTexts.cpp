/*
 * Composes the texts the user reads about inputs, results and failures: column headings, tooltips,
 * refusals and error reports. Fixed wording sits in constant tables and in small helpers that
 * return a bare fragment, and the outer functions add the name, the frame and the closing period.
 * Numbers are written with the decimal separator the caller passes, so that examples look like
 * what the window accepts. No state is kept between calls; a message depends on its arguments and
 * on the constant tables.
 */
#include "ui/WindowTexts.h"

#include <QFileInfo>
#include <QStringList>

#include "ui/FileSaving.h"
#include "ui/Tr.h"
#include "view/HeadlessHost.h"
#include "view/ResultList.h"

namespace {

// Row 0 is the node coordinate, and the rows after it are addressed as 1 + listColumn by
// QuantityText. Their order therefore has to follow listColumn: a swapped pair would put one
// quantity's name and unit over another's numbers.
constexpr std::array<TQuantityText, 6> kResultColumns = {{
    {"x", QT_TRANSLATE_NOOP("ringvib", "координата узла x"), SIUnit(TPhysical::Length).text},
    {"Nb", QT_TRANSLATE_NOOP("ringvib", "поперечная сила вдоль b"), SIUnit(TPhysical::Force).text},
    {"Mn", QT_TRANSLATE_NOOP("ringvib", "изгибающий момент относительно n"), SIUnit(TPhysical::Moment).text},
    {"Vn", QT_TRANSLATE_NOOP("ringvib", "поворот сечения относительно n"), SIUnit(TPhysical::Angle).text},
    {"Wb", QT_TRANSLATE_NOOP("ringvib", "радиальное перемещение вдоль b, знак обращён"),
     SIUnit(TPhysical::Length).text},
    {"Nk", QT_TRANSLATE_NOOP("ringvib", "продольная сила вдоль k"), SIUnit(TPhysical::Force).text},
}};

// The quantities out of the ring's plane, in the order of their table (OutOfPlaneQuantities).
constexpr std::array<TQuantityText, OutOfPlaneQuantities.size()> kOutOfPlaneTexts = {{
    {"Wn", QT_TRANSLATE_NOOP("ringvib", "перемещение поперёк плоскости кольца, вдоль n"),
     SIUnit(TPhysical::Length).text},
    {"Vb", QT_TRANSLATE_NOOP("ringvib", "поворот сечения относительно b"), SIUnit(TPhysical::Angle).text},
    {"Mk", QT_TRANSLATE_NOOP("ringvib", "крутящий момент относительно k"), SIUnit(TPhysical::Moment).text},
    {"Mb", QT_TRANSLATE_NOOP("ringvib", "изгибающий момент относительно b"), SIUnit(TPhysical::Moment).text},
    {"Nn", QT_TRANSLATE_NOOP("ringvib", "поперечная сила вдоль n"), SIUnit(TPhysical::Force).text},
    {"Vk", QT_TRANSLATE_NOOP("ringvib", "закручивание сечения относительно k"), SIUnit(TPhysical::Angle).text},
}};

// The enum value serves directly as the position in arrays of InputCount texts, so the boxes have
// to be numbered from 0 without reaching InputCount.
int Index(TBox box) { return static_cast<int>(box); }

// A typed text short enough for a message: its two ends around an ellipsis.
QString ShortText(const QString& text) {
    // Texts of up to 60 characters pass unchanged. One of 100 characters keeps its first 30 and
    // last 30 around the ellipsis and gets the full count, 100, appended, so the result can be
    // somewhat longer than 60.
    constexpr int half = 30;
    if (text.size() <= 2 * half) return text;
    return text.left(half) + U("…") + text.right(half) + Tr("ringvib", " (знаков: %1)").arg(text.size());
}

} // namespace

// Brings an input into the same name, quantity and unit form that result columns have. The tooltip
// and the messages about a box take their words from here, so they name it alike.
TQuantityText InputText(TBox box) {
    const TInput& input = InputOf(box);
    return {input.name, input.quantity, SIUnit(input.physical).text};
}

const std::array<TQuantityText, 6>& ResultColumnTexts() { return kResultColumns; }

// Finds the row by the address of `q`, not by its contents. The argument must be an element of
// ResultQuantities or OutOfPlaneQuantities itself; a copy would miss the loop and make the pointer
// subtraction after it meaningless. The 1 skips the coordinate column: listColumn 0 is row 1, Nb.
const TQuantityText& QuantityText(const TResultQuantity& q) {
    for (std::size_t i = 0; i < ResultQuantities.size(); ++i) {
        if (&ResultQuantities[i] == &q) return kResultColumns[1 + q.listColumn];
    }
    // The distance from the start of OutOfPlaneQuantities is the row number, which holds as long
    // as kOutOfPlaneTexts lists the quantities in the same order. The array size is tied to that
    // table, the order is not.
    return kOutOfPlaneTexts[static_cast<std::size_t>(&q - OutOfPlaneQuantities.data())];
}

// The coordinate comes first for either kind of table, then the quantities in the order
// ListColumns gives them, so headings line up with columns that are filled in that same order.
std::vector<TQuantityText> ResultColumnTexts(TQuantityTable table) {
    std::vector<TQuantityText> columns{kResultColumns[0]};
    for (const TResultQuantity* q : ListColumns(table)) columns.push_back(QuantityText(*q));
    return columns;
}

// Lets the calculation write its defaults into a headless host and reads the boxes back, so the
// defaults are not repeated here and cannot drift from it. Each call builds a new host and run and
// fills every box, even when the caller wants a single text.
std::array<QString, InputCount> DefaultBoxTexts(const std::string& separator) {
    THeadlessHost host;
    TCalcRun(separator).WriteDefaults(host);
    std::array<QString, InputCount> texts;
    for (TBox box : AllBoxes) texts[Index(box)] = QString::fromStdString(host.BoxText(box));
    return texts;
}

QString WithUnit(const QString& number, TPhysical physical) { return number + " " + U(SIUnit(physical).text); }

// Every box other than Ew gets the pressure step, so the result has a meaning for Ew and eT, the
// two boxes BoxToolTip asks about.
QString StepText(TBox box, const std::string& separator) {
    const double step = box == TBox::Ew ? FrequencyStep : PressureStep;
    return WithUnit(QString::fromStdString(FormatNumber(step, TNumberFormat::General, separator)),
                    InputOf(box).physical);
}

// An optional input has no default number to quote; its emptyText says what an empty box stands
// for.
QString DefaultText(TBox box, const std::string& separator) {
    const TInput& input = InputOf(box);
    if (input.optional) return U(input.emptyText);
    return Tr("ringvib", "по умолчанию %1").arg(DefaultBoxTexts(separator)[Index(box)]);
}

// The first two lines are common to all boxes: name, quantity and unit, then the default. Ew, eT
// and e7 get further lines appended, each starting with its own line break, so a box without
// extras ends cleanly after the default.
QString BoxToolTip(TBox box, const std::string& separator) {
    const TQuantityText& q = InputText(box);
    QString tip =
        Tr("ringvib", "%1 — %2, %3\n%4").arg(U(q.name), U(q.quantity), U(q.unit), DefaultText(box, separator));
    // The step keys work in every box; here they are named beside the value they change.
    if (box == TBox::Ew)
        tip += Tr("ringvib", "\nCtrl + «=» / Ctrl + «-» (или «+» / «−» цифровой клавиатуры): на %1 выше / ниже "
                             "(не ниже 1), затем расчёт\nEnter: расчёт")
                   .arg(StepText(box, separator));
    if (box == TBox::eT)
        tip += Tr("ringvib", "\nShift + «=» / Shift + «-» (или «+» / «−» цифровой клавиатуры): на %1 больше / меньше, "
                             "затем расчёт\nEnter: расчёт")
                   .arg(StepText(box, separator));
    // The sign of this input carries a direction, which the name and the unit alone would not
    // tell.
    if (box == TBox::e7) tip += Tr("ringvib", "\nQ > 0 направлена к центру кольца, Q < 0 — от центра");
    return tip;
}

// Joins two parts: what is wrong with the typed text, then what the box expects. The example
// number comes from DefaultBoxTexts, so it is written with the same separator the message goes on
// to name.
QString ConvertErrorMessage(TBox box, const QString& text, const std::string& separator) {
    const TQuantityText& q = InputText(box);
    // Blanks alone count as an empty box. This part is finished before the rest is appended, and
    // the later arg calls apply to the appended text alone, so a typed "%1" is shown as typed and
    // not taken for a placeholder.
    const QString head = text.trimmed().isEmpty()
                             ? Tr("ringvib", "%1: поле пусто").arg(U(q.name))
                             : Tr("ringvib", "%1: «%2» не является числом").arg(U(q.name), ShortText(text));
    // An optional input's box may also be left empty; the others show their default as an example.
    if (InputOf(box).optional)
        return head + Tr("ringvib", ".\nВ поле %1 (%2, %3) нужно число (десятичный разделитель «%4») или ничего: %5.")
                          .arg(U(q.name), U(q.quantity), U(q.unit), QString::fromStdString(separator),
                               U(InputOf(box).emptyText));
    return head + Tr("ringvib", ".\nВ поле %1 (%2, %3) нужно число, например %4 (десятичный разделитель «%5»).")
                      .arg(U(q.name), U(q.quantity), U(q.unit), DefaultBoxTexts(separator)[Index(box)],
                           QString::fromStdString(separator));
}

namespace {

// An angle with a fraction in the window's separator: "22,5".
QString SampleAngle(const std::string& separator) { return "22" + QString::fromStdString(separator) + "5"; }

} // namespace

// The example angle is built with the window's separator, 22,5 or 22.5, so it can be typed as
// shown. PeakPhaseText is handed over by data(), without its length, so it has to be
// zero-terminated.
QString PhaseToolTip(const std::string& separator) {
    return Tr("ringvib",
              "θ — фаза картины, градусы: эпюры, легенда и список (F4) показывают колебание в момент θ периода, "
              "Re(U·e^(iθ)) = Re(U)·cos θ − Im(U)·sin θ; по умолчанию 0 — действительные части.\n"
              "«%1» — момент, когда перемещение Wb нагруженного узла наибольшее: эпюры показывают форму "
              "колебания (двойной щелчок по строке резонанса выбирает её).\n"
              "Например 90, %2 или «%1»; выбор из списка или Enter — расчёт.")
        .arg(U(PeakPhaseText.data()), SampleAngle(separator));
}

// Built like ConvertErrorMessage, but apart from it because the phase also accepts a phrase in
// place of a number, and the message has to offer both.
QString PhaseConvertErrorMessage(const QString& text, const std::string& separator) {
    const QString head = text.trimmed().isEmpty()
                             ? Tr("ringvib", "θ: поле пусто")
                             : Tr("ringvib", "θ: «%1» не является числом градусов").arg(ShortText(text));
    return head + Tr("ringvib",
                     ".\nВ поле θ (фаза картины, градусы) нужно число, например 90 или %1 (десятичный разделитель "
                     "«%2»), или «%3».")
                      .arg(SampleAngle(separator), QString::fromStdString(separator), U(PeakPhaseText.data()));
}

namespace {

// "отрицательное значение «-1» недопустимо: радиус осевой линии кольца не может быть меньше нуля."
QString NegativeValueText(TBox box, const QString& text) {
    // Holds neither the box name nor a closing line, because a box message and a case file message
    // each put their own frame around it. It does end with a period, so the frames add none.
    return Tr("ringvib", "отрицательное значение «%1» недопустимо: %2 не может быть меньше нуля.")
        .arg(ShortText(text), U(InputText(box).quantity));
}

} // namespace

// The text is quoted as passed in, not parsed and rewritten, so the user finds in the message what
// stands in the box.
QString NegativeConstantMessage(TBox box, const QString& text) {
    return Tr("ringvib", "%1: %2\nРасчёт не выполнен.").arg(U(InputOf(box).name), NegativeValueText(box, text));
}

// Fills one sentence from three fragments: the stage says where the run stopped and what the
// picture holds, the kind says what went wrong. The fragments are only marked for translation in
// the switches and are turned into shown text in the final arg call.
QString FloatFaultReport(TFloatFaultKind kind, TRunStage stage) {
    const char* what = "";
    switch (kind) {
    case TFloatFaultKind::DivisionByZero:
        what = QT_TRANSLATE_NOOP("ringvib", "деление на ноль");
        break;
    case TFloatFaultKind::Overflow:
        what = QT_TRANSLATE_NOOP("ringvib", "переполнение: число превысило наибольшее представимое значение");
        break;
    case TFloatFaultKind::InvalidOperation:
        what = QT_TRANSLATE_NOOP(
            "ringvib", "недопустимая операция: результат не определён (например, 0/0) или слишком велик для рисунка");
        break;
    }
    // Starting from empty strings keeps the pointers valid for a value that has no case; the
    // message would then merely have a gap.
    const char* where = "";
    // What the picture holds when the run stops: it was cleared before the first stage that can fault.
    const char* seen = "";
    // The wording follows the order of the run: picture untouched, then cleared, then with the
    // scheme, then with the diagrams. Moving the clearing or a drawing step to another stage makes
    // these descriptions untrue, so they have to change together.
    switch (stage) {
    case TRunStage::Input:
        where = QT_TRANSLATE_NOOP("ringvib", "при чтении исходных данных");
        seen = QT_TRANSLATE_NOOP("ringvib", "рисунок не изменён");
        break;
    case TRunStage::StaticPreSolve:
        where = QT_TRANSLATE_NOOP("ringvib", "при статическом расчёте преднапряжения от давления");
        seen = QT_TRANSLATE_NOOP("ringvib", "рисунок очищен");
        break;
    case TRunStage::Model:
        where = QT_TRANSLATE_NOOP("ringvib", "при построении расчётной модели кольца");
        seen = QT_TRANSLATE_NOOP("ringvib", "рисунок очищен");
        break;
    case TRunStage::Scheme:
        where = QT_TRANSLATE_NOOP("ringvib", "при рисовании схемы нагружения");
        seen = QT_TRANSLATE_NOOP("ringvib", "рисунок очищен, на нём только то, что схема успела нарисовать");
        break;
    // The scheme has been drawn in full by this stage and the diagrams have not begun, hence a
    // picture with the scheme alone.
    case TRunStage::DynamicSolve:
        where = QT_TRANSLATE_NOOP("ringvib", "при динамическом расчёте вынужденных колебаний");
        seen = QT_TRANSLATE_NOOP("ringvib", "на рисунке только схема нагружения, эпюр нет");
        break;
    case TRunStage::Diagrams:
        where = QT_TRANSLATE_NOOP("ringvib", "при рисовании эпюр");
        seen = QT_TRANSLATE_NOOP("ringvib", "на рисунке схема и то, что эпюры успели нарисовать");
        break;
    }
    // The text states as fact that the legend values are reset and the result list is empty, so
    // whoever shows it has to bring both into that state.
    return Tr("ringvib",
              "Ошибка вычислений %1: %2.\nРасчёт остановлен и результатов не дал: %3, значения в легенде сброшены, "
              "в списке результатов (F4) их нет. Проверьте исходные данные: нулевые, очень большие или очень малые "
              "значения.")
        .arg(U(where), U(what), U(seen));
}

namespace {

// Why the force is refused, without the frame of a message.
QString RefusedForceWords() {
    // Used in three places: the message for the window, the fault of a list item and the refusal
    // of a case file. It has no final period, since each of them adds its own.
    return Tr("ringvib", "сила поперёк плоскости кольца не допускается: кольцо удержано в своей плоскости, "
                         "считаются только формы в плоскости. Выберите другое направление силы или закрепление "
                         "(окно модели, F8)");
}

} // namespace

QString RefusedForceMessage() { return Tr("ringvib", "%1.\nРасчёт не выполнен.").arg(RefusedForceWords()); }

// Returns a fragment without a final period, for ItemErrorMessage and CaseErrorMessage to frame.
// `N` is the number of nodes and is needed for the range in NodeOutside.
QString ItemFaultWords(const TItemError& error, int N) {
    const QString key = QString::fromStdString(error.Key());
    const QString text = ShortText(QString::fromStdString(error.Text()));
    switch (error.Fault()) {
    case TItemFault::BadForm:
        return Tr("ringvib", "«%1» не записано как %2").arg(text, U(ListOf(error.List()).valueName));
    case TItemFault::BadNode:
        return Tr("ringvib", "узел «%1» — не целое число и не угол @градусы").arg(text);
    // Nodes count from 0, so the last one is N - 1: a ring of 100 nodes is reported as 0 to 99.
    case TItemFault::NodeOutside:
        return Tr("ringvib", "узел %1 вне кольца: узлы от 0 до %2").arg(text).arg(N - 1);
    case TItemFault::UnknownKey:
        return Tr("ringvib", "неизвестный ключ «%1» (mass, kr, kt, kn, krot)").arg(ShortText(key));
    case TItemFault::DuplicateKey:
        return Tr("ringvib", "ключ «%1» задан дважды").arg(key);
    case TItemFault::NotANumber:
        return Tr("ringvib", "%1: «%2» не является числом").arg(key, text);
    case TItemFault::Negative:
        // Looks the key up to name its quantity and unit; a key that is not in AttachmentKeys
        // falls through to the shorter sentence after the loop.
        for (const TAttachmentKey& k : AttachmentKeys) {
            if (error.Key() == k.key)
                return Tr("ringvib", "%1 (%2, %3) не может быть отрицательной")
                    .arg(key, U(k.quantity), U(k.quantityUnit));
        }
        return Tr("ringvib", "%1 не может быть отрицательной").arg(key);
    case TItemFault::BadDirection:
        return Tr("ringvib", "«%1» — не направление силы (radial, tangential, normal)").arg(text);
    case TItemFault::MissingKey:
        return Tr("ringvib", "нет ключа «%1»").arg(key);
    case TItemFault::NotAnObject:
        return Tr("ringvib", "элемент списка — не объект");
    case TItemFault::RefusedBySupport:
        return RefusedForceWords();
    }
    // Each case above returns, so this is reached for a value without a case and gives an empty
    // text.
    return {};
}

// The index counts from 0 and is shown from 1, so item 0 reads as the first row of the table. The
// fault words go in with the last arg call: they can quote typed text, and a "%" sequence in it
// would be taken for a placeholder by any call after it.
QString ItemErrorMessage(const TItemError& error, int N) {
    return Tr("ringvib", "%1 %2 (таблица «%3», окно модели F8): %4.\nРасчёт не выполнен.")
        .arg(U(ListOf(error.List()).item))
        .arg(error.Index() + 1)
        .arg(U(ListOf(error.List()).label), ItemFaultWords(error, N));
}

QString NoResultsText() {
    return Tr("ringvib",
              "Последний расчёт остановлен ошибкой вычислений и результатов не дал.\nКопировать и сохранять нечего.");
}

// Gives each column as its name with the unit in brackets, joined by commas in the order of
// ResultColumnTexts. The leading word is a plain literal that does not go through translation.
QString ResultListTitle(TQuantityTable table) {
    QStringList columns;
    for (const TQuantityText& c : ResultColumnTexts(table)) columns << U("%1 [%2]").arg(U(c.name), U(c.unit));
    return "Result: " + columns.join(", ");
}

namespace {

// The frame of every refusal of a case file.
QString CaseNotOpened(const QString& fileName, const QString& what) {
    // The message promises that the window's fields are unchanged, so a case file has to be
    // checked completely before any of it is written to the boxes.
    return Tr("ringvib", "Расчёт не открыт. Файл «%1»: %2\nПоля окна не изменены.").arg(fileName, what);
}

} // namespace

// Each case sets `what` to a full sentence with its own period, since CaseNotOpened adds none. The
// separator matters for NegativeValue alone; the other cases show texts and whole numbers.
QString CaseErrorMessage(const QString& fileName, const TCaseError& error, const std::string& separator) {
    const QString field = QString::fromStdString(error.Field());
    QString what;
    switch (error.Fault()) {
    case TCaseFault::Unreadable:
        what = Tr("ringvib", "файл не найден, не читается или это папка.");
        break;
    case TCaseFault::TooLarge:
        what = Tr("ringvib", "файл больше 1 МБ — это не файл расчёта (он занимает несколько сотен байт).");
        break;
    case TCaseFault::Binary:
        what = Tr("ringvib", "это не текстовый файл.");
        break;
    case TCaseFault::NotJson:
        what = Tr("ringvib", "это не JSON (ошибка в строке %1, столбце %2).").arg(error.Line()).arg(error.Column());
        break;
    case TCaseFault::OtherFormat:
        what = Tr("ringvib", "формат «%1», а ожидается «%2».")
                   .arg(ShortText(QString::fromStdString(error.Detail())), U(CaseFormatName.data()));
        break;
    case TCaseFault::NewerVersion:
        what = Tr("ringvib", "версия формата %1 новее той, что читает программа (%2).")
                   .arg(QString::fromStdString(error.Detail()))
                   .arg(CaseFormatVersion);
        break;
    case TCaseFault::BadVersion:
        what = Tr("ringvib", "поле «version» должно быть целым числом от 1.");
        break;
    case TCaseFault::UnknownField:
        what = Tr("ringvib", "неизвестное поле «%1».").arg(ShortText(field));
        break;
    case TCaseFault::DuplicateField:
        what = Tr("ringvib", "поле «%1» задано дважды.").arg(field);
        break;
    case TCaseFault::MissingField:
        what = Tr("ringvib", "нет поля «%1».").arg(field);
        break;
    case TCaseFault::NotANumber:
        what = Tr("ringvib", "поле «%1» не является числом.").arg(field);
        break;
    case TCaseFault::NotFinite:
        what = Tr("ringvib", "число в поле «%1» выходит за пределы чисел double.").arg(field);
        break;
    case TCaseFault::BadValue:
        what = Tr("ringvib", "в поле «%1» допустимо число градусов или «%2» (%3).")
                   .arg(field, U(PeakPhaseWord.data()), U(PeakPhaseText.data()));
        // The sentence about degrees is the fallback for a field that is not a choice. When the
        // field is the caseKey of a choice, it is replaced by one listing that choice's permitted
        // names in quotes.
        for (const TChoice& choice : Choices) {
            if (error.Field() == choice.caseKey)
                what = Tr("ringvib", "в поле «%1» допустимы только значения %2.")
                           .arg(field, QString::fromStdString(ChoiceNames(choice, ", ", ", ", "\"")));
        }
        break;
    case TCaseFault::RefusedForce:
        what = Tr("ringvib", "поле «%1»: %2.").arg(field, RefusedForceWords());
        break;
    case TCaseFault::SectionConflict:
        what = Tr("ringvib", "поле «%1» не совпадает со значением сечения из поля «section»: сечение по размерам "
                             "само задаёт So, Jn, Jb и Jk, и это поле можно не указывать.")
                   .arg(field);
        break;
    // The fault may concern a single item or the list field as a whole; without an item the
    // error's detail is quoted instead. The node range comes from a default TRingParams, as no
    // ring is passed in here.
    case TCaseFault::BadItem:
        what = error.Item() ? Tr("ringvib", "поле «%1», элемент %2: %3.")
                                  .arg(field)
                                  .arg(error.Item()->Index() + 1)
                                  .arg(ItemFaultWords(*error.Item(), TRingParams{}.N))
                            : Tr("ringvib", "поле «%1»: %2.").arg(field, QString::fromStdString(error.Detail()));
        break;
    case TCaseFault::NegativeValue: {
        // The value as the boxes write it, with the window's separator.
        const TInput* input = InputOfCaseKey(error.Field());
        // The file's number has a point whatever the locale, so it is parsed with "." and then
        // written with the window's separator.
        const QString value = QString::fromStdString(ExactNumber(ParseNumber(error.Detail(), "."), separator));
        // A key that belongs to no box gives a null input, and the sentence then goes without the
        // quantity and the value. NegativeValueText brings its own period, which is why the first
        // template ends without one.
        what = input ? Tr("ringvib", "поле «%1»: %2").arg(field, NegativeValueText(input->box, value))
                     : Tr("ringvib", "поле «%1» не может быть отрицательным.").arg(field);
        break;
    }
    }
    return CaseNotOpened(fileName, what);
}

// FileFaultOf sorts the failure by file name and system message, and the cases put it into plain
// words without a final period. The folder is made absolute, so a relative file name still tells
// the user where the program tried to write.
QString SaveErrorMessage(const QString& fileName, const QString& reason) {
    const QString folder = QFileInfo(fileName).absolutePath();
    QString words;
    switch (FileFaultOf(fileName, reason)) {
    case TFileFault::NoFolder:
        words = Tr("ringvib", "папки «%1» нет").arg(folder);
        break;
    case TFileFault::NotAFolder:
        words = Tr("ringvib", "в пути «%1» файл стоит там, где должна быть папка").arg(folder);
        break;
    case TFileFault::CannotCreateHere:
        words = Tr("ringvib", "в папке «%1» нельзя создавать файлы").arg(folder);
        break;
    case TFileFault::NoPermission:
        words = Tr("ringvib", "нет прав на запись в папку «%1» или в этот файл").arg(folder);
        break;
    case TFileFault::DiskFull:
        words = Tr("ringvib", "на диске нет места");
        break;
    case TFileFault::ReadOnly:
        words = Tr("ringvib", "диск доступен только для чтения");
        break;
    case TFileFault::IsAFolder:
        words = Tr("ringvib", "это имя папки, а не файла");
        break;
    case TFileFault::NameTooLong:
        words = Tr("ringvib", "имя файла слишком длинное");
        break;
    // With no plainer words for the failure, the system's message takes their place and the
    // function returns early; going on would print the reason twice.
    case TFileFault::Other:
        return Tr("ringvib", "Не удалось сохранить файл «%1»: %2\nФайл не записан.").arg(fileName, reason);
    }
    // The system's own words stay as a detail, for whoever has to look further.
    return Tr("ringvib", "Не удалось сохранить файл «%1»: %2.\nФайл не записан.\nСообщение системы: %3.")
        .arg(fileName, words, reason);
}

// The caller supplies the list of endings as ready text. Both values go in with one arg call, so a
// file name containing "%2" is shown as it is and not replaced by the formats.
QString UnknownEndingMessage(const QString& fileName, const QString& formats) {
    return Tr("ringvib", "Файл «%1» не сохранён: окончание имени не называет формат, который пишет программа.\n"
                         "Допустимые окончания: %2.")
        .arg(fileName, formats);
}
