/*
 * Builds the program's help as one HTML string and shows it in a text browser inside a separate
 * window. HelpHtml joins fixed texts, whose numbered placeholders it fills with units, names and
 * numbers, to tables generated from the lists of inputs, choices, keys, menu entries and case file
 * fields, so a new entry in such a list reaches the help without an edit here. The window's
 * constructor renders the string once with the decimal separator it is given, and Open only brings
 * the finished window up. Esc closes it by two routes: the event filter when the text has the
 * focus, and the window's own key handler otherwise.
 */
#include "ui/HelpWindow.h"

#include <algorithm>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "model/ThinRing.h"
#include "ui/PictureExport.h"
#include "ui/PictureMenu.h"
#include "ui/Tr.h"
#include "ui/WindowKeys.h"
#include "ui/WindowTexts.h"
#include "view/CalcRun.h"
#include "view/ResonanceTables.h"

namespace {

// The SI unit of a quantity in the window's words.
QString UnitText(TPhysical physical) { return U(SIUnit(physical).text); }

// A window's sentence inside one of the help: its first letter small.
QString Inside(const char* text) {
    QString phrase = U(text);
    // The test keeps an empty text from being indexed at its first character, which does not
    // exist.
    if (!phrase.isEmpty()) phrase[0] = phrase[0].toLower();
    return phrase;
}

// The cells go in as HTML, without escaping, which lets callers pass markup such as <b> or <code>.
// A text holding a literal < or & must therefore be escaped before it gets here.
QString Row(const QStringList& cells) {
    QString row = "<tr>";
    for (const QString& cell : cells) row += "<td>" + cell + "</td>";
    return row + "</tr>";
}

// The rows must arrive as finished <tr> elements, as Row makes them. Nothing compares their number
// of cells with the header's, so a caller that adds a column has to change both.
QString Table(const QStringList& header, const QString& rows) {
    QString head = "<tr>";
    for (const QString& cell : header) head += "<th align=left>" + cell + "</th>";
    return "<table border=1 cellspacing=0 cellpadding=3>" + head + "</tr>" + rows + "</table>";
}

// The inputs of one group (or of the main window's two), each with its default.
QString InputRows(const std::string& separator, std::initializer_list<TInputGroup> groups) {
    // One text for each box, indexed below by the numeric value of TBox; an input's position in
    // Inputs plays no part in the lookup.
    const std::array<QString, InputCount> defaults = DefaultBoxTexts(separator);
    QString rows;
    for (const TInput& input : Inputs) {
        // The outer loop runs over Inputs, so the rows keep the order of that list whatever order
        // the groups are passed in. The loops over Choices and ListRows filter the same way, which
        // puts plain inputs first, then choices, then lists.
        if (std::find(groups.begin(), groups.end(), input.group) == groups.end()) continue;
        const TQuantityText& q = InputText(input.box);
        // An optional input has no number to show as its default, so the last cell says what an
        // empty box means instead.
        rows += Row({"<b>" + U(q.name) + "</b>", U(q.quantity), U(q.unit),
                     input.optional ? U(input.emptyText) : defaults[static_cast<int>(input.box)]});
    }
    for (const TChoice& choice : Choices) {
        if (std::find(groups.begin(), groups.end(), choice.group) == groups.end()) continue;
        QStringList values;
        // The choice's values are listed in quotes, in index order, and end up joined by commas in
        // the quantity cell; the unit cell stays empty to keep four cells in the row.
        for (std::size_t i = 0; i < choice.count; ++i) values << "«" + U(choice.text(i).windowText) + "»";
        rows += Row({"<b>" + U(choice.label) + "</b>", U(choice.quantity) + ": " + values.join(", "), "",
                     U(choice.text(choice.get(TRingParams{})).windowText)});
    }
    for (const TListRow& list : ListRows) {
        if (std::find(groups.begin(), groups.end(), list.group) == groups.end()) continue;
        // Each column of its table with its quantity and unit.
        QStringList columns{Tr("ringvib", "узел (от 0 до 159 или @градусы — ближайший узел)")};
        // Attachments have their own key table; a list with another id is described by the force
        // fields. A third kind of list would need its own branch, or it would be shown with the
        // columns of a force.
        if (list.id == TListId::Attachments) {
            for (const TAttachmentKey& k : AttachmentKeys)
                columns << QString("<b>%1</b> — %2, %3").arg(U(k.key), U(k.quantity), U(k.quantityUnit));
        } else {
            for (const TForceFieldRow& f : ForceFields)
                columns << (*f.quantityUnit
                                ? QString("<b>%1</b> — %2, %3").arg(U(f.key), U(f.quantity), U(f.quantityUnit))
                                : QString("<b>%1</b>").arg(U(f.quantity)));
        }
        rows += Row({"<b>" + U(list.label) + "</b>", U(list.quantity) + ":<br>" + columns.join("; "), "",
                     Tr("ringvib", "нет")});
    }
    return rows;
}

QString InputsTable(const std::string& separator, std::initializer_list<TInputGroup> groups) {
    return Table(
        {Tr("ringvib", "поле"), Tr("ringvib", "величина"), Tr("ringvib", "единица"), Tr("ringvib", "по умолчанию")},
        InputRows(separator, groups));
}

// The model window's inputs, group by group.
QString ModelWindowTables(const std::string& separator) {
    // A separate table per group lets the group's title stand above it as a heading; passing
    // several groups to InputsTable at once, as the main window's section does, would merge them
    // into one table.
    QString html;
    for (TInputGroup group : ModelWindowGroups)
        html += "<h3>" + U(InputGroupTitle(group)) + "</h3>" + InputsTable(separator, {group});
    return html;
}

// The default argument gives the in-plane columns; HelpHtml calls this a second time with
// OutOfPlaneQuantities for a force across the ring's plane.
QString ResultColumnsTable(TQuantityTable table = ResultQuantities) {
    QString rows;
    for (const TQuantityText& c : ResultColumnTexts(table))
        rows += Row({"<b>" + U(c.name) + "</b>", U(c.quantity), U(c.unit)});
    return Table({Tr("ringvib", "столбец"), Tr("ringvib", "величина"), Tr("ringvib", "единица")}, rows);
}

// "4,5": the critical pressure of the oval mode in units of E·Jn/R³.
QString PressureFactorText(TPressureLoad kind, const std::string& separator) {
    return QString::fromStdString(FormatNumber(CriticalPressureFactor(kind, 2), TNumberFormat::General, separator));
}

// Bare table rows without a <table> around them, because KeysTable pastes them between the rows it
// generates. %1 stands for the decimal separator. QT_TRANSLATE_NOOP just marks the literal for the
// translation tools and leaves it unchanged; the text passes through U where it is used.
const char* const kOtherKeys = QT_TRANSLATE_NOOP("ringvib", R"(
<tr><td>Enter</td><td>расчёт — в полях частоты и давления и на кнопке Start (в полях So … Q Enter ничего не запускает);
  в полях диапазона окна резонансной кривой — пересчёт кривой</td></tr>
<tr><td>Пробел на кнопке Start</td><td>расчёт</td></tr>
<tr><td>Tab, Shift + Tab</td><td>следующее, предыдущее поле</td></tr>
<tr><td>«.» или «,» цифровой клавиатуры</td><td>в любом числовом поле вводит десятичный разделитель «%1», какой бы ни была раскладка</td></tr>
<tr><td>Esc</td><td>скрыть список результатов, окно резонансной кривой или справку</td></tr>
<tr><td>Ctrl + C</td><td>в списке результатов — скопировать все его строки; в окне резонансной кривой — скопировать
  кривую как текст с табуляциями (в поле с выделенным текстом — этот текст)</td></tr>
<tr><td>Ctrl + S в списке результатов или в окне резонансной кривой</td><td>сохранить список (CSV) или кривую
  (CSV или рисунок графика — по окончанию имени файла)</td></tr>
)");

// Keys as the menus show them, "Ctrl+Shift+S".
QString KeyText(QKeyCombination keys) { return QKeySequence(keys).toString(QKeySequence::NativeText); }

// Chooses the box whose step is meant: both frequency steps belong to Ew, and the remaining steps
// fall to eT. A step for a third box would need its own case here.
QString StepText(TStep step, const std::string& separator) {
    return StepText(step == TStep::FrequencyUp || step == TStep::FrequencyDown ? TBox::Ew : TBox::eT, separator);
}

// The keys of the main window, which work in every window of the program.
QString KeysTable(const std::string& separator) {
    QString rows;
    for (const TFunctionKey& key : FunctionKeys) rows += Row({KeyText(QKeyCombination(key.key)), U(key.help)});
    for (const TStepKeyText& step : StepKeyTexts) {
        // A single arg call fills the lowest-numbered placeholder left. The step's size therefore
        // takes %1, and for the downward frequency step the lowest frequency then takes %2, so
        // these two calls cannot change places.
        QString help = U(step.help).arg(StepText(step.step, separator));
        // A step down stops at the lowest frequency.
        if (step.step == TStep::FrequencyDown)
            help = help.arg(WithUnit(
                QString::fromStdString(FormatNumber(LowestSteppedFrequency, TNumberFormat::General, separator)),
                InputOf(TBox::Ew).physical));
        rows += Row({U(step.keys), help});
    }
    // The fixed rows stand between the generated function and step keys and the generated menu
    // shortcuts, inside the same table.
    rows += U(kOtherKeys).arg(QString::fromStdString(separator));
    for (const TPictureMenuEntry& entry : PictureMenu) {
        // A function key is listed once, above.
        if (entry.keys == QKeyCombination() || IsFunctionKey(entry.keys)) continue;
        // Menu texts may carry an ellipsis (U+2026) to announce a dialog; it is removed so that it
        // does not stand right before the dash.
        rows += Row({KeyText(entry.keys), U(entry.text).remove(QChar(0x2026)) + " — " + U(entry.help)});
    }
    return Table({Tr("ringvib", "клавиши"), Tr("ringvib", "действие")}, rows);
}

// The picture's menu, entry by entry as the window builds it, and its colours submenu.
QString PictureMenuTable() {
    QString rows;
    for (const TPictureMenuEntry& entry : PictureMenu) {
        QString what = U(entry.help);
        // The colours entry opens a submenu, so its choices are nested as a list inside the
        // description cell and do not become rows of their own.
        if (entry.action == TPictureAction::Colours) {
            what += "<ul>";
            for (const TPictureColoursEntry& colours : PictureColoursEntries)
                what += "<li>" + U(colours.text) + "</li>";
            what += "</ul>";
        }
        // An entry without a shortcut still gets an empty cell; without it the description would
        // slide into the column of keys.
        rows += Row({"<b>" + U(entry.text) + "</b>", entry.keys == QKeyCombination() ? "" : KeyText(entry.keys), what});
    }
    return Table({Tr("ringvib", "пункт"), Tr("ringvib", "клавиши"), Tr("ringvib", "действие")}, rows);
}

// The case file's fields, as the case file's own table lists them: the key, the window's field and what
// it is, and the version of the format that brought it.
QString CaseFieldsTable() {
    QString rows;
    for (const TCaseField& field : CaseFields()) {
        QString name, quantity;
        // The first pointer that is set decides what the field describes. A field with none of
        // them set is taken to be the phase, so a new kind of field needs a branch before the last
        // else, or the help would call it a phase.
        if (field.input) {
            name = U(InputText(field.input->box).name);
            quantity = U(InputText(field.input->box).quantity);
        } else if (field.choice) {
            name = U(field.choice->label);
            quantity = U(field.choice->quantity);
        } else if (field.section) {
            name = U(field.section->label);
            quantity = U(field.section->quantity);
        } else if (field.reportField) {
            name = U(field.reportField->label);
            quantity = Tr("ringvib", "текст титульного блока отчёта, необязательный");
        } else if (field.list) {
            name = U(field.list->label);
            quantity = U(field.list->quantity) + Tr("ringvib", ": список объектов с полями узла и значений");
        } else {
            name = Tr("ringvib", "Фаза θ");
            quantity = Tr("ringvib", "фаза картины, градусы, или «peak» — по максимуму");
        }
        rows += Row({"<code>" + U(field.key) + "</code>", name, quantity, QString::number(field.sinceVersion)});
    }
    return Table(
        {Tr("ringvib", "поле файла"), Tr("ringvib", "поле окна"), Tr("ringvib", "величина"), Tr("ringvib", "с версии")},
        rows);
}

// The numbers are made into strings first because arg with several arguments takes strings only.
// That form replaces the four placeholders in one pass, so a percent sign inside a caption is not
// mistaken for a placeholder.
QString RangeRowText(const TRangeSpec& spec) {
    return Tr("ringvib", "«%1», «до» и «%2» (от %3 до %4)")
        .arg(U(spec.fromCaption), U(spec.countCaption), QString::number(spec.countLow),
             QString::number(spec.countHigh));
}

// The second column reuses the tip of each resonance table column, which keeps the help and the
// tips the same.
QString ResonanceColumnsTable() {
    QString rows;
    for (const TColumnText& c : ResonanceColumns) rows += Row({"<b>" + U(c.text) + "</b>", U(c.tip)});
    return Table({Tr("ringvib", "столбец"), Tr("ringvib", "что в нём")}, rows);
}

// Takes units in the order length, angle, force, moment, circular frequency, time, as %1 to %6.
// The numbers count, not the order of appearance: %6 comes before %5 in the paragraph on
// animation. A translation has to keep all six, and the arguments in HelpHtml must stay in this
// order.
const char* const kPicture = QT_TRANSLATE_NOOP("ringvib", R"(
<h2>Рисунок и легенда</h2>
<p>Схема нагружения: оси координат, кольцо из 160 прямых участков (белое), стрелка радиуса R, сосредоточенная
сила Q(w) в верхнем узле (жёлтая), контур давления со стрелками (серый, при P ≠ 0) и местные оси b, k, n
в узле 0. Поверх схемы — эпюры величин, отмеченных в легенде внизу слева.</p>
<p>Каждая строка легенды показывает наибольшее по модулю значение своей величины; флажок включает её эпюру.
Наибольшее значение откладывается на одну пятую радиуса от кольца — снаружи, где рисуемое значение
положительно.</p>
<p><b>Флажки легенды действуют со следующего расчёта.</b> Щелчок по флажку (или пробел на нём) только
отмечает его: рисунок остаётся таким, каким его нарисовал последний расчёт. Эпюра появляется или исчезает
при следующем расчёте — кнопкой Start, клавишей Enter, шагом частоты или давления, щелчком по графику
резонансной кривой или открытием файла расчёта.</p>
<table border=1 cellspacing=0 cellpadding=3>
<tr><th align=left>легенда</th><th align=left>величина</th><th align=left>единица</th><th align=left>знак на эпюре</th></tr>
<tr><td><b>W b</b></td><td>радиальное перемещение (вдоль b)</td><td>%1</td><td>обращён: отклонение наружу рисуется снаружи кольца</td></tr>
<tr><td><b>V n</b></td><td>поворот сечения относительно нормали n к плоскости кольца</td><td>%2</td><td>обращён</td></tr>
<tr><td><b>N b</b></td><td>поперечная сила вдоль b</td><td>%3</td><td>со своим знаком</td></tr>
<tr><td><b>M n</b></td><td>изгибающий момент относительно n</td><td>%4</td><td>обращён</td></tr>
</table>
<p>Анимация (F6): оранжевое кольцо показывает, как движется кольцо за один период колебаний
(около 2 %6 при любой частоте w): каждый узел смещается на своё перемещение вдоль k и b в фазе θ,
Re(U)·cos θ − Im(U)·sin θ. Перемещения увеличены так, что наибольшее за период и по кольцу равно
одной пятой радиуса; множитель написан вверху слева. Белое кольцо остаётся на месте, эпюры не меняются;
квадратик отмечает узел с силой Q. Каждый расчёт начинает движение заново, неудачный расчёт его
останавливает; при w ≤ 0,99 %5 двигать нечего, и рисунок говорит об этом.</p>
)");

// Has no placeholders, so HelpHtml adds it without arg. The signs are stated by hand here and
// again in the legend table of kPicture; a changed sign rule has to be edited in both.
const char* const kSigns = QT_TRANSLATE_NOOP("ringvib", R"(
<h2>Правила знаков</h2>
<ul>
<li>Местные оси узла: k — вдоль участка кольца, n — нормаль к плоскости кольца, b — в плоскости кольца
поперёк участка (радиально). Силы и перемещения — вдоль k, n, b, моменты и повороты — относительно k, n, b.</li>
<li>Q &gt; 0 — сила в верхнем узле направлена к центру кольца; Q &lt; 0 меняет её направление (от центра);
Q = 0 — силы нет.</li>
<li>P &gt; 0 — сжимающее давление (стрелки к кольцу, продольная сила около −P·R); P &lt; 0 — разрежение
(стрелки наружу). Давление входит в динамическую задачу как преднапряжение от его статического решения.</li>
<li>Все значения — действительные части комплексных амплитуд установившихся гармонических колебаний.</li>
<li>В списке результатов столбец Wb выводится с обращённым знаком, как на эпюре W b; Vn и Mn — со своим знаком,
то есть с противоположным эпюре.</li>
</ul>
)");

// %1 to %3 are the names of the three loads and %4 to %6 their critical factors, in the order
// fixed, follower, central. The factors are calculated, but the words “на четверть ниже” are fixed
// text: they hold only while the second factor is three quarters of the first, as 3 is of 4.
const char* const kPressureKinds = QT_TRANSLATE_NOOP("ringvib", R"(
<h2>Вид давления</h2>
<p>Под полями So … Q выбирается, как давление P действует на колеблющееся кольцо. Статическое преднапряжение
у всех трёх видов одно и то же (продольная сила около −P·R); различается то, как нагрузка меняется при
колебаниях. Критическое давление P₂ — то, при котором кольцо теряет устойчивость (овальная форма n = 2):</p>
<ul>
<li><b>%1</b> (по умолчанию) — сила на каждом участке сохраняет направление и величину, давление действует только
через преднапряжение; P₂ = %4·E·Jn/R³.</li>
<li><b>%2</b> — давление жидкости или газа (трубы, резервуары, шпангоуты оболочек под водой): сила остаётся
нормальной к изогнутой стенке и пропорциональной её длине; P₂ = %5·E·Jn/R³, на четверть ниже.</li>
<li><b>%3</b> — сила всегда направлена к центру кольца (спицы, тросы, натянутый ремень); P₂ = %6·E·Jn/R³.
Такая нагрузка удерживает кольцо у центра, а при разрежении (P &lt; 0) уводит его от центра: устойчивого
положения нет.</li>
</ul>
<p>При давлении не ниже P₂ выбранного вида кольцо потеряло устойчивость: расчёт выполняется, но вынужденные
колебания неустойчивого кольца ответом не являются. Выбор действует со следующего расчёта, сохраняется в файле
расчёта и пишется на сохранённом рисунке рядом с P. Вкладка «Частоты от давления» резонансного окна показывает
критическое давление и штриховые кривые тонкого кольца для выбранного вида, а критические давления других видов —
рядом.</p>
)");

// %1 is the decimal separator, %2 the frequency threshold with its unit, and %3 the list of inputs
// that cannot be negative. The sentence with %3 begins with that list, which must read as its
// plural subject.
const char* const kValues = QT_TRANSLATE_NOOP("ringvib", R"(
<ul>
<li>Числа пишутся с десятичным разделителем «%1»; после каждого расчёта поля So … Q показывают значения,
округлённые до формата поля, и следующий расчёт читает именно их.</li>
<li>%3 не могут быть отрицательными: такое значение даёт сообщение, расчёт не выполняется,
введённый текст остаётся в поле.</li>
<li>Ноль допустим: нулевой модуль E или G делает соответствующую деформацию жёсткой, нулевая плотность d —
кольцо без массы, нулевой радиус R приводит к ошибке вычислений.</li>
<li>Частота w %2 и ниже не рассчитывается: результаты нулевые.</li>
</ul>
)");

// The stages named here are fixed words, with no link to the code that reports them, so a renamed
// or added stage must be repeated in this text.
const char* const kMessages = QT_TRANSLATE_NOOP("ringvib", R"(
<h2>Сообщения</h2>
<p>Текст, который не является числом, или отрицательная величина останавливают расчёт с сообщением,
называющим поле; после сообщения курсор стоит в этом поле, текст выделен. Ошибка вычислений с плавающей
точкой (деление на ноль, переполнение, недопустимая операция) останавливает расчёт с сообщением о том, что
произошло и на каком этапе: статический расчёт преднапряжения, построение модели, рисование схемы,
динамический расчёт или рисование эпюр. Нарисованное до ошибки остаётся.</p>
)");

// %1 and %2 describe the resonance curve, %3 and %4 the pressure tab, and %5 is the frequency unit
// inside the first pair's brackets. The inserted phrases continue a sentence, which is why
// HelpHtml passes them through Inside.
const char* const kMouse = QT_TRANSLATE_NOOP("ringvib", R"(
<h2>Мышь</h2>
<ul>
<li>Правая кнопка на рисунке главного окна — меню рисунка (см. ниже).</li>
<li>Щелчок по флажку легенды внизу слева — эпюра этой величины на следующем расчёте.</li>
<li>Файл расчёта (.json), перетащенный на главное окно, открывается, как Ctrl + O.</li>
<li>Резонансная кривая: %1 (с точностью 0,01 %5, как пишет строка под графиком при наведении);
  %2.</li>
<li>Вкладка частот от давления: %3; %4.</li>
<li>Заголовки столбцов таблиц показывают подсказку о своём содержимом.</li>
</ul>
)");

// Ends with a colon that announces the fields of the file, so CaseFieldsTable has to follow it
// directly. The raw string literal lets the quotes of the JSON sample stand unescaped.
const char* const kCases = QT_TRANSLATE_NOOP("ringvib", R"(
<h2>Файлы расчёта</h2>
<p>Файл расчёта (JSON) хранит все исходные величины, каждую с единицей в имени поля, и строки
<code>"format": "ringvib-case"</code> и <code>"version"</code> (наименьшая версия, в которой есть все его поля). Ctrl + Shift + S сохраняет то, что
рассчитал бы следующий Start: тексты полей, прочитанные как числа. Поле, которое расчёт не принял бы (не
число, отрицательное там, где нельзя), называется сообщением ещё до выбора имени файла, курсор ставится в него.
Ctrl + O (или файл, перетащенный на окно) вводит значения файла в поля полностью, без округления, и
запускает расчёт. Поля могут идти в любом порядке; файл, который не является JSON, в котором поле
обязательно и отсутствует, неизвестно, повторено, не является конечным числом или отрицательно там, где нельзя, файл
другого формата или более новой версии, больше 1 МБ или не текстовый, отвергается одним сообщением,
называющим файл и ошибку, — и в окне ничего не меняется. Поля файла:</p>
)");

// %1 is the sentence about the range boxes, %2 the mouse hint of the plot and %3 the tip on
// picking a resonance. The last paragraph introduces the resonance table, so ResonanceColumnsTable
// must come right after this text.
const char* const kCurve = QT_TRANSLATE_NOOP("ringvib", R"(
<p>Амплитуда |Wb| радиального перемещения в точке нагрузки (зелёная) и наибольшая |Wb| по кольцу (синяя)
в логарифмическом масштабе для текущих исходных данных; красная линия — частота w главного окна, пунктирные
«n=2», «n=3», … — частоты изгибных форм тонкого кольца без давления. Окно открывается рядом с главным
окном, не закрывая его; если места рядом мало, главное окно при первом открытии сдвигается. Диапазон
задают поля %1; Enter в поле или «Пересчитать» пересчитывает кривую, каждый расчёт главного окна тоже.
Кривая приходит по частям: сначала по 200 точкам, потом целиком, потом таблица резонансов; долгий расчёт
показывает индикатор с кнопкой «Отменить».</p>
<p>Мышь: %2; %3, чтобы эпюры показали форму колебаний. Клавиши окна: Esc — скрыть, Ctrl + C — кривая как
текст, Ctrl + S — кривая в CSV или график в файл рисунка; клавиши главного окна действуют и здесь.</p>
<p>Таблица резонансов:</p>
)");

// Uses the same three placeholders as kCurve, filled from the pressure range, the pressure plot's
// hint and the tip on picking a crossing.
const char* const kPressureTab = QT_TRANSLATE_NOOP("ringvib", R"(
<p>Для каждой изгибной формы n = 2, 3, …, резонанс которой лежит в диапазоне частот первой вкладки,
вкладка рисует резонансную частоту в зависимости от давления (сплошные линии, свой цвет у каждой формы),
рядом пунктиром — формулу тонкого кольца; красная линия — частота w главного окна, тёмная — его давление P,
точечная — критическое давление, если оно в диапазоне. Над графиком — критическое давление P₂ и насколько
от него давление главного окна. Диапазон давлений задают поля %1. Кривая обрывается с примечанием под
графиком при критическом давлении, при потере пика или ошибке вычислений; примечания занимают одну строку,
все они — в подсказке. Таблица под графиком перечисляет пересечения кривых с линией w (давление, форма n).</p>
<p>Мышь: %2; %3, где частота w главного окна становится резонансной.</p>
)");

} // namespace

// Appends the sections in reading order, and several depend on their neighbours: an introducing
// sentence or a heading is added just before the table it announces. Numbers written by
// FormatNumber use the given separator, so they look as they do in the boxes.
QString HelpHtml(const std::string& separator) {
    QString html =
        Tr("ringvib", "<h1>Вынужденные колебания кольца под давлением</h1>"
                      "<p>Расчёт вынужденных гармонических колебаний замкнутого упругого кольца под равномерным "
                      "давлением. Кольцо заменяется 160 прямыми участками, давление создаёт статическое "
                      "преднапряжение, колебания от сосредоточенной силы Q с частотой w решаются прогонкой вдоль "
                      "кольца с условием замыкания в разрезе.</p>"
                      "<p>Окна программы: главное окно (рисунок слева, поля справа), список результатов (F4), "
                      "окно резонансной кривой с двумя вкладками (F5) и эта справка (F1).</p>"
                      "<h2>Исходные данные</h2>");
    // These two groups are the main window's; the model window's groups follow under their own
    // headings.
    html += InputsTable(separator, {TInputGroup::Ring, TInputGroup::Operating});
    html += Tr("ringvib", "<p>Окно «Модель» (F8 или пункт «Модель…» меню рисунка) держит остальные исходные "
                          "величины; каждый расчёт читает их так же, как поля главного окна, и файл расчёта их "
                          "хранит.</p>");
    html += ModelWindowTables(separator);
    html += Tr("ringvib",
               "<p><b>Опоры и другие силы.</b> Упругое основание (kr, kt, kn, Н/м²) держит каждый метр кольца; каждый "
               "узел берёт свою долю длины кольца, как и массу. Опора в узле — масса, движущаяся с узлом, пружины "
               "вдоль b, k и n (Н/м) и пружина поворота сечения относительно n, в плоскости кольца (Н·м/рад). "
               "Другие силы действуют вместе с Q в одном расчёте, каждая в своём узле, со своим направлением, "
               "амплитудой и фазой (сила Q·cos(w·t + фаза)); резонансная кривая по-прежнему показывает перемещение "
               "узла силы Q вдоль неё. На схеме пружины и массы рисуются серым у своих узлов, другие силы — "
               "стрелками F1, F2, …; список результатов и файл CSV называют их в строке узла. На основании "
               "частоты и критические давления тонкого кольца считаются по законам кольца на основании "
               "(docs/model.md).</p>");
    // The names are gathered from the sign rule of each input, so the sentence in kValues follows
    // a change of that rule by itself.
    QStringList notNegative;
    for (const TInput& input : Inputs) {
        if (input.sign == TSign::NotNegative) notNegative << U(input.name);
    }
    // Splits off the last name so that it can be joined with “и” while the others get commas: R,
    // E, G becomes “R, E и G”. This relies on at least two such inputs, since takeLast needs a
    // non-empty list and a single name would leave nothing before “и”.
    const QString last = notNegative.takeLast();
    html +=
        U(kValues).arg(QString::fromStdString(separator),
                       WithUnit(QString::fromStdString(FormatNumber(SolveThreshold, TNumberFormat::General, separator)),
                                TPhysical::CircularFrequency),
                       Tr("ringvib", "%1 и %2").arg(notNegative.join(", "), last));
    html +=
        Tr("ringvib", "<h2>Клавиши</h2><p>Клавиши главного окна действуют во всех окнах программы — в списке "
                      "результатов, в окне резонансной кривой и в справке (в полях диапазона окна резонансной кривой "
                      "Shift с «=» и «-» вводит «+» и «_»).</p>");
    html += KeysTable(separator);
    // The hints are the very texts of the plots and tables, with a small first letter because they
    // stand after a colon or a semicolon.
    html += U(kMouse).arg(Inside(CurvePane.hint), Inside(ResonancePickTip), Inside(PressurePane.hint),
                          Inside(CrossingPickTip), UnitText(TPhysical::CircularFrequency));
    html +=
        U(kPicture).arg(UnitText(TPhysical::Length), UnitText(TPhysical::Angle), UnitText(TPhysical::Force),
                        UnitText(TPhysical::Moment), UnitText(TPhysical::CircularFrequency), UnitText(TPhysical::Time));
    html += Tr("ringvib", "<h2>Меню рисунка (щелчок правой кнопкой по рисунку)</h2>");
    html += PictureMenuTable();
    // The file endings come from PictureFormatList, so this paragraph names the same formats as
    // that function.
    html += Tr("ringvib",
               "<p>Сохраняется рисунок последнего завершённого расчёта: схема, эпюры, отмеченные при этом расчёте, "
               "легенда с её значениями и исходные величины мелко вверху слева. Формат выбирается по "
               "окончанию имени файла: %1 (и заглавными буквами); другое окончание или имя без окончания даёт "
               "сообщение, и ничего не записывается. Файл пишется целиком во временный файл той же папки и "
               "только потом заменяет прежний.</p>")
                .arg(PictureFormatList());
    html += U(kCases);
    html += CaseFieldsTable();
    html += U(kSigns);
    html += U(kPressureKinds)
                .arg(U(PressureLoadNames[0].windowText), U(PressureLoadNames[1].windowText),
                     U(PressureLoadNames[2].windowText))
                .arg(PressureFactorText(TPressureLoad::Fixed, separator),
                     PressureFactorText(TPressureLoad::Follower, separator),
                     PressureFactorText(TPressureLoad::Central, separator));
    html += Tr("ringvib", "<h2>Список результатов (F4)</h2><p>Одна строка на узел 0 … 160 (узлы 0 и 160 — две стороны "
                          "разреза в одной точке кольца): номер узла n и столбцы</p>");
    html += ResultColumnsTable();
    html += Tr("ringvib", "<p>С силой поперёк плоскости кольца (окно модели, F8) список, легенда и эпюры показывают "
                          "величины движения из плоскости: W n, V b, M k, M b, а в списке столбцы</p>");
    html += ResultColumnsTable(OutOfPlaneQuantities);
    html += Tr("ringvib",
               "<p>Список — снимок: расчёт его не меняет, F4 заполняет заново. Список не закрывает поля и кнопку "
               "Start главного окна. Esc скрывает его, Ctrl + C копирует все строки, Ctrl + S сохраняет узлы в "
               "файл CSV (разделитель «,», числа с точкой и полной точностью, строка заголовка с единицами).</p>");
    html += Tr("ringvib", "<h2>Резонансная кривая (F5), вкладка «%1»</h2>").arg(U(CurveTabText));
    html += U(kCurve).arg(RangeRowText(CurveRange), Inside(CurvePane.hint), Inside(ResonancePickTip));
    html += ResonanceColumnsTable();
    html += Tr("ringvib", "<h2>Вкладка «%1»</h2>").arg(U(PressureTabText));
    html += U(kPressureTab).arg(RangeRowText(PressureRange), Inside(PressurePane.hint), Inside(CrossingPickTip));
    html += U(kMessages);
    html +=
        Tr("ringvib", "<h2>О программе</h2><p>ringvib, версия %1.<br>Лицензия MIT.<br>Программа не читает и не пишет "
                      "файлов без запроса и не хранит настроек между запусками.</p>")
            .arg(RINGVIB_VERSION);
    // Describes the command-line tool in fixed words. Nothing here reads its options or its list
    // of tasks, so a change there must be carried over by hand.
    html += Tr("ringvib",
               "<p>Руководство по проверке, docs/verification.md, перечисляет контрольные задачи программы: законы "
               "тонкого кольца в плоскости и из плоскости, задачу NAFEMS FV6 и непрерывное кольцо Тимошенко, "
               "критические давления трёх видов, статическое кольцевое усилие, демпфирование, баланс мощности и "
               "симметрию решения, постоянные кручения и напряжения, каждую с источником, эталонным значением, "
               "значением ringvib, отклонением, оценкой погрешности модели и допуском. Команда <b>ringvib-cli "
               "--verify</b> решает их заново (с <b>--csv</b> — таблицей для машины) и завершается с кодом 1, "
               "называя невыполненную задачу; сборка программы решает их один раз, и отчёт называет итог этого "
               "решения.</p>");
    return html;
}

// Qt::Window makes this a separate top-level window even when it has a parent; the parent then
// still owns it and deletes it. The text is built here once, so a different separator would need a
// new window or a new setHtml.
THelpWindow::THelpWindow(const std::string& separator, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("help");
    setWindowTitle(Tr("ringvib", "Справка — Вынужденные колебания кольца под давлением"));
    // Keeps the help out of Qt's count of open windows: closing it does not end the program, and
    // leaving it open does not keep the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(720, 640);
    // Without a screen the position is left to the platform. The resize has to come first, because
    // rect() gives half the window's size: with an available area of 1920 by 1080 at the origin,
    // (959, 539) minus (359, 319) places the corner at (600, 220).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    Text = new QTextBrowser(this);
    Text->setObjectName("Text");
    Text->setHtml(HelpHtml(separator));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Text);
    // Esc reaches the window before the text, which would swallow it.
    Text->installEventFilter(this);
}

// show alone would leave an already visible window behind the others; raise puts it on top, and
// activateWindow asks for the keyboard focus, so that Esc and the scrolling keys go to it.
void THelpWindow::Open() {
    show();
    raise();
    activateWindow();
}

void THelpWindow::keyPressEvent(QKeyEvent* event) {
    // Reached when the window itself gets the key. close() hides the window and keeps the object,
    // as no delete-on-close attribute is set, so Open can show it again.
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

bool THelpWindow::eventFilter(QObject* watched, QEvent* event) {
    // The type is tested before the cast, since only a key event may be treated as a QKeyEvent.
    // Returning true stops the event here; other keys go on to the text, which needs them for
    // scrolling and copying.
    if (watched == Text && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
