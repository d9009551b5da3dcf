#include "ui/HelpWindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "model/ThinRing.h"
#include "ui/WindowTexts.h"

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

QString Row(const QStringList& cells) {
    QString row = "<tr>";
    for (const QString& cell : cells) row += "<td>" + cell + "</td>";
    return row + "</tr>";
}

QString Table(const QStringList& header, const QString& rows) {
    QString head = "<tr>";
    for (const QString& cell : header) head += "<th align=left>" + cell + "</th>";
    return "<table border=1 cellspacing=0 cellpadding=3>" + head + "</tr>" + rows + "</table>";
}

QString InputsTable(const std::string& separator) {
    const std::array<QString, 9> defaults = DefaultBoxTexts(separator);
    QString rows;
    for (TBox box : AllBoxes) {
        const TQuantityText& q = InputText(box);
        rows += Row({"<b>" + U(q.name) + "</b>", U(q.quantity), U(q.unit), defaults[static_cast<int>(box)]});
    }
    return Table({U("поле"), U("величина"), U("единица"), U("по умолчанию")}, rows);
}

QString ResultColumnsTable() {
    QString rows;
    for (const TQuantityText& c : ResultColumnTexts())
        rows += Row({"<b>" + U(c.name) + "</b>", U(c.quantity), U(c.unit)});
    return Table({U("столбец"), U("величина"), U("единица")}, rows);
}

// "4,5": the critical pressure of the oval mode in units of E·Jn/R³.
QString PressureFactorText(TPressureLoad kind, const std::string& separator) {
    return QString::fromStdString(FormatNumber(CriticalPressureFactor(kind, 2), TNumberFormat::General, separator));
}

const char* const kKeys = R"(
<tr><td>F1</td><td>эта справка</td></tr>
<tr><td>F4</td><td>список результатов по узлам (обновляется и выводится на передний план)</td></tr>
<tr><td>F5</td><td>резонансная кривая</td></tr>
<tr><td>F6</td><td>анимация: кольцо движется на рисунке (ещё раз F6 — выключить)</td></tr>
<tr><td>Ctrl + R</td><td>отчёт о расчёте в PDF: исходные данные, рисунок, наибольшие значения, резонансы, частоты от давления, расчёт как текст (и в меню рисунка: «Отчёт…»)</td></tr>
<tr><td>Ctrl + «=» или Ctrl + «+» цифровой клавиатуры</td><td>частота w на 1 рад/с выше, затем расчёт</td></tr>
<tr><td>Ctrl + «-» или Ctrl + «−» цифровой клавиатуры</td><td>частота w на 1 рад/с ниже, но не ниже 1, затем расчёт</td></tr>
<tr><td>Shift + «=» или Shift + «+» цифровой клавиатуры</td><td>давление P на 100 Н/м больше, затем расчёт;
  в полях So … Q сочетание Shift + «=» вводит «+» (например, в показателе «e+11»), шаг давления там делает Shift + «+» цифровой клавиатуры</td></tr>
<tr><td>Shift + «-» или Shift + «−» цифровой клавиатуры</td><td>давление P на 100 Н/м меньше (может стать нулевым и отрицательным), затем расчёт</td></tr>
<tr><td>Enter</td><td>расчёт — в полях частоты и давления и на кнопке Start (в полях So … Q Enter ничего не запускает)</td></tr>
<tr><td>Пробел на кнопке Start</td><td>расчёт</td></tr>
<tr><td>Tab</td><td>следующее поле</td></tr>
<tr><td>Esc</td><td>скрыть список результатов, резонансную кривую или справку</td></tr>
<tr><td>Ctrl + C в списке результатов</td><td>скопировать все его строки</td></tr>
)";

const char* const kPicture = R"(
<h2>Рисунок и легенда</h2>
<p>Схема нагружения: оси координат, кольцо из 160 прямых участков (белое), стрелка радиуса R, сосредоточенная
сила Q(w) в верхнем узле (жёлтая), контур давления со стрелками (серый, при P ≠ 0) и местные оси b, k, n
в узле 0. Поверх схемы — эпюры величин, отмеченных в легенде внизу слева.</p>
<p>Каждая строка легенды показывает наибольшее по модулю значение своей величины; флажок включает её эпюру.
Наибольшее значение откладывается на одну пятую радиуса от кольца — снаружи, где рисуемое значение
положительно.</p>
<table border=1 cellspacing=0 cellpadding=3>
<tr><th align=left>легенда</th><th align=left>величина</th><th align=left>единица</th><th align=left>знак на эпюре</th></tr>
<tr><td><b>W b</b></td><td>радиальное перемещение (вдоль b)</td><td>м</td><td>обращён: отклонение наружу рисуется снаружи кольца</td></tr>
<tr><td><b>V n</b></td><td>поворот сечения относительно нормали n к плоскости кольца</td><td>рад</td><td>обращён</td></tr>
<tr><td><b>N b</b></td><td>поперечная сила вдоль b</td><td>Н</td><td>со своим знаком</td></tr>
<tr><td><b>M n</b></td><td>изгибающий момент относительно n</td><td>Н·м</td><td>обращён</td></tr>
</table>
<p>Анимация (F6): оранжевое кольцо показывает, как движется кольцо за один период колебаний
(около 2 с при любой частоте w): каждый узел смещается на своё перемещение вдоль k и b в фазе θ,
Re(U)·cos θ − Im(U)·sin θ. Перемещения увеличены так, что наибольшее за период и по кольцу равно
одной пятой радиуса; множитель написан вверху слева. Белое кольцо остаётся на месте, эпюры не меняются;
квадратик отмечает узел с силой Q. Каждый расчёт начинает движение заново, неудачный расчёт его
останавливает; при w ≤ 0,99 рад/с двигать нечего, и рисунок говорит об этом.</p>
)";

const char* const kSigns = R"(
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
)";

const char* const kPressureKinds = R"(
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
)";

const char* const kValues = R"(
<ul>
<li>Числа пишутся с десятичным разделителем «%1»; после каждого расчёта поля So … Q показывают значения,
округлённые до формата поля, и следующий расчёт читает именно их.</li>
<li>So, Jn, E, G, d и R не могут быть отрицательными: такое значение даёт сообщение, расчёт не выполняется,
введённый текст остаётся в поле.</li>
<li>Ноль допустим: нулевой модуль E или G делает соответствующую деформацию жёсткой, нулевая плотность d —
кольцо без массы, нулевой радиус R приводит к ошибке вычислений.</li>
<li>Частота w %2 рад/с и ниже не рассчитывается: результаты нулевые.</li>
</ul>
)";

const char* const kMessages = R"(
<h2>Сообщения</h2>
<p>Текст, который не является числом, или отрицательная величина останавливают расчёт с сообщением,
называющим поле; после сообщения курсор стоит в этом поле, текст выделен. Ошибка вычислений с плавающей
точкой (деление на ноль, переполнение, недопустимая операция) останавливает расчёт с сообщением о том, что
произошло и на каком этапе: статический расчёт преднапряжения, построение модели, рисование схемы,
динамический расчёт или рисование эпюр. Нарисованное до ошибки остаётся.</p>
)";

} // namespace

QString HelpHtml(const std::string& separator) {
    QString html = U("<h1>Вынужденные колебания кольца под давлением</h1>"
                     "<p>Расчёт вынужденных гармонических колебаний замкнутого упругого кольца под равномерным "
                     "давлением. Кольцо заменяется 160 прямыми участками, давление создаёт статическое "
                     "преднапряжение, колебания от сосредоточенной силы Q с частотой w решаются прогонкой вдоль "
                     "кольца с условием замыкания в разрезе.</p>"
                     "<h2>Исходные данные</h2>");
    html += InputsTable(separator);
    html += U(kValues).arg(QString::fromStdString(separator),
                           QString::fromStdString(FormatNumber(SolveThreshold, TNumberFormat::General, separator)));
    html += U("<h2>Клавиши</h2><table border=1 cellspacing=0 cellpadding=3>") + U(kKeys) + "</table>";
    html += U(kPicture);
    html += U(kSigns);
    html += U(kPressureKinds)
                .arg(U(PressureLoadNames[0].windowText), U(PressureLoadNames[1].windowText),
                     U(PressureLoadNames[2].windowText))
                .arg(PressureFactorText(TPressureLoad::Fixed, separator),
                     PressureFactorText(TPressureLoad::Follower, separator),
                     PressureFactorText(TPressureLoad::Central, separator));
    html += U("<h2>Список результатов (F4)</h2><p>Одна строка на узел 0 … 160 (узлы 0 и 160 — две стороны "
              "разреза в одной точке кольца): номер узла n и столбцы</p>");
    html += ResultColumnsTable();
    html += U(kMessages);
    html += U("<h2>О программе</h2><p>ringvib, версия %1.<br>Лицензия MIT.<br>Программа не читает и не пишет "
              "файлов без запроса и не хранит настроек между запусками.</p>")
                .arg(RINGVIB_VERSION);
    return html;
}

THelpWindow::THelpWindow(const std::string& separator, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("help");
    setWindowTitle(U("Справка — Вынужденные колебания кольца под давлением"));
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(720, 640);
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

void THelpWindow::Open() {
    show();
    raise();
    activateWindow();
}

void THelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

bool THelpWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
