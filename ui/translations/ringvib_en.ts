<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>Picture</name>
    <message>
        <source>перемещения × %1</source>
        <translation>displacements × %1</translation>
    </message>
    <message>
        <source>Движения нет: при w ≤ %1 кольцо не рассчитывается</source>
        <translation>No motion: at w ≤ %1 the ring is not computed</translation>
    </message>
    <message>
        <source>Движения нет: все перемещения равны нулю</source>
        <translation>No motion: all displacements are zero</translation>
    </message>
    <message>
        <source>Движения нет: перемещения слишком малы для показа</source>
        <translation>No motion: the displacements are too small to show</translation>
    </message>
    <message>
        <source>Движения нет: последний расчёт не завершён</source>
        <translation>No motion: the last calculation did not finish</translation>
    </message>
</context>
<context>
    <name>ringvib</name>
    <message>
        <source>Отменить</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>неизвестное исключение</source>
        <translation>an unknown exception</translation>
    </message>
    <message>
        <source>Расчёт прерван</source>
        <translation>Calculation interrupted</translation>
    </message>
    <message>
        <source>Расчёт не удался</source>
        <translation>Calculation failed</translation>
    </message>
    <message>
        <source>поле</source>
        <translation>box</translation>
    </message>
    <message>
        <source>величина</source>
        <translation>quantity</translation>
    </message>
    <message>
        <source>единица</source>
        <translation>unit</translation>
    </message>
    <message>
        <source>по умолчанию</source>
        <translation>default</translation>
    </message>
    <message>
        <source>столбец</source>
        <translation>column</translation>
    </message>
    <message>
        <source>
&lt;tr&gt;&lt;td&gt;Enter&lt;/td&gt;&lt;td&gt;расчёт — в полях частоты и давления и на кнопке Start (в полях So … Q Enter ничего не запускает);
  в полях диапазона окна резонансной кривой — пересчёт кривой&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Пробел на кнопке Start&lt;/td&gt;&lt;td&gt;расчёт&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Tab, Shift + Tab&lt;/td&gt;&lt;td&gt;следующее, предыдущее поле&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;«.» или «,» цифровой клавиатуры&lt;/td&gt;&lt;td&gt;в любом числовом поле вводит десятичный разделитель «%1», какой бы ни была раскладка&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Esc&lt;/td&gt;&lt;td&gt;скрыть список результатов, окно резонансной кривой или справку&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl + C&lt;/td&gt;&lt;td&gt;в списке результатов — скопировать все его строки; в окне резонансной кривой — скопировать
  кривую как текст с табуляциями (в поле с выделенным текстом — этот текст)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl + S в списке результатов или в окне резонансной кривой&lt;/td&gt;&lt;td&gt;сохранить список (CSV) или кривую
  (CSV или рисунок графика — по окончанию имени файла)&lt;/td&gt;&lt;/tr&gt;
</source>
        <translation>
&lt;tr&gt;&lt;td&gt;Enter&lt;/td&gt;&lt;td&gt;calculate — in the frequency and pressure boxes and on the Start button (in the boxes So … Q Enter starts nothing);
  in the range boxes of the resonance curve window — recompute the curve&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Space on the Start button&lt;/td&gt;&lt;td&gt;calculate&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Tab, Shift + Tab&lt;/td&gt;&lt;td&gt;next, previous box&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;The keypad&apos;s “.” or “,”&lt;/td&gt;&lt;td&gt;types the decimal separator “%1” in any number box, whatever the keyboard layout&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Esc&lt;/td&gt;&lt;td&gt;hide the result list, the resonance curve window or the help&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl + C&lt;/td&gt;&lt;td&gt;in the result list — copy all its rows; in the resonance curve window — copy
  the curve as tab-separated text (in a box with selected text — that text)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl + S in the result list or in the resonance curve window&lt;/td&gt;&lt;td&gt;save the list (CSV) or the curve
  (CSV or a picture of the chart — by the file name&apos;s ending)&lt;/td&gt;&lt;/tr&gt;
</translation>
    </message>
    <message>
        <source> Н/м</source>
        <translation> N/m</translation>
    </message>
    <message>
        <source>клавиши</source>
        <translation>keys</translation>
    </message>
    <message>
        <source>действие</source>
        <translation>action</translation>
    </message>
    <message>
        <source>пункт</source>
        <translation>entry</translation>
    </message>
    <message>
        <source>поле файла</source>
        <translation>file field</translation>
    </message>
    <message>
        <source>поле окна</source>
        <translation>window box</translation>
    </message>
    <message>
        <source>«%1», «до» и «%2» (от %3 до %4)</source>
        <translation>“%1”, “to” and “%2” (from %3 to %4)</translation>
    </message>
    <message>
        <source>что в нём</source>
        <translation>what it holds</translation>
    </message>
    <message>
        <source>
&lt;h2&gt;Рисунок и легенда&lt;/h2&gt;
&lt;p&gt;Схема нагружения: оси координат, кольцо из 160 прямых участков (белое), стрелка радиуса R, сосредоточенная
сила Q(w) в верхнем узле (жёлтая), контур давления со стрелками (серый, при P ≠ 0) и местные оси b, k, n
в узле 0. Поверх схемы — эпюры величин, отмеченных в легенде внизу слева.&lt;/p&gt;
&lt;p&gt;Каждая строка легенды показывает наибольшее по модулю значение своей величины; флажок включает её эпюру.
Наибольшее значение откладывается на одну пятую радиуса от кольца — снаружи, где рисуемое значение
положительно.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Флажки легенды действуют со следующего расчёта.&lt;/b&gt; Щелчок по флажку (или пробел на нём) только
отмечает его: рисунок остаётся таким, каким его нарисовал последний расчёт. Эпюра появляется или исчезает
при следующем расчёте — кнопкой Start, клавишей Enter, шагом частоты или давления, щелчком по графику
резонансной кривой или открытием файла расчёта.&lt;/p&gt;
&lt;table border=1 cellspacing=0 cellpadding=3&gt;
&lt;tr&gt;&lt;th align=left&gt;легенда&lt;/th&gt;&lt;th align=left&gt;величина&lt;/th&gt;&lt;th align=left&gt;единица&lt;/th&gt;&lt;th align=left&gt;знак на эпюре&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;W b&lt;/b&gt;&lt;/td&gt;&lt;td&gt;радиальное перемещение (вдоль b)&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;td&gt;обращён: отклонение наружу рисуется снаружи кольца&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;V n&lt;/b&gt;&lt;/td&gt;&lt;td&gt;поворот сечения относительно нормали n к плоскости кольца&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;td&gt;обращён&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;N b&lt;/b&gt;&lt;/td&gt;&lt;td&gt;поперечная сила вдоль b&lt;/td&gt;&lt;td&gt;%3&lt;/td&gt;&lt;td&gt;со своим знаком&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;M n&lt;/b&gt;&lt;/td&gt;&lt;td&gt;изгибающий момент относительно n&lt;/td&gt;&lt;td&gt;%4&lt;/td&gt;&lt;td&gt;обращён&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Анимация (F6): оранжевое кольцо показывает, как движется кольцо за один период колебаний
(около 2 %6 при любой частоте w): каждый узел смещается на своё перемещение вдоль k и b в фазе θ,
Re(U)·cos θ − Im(U)·sin θ. Перемещения увеличены так, что наибольшее за период и по кольцу равно
одной пятой радиуса; множитель написан вверху слева. Белое кольцо остаётся на месте, эпюры не меняются;
квадратик отмечает узел с силой Q. Каждый расчёт начинает движение заново, неудачный расчёт его
останавливает; при w ≤ 0,99 %5 двигать нечего, и рисунок говорит об этом.&lt;/p&gt;
</source>
        <translation>
&lt;h2&gt;Picture and legend&lt;/h2&gt;
&lt;p&gt;The load scheme: the coordinate axes, the ring of 160 straight pieces (white), the arrow of the radius R, the point
force Q(w) at the top node (yellow), the pressure&apos;s outline with arrows (grey, when P ≠ 0) and the local axes b, k, n
at node 0. Over the scheme: the diagrams of the quantities ticked in the legend at the lower left.&lt;/p&gt;
&lt;p&gt;Each row of the legend shows the largest absolute value of its quantity; its check box turns its diagram on.
The largest value is drawn one fifth of the radius from the ring, outside where the drawn value
is positive.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;The legend&apos;s check boxes act at the next calculation.&lt;/b&gt; A click on a check box (or Space on it) only
ticks it: the picture stays as the last calculation drew it. The diagram appears or disappears
at the next calculation: the Start button, the Enter key, a step of the frequency or pressure, a click on the
resonance curve&apos;s chart or opening a case file.&lt;/p&gt;
&lt;table border=1 cellspacing=0 cellpadding=3&gt;
&lt;tr&gt;&lt;th align=left&gt;legend&lt;/th&gt;&lt;th align=left&gt;quantity&lt;/th&gt;&lt;th align=left&gt;unit&lt;/th&gt;&lt;th align=left&gt;sign in the diagram&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;W b&lt;/b&gt;&lt;/td&gt;&lt;td&gt;radial displacement (along b)&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;td&gt;reversed: a deflection outwards is drawn outside the ring&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;V n&lt;/b&gt;&lt;/td&gt;&lt;td&gt;rotation of the section about the normal n to the ring&apos;s plane&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;td&gt;reversed&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;N b&lt;/b&gt;&lt;/td&gt;&lt;td&gt;shear force along b&lt;/td&gt;&lt;td&gt;%3&lt;/td&gt;&lt;td&gt;its own sign&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;M n&lt;/b&gt;&lt;/td&gt;&lt;td&gt;bending moment about n&lt;/td&gt;&lt;td&gt;%4&lt;/td&gt;&lt;td&gt;reversed&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Animation (F6): an orange ring shows how the ring moves over one period of the oscillation
(about 2 %6 at any frequency w): each node moves by its displacement along k and b at the phase θ,
Re(U)·cos θ − Im(U)·sin θ. The displacements are magnified so that the largest over the period and the ring is
one fifth of the radius; the factor is written at the upper left. The white ring stays in place, the diagrams do not change;
a small square marks the node with the force Q. Each calculation starts the motion anew, a failed calculation
stops it; at w ≤ 0.99 %5 there is nothing to move, and the picture says so.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>
&lt;h2&gt;Правила знаков&lt;/h2&gt;
&lt;ul&gt;
&lt;li&gt;Местные оси узла: k — вдоль участка кольца, n — нормаль к плоскости кольца, b — в плоскости кольца
поперёк участка (радиально). Силы и перемещения — вдоль k, n, b, моменты и повороты — относительно k, n, b.&lt;/li&gt;
&lt;li&gt;Q &amp;gt; 0 — сила в верхнем узле направлена к центру кольца; Q &amp;lt; 0 меняет её направление (от центра);
Q = 0 — силы нет.&lt;/li&gt;
&lt;li&gt;P &amp;gt; 0 — сжимающее давление (стрелки к кольцу, продольная сила около −P·R); P &amp;lt; 0 — разрежение
(стрелки наружу). Давление входит в динамическую задачу как преднапряжение от его статического решения.&lt;/li&gt;
&lt;li&gt;Все значения — действительные части комплексных амплитуд установившихся гармонических колебаний.&lt;/li&gt;
&lt;li&gt;В списке результатов столбец Wb выводится с обращённым знаком, как на эпюре W b; Vn и Mn — со своим знаком,
то есть с противоположным эпюре.&lt;/li&gt;
&lt;/ul&gt;
</source>
        <translation>
&lt;h2&gt;Sign rules&lt;/h2&gt;
&lt;ul&gt;
&lt;li&gt;The node&apos;s local axes: k along the ring&apos;s piece, n normal to the ring&apos;s plane, b in the ring&apos;s plane
across the piece (radial). Forces and displacements are along k, n, b; moments and rotations about k, n, b.&lt;/li&gt;
&lt;li&gt;Q &amp;gt; 0: the force at the top node points to the ring&apos;s centre; Q &amp;lt; 0 reverses it (away from the centre);
Q = 0: no force.&lt;/li&gt;
&lt;li&gt;P &amp;gt; 0: a compressing pressure (arrows towards the ring, axial force about −P·R); P &amp;lt; 0: suction
(arrows outwards). The pressure enters the dynamic problem as the pre-stress of its static solution.&lt;/li&gt;
&lt;li&gt;All values are the real parts of the complex amplitudes of the steady harmonic oscillation.&lt;/li&gt;
&lt;li&gt;In the result list the column Wb has its sign reversed, as in the diagram W b; Vn and Mn have their own sign,
that is, the opposite of the diagram&apos;s.&lt;/li&gt;
&lt;/ul&gt;
</translation>
    </message>
    <message>
        <source>
&lt;h2&gt;Вид давления&lt;/h2&gt;
&lt;p&gt;Под полями So … Q выбирается, как давление P действует на колеблющееся кольцо. Статическое преднапряжение
у всех трёх видов одно и то же (продольная сила около −P·R); различается то, как нагрузка меняется при
колебаниях. Критическое давление P₂ — то, при котором кольцо теряет устойчивость (овальная форма n = 2):&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;%1&lt;/b&gt; (по умолчанию) — сила на каждом участке сохраняет направление и величину, давление действует только
через преднапряжение; P₂ = %4·E·Jn/R³.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;%2&lt;/b&gt; — давление жидкости или газа (трубы, резервуары, шпангоуты оболочек под водой): сила остаётся
нормальной к изогнутой стенке и пропорциональной её длине; P₂ = %5·E·Jn/R³, на четверть ниже.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;%3&lt;/b&gt; — сила всегда направлена к центру кольца (спицы, тросы, натянутый ремень); P₂ = %6·E·Jn/R³.
Такая нагрузка удерживает кольцо у центра, а при разрежении (P &amp;lt; 0) уводит его от центра: устойчивого
положения нет.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;При давлении не ниже P₂ выбранного вида кольцо потеряло устойчивость: расчёт выполняется, но вынужденные
колебания неустойчивого кольца ответом не являются. Выбор действует со следующего расчёта, сохраняется в файле
расчёта и пишется на сохранённом рисунке рядом с P. Вкладка «Частоты от давления» резонансного окна показывает
критическое давление и штриховые кривые тонкого кольца для выбранного вида, а критические давления других видов —
рядом.&lt;/p&gt;
</source>
        <translation>
&lt;h2&gt;Kind of pressure&lt;/h2&gt;
&lt;p&gt;Below the boxes So … Q you choose how the pressure P acts on the vibrating ring. The static pre-stress
is the same for all three kinds (axial force about −P·R); what differs is how the load changes as the ring
vibrates. The critical pressure P₂ is the one at which the ring buckles (the oval mode n = 2):&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;%1&lt;/b&gt; (the default): the force on each piece keeps its direction and size, the pressure acts only
through the pre-stress; P₂ = %4·E·Jn/R³.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;%2&lt;/b&gt;: the pressure of a liquid or gas (pipes, tanks, stiffening rings of shells under water): the force stays
normal to the bent wall and proportional to its length; P₂ = %5·E·Jn/R³, a quarter lower.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;%3&lt;/b&gt;: the force always points to the ring&apos;s centre (spokes, cables, a tight belt); P₂ = %6·E·Jn/R³.
Such a load holds the ring at the centre, and under suction (P &amp;lt; 0) pulls it off the centre: there is no stable
position.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;At a pressure not below P₂ of the chosen kind the ring has buckled: the calculation runs, but the forced
oscillations of an unstable ring are no answer. The choice acts from the next calculation, is kept in the case
file and written on the saved picture beside P. The tab “Frequencies against pressure” of the resonance window shows
the critical pressure and the thin ring&apos;s dashed curves for the chosen kind, and the other kinds&apos; critical pressures
beside them.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>
&lt;h2&gt;Сообщения&lt;/h2&gt;
&lt;p&gt;Текст, который не является числом, или отрицательная величина останавливают расчёт с сообщением,
называющим поле; после сообщения курсор стоит в этом поле, текст выделен. Ошибка вычислений с плавающей
точкой (деление на ноль, переполнение, недопустимая операция) останавливает расчёт с сообщением о том, что
произошло и на каком этапе: статический расчёт преднапряжения, построение модели, рисование схемы,
динамический расчёт или рисование эпюр. Нарисованное до ошибки остаётся.&lt;/p&gt;
</source>
        <translation>
&lt;h2&gt;Messages&lt;/h2&gt;
&lt;p&gt;A text that is not a number, or a negative quantity, stops the calculation with a message
naming the box; after the message the cursor is in that box, its text selected. A floating-point
calculation error (division by zero, overflow, invalid operation) stops the calculation with a message saying what
happened and at which stage: the static solve of the pre-stress, building the model, drawing the scheme,
the dynamic solve or drawing the diagrams. What was drawn before the error stays.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>
&lt;h2&gt;Мышь&lt;/h2&gt;
&lt;ul&gt;
&lt;li&gt;Правая кнопка на рисунке главного окна — меню рисунка (см. ниже).&lt;/li&gt;
&lt;li&gt;Щелчок по флажку легенды внизу слева — эпюра этой величины на следующем расчёте.&lt;/li&gt;
&lt;li&gt;Файл расчёта (.json), перетащенный на главное окно, открывается, как Ctrl + O.&lt;/li&gt;
&lt;li&gt;Резонансная кривая: %1 (с точностью 0,01 %5, как пишет строка под графиком при наведении);
  %2.&lt;/li&gt;
&lt;li&gt;Вкладка частот от давления: %3; %4.&lt;/li&gt;
&lt;li&gt;Заголовки столбцов таблиц показывают подсказку о своём содержимом.&lt;/li&gt;
&lt;/ul&gt;
</source>
        <translation>
&lt;h2&gt;Mouse&lt;/h2&gt;
&lt;ul&gt;
&lt;li&gt;The right button on the main window&apos;s picture: the picture&apos;s menu (see below).&lt;/li&gt;
&lt;li&gt;A click on a check box of the legend at the lower left: that quantity&apos;s diagram at the next calculation.&lt;/li&gt;
&lt;li&gt;A case file (.json) dropped on the main window opens as with Ctrl + O.&lt;/li&gt;
&lt;li&gt;Resonance curve: %1 (to 0.01 %5, as the line under the chart says while pointing);
  %2.&lt;/li&gt;
&lt;li&gt;The tab of frequencies against pressure: %3; %4.&lt;/li&gt;
&lt;li&gt;The tables&apos; column headers show a tip about what they hold.&lt;/li&gt;
&lt;/ul&gt;
</translation>
    </message>
    <message>
        <source>
&lt;p&gt;Амплитуда |Wb| радиального перемещения в точке нагрузки (зелёная) и наибольшая |Wb| по кольцу (синяя)
в логарифмическом масштабе для текущих исходных данных; красная линия — частота w главного окна, пунктирные
«n=2», «n=3», … — частоты изгибных форм тонкого кольца без давления. Окно открывается рядом с главным
окном, не закрывая его; если места рядом мало, главное окно при первом открытии сдвигается. Диапазон
задают поля %1; Enter в поле или «Пересчитать» пересчитывает кривую, каждый расчёт главного окна тоже.
Кривая приходит по частям: сначала по 200 точкам, потом целиком, потом таблица резонансов; долгий расчёт
показывает индикатор с кнопкой «Отменить».&lt;/p&gt;
&lt;p&gt;Мышь: %2; %3, чтобы эпюры показали форму колебаний. Клавиши окна: Esc — скрыть, Ctrl + C — кривая как
текст, Ctrl + S — кривая в CSV или график в файл рисунка; клавиши главного окна действуют и здесь.&lt;/p&gt;
&lt;p&gt;Таблица резонансов:&lt;/p&gt;
</source>
        <translation>
&lt;p&gt;The amplitude |Wb| of the radial displacement at the load (green) and the largest |Wb| along the ring (blue)
on a logarithmic scale for the current inputs; the red line is the main window&apos;s frequency w, the dotted
“n=2”, “n=3”, … the bending-mode frequencies of the thin ring without pressure. The window opens beside the main
window without covering it; if there is little room beside it, the main window moves over at the first opening. The range
is set by the boxes %1; Enter in a box or “Recompute” recomputes the curve, and so does every calculation of the main window.
The curve comes in parts: first from 200 points, then whole, then the table of resonances; a long calculation
shows a progress bar with a “Cancel” button.&lt;/p&gt;
&lt;p&gt;Mouse: %2; %3, so that the diagrams show the mode of the oscillation. The window&apos;s keys: Esc hides it, Ctrl + C copies the curve as
text, Ctrl + S saves the curve as CSV or the chart as a picture file; the main window&apos;s keys work here too.&lt;/p&gt;
&lt;p&gt;The table of resonances:&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>
&lt;p&gt;Для каждой изгибной формы n = 2, 3, …, резонанс которой лежит в диапазоне частот первой вкладки,
вкладка рисует резонансную частоту в зависимости от давления (сплошные линии, свой цвет у каждой формы),
рядом пунктиром — формулу тонкого кольца; красная линия — частота w главного окна, тёмная — его давление P,
точечная — критическое давление, если оно в диапазоне. Над графиком — критическое давление P₂ и насколько
от него давление главного окна. Диапазон давлений задают поля %1. Кривая обрывается с примечанием под
графиком при критическом давлении, при потере пика или ошибке вычислений; примечания занимают одну строку,
все они — в подсказке. Таблица под графиком перечисляет пересечения кривых с линией w (давление, форма n).&lt;/p&gt;
&lt;p&gt;Мышь: %2; %3, где частота w главного окна становится резонансной.&lt;/p&gt;
</source>
        <translation>
&lt;p&gt;For each bending mode n = 2, 3, … whose resonance lies in the first tab&apos;s frequency range,
the tab draws the resonance frequency against the pressure (solid lines, a colour for each mode),
beside it dashed the thin-ring formula; the red line is the main window&apos;s frequency w, the dark one its pressure P,
the dotted one the critical pressure when it is in the range. Above the chart: the critical pressure P₂ and how far
the main window&apos;s pressure is from it. The pressure range is set by the boxes %1. A curve ends with a note under
the chart at the critical pressure, when its peak is lost or at a calculation error; the notes take one line,
all of them are in the tip. The table under the chart lists the curves&apos; crossings with the line w (pressure, mode n).&lt;/p&gt;
&lt;p&gt;Mouse: %2; %3, where the main window&apos;s frequency w becomes a resonance.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Вынужденные колебания кольца под давлением&lt;/h1&gt;&lt;p&gt;Расчёт вынужденных гармонических колебаний замкнутого упругого кольца под равномерным давлением. Кольцо заменяется 160 прямыми участками, давление создаёт статическое преднапряжение, колебания от сосредоточенной силы Q с частотой w решаются прогонкой вдоль кольца с условием замыкания в разрезе.&lt;/p&gt;&lt;p&gt;Окна программы: главное окно (рисунок слева, поля справа), список результатов (F4), окно резонансной кривой с двумя вкладками (F5) и эта справка (F1).&lt;/p&gt;&lt;h2&gt;Исходные данные&lt;/h2&gt;</source>
        <translation>&lt;h1&gt;Forced oscillations of a ring under pressure&lt;/h1&gt;&lt;p&gt;The forced harmonic oscillations of a closed elastic ring under uniform pressure. The ring is replaced by 160 straight pieces, the pressure creates a static pre-stress, and the oscillations from a point force Q of frequency w are solved by transfer sweeps along the ring with a closure at the cut.&lt;/p&gt;&lt;p&gt;The program&apos;s windows: the main window (picture on the left, boxes on the right), the result list (F4), the resonance curve window with two tabs (F5) and this help (F1).&lt;/p&gt;&lt;h2&gt;Inputs&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Клавиши&lt;/h2&gt;&lt;p&gt;Клавиши главного окна действуют во всех окнах программы — в списке результатов, в окне резонансной кривой и в справке (в полях диапазона окна резонансной кривой Shift с «=» и «-» вводит «+» и «_»).&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Keys&lt;/h2&gt;&lt;p&gt;The main window&apos;s keys work in every window of the program: in the result list, in the resonance curve window and in the help (in the range boxes of the resonance curve window Shift with “=” and “-” types “+” and “_”).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Меню рисунка (щелчок правой кнопкой по рисунку)&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;The picture&apos;s menu (a right click on the picture)&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Список результатов (F4)&lt;/h2&gt;&lt;p&gt;Одна строка на узел 0 … 160 (узлы 0 и 160 — две стороны разреза в одной точке кольца): номер узла n и столбцы&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Result list (F4)&lt;/h2&gt;&lt;p&gt;One row per node 0 … 160 (nodes 0 and 160 are the two sides of the cut at one point of the ring): the node number n and the columns&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Список — снимок: расчёт его не меняет, F4 заполняет заново. Список не закрывает поля и кнопку Start главного окна. Esc скрывает его, Ctrl + C копирует все строки, Ctrl + S сохраняет узлы в файл CSV (разделитель «,», числа с точкой и полной точностью, строка заголовка с единицами).&lt;/p&gt;</source>
        <translation>&lt;p&gt;The list is a snapshot: a calculation does not change it, F4 fills it anew. The list does not cover the main window&apos;s boxes and Start button. Esc hides it, Ctrl + C copies all rows, Ctrl + S saves the nodes to a CSV file (separator “,”, numbers with a point and in full precision, a header row with the units).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Резонансная кривая (F5), вкладка «%1»&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Resonance curve (F5), tab “%1”&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Вкладка «%1»&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Tab “%1”&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;О программе&lt;/h2&gt;&lt;p&gt;ringvib, версия %1.&lt;br&gt;Лицензия MIT.&lt;br&gt;Программа не читает и не пишет файлов без запроса и не хранит настроек между запусками.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;About&lt;/h2&gt;&lt;p&gt;ringvib, version %1.&lt;br&gt;MIT licence.&lt;br&gt;The program reads and writes no file unless asked and keeps no settings between starts.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Справка — Вынужденные колебания кольца под давлением</source>
        <translation>Help — Forced oscillations of a ring under pressure</translation>
    </message>
    <message>
        <source>Сохранить таблицу</source>
        <translation>Save table</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Документ %1 (%2)</source>
        <translation>%1 document (%2)</translation>
    </message>
    <message>
        <source>Рисунок %1 (%2)</source>
        <translation>%1 picture (%2)</translation>
    </message>
    <message>
        <source>Печать и PDF — на белом фоне, PNG, JPEG, BMP, SVG и копия — как на экране</source>
        <translation>Printing and PDF on white; PNG, JPEG, BMP, SVG and the copy as on the screen</translation>
    </message>
    <message>
        <source>Всегда как на экране (чёрный фон)</source>
        <translation>Always as on the screen (black background)</translation>
    </message>
    <message>
        <source>Всегда на белом фоне, как для бумаги</source>
        <translation>Always on white, as for paper</translation>
    </message>
    <message>
        <source>Сохранить рисунок…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>рисунок последнего завершённого расчёта в файл; формат — по окончанию имени</source>
        <translation>the picture of the last finished calculation to a file; the format by the name&apos;s ending</translation>
    </message>
    <message>
        <source>Копировать рисунок</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>рисунок в буфер обмена, как изображение</source>
        <translation>the picture to the clipboard, as an image</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>рисунок на принтер или в файл PDF через окно печати, на всю ширину страницы</source>
        <translation>the picture to a printer or a PDF file through the print dialog, across the page&apos;s width</translation>
    </message>
    <message>
        <source>Цвета рисунка</source>
        <translation>Picture colours</translation>
    </message>
    <message>
        <source>цвета сохраняемого, копируемого и печатаемого рисунка (см. ниже)</source>
        <translation>the colours of the saved, copied and printed picture (see below)</translation>
    </message>
    <message>
        <source>Анимация</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>движение кольца на рисунке; отмечено, пока кольцо движется</source>
        <translation>the ring moving in the picture; ticked while the ring moves</translation>
    </message>
    <message>
        <source>Сохранить расчёт…</source>
        <translation>Save case…</translation>
    </message>
    <message>
        <source>Открыть расчёт…</source>
        <translation>Open case…</translation>
    </message>
    <message>
        <source>исходные величины из файла расчёта в поля окна и расчёт; файл можно и перетащить на окно</source>
        <translation>the inputs from a case file into the window&apos;s boxes, then calculate; a file can also be dropped on the window</translation>
    </message>
    <message>
        <source>P от, Н/м</source>
        <translation>P from, N/m</translation>
    </message>
    <message>
        <source>Н/м</source>
        <translation>N/m</translation>
    </message>
    <message>
        <source>шагов</source>
        <translation>steps</translation>
    </message>
    <message>
        <source>Кривые построены</source>
        <translation>Curves drawn</translation>
    </message>
    <message>
        <source>P, Н/м</source>
        <translation>P, N/m</translation>
    </message>
    <message>
        <source>Расчёт кривых:</source>
        <translation>Computing the curves:</translation>
    </message>
    <message>
        <source>Щелчок по графику задаёт давление P и запускает расчёт</source>
        <translation>A click on the chart sets the pressure P and runs the calculation</translation>
    </message>
    <message>
        <source>показаны прежние кривые</source>
        <translation>the previous curves are shown</translation>
    </message>
    <message>
        <source>Двойной щелчок по строке задаёт это давление P и запускает расчёт</source>
        <translation>A double click on a row sets this pressure P and runs the calculation</translation>
    </message>
    <message>
        <source>Кривые не рассчитаны: %1.</source>
        <translation>The curves were not computed: %1.</translation>
    </message>
    <message>
        <source>w, рад/с</source>
        <translation>w, rad/s</translation>
    </message>
    <message>
        <source>Кривые не построены: </source>
        <translation>The curves were not drawn: </translation>
    </message>
    <message>
        <source>%1 — %2 = %3 Н/м</source>
        <translation>%1 — %2 = %3 N/m</translation>
    </message>
    <message>
        <source>Критическое давление P₂ = %1 = %2 Н/м (давление %3; %4). Сейчас P = %5 Н/м</source>
        <translation>Critical pressure P₂ = %1 = %2 N/m (%3 pressure; %4). Now P = %5 N/m</translation>
    </message>
    <message>
        <source>, %1 % от P₂</source>
        <translation>, %1 % of P₂</translation>
    </message>
    <message>
        <source>. Штриховые линии — тонкое кольцо: w_n(P)² = w_n(0)²·(1 − P·R³/(%1·E·Jn))</source>
        <translation>. Dashed lines: the thin ring, w_n(P)² = w_n(0)²·(1 − P·R³/(%1·E·Jn))</translation>
    </message>
    <message>
        <source>; от рассчитанных кривых они отстоят не более чем на </source>
        <translation>; they lie from the computed curves by at most </translation>
    </message>
    <message>
        <source>Начальное давление не ниже критического P₂: кольцо теряет устойчивость, кривых нет.</source>
        <translation>The first pressure is not below the critical P₂: the ring buckles, there are no curves.</translation>
    </message>
    <message>
        <source>При P = %1 Н/м в диапазоне частот от %2 до %3 рад/с резонансов нет.</source>
        <translation>At P = %1 N/m there are no resonances between %2 and %3 rad/s.</translation>
    </message>
    <message>
        <source>При P &lt; 0 нагрузка к центру уводит кольцо от центра: устойчивого положения там нет, штриховые кривые начинаются с P = 0.</source>
        <translation>At P &lt; 0 a central load pulls the ring off the centre: there is no stable position, and the dashed curves begin at P = 0.</translation>
    </message>
    <message>
        <source>давление достигло критического P₂, кольцо теряет устойчивость</source>
        <translation>the pressure reached the critical P₂, the ring buckles</translation>
    </message>
    <message>
        <source>резонанс потерян</source>
        <translation>the resonance was lost</translation>
    </message>
    <message>
        <source>ошибка вычислений (%1)</source>
        <translation>calculation error (%1)</translation>
    </message>
    <message>
        <source>расчёт прерван</source>
        <translation>calculation interrupted</translation>
    </message>
    <message>
        <source>при P = %1 Н/м — %2.</source>
        <translation>at P = %1 N/m — %2.</translation>
    </message>
    <message>
        <source>%1: кривая обрывается %2</source>
        <translation>%1: the curve ends %2</translation>
    </message>
    <message>
        <source>%1: кривые обрываются %2</source>
        <translation>%1: the curves end %2</translation>
    </message>
    <message>
        <source>P, Н/м, где резонанс = w = %1 рад/с</source>
        <translation>P, N/m, where the resonance = w = %1 rad/s</translation>
    </message>
    <message>
        <source>P = %1 Н/м</source>
        <translation>P = %1 N/m</translation>
    </message>
    <message>
        <source>до</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Пересчитать</source>
        <translation>Recompute</translation>
    </message>
    <message>
        <source>от</source>
        <translation>from</translation>
    </message>
    <message>
        <source>В поле «%1» не число: «%2»</source>
        <translation>The box “%1” does not hold a number: “%2”</translation>
    </message>
    <message>
        <source>Начало диапазона «от» должно быть меньше конца «до»</source>
        <translation>The start of the range (“from”) must be less than its end (“to”)</translation>
    </message>
    <message>
        <source>Число %1 должно быть целым, от %2 до %3</source>
        <translation>The number of %1 must be a whole number from %2 to %3</translation>
    </message>
    <message>
        <source>%1. %2 для прежнего диапазона: %3.</source>
        <translation>%1. %2 for the previous range: %3.</translation>
    </message>
    <message>
        <source>от %1 до %2 %3, %4 %5</source>
        <translation>from %1 to %2 %3, %4 %5</translation>
    </message>
    <message>
        <source>Резонансная кривая</source>
        <translation>Resonance curve</translation>
    </message>
    <message>
        <source>Частоты от давления</source>
        <translation>Frequencies against pressure</translation>
    </message>
    <message>
        <source>w от, рад/с</source>
        <translation>w from, rad/s</translation>
    </message>
    <message>
        <source>рад/с</source>
        <translation>rad/s</translation>
    </message>
    <message>
        <source>точек</source>
        <translation>points</translation>
    </message>
    <message>
        <source>Кривая построена</source>
        <translation>Curve drawn</translation>
    </message>
    <message>
        <source>Расчёт кривой:</source>
        <translation>Computing the curve:</translation>
    </message>
    <message>
        <source>Щелчок по кривой задаёт частоту w и запускает расчёт</source>
        <translation>A click on the curve sets the frequency w and runs the calculation</translation>
    </message>
    <message>
        <source>показана прежняя кривая</source>
        <translation>the previous curve is shown</translation>
    </message>
    <message>
        <source>Форма изгибных колебаний тонкого кольца, ближайшая к резонансу</source>
        <translation>The thin ring&apos;s bending mode nearest to the resonance</translation>
    </message>
    <message>
        <source>Резонансная частота при текущем давлении (7 значащих цифр)</source>
        <translation>The resonance frequency at the current pressure (7 significant digits)</translation>
    </message>
    <message>
        <source>|Wb|, м</source>
        <translation>|Wb|, m</translation>
    </message>
    <message>
        <source>Амплитуда радиального перемещения в точке нагрузки на резонансе</source>
        <translation>The amplitude of the radial displacement at the load at the resonance</translation>
    </message>
    <message>
        <source>к P = 0, %</source>
        <translation>to P = 0, %</translation>
    </message>
    <message>
        <source>w_n, рад/с</source>
        <translation>w_n, rad/s</translation>
    </message>
    <message>
        <source>модель − w_n, %</source>
        <translation>model − w_n, %</translation>
    </message>
    <message>
        <source>Двойной щелчок по строке задаёт эту частоту w и запускает расчёт</source>
        <translation>A double click on a row sets this frequency w and runs the calculation</translation>
    </message>
    <message>
        <source>Кривая не рассчитана: %1.</source>
        <translation>The curve was not computed: %1.</translation>
    </message>
    <message>
        <source>|Wb| в точке нагрузки</source>
        <translation>|Wb| at the load</translation>
    </message>
    <message>
        <source>max |Wb| по кольцу</source>
        <translation>max |Wb| along the ring</translation>
    </message>
    <message>
        <source>Кривая не построена: </source>
        <translation>The curve was not drawn: </translation>
    </message>
    <message>
        <source>w = %1 рад/с</source>
        <translation>w = %1 rad/s</translation>
    </message>
    <message>
        <source>|Wb| в точке нагрузки = %1 м</source>
        <translation>|Wb| at the load = %1 m</translation>
    </message>
    <message>
        <source>max |Wb| = %1 м</source>
        <translation>max |Wb| = %1 m</translation>
    </message>
    <message>
        <source>Сохранить кривую</source>
        <translation>Save curve</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv);;</source>
        <translation>CSV table (*.csv);;</translation>
    </message>
    <message>
        <source>кривой нет: она ещё не рассчитана или расчёт не удался</source>
        <translation>there is no curve: it has not been computed yet, or its calculation failed</translation>
    </message>
    <message>
        <source>Вынужденные колебания кольца под давлением</source>
        <translation>Forced oscillations of a ring under pressure</translation>
    </message>
    <message>
        <source>Давление Р:</source>
        <translation>Pressure P:</translation>
    </message>
    <message>
        <source>Как давление P следует за колеблющейся стенкой:
постоянного направления — сила на каждом участке сохраняет направление;
следящее (жидкость) — остаётся нормальной к изогнутой стенке;
к центру — всегда направлена к центру кольца.
Действует со следующего расчёта (Start). По умолчанию: постоянного направления</source>
        <translation>How the pressure P follows the vibrating wall:
fixed direction — the force on each piece keeps its direction;
follower (fluid) — it stays normal to the bent wall;
central — it always points to the ring&apos;s centre.
Takes effect at the next calculation (Start). Default: fixed direction</translation>
    </message>
    <message>
        <source>Частота   w</source>
        <translation>Frequency   w</translation>
    </message>
    <message>
        <source>Давление Р</source>
        <translation>Pressure P</translation>
    </message>
    <message>
        <source>Фаза θ</source>
        <translation>Phase θ</translation>
    </message>
    <message>
        <source>F4 - Числовой вывод результатов</source>
        <translation>F4 - Numerical results</translation>
    </message>
    <message>
        <source>F5 - Резонансная кривая</source>
        <translation>F5 - Resonance curve</translation>
    </message>
    <message>
        <source>F6 - Анимация</source>
        <translation>F6 - Animation</translation>
    </message>
    <message>
        <source>Расчёт: щелчок, Enter или пробел
F1 — справка</source>
        <translation>Calculate: click, Enter or Space
F1 — help</translation>
    </message>
    <message>
        <source>Расчёт остановлен: </source>
        <translation>Calculation stopped: </translation>
    </message>
    <message>
        <source>Расчёт ringvib (*.json);;Все файлы (*)</source>
        <translation>ringvib case (*.json);;All files (*)</translation>
    </message>
    <message>
        <source>Сохранить рисунок</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Сохранить расчёт</source>
        <translation>Save case</translation>
    </message>
    <message>
        <source>Открыть расчёт</source>
        <translation>Open case</translation>
    </message>
    <message>
        <source>Рисунка ещё нет: ни один расчёт не завершён.</source>
        <translation>There is no picture yet: no calculation has finished.</translation>
    </message>
    <message>
        <source>Расчёт не сохранён. </source>
        <translation>The case was not saved. </translation>
    </message>
    <message>
        <source>эта справка</source>
        <translation>this help</translation>
    </message>
    <message>
        <source>анимация: кольцо движется на рисунке; ещё раз F6 — неподвижный рисунок</source>
        <translation>animation: the ring moves in the picture; F6 again: the still picture</translation>
    </message>
    <message>
        <source>Ctrl + «=» или Ctrl + «+» цифровой клавиатуры</source>
        <translation>Ctrl + “=” or Ctrl + the keypad&apos;s “+”</translation>
    </message>
    <message>
        <source>частота w на %1 выше, затем расчёт</source>
        <translation>the frequency w %1 higher, then calculate</translation>
    </message>
    <message>
        <source>Ctrl + «-» или Ctrl + «−» цифровой клавиатуры</source>
        <translation>Ctrl + “-” or Ctrl + the keypad&apos;s “−”</translation>
    </message>
    <message>
        <source>частота w на %1 ниже, но не ниже %2, затем расчёт</source>
        <translation>the frequency w %1 lower, but not below %2, then calculate</translation>
    </message>
    <message>
        <source>Shift + «=» или Shift + «+» цифровой клавиатуры</source>
        <translation>Shift + “=” or Shift + the keypad&apos;s “+”</translation>
    </message>
    <message>
        <source>Shift + «-» или Shift + «−» цифровой клавиатуры</source>
        <translation>Shift + “-” or Shift + the keypad&apos;s “−”</translation>
    </message>
    <message>
        <source>давление P на %1 меньше (может стать нулевым и отрицательным), затем расчёт</source>
        <translation>the pressure P %1 less (it may become zero and negative), then calculate</translation>
    </message>
    <message>
        <source>площадь поперечного сечения</source>
        <translation>cross-section area</translation>
    </message>
    <message>
        <source>м²</source>
        <translation>m²</translation>
    </message>
    <message>
        <source>момент инерции сечения</source>
        <translation>second moment of area of the cross-section</translation>
    </message>
    <message>
        <source>м⁴</source>
        <translation>m⁴</translation>
    </message>
    <message>
        <source>модуль Юнга</source>
        <translation>Young&apos;s modulus</translation>
    </message>
    <message>
        <source>Н/м²</source>
        <translation>N/m²</translation>
    </message>
    <message>
        <source>модуль сдвига</source>
        <translation>shear modulus</translation>
    </message>
    <message>
        <source>плотность материала</source>
        <translation>density of the material</translation>
    </message>
    <message>
        <source>кг/м³</source>
        <translation>kg/m³</translation>
    </message>
    <message>
        <source>радиус осевой линии кольца</source>
        <translation>radius of the ring&apos;s centre line</translation>
    </message>
    <message>
        <source>м</source>
        <translation>m</translation>
    </message>
    <message>
        <source>амплитуда гармонической сосредоточенной силы</source>
        <translation>amplitude of the harmonic point force</translation>
    </message>
    <message>
        <source>Н</source>
        <translation>N</translation>
    </message>
    <message>
        <source>круговая частота силы</source>
        <translation>circular frequency of the force</translation>
    </message>
    <message>
        <source>давление (сила на метр осевой линии)</source>
        <translation>pressure (force per metre of the centre line)</translation>
    </message>
    <message>
        <source>координата узла x</source>
        <translation>coordinate of the node x</translation>
    </message>
    <message>
        <source>поперечная сила вдоль b</source>
        <translation>shear force along b</translation>
    </message>
    <message>
        <source>изгибающий момент относительно n</source>
        <translation>bending moment about n</translation>
    </message>
    <message>
        <source>Н·м</source>
        <translation>N·m</translation>
    </message>
    <message>
        <source>поворот сечения относительно n</source>
        <translation>rotation of the section about n</translation>
    </message>
    <message>
        <source>рад</source>
        <translation>rad</translation>
    </message>
    <message>
        <source>радиальное перемещение вдоль b, знак обращён</source>
        <translation>radial displacement along b, sign reversed</translation>
    </message>
    <message>
        <source>продольная сила вдоль k</source>
        <translation>axial force along k</translation>
    </message>
    <message>
        <source> (знаков: %1)</source>
        <translation> (%1 characters)</translation>
    </message>
    <message>
        <source>
Ctrl + «=» / Ctrl + «-» (или «+» / «−» цифровой клавиатуры): на %1 выше / ниже (не ниже 1), затем расчёт
Enter: расчёт</source>
        <translation>
Ctrl + “=” / Ctrl + “-” (or the keypad&apos;s “+” / “−”): %1 higher / lower (not below 1), then calculate
Enter: calculate</translation>
    </message>
    <message>
        <source>
Shift + «=» / Shift + «-» (или «+» / «−» цифровой клавиатуры): на %1 больше / меньше, затем расчёт
Enter: расчёт</source>
        <translation>
Shift + “=” / Shift + “-” (or the keypad&apos;s “+” / “−”): %1 more / less, then calculate
Enter: calculate</translation>
    </message>
    <message>
        <source>
Q &gt; 0 направлена к центру кольца, Q &lt; 0 — от центра</source>
        <translation>
Q &gt; 0 points to the ring&apos;s centre, Q &lt; 0 away from it</translation>
    </message>
    <message>
        <source>%1: поле пусто</source>
        <translation>%1: the box is empty</translation>
    </message>
    <message>
        <source>%1: «%2» не является числом</source>
        <translation>%1: “%2” is not a number</translation>
    </message>
    <message>
        <source>.
В поле %1 (%2, %3) нужно число, например %4 (десятичный разделитель «%5»).</source>
        <translation>.
The box %1 (%2, %3) needs a number, for example %4 (decimal separator “%5”).</translation>
    </message>
    <message>
        <source>θ — фаза картины, градусы: эпюры, легенда и список (F4) показывают колебание в момент θ периода, Re(U·e^(iθ)) = Re(U)·cos θ − Im(U)·sin θ; по умолчанию 0 — действительные части.
«%1» — момент, когда перемещение Wb нагруженного узла наибольшее: эпюры показывают форму колебания (двойной щелчок по строке резонанса выбирает её).
Например 90, %2 или «%1»; выбор из списка или Enter — расчёт.</source>
        <translation>θ is the phase of the picture, in degrees: the diagrams, the legend and the list (F4) show the oscillation at the instant θ of the period, Re(U·e^(iθ)) = Re(U)·cos θ − Im(U)·sin θ; the default 0 gives the real parts.
“%1” is the instant when the loaded node&apos;s displacement Wb is largest: the diagrams show the mode of the oscillation (a double click on a resonance row chooses it).
For example 90, %2 or “%1”; a choice from the list or Enter calculates.</translation>
    </message>
    <message>
        <source>θ: поле пусто</source>
        <translation>θ: the box is empty</translation>
    </message>
    <message>
        <source>θ: «%1» не является числом градусов</source>
        <translation>θ: “%1” is not a number of degrees</translation>
    </message>
    <message>
        <source>.
В поле θ (фаза картины, градусы) нужно число, например 90 или %1 (десятичный разделитель «%2»), или «%3».</source>
        <translation>.
The box θ (the phase of the picture, degrees) needs a number, for example 90 or %1 (decimal separator “%2”), or “%3”.</translation>
    </message>
    <message>
        <source>отрицательное значение «%1» недопустимо: %2 не может быть меньше нуля.</source>
        <translation>the negative value “%1” is not allowed: the %2 cannot be less than zero.</translation>
    </message>
    <message>
        <source>%1: %2
Расчёт не выполнен.</source>
        <translation>%1: %2
Nothing was calculated.</translation>
    </message>
    <message>
        <source>деление на ноль</source>
        <translation>division by zero</translation>
    </message>
    <message>
        <source>переполнение: число превысило наибольшее представимое значение</source>
        <translation>overflow: a number exceeded the largest representable value</translation>
    </message>
    <message>
        <source>при чтении исходных данных</source>
        <translation>while reading the inputs</translation>
    </message>
    <message>
        <source>рисунок не изменён</source>
        <translation>the picture is unchanged</translation>
    </message>
    <message>
        <source>при статическом расчёте преднапряжения от давления</source>
        <translation>in the static solve of the pre-stress from the pressure</translation>
    </message>
    <message>
        <source>рисунок очищен</source>
        <translation>the picture was cleared</translation>
    </message>
    <message>
        <source>при построении расчётной модели кольца</source>
        <translation>while building the ring&apos;s model</translation>
    </message>
    <message>
        <source>при рисовании схемы нагружения</source>
        <translation>while drawing the load scheme</translation>
    </message>
    <message>
        <source>рисунок очищен, на нём только то, что схема успела нарисовать</source>
        <translation>the picture was cleared; it holds only what the scheme had drawn</translation>
    </message>
    <message>
        <source>при динамическом расчёте вынужденных колебаний</source>
        <translation>in the dynamic solve of the forced oscillations</translation>
    </message>
    <message>
        <source>на рисунке только схема нагружения, эпюр нет</source>
        <translation>the picture holds only the load scheme, no diagrams</translation>
    </message>
    <message>
        <source>при рисовании эпюр</source>
        <translation>while drawing the diagrams</translation>
    </message>
    <message>
        <source>на рисунке схема и то, что эпюры успели нарисовать</source>
        <translation>the picture holds the scheme and what the diagrams had drawn</translation>
    </message>
    <message>
        <source>Ошибка вычислений %1: %2.
Расчёт остановлен и результатов не дал: %3, значения в легенде сброшены, в списке результатов (F4) их нет. Проверьте исходные данные: нулевые, очень большие или очень малые значения.</source>
        <translation>Calculation error %1: %2.
The calculation stopped and gave no results: %3, the legend&apos;s values were cleared, the result list (F4) has none. Check the inputs: zero, very large or very small values.</translation>
    </message>
    <message>
        <source>Последний расчёт остановлен ошибкой вычислений и результатов не дал.
Копировать и сохранять нечего.</source>
        <translation>The last calculation stopped at a calculation error and gave no results.
There is nothing to copy or save.</translation>
    </message>
    <message>
        <source>Расчёт не открыт. Файл «%1»: %2
Поля окна не изменены.</source>
        <translation>The case was not opened. File “%1”: %2
The window&apos;s boxes are unchanged.</translation>
    </message>
    <message>
        <source>файл не найден, не читается или это папка.</source>
        <translation>the file was not found, cannot be read, or is a folder.</translation>
    </message>
    <message>
        <source>файл больше 1 МБ — это не файл расчёта (он занимает несколько сотен байт).</source>
        <translation>the file is larger than 1 MB — it is not a case file (one takes a few hundred bytes).</translation>
    </message>
    <message>
        <source>это не текстовый файл.</source>
        <translation>it is not a text file.</translation>
    </message>
    <message>
        <source>это не JSON (ошибка в строке %1, столбце %2).</source>
        <translation>it is not JSON (error at line %1, column %2).</translation>
    </message>
    <message>
        <source>формат «%1», а ожидается «%2».</source>
        <translation>the format is “%1”, but “%2” is expected.</translation>
    </message>
    <message>
        <source>версия формата %1 новее той, что читает программа (%2).</source>
        <translation>the format version %1 is newer than the one this program reads (%2).</translation>
    </message>
    <message>
        <source>поле «version» должно быть целым числом от 1.</source>
        <translation>the field “version” must be a whole number from 1 up.</translation>
    </message>
    <message>
        <source>неизвестное поле «%1».</source>
        <translation>unknown field “%1”.</translation>
    </message>
    <message>
        <source>поле «%1» задано дважды.</source>
        <translation>the field “%1” is given twice.</translation>
    </message>
    <message>
        <source>нет поля «%1».</source>
        <translation>the field “%1” is missing.</translation>
    </message>
    <message>
        <source>поле «%1» не является числом.</source>
        <translation>the field “%1” is not a number.</translation>
    </message>
    <message>
        <source>число в поле «%1» выходит за пределы чисел double.</source>
        <translation>the number in the field “%1” is outside the range of double numbers.</translation>
    </message>
    <message>
        <source>в поле «%1» допустимы только значения %2.</source>
        <translation>the field “%1” takes only the values %2.</translation>
    </message>
    <message>
        <source>в поле «%1» допустимо число градусов или «%2» (%3).</source>
        <translation>the field “%1” takes a number of degrees or “%2” (%3).</translation>
    </message>
    <message>
        <source>поле «%1»: %2</source>
        <translation>field “%1”: %2</translation>
    </message>
    <message>
        <source>папки «%1» нет</source>
        <translation>the folder “%1” does not exist</translation>
    </message>
    <message>
        <source>в пути «%1» файл стоит там, где должна быть папка</source>
        <translation>in the path “%1” a file stands where a folder should be</translation>
    </message>
    <message>
        <source>в папке «%1» нельзя создавать файлы</source>
        <translation>files cannot be created in the folder “%1”</translation>
    </message>
    <message>
        <source>нет прав на запись в папку «%1» или в этот файл</source>
        <translation>no permission to write to the folder “%1” or to this file</translation>
    </message>
    <message>
        <source>на диске нет места</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>диск доступен только для чтения</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>это имя папки, а не файла</source>
        <translation>this is the name of a folder, not of a file</translation>
    </message>
    <message>
        <source>имя файла слишком длинное</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>Не удалось сохранить файл «%1»: %2
Файл не записан.</source>
        <translation>Could not save the file “%1”: %2
The file was not written.</translation>
    </message>
    <message>
        <source>Не удалось сохранить файл «%1»: %2.
Файл не записан.
Сообщение системы: %3.</source>
        <translation>Could not save the file “%1”: %2.
The file was not written.
The system&apos;s message: %3.</translation>
    </message>
    <message>
        <source>Файл «%1» не сохранён: окончание имени не называет формат, который пишет программа.
Допустимые окончания: %2.</source>
        <translation>The file “%1” was not saved: the name&apos;s ending does not name a format this program writes.
The endings it knows: %2.</translation>
    </message>
    <message>
        <source>постоянного направления</source>
        <translation>fixed direction</translation>
    </message>
    <message>
        <source>следящее (жидкость)</source>
        <translation>follower (fluid)</translation>
    </message>
    <message>
        <source>к центру</source>
        <translation>central</translation>
    </message>
    <message>
        <source>по максимуму</source>
        <translation>at the maximum</translation>
    </message>
    <message>
        <source>Вынужденные колебания неустойчивого кольца ответом не являются.</source>
        <translation>The forced oscillations of an unstable ring are no answer.</translation>
    </message>
    <message>
        <source>Отчёт…</source>
        <translation>Report…</translation>
    </message>
    <message>
        <source>отчёт о расчёте в PDF: исходные данные, рисунок, наибольшие значения, резонансы, частоты от давления и сам расчёт как текст</source>
        <translation>the calculation report as a PDF: inputs, picture, largest values, resonances, frequencies against pressure and the case itself as text</translation>
    </message>
    <message>
        <source> — стр. %1</source>
        <translation> — page %1</translation>
    </message>
    <message>
        <source>Исходные данные</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>вид давления</source>
        <translation>kind of pressure</translation>
    </message>
    <message>
        <source>смысл</source>
        <translation>meaning</translation>
    </message>
    <message>
        <source>значение</source>
        <translation>value</translation>
    </message>
    <message>
        <source>Постоянные модели</source>
        <translation>Fixed settings of the model</translation>
    </message>
    <message>
        <source>Рисунок</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Схема нагружения и эпюры: %1. Легенда (наибольшие по модулю значения): %2.</source>
        <translation>Load scheme and diagrams: %1. Legend (largest absolute values): %2.</translation>
    </message>
    <message>
        <source>эпюры не отмечены</source>
        <translation>no diagrams ticked</translation>
    </message>
    <message>
        <source>Наибольшие значения вдоль кольца</source>
        <translation>Largest values along the ring</translation>
    </message>
    <message>
        <source>x там</source>
        <translation>x there</translation>
    </message>
    <message>
        <source>узел</source>
        <translation>node</translation>
    </message>
    <message>
        <source>угол, °</source>
        <translation>angle, °</translation>
    </message>
    <message>
        <source>|Wb|, м: в точке нагрузки (зелёная), наибольшая по кольцу (синяя)</source>
        <translation>|Wb|, m: at the load (green), largest along the ring (blue)</translation>
    </message>
    <message>
        <source>Резонансы</source>
        <translation>Resonances</translation>
    </message>
    <message>
        <source>Резонансная кривая от %1 до %2 рад/с, %3 точек; красная линия — частота расчёта w = %4 рад/с, штриховые — частоты изгибных форм тонкого кольца без давления.</source>
        <translation>Resonance curve from %1 to %2 rad/s, %3 points; the red line is the calculation&apos;s frequency w = %4 rad/s, the dashed ones the bending-mode frequencies of the thin ring without pressure.</translation>
    </message>
    <message>
        <source>В этом диапазоне частот резонансов нет.</source>
        <translation>There are no resonances in this frequency range.</translation>
    </message>
    <message>
        <source>w, рад/с: резонансы форм n; красная — w, серая — P, пунктир — P₂</source>
        <translation>w, rad/s: resonances of the modes n; red — w, grey — P, dotted — P₂</translation>
    </message>
    <message>
        <source>Резонансы диапазона частот от %1 до %2 рад/с, прослеженные от P = %3 до %4 Н/м, %5 шагов.</source>
        <translation>The resonances between %1 and %2 rad/s, traced from P = %3 to %4 N/m in %5 steps.</translation>
    </message>
    <message>
        <source>Ни один резонанс не проходит через w = %1 рад/с в этом диапазоне давлений.</source>
        <translation>No resonance passes through w = %1 rad/s in this pressure range.</translation>
    </message>
    <message>
        <source>Расчёт как файл</source>
        <translation>The case as a file</translation>
    </message>
    <message>
        <source>Сохраните эти строки в файл .json и откройте его (Ctrl+O) или запустите ringvib --report ОТЧЁТ.pdf --case ФАЙЛ.json: расчёт повторится с теми же значениями до последнего бита.</source>
        <translation>Save these lines as a .json file and open it (Ctrl+O), or run ringvib --report REPORT.pdf --case FILE.json: the calculation repeats with the same values to the last bit.</translation>
    </message>
    <message>
        <source>Отчёт о расчёте: вынужденные колебания кольца под давлением</source>
        <translation>Calculation report: forced oscillations of a ring under pressure</translation>
    </message>
    <message>
        <source>Программа ringvib, версия %1
Дата: %2
%3</source>
        <translation>Program ringvib, version %1
Date: %2
%3</translation>
    </message>
    <message>
        <source>Исходные данные введены в окне программы</source>
        <translation>The inputs were typed into the program&apos;s window</translation>
    </message>
    <message>
        <source>Файл расчёта: %1</source>
        <translation>Case file: %1</translation>
    </message>
    <message>
        <source>Расчёт не выполнен</source>
        <translation>Nothing was calculated</translation>
    </message>
    <message>
        <source>Результатов нет: рисунок, таблицы и кривые не приводятся.</source>
        <translation>There are no results: no picture, tables or curves are given.</translation>
    </message>
    <message>
        <source>Отчёт ringvib</source>
        <translation>ringvib report</translation>
    </message>
    <message>
        <source>Отчёт:</source>
        <translation>Report:</translation>
    </message>
    <message>
        <source>Отчёт не записан: %1.</source>
        <translation>The report was not written: %1.</translation>
    </message>
    <message>
        <source>Отчёта нет: ни один расчёт не завершён.</source>
        <translation>There is no report: no calculation has finished.</translation>
    </message>
    <message>
        <source>Сохранить отчёт</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>Отчёт PDF (*.pdf)</source>
        <translation>PDF report (*.pdf)</translation>
    </message>
    <message>
        <source>Частота формы n тонкого кольца без давления: sqrt(E·Jn/(d·So·R⁴))·n(n²−1)/sqrt(n²+1)</source>
        <translation>The frequency of mode n of the thin ring without pressure: sqrt(E·Jn/(d·So·R⁴))·n(n²−1)/sqrt(n²+1)</translation>
    </message>
    <message>
        <source>Отклонение резонанса модели из 160 участков без давления от формулы тонкого кольца</source>
        <translation>How far the resonance of the 160-piece model without pressure lies from the thin-ring formula</translation>
    </message>
    <message>
        <source>список результатов по узлам: заполняется результатами последнего расчёта и выводится на передний план</source>
        <translation>the result list by nodes: filled with the last calculation&apos;s results and brought to the front</translation>
    </message>
    <message>
        <source>резонансная кривая: открывается (или пересчитывается и выводится на передний план) рядом с главным окном</source>
        <translation>the resonance curve: opens (or is recomputed and brought to the front) beside the main window</translation>
    </message>
    <message>
        <source>давление P на %1 больше, затем расчёт; в полях So … Q сочетание Shift + «=» вводит «+» (знак показателя, «2.10e+11»), шаг давления там делает Shift + «+» цифровой клавиатуры</source>
        <translation>the pressure P %1 more, then calculate; in the boxes So … Q Shift + “=” types “+” (the exponent&apos;s sign, “2.10e+11”), and there Shift + the keypad&apos;s “+” steps the pressure</translation>
    </message>
    <message>
        <source>недопустимая операция: результат не определён (например, 0/0) или слишком велик для рисунка</source>
        <translation>invalid operation: the result is undefined (for example 0/0) or too large for the picture</translation>
    </message>
    <message>
        <source>Кольцо потеряло устойчивость: P ≥ P₂ = %1</source>
        <translation>The ring has buckled: P ≥ P₂ = %1</translation>
    </message>
    <message>
        <source>фаза картины, градусы, или «peak» — по максимуму</source>
        <translation>the phase of the picture, degrees, or “peak”: at the maximum</translation>
    </message>
    <message>
        <source>с версии</source>
        <translation>since version</translation>
    </message>
    <message>
        <source>&lt;p&gt;Окно «Модель» (F8 или пункт «Модель…» меню рисунка) держит остальные исходные величины; каждый расчёт читает их так же, как поля главного окна, и файл расчёта их хранит.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The window “Model” (F8 or the entry “Model…” of the picture&apos;s menu) holds the other inputs; every calculation reads them as it reads the boxes of the main window, and the case file keeps them.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Модель</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>τ — времена запаздывания (Кельвин–Фойгт)</source>
        <translation>τ: retardation times (Kelvin-Voigt)</translation>
    </message>
    <message>
        <source>η — коэффициент потерь</source>
        <translation>η: loss factor</translation>
    </message>
    <message>
        <source>Демпфирование материала: по временам запаздывания τE и τG, модуль X·(1 + i·w·τ), или по коэффициенту потерь η, модуль X·(1 + i·η) на любой частоте.
Выбор η вписывает η = 0,01, если поле пусто; выбор τ очищает поле η.</source>
        <translation>The material&apos;s damping: by the retardation times τE and τG, a modulus X·(1 + i·w·τ), or by the loss factor η, a modulus X·(1 + i·η) at any frequency.
Choosing η writes η = 0.01 when the box is empty; choosing τ empties the box η.</translation>
    </message>
    <message>
        <source>материал</source>
        <translation>material</translation>
    </message>
    <message>
        <source>Модель…</source>
        <translation>Model…</translation>
    </message>
    <message>
        <source>окно остальных исходных величин модели: сечение, нагрузка, закрепление, демпфирование</source>
        <translation>the window of the model&apos;s other inputs: section, load, support, damping</translation>
    </message>
    <message>
        <source>все исходные величины в файл расчёта (JSON); поле с ошибкой называется до выбора имени файла</source>
        <translation>every input into a case file (JSON); a box with an error is named before the file name is asked for</translation>
    </message>
    <message>
        <source>материал с коэффициентом потерь η = %1: модули X·(1 + iη) на любой частоте</source>
        <translation>a material with the loss factor η = %1: moduli X·(1 + iη) at any frequency</translation>
    </message>
    <message>
        <source>материал по Кельвину — Фойгту, время запаздывания %1 для E и для G</source>
        <translation>a Kelvin-Voigt material, retardation time %1 for E and for G</translation>
    </message>
    <message>
        <source>материал по Кельвину — Фойгту, время запаздывания %1 для E и %2 для G</source>
        <translation>a Kelvin-Voigt material, retardation time %1 for E and %2 for G</translation>
    </message>
    <message>
        <source>окно «Модель»: постоянные сечения осей b и k, направление силы, закрепление кольца и демпфирование; каждый расчёт читает их, как и поля главного окна</source>
        <translation>the window “Model”: the section constants of the axes b and k, the force&apos;s direction, the ring&apos;s support and the damping; every calculation reads them as it reads the boxes of the main window</translation>
    </message>
    <message>
        <source>по умолчанию %1</source>
        <translation>default %1</translation>
    </message>
    <message>
        <source>%1 — %2, %3
%4</source>
        <translation>%1 — %2, %3
%4</translation>
    </message>
    <message>
        <source>.
В поле %1 (%2, %3) нужно число (десятичный разделитель «%4») или ничего: %5.</source>
        <translation>.
The box %1 (%2, %3) takes a number (decimal separator “%4”) or nothing: %5.</translation>
    </message>
    <message>
        <source>поле «%1» не может быть отрицательным.</source>
        <translation>the field “%1” cannot be negative.</translation>
    </message>
    <message>
        <source>Сечение: постоянные осей b и k</source>
        <translation>Section: the constants of the axes b and k</translation>
    </message>
    <message>
        <source>Нагрузка</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Закрепление</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Демпфирование</source>
        <translation>Damping</translation>
    </message>
    <message>
        <source>момент инерции сечения относительно b: изгиб из плоскости кольца</source>
        <translation>second moment of the section about b: bending out of the ring&apos;s plane</translation>
    </message>
    <message>
        <source>пусто: = Jn</source>
        <translation>empty: = Jn</translation>
    </message>
    <message>
        <source>момент инерции сечения при кручении</source>
        <translation>torsion constant of the section</translation>
    </message>
    <message>
        <source>пусто: = 2·Jn</source>
        <translation>empty: = 2·Jn</translation>
    </message>
    <message>
        <source>Н·с/м</source>
        <translation>N·s/m</translation>
    </message>
    <message>
        <source>с</source>
        <translation>s</translation>
    </message>
    <message>
        <source>время запаздывания модуля E (материал Кельвина–Фойгта)</source>
        <translation>retardation time of the modulus E (Kelvin-Voigt material)</translation>
    </message>
    <message>
        <source>время запаздывания модуля G (материал Кельвина–Фойгта)</source>
        <translation>retardation time of the modulus G (Kelvin-Voigt material)</translation>
    </message>
    <message>
        <source>коэффициент потерь материала: модули X·(1 + iη) на любой частоте вместо времён запаздывания</source>
        <translation>the material&apos;s loss factor: moduli X·(1 + iη) at any frequency in place of the retardation times</translation>
    </message>
    <message>
        <source>пусто: по временам запаздывания τ</source>
        <translation>empty: by the retardation times τ</translation>
    </message>
    <message>
        <source>радиальная (в плоскости кольца)</source>
        <translation>radial (in the ring&apos;s plane)</translation>
    </message>
    <message>
        <source>касательная (вдоль кольца)</source>
        <translation>tangential (along the ring)</translation>
    </message>
    <message>
        <source>поперёк плоскости кольца</source>
        <translation>across the ring&apos;s plane</translation>
    </message>
    <message>
        <source>свободное</source>
        <translation>free</translation>
    </message>
    <message>
        <source>удержано в своей плоскости</source>
        <translation>held in its plane</translation>
    </message>
    <message>
        <source>Направление силы Q</source>
        <translation>Direction of the force Q</translation>
    </message>
    <message>
        <source>направление сосредоточенной силы Q</source>
        <translation>direction of the point force Q</translation>
    </message>
    <message>
        <source>Куда направлена сосредоточенная сила Q в нагруженном узле:
радиальная — к центру кольца, в его плоскости;
касательная — вдоль кольца, в его плоскости;
поперёк плоскости — по нормали n к плоскости кольца.
По умолчанию: радиальная</source>
        <translation>Where the point force Q points at the loaded node:
radial: towards the ring&apos;s centre, in its plane;
tangential: along the ring, in its plane;
across the plane: along the normal n to the ring&apos;s plane.
Default: radial</translation>
    </message>
    <message>
        <source>Закрепление кольца</source>
        <translation>Support of the ring</translation>
    </message>
    <message>
        <source>как удержано кольцо</source>
        <translation>how the ring is held</translation>
    </message>
    <message>
        <source>Как кольцо удержано:
свободное — его движения как целого держат опоры, не несущие нагрузки; колеблется и теряет устойчивость в своей плоскости и из неё;
удержано в своей плоскости — ребро оболочки, кольцо в пазу: считаются только формы в плоскости, сила поперёк плоскости не допускается.
По умолчанию: свободное</source>
        <translation>How the ring is held:
free: its motions as a whole are held by supports that carry no load; it vibrates and buckles in its plane and out of it;
held in its plane: a shell&apos;s stiffener, a ring in a groove: only the in-plane modes count, a force across the plane is not allowed.
Default: free</translation>
    </message>
    <message>
        <source>Проверка</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>требуемый запас устойчивости по давлению</source>
        <translation>required safety factor against buckling</translation>
    </message>
    <message>
        <source>допускаемое напряжение</source>
        <translation>allowable stress</translation>
    </message>
    <message>
        <source>пусто: без оценки</source>
        <translation>empty: no verdict</translation>
    </message>
    <message>
        <source>требуемая отстройка частоты от резонансов (доля)</source>
        <translation>required separation of the frequency from the resonances (fraction)</translation>
    </message>
    <message>
        <source>Сечение…</source>
        <translation>Section…</translation>
    </message>
    <message>
        <source>сечение по размерам</source>
        <translation>section from its dimensions</translation>
    </message>
    <message>
        <source>задано числами (So, Jn, Jb, Jk)</source>
        <translation>typed (So, Jn, Jb, Jk)</translation>
    </message>
    <message>
        <source>полоса b × h</source>
        <translation>flat bar b × h</translation>
    </message>
    <message>
        <source>круг D</source>
        <translation>round bar D</translation>
    </message>
    <message>
        <source>труба D × t</source>
        <translation>tube D × t</translation>
    </message>
    <message>
        <source>двутавр</source>
        <translation>I section</translation>
    </message>
    <message>
        <source>тавр</source>
        <translation>T section</translation>
    </message>
    <message>
        <source>b — поперёк плоскости, %1</source>
        <translation>b — across the plane, %1</translation>
    </message>
    <message>
        <source>h — радиально, %1</source>
        <translation>h — radial, %1</translation>
    </message>
    <message>
        <source>D — диаметр, %1</source>
        <translation>D — diameter, %1</translation>
    </message>
    <message>
        <source>D — наружный диаметр, %1</source>
        <translation>D — outer diameter, %1</translation>
    </message>
    <message>
        <source>t — стенка, %1</source>
        <translation>t — wall, %1</translation>
    </message>
    <message>
        <source>B — ширина полки, %1</source>
        <translation>B — flange width, %1</translation>
    </message>
    <message>
        <source>TF — толщина полки, %1</source>
        <translation>TF — flange thickness, %1</translation>
    </message>
    <message>
        <source>HW — высота стенки, %1</source>
        <translation>HW — web height, %1</translation>
    </message>
    <message>
        <source>TW — толщина стенки, %1</source>
        <translation>TW — web thickness, %1</translation>
    </message>
    <message>
        <source>Сечение</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Форма</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>снаружи кольца</source>
        <translation>outside the ring</translation>
    </message>
    <message>
        <source>внутри кольца</source>
        <translation>inside the ring</translation>
    </message>
    <message>
        <source>Полка тавра</source>
        <translation>Flange of the T</translation>
    </message>
    <message>
        <source>So, Jn, Jb и Jk остаются такими, как введены в полях;
волокон нет: напряжения не считаются.</source>
        <translation>So, Jn, Jb and Jk stay as typed in their boxes;
no fibres: no stresses are computed.</translation>
    </message>
    <message>
        <source>Размеры — положительные числа (стенка трубы не толще D/2,
стенка тавра и двутавра не шире полки).</source>
        <translation>The dimensions are positive numbers (a tube&apos;s wall at most D/2,
the web of a T or an I no wider than its flange).</translation>
    </message>
    <message>
        <source>волокна от центра тяжести: внутрь %1, наружу %2, поперёк ±%3</source>
        <translation>fibres from the centroid: inwards %1, outwards %2, across ±%3</translation>
    </message>
    <message>
        <source>выполнено</source>
        <translation>passed</translation>
    </message>
    <message>
        <source>НЕ ВЫПОЛНЕНО</source>
        <translation>NOT PASSED</translation>
    </message>
    <message>
        <source>без оценки</source>
        <translation>no verdict</translation>
    </message>
    <message>
        <source>изгиб в плоскости</source>
        <translation>in-plane bending</translation>
    </message>
    <message>
        <source>радиальные колебания</source>
        <translation>breathing</translation>
    </message>
    <message>
        <source>изгиб из плоскости</source>
        <translation>out-of-plane bending</translation>
    </message>
    <message>
        <source>Устойчивость: давление не сжимает кольцо — %1</source>
        <translation>Buckling: the pressure does not compress the ring — %1</translation>
    </message>
    <message>
        <source>Напряжение: сечение задано числами, волокон нет — выберите «Сечение…»</source>
        <translation>Stress: the section is typed, it has no fibres — choose “Section…”</translation>
    </message>
    <message>
        <source>Напряжение: |σст| + σa = %1 (узел %2)</source>
        <translation>Stress: |σst| + σa = %1 (node %2)</translation>
    </message>
    <message>
        <source>, кривой брус (R/h &lt; 5), по прямому брусу %1</source>
        <translation>, curved beam (R/h &lt; 5), straight beam %1</translation>
    </message>
    <message>
        <source>, допускаемое %1 — %2</source>
        <translation>, allowable %1 — %2</translation>
    </message>
    <message>
        <source>, допускаемое не задано — %1</source>
        <translation>, no allowable stress given — %1</translation>
    </message>
    <message>
        <source>Отстройка (%1): n = %2, %3, w/wn = %4, %5 % при требуемых %6 % — %7</source>
        <translation>Separation (%1): n = %2, %3, w/wn = %4, %5 % against the required %6 % — %7</translation>
    </message>
    <message>
        <source>Поле %1 не совпадает с выбранным сечением (%2): сечение по размерам само задаёт So, Jn, Jb и Jk. Чтобы вводить их числами, выберите «задано числами» в «Сечение…».</source>
        <translation>The box %1 does not match the chosen section (%2): a section from its dimensions sets So, Jn, Jb and Jk itself. To type them as numbers, choose “typed” in “Section…”.</translation>
    </message>
    <message>
        <source>↓ к центру кольца</source>
        <translation>↓ towards the ring&apos;s centre</translation>
    </message>
    <message>
        <source>Сечение %1 (%2): волокна от центра тяжести внутрь %3 м, наружу %4 м, поперёк ±%5 м.</source>
        <translation>Section %1 (%2): fibres from the centroid inwards %3 m, outwards %4 m, across ±%5 m.</translation>
    </message>
    <message>
        <source>Кольцо толстое (R/h &lt; 5): напряжения изгиба по теории кривого бруса (Винклер); по теории прямого бруса — %1 Н/м².</source>
        <translation>The ring is thick (R/h &lt; 5): bending stresses by the curved-beam theory (Winkler); by the straight-beam theory %1 N/m².</translation>
    </message>
    <message>
        <source>σ — нормальное напряжение в крайнем волокне сечения (в фазе картины); действует со следующего расчёта</source>
        <translation>σ: the normal stress at the section&apos;s extreme fibre (at the phase of the picture); acts from the next calculation</translation>
    </message>
    <message>
        <source>Устойчивость: Pкр = %1 (%6, n = %2), запас Pкр/P = %3, требуется %4 — %5</source>
        <translation>Buckling: Pcr = %1 (%6, n = %2), safety factor Pcr/P = %3, required %4 — %5</translation>
    </message>
    <message>
        <source>
&lt;ul&gt;
&lt;li&gt;Числа пишутся с десятичным разделителем «%1»; после каждого расчёта поля So … Q показывают значения,
округлённые до формата поля, и следующий расчёт читает именно их.&lt;/li&gt;
&lt;li&gt;%3 не могут быть отрицательными: такое значение даёт сообщение, расчёт не выполняется,
введённый текст остаётся в поле.&lt;/li&gt;
&lt;li&gt;Ноль допустим: нулевой модуль E или G делает соответствующую деформацию жёсткой, нулевая плотность d —
кольцо без массы, нулевой радиус R приводит к ошибке вычислений.&lt;/li&gt;
&lt;li&gt;Частота w %2 и ниже не рассчитывается: результаты нулевые.&lt;/li&gt;
&lt;/ul&gt;
</source>
        <translation>
&lt;ul&gt;
&lt;li&gt;Numbers are written with the decimal separator “%1”; after each calculation the boxes So … Q show the values
rounded to the box&apos;s format, and the next calculation reads exactly those.&lt;/li&gt;
&lt;li&gt;%3 cannot be negative: such a value gives a message, nothing is calculated,
the typed text stays in the box.&lt;/li&gt;
&lt;li&gt;Zero is allowed: a zero modulus E or G makes that deformation rigid, a zero density d
a ring without mass; a zero radius R leads to a calculation error.&lt;/li&gt;
&lt;li&gt;A frequency w of %2 and below is not computed: the results are zero.&lt;/li&gt;
&lt;/ul&gt;
</translation>
    </message>
    <message>
        <source>
&lt;h2&gt;Файлы расчёта&lt;/h2&gt;
&lt;p&gt;Файл расчёта (JSON) хранит все исходные величины, каждую с единицей в имени поля, и строки
&lt;code&gt;&quot;format&quot;: &quot;ringvib-case&quot;&lt;/code&gt; и &lt;code&gt;&quot;version&quot;&lt;/code&gt; (наименьшая версия, в которой есть все его поля). Ctrl + Shift + S сохраняет то, что
рассчитал бы следующий Start: тексты полей, прочитанные как числа. Поле, которое расчёт не принял бы (не
число, отрицательное там, где нельзя), называется сообщением ещё до выбора имени файла, курсор ставится в него.
Ctrl + O (или файл, перетащенный на окно) вводит значения файла в поля полностью, без округления, и
запускает расчёт. Поля могут идти в любом порядке; файл, который не является JSON, в котором поле
обязательно и отсутствует, неизвестно, повторено, не является конечным числом или отрицательно там, где нельзя, файл
другого формата или более новой версии, больше 1 МБ или не текстовый, отвергается одним сообщением,
называющим файл и ошибку, — и в окне ничего не меняется. Поля файла:&lt;/p&gt;
</source>
        <translation>
&lt;h2&gt;Case files&lt;/h2&gt;
&lt;p&gt;A case file (JSON) holds every input, each with its unit in the field&apos;s name, and the lines
&lt;code&gt;&quot;format&quot;: &quot;ringvib-case&quot;&lt;/code&gt; and &lt;code&gt;&quot;version&quot;&lt;/code&gt; (the lowest version that has all its fields). Ctrl + Shift + S saves what the
next Start would calculate: the boxes&apos; texts read as numbers. A box the calculation would not accept (not a
number, negative where it must not be) is named in a message before the file name is asked for, and the cursor is put there.
Ctrl + O (or a file dropped on the window) types the file&apos;s values into the boxes in full, without rounding, and
calculates. The fields may come in any order; a file that is not JSON, in which a required field
is missing, or a field is unknown, repeated, not a finite number or negative where it must not be, a file
of another format or a newer version, larger than 1 MB or not text, is refused with one message
naming the file and the fault, and nothing in the window changes. The file&apos;s fields:&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>%1 и %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>&lt;p&gt;Сохраняется рисунок последнего завершённого расчёта: схема, эпюры, отмеченные при этом расчёте, легенда с её значениями и исходные величины мелко вверху слева. Формат выбирается по окончанию имени файла: %1 (и заглавными буквами); другое окончание или имя без окончания даёт сообщение, и ничего не записывается. Файл пишется целиком во временный файл той же папки и только потом заменяет прежний.&lt;/p&gt;</source>
        <translation>&lt;p&gt;What is saved is the picture of the last finished calculation: the scheme, the diagrams ticked at that calculation, the legend with its values and the inputs in small print at the upper left. The format is chosen by the file name&apos;s ending: %1 (in capitals too); another ending or a name without one gives a message, and nothing is written. The file is written whole to a temporary file in the same folder and only then replaces the old one.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>последний расчёт результатов не дал; показан прежний (F4 — обновить)</source>
        <translation>the last run gave no results; an earlier run is shown (F4 to refresh)</translation>
    </message>
    <message>
        <source>показан прежний расчёт (F4 — обновить)</source>
        <translation>an earlier run is shown (F4 to refresh)</translation>
    </message>
    <message>
        <source>Рисунок в отдельном окне</source>
        <translation>Picture in a window of its own</translation>
    </message>
    <message>
        <source>тот же рисунок в окне, которое можно растянуть и развернуть на весь экран; следует за каждым расчётом, фазой и анимацией</source>
        <translation>the same picture in a window that can be resized and maximised; it follows every run, the phase and the animation</translation>
    </message>
    <message>
        <source>Рисунок — Вынужденные колебания кольца под давлением</source>
        <translation>Picture — Forced oscillations of a ring under pressure</translation>
    </message>
    <message>
        <source>Нет результатов: расчёт в главном окне остановлен — %1</source>
        <translation>No results: the main window&apos;s run stopped — %1</translation>
    </message>
    <message>
        <source>Отчёт: титульный блок</source>
        <translation>Report: title block</translation>
    </message>
    <message>
        <source>Необязательные поля первой страницы; пустое поле не печатается.</source>
        <translation>Optional fields of the first page; an empty field is not printed.</translation>
    </message>
    <message>
        <source>Проект</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Выполнил</source>
        <translation>Prepared by</translation>
    </message>
    <message>
        <source>Проверил</source>
        <translation>Checked by</translation>
    </message>
    <message>
        <source> — стр. %1 из %2</source>
        <translation> — page %1 of %2</translation>
    </message>
    <message>
        <source>Показаны действительные части комплексных амплитуд.</source>
        <translation>The real parts of the complex amplitudes are shown.</translation>
    </message>
    <message>
        <source>Показаны Re(U·e^(iθ)) амплитуд U при %1.</source>
        <translation>Shown are Re(U·e^(iθ)) of the amplitudes U at %1.</translation>
    </message>
    <message>
        <source>фаза рисунка, легенды и наибольших значений</source>
        <translation>phase of the picture, the legend and the largest values</translation>
    </message>
    <message>
        <source>x — действительная часть амплитуды со знаком</source>
        <translation>x is the real part of the amplitude with its sign</translation>
    </message>
    <message>
        <source>x — значение Re(U·e^(iθ)) при %1 со знаком</source>
        <translation>x is the value Re(U·e^(iθ)) at %1 with its sign</translation>
    </message>
    <message>
        <source>, как в списке результатов (F4); угол отсчитан от узла 0 (внизу) вдоль кольца; при равных значениях назван первый узел.</source>
        <translation>, as in the result list (F4); the angle is counted from node 0 (at the bottom) along the ring; of equal values the first node is named.</translation>
    </message>
    <message>
        <source>, измерение «%1» (оранжевая)</source>
        <translation>, measurement “%1” (orange)</translation>
    </message>
    <message>
        <source>%1 рад/с, ζ = %2</source>
        <translation>%1 rad/s, ζ = %2</translation>
    </message>
    <message>
        <source>Измерение «%1»: в диапазоне кривой пиков нет.</source>
        <translation>Measurement “%1”: no peak in the curve&apos;s range.</translation>
    </message>
    <message>
        <source>Пики измерения «%1»: %2.</source>
        <translation>Peaks of the measurement “%1”: %2.</translation>
    </message>
    <message>
        <source>Открыть измерение…</source>
        <translation>Open measurement…</translation>
    </message>
    <message>
        <source>Измеренная кривая поверх расчётной: таблица CSV или с табуляцией — частота (в заголовке Hz или rad/s), амплитуда, м, и, если есть, фаза. Файл можно и перетащить в окно</source>
        <translation>A measured curve over the computed one: a CSV or tab-separated table of frequency (Hz or rad/s in the header), amplitude in m and, if there is one, phase. A file can also be dropped on the window</translation>
    </message>
    <message>
        <source>Убрать измерение</source>
        <translation>Remove measurement</translation>
    </message>
    <message>
        <source>Открыть измерение</source>
        <translation>Open measurement</translation>
    </message>
    <message>
        <source>Таблица CSV или с табуляцией (*.csv *.tsv *.txt *.dat);;Все файлы (*)</source>
        <translation>CSV or tab-separated table (*.csv *.tsv *.txt *.dat);;All files (*)</translation>
    </message>
    <message>
        <source>строка %1: </source>
        <translation>line %1: </translation>
    </message>
    <message>
        <source>Измерение не прочитано: %1: %2.</source>
        <translation>The measurement was not read: %1: %2.</translation>
    </message>
    <message>
        <source>измерение «%1»</source>
        <translation>measurement “%1”</translation>
    </message>
    <message>
        <source>рисунок в отдельном окне, которое можно растянуть: тот же рисунок в его размер</source>
        <translation>the picture in a window of its own that can be resized: the same picture at its size</translation>
    </message>
    <message>
        <source>перемещение поперёк плоскости кольца, вдоль n</source>
        <translation>displacement across the ring&apos;s plane, along n</translation>
    </message>
    <message>
        <source>поворот сечения относительно b</source>
        <translation>rotation of the section about b</translation>
    </message>
    <message>
        <source>крутящий момент относительно k</source>
        <translation>torque about k</translation>
    </message>
    <message>
        <source>изгибающий момент относительно b</source>
        <translation>bending moment about b</translation>
    </message>
    <message>
        <source>поперечная сила вдоль n</source>
        <translation>shear force along n</translation>
    </message>
    <message>
        <source>закручивание сечения относительно k</source>
        <translation>twist of the section about k</translation>
    </message>
    <message>
        <source>сила поперёк плоскости кольца не допускается: кольцо удержано в своей плоскости, считаются только формы в плоскости. Выберите другое направление силы или закрепление (окно модели, F8)</source>
        <translation>a force across the ring&apos;s plane is not allowed: the ring is held in its plane, only the in-plane modes count. Choose another direction of the force or another support (model window, F8)</translation>
    </message>
    <message>
        <source>%1.
Расчёт не выполнен.</source>
        <translation>%1.
Nothing was calculated.</translation>
    </message>
    <message>
        <source>поле «%1»: %2.</source>
        <translation>field “%1”: %2.</translation>
    </message>
    <message>
        <source>файл не читается (%1)</source>
        <translation>the file cannot be read (%1)</translation>
    </message>
    <message>
        <source>файл больше 16 МиБ</source>
        <translation>the file is larger than 16 MiB</translation>
    </message>
    <message>
        <source>нет заголовка: файл пуст</source>
        <translation>no header: the file is empty</translation>
    </message>
    <message>
        <source>в заголовке нужны столбцы частоты и амплитуды, разделённые табуляцией, запятой или точкой с запятой</source>
        <translation>the header needs a frequency and an amplitude column, separated by tabs, commas or semicolons</translation>
    </message>
    <message>
        <source>полей: %1, меньше, чем столбцов в заголовке</source>
        <translation>%1 field(s), fewer than the header&apos;s columns</translation>
    </message>
    <message>
        <source>«%1» — не число</source>
        <translation>“%1” is not a number</translation>
    </message>
    <message>
        <source>«%1» — не конечное число</source>
        <translation>“%1” is not a finite number</translation>
    </message>
    <message>
        <source>частота должна быть больше 0</source>
        <translation>the frequency must be above 0</translation>
    </message>
    <message>
        <source>амплитуда не может быть отрицательной</source>
        <translation>the amplitude must not be negative</translation>
    </message>
    <message>
        <source>частота должна быть больше предыдущей</source>
        <translation>the frequency must be above the one before it</translation>
    </message>
    <message>
        <source>меньше трёх строк с числами</source>
        <translation>fewer than three lines of numbers</translation>
    </message>
    <message>
        <source>ζ (модель)</source>
        <translation>ζ (model)</translation>
    </message>
    <message>
        <source>Коэффициент демпфирования по ширине пика на уровне 1/√2 его амплитуды: ζ = (w₂ − w₁)/(2·w); в скобках — что дают демпфирование узлов и материала модели для этой формы</source>
        <translation>Damping ratio from the width of the peak at 1/√2 of its amplitude: ζ = (w₂ − w₁)/(2·w); in brackets, what the model&apos;s node and material damping give for this mode</translation>
    </message>
    <message>
        <source>Проверка программы</source>
        <translation>Verification of the program</translation>
    </message>
    <message>
        <source>из плоскости n = %1</source>
        <translation>out of plane n = %1</translation>
    </message>
    <message>
        <source>в плоскости n = %1, антисимметричная</source>
        <translation>in plane n = %1, antisymmetric</translation>
    </message>
    <message>
        <source>в плоскости n = %1</source>
        <translation>in plane n = %1</translation>
    </message>
    <message>
        <source>Свободное кольцо раньше теряет устойчивость из плоскости: P₂ = %1 Н/м (n = %2). </source>
        <translation>The free ring buckles out of its plane first: P₂ = %1 N/m (n = %2). </translation>
    </message>
    <message>
        <source>. Из плоскости кольцо теряет устойчивость при P₂ = %1 Н/м (n = %2)</source>
        <translation>. Out of its plane the ring buckles at P₂ = %1 N/m (n = %2)</translation>
    </message>
    <message>
        <source>&lt;p&gt;С силой поперёк плоскости кольца (окно модели, F8) список, легенда и эпюры показывают величины движения из плоскости: W n, V b, M k, M b, а в списке столбцы&lt;/p&gt;</source>
        <translation>&lt;p&gt;With a force across the ring&apos;s plane (model window, F8) the list, the legend and the diagrams show the quantities of the motion out of the plane: W n, V b, M k, M b, and the list the columns&lt;/p&gt;</translation>
    </message>
    <message>
        <source>n=%1 из плоскости</source>
        <translation>n=%1 out of plane</translation>
    </message>
    <message>
        <source>Собственные частоты кольца обоих семейств в этом диапазоне:</source>
        <translation>The ring&apos;s natural frequencies of both families in this range:</translation>
    </message>
    <message>
        <source>Проверки нет: расчёт в главном окне остановлен — %1</source>
        <translation>No check: the main window&apos;s run stopped — %1</translation>
    </message>
    <message>
        <source>Кольцо потеряло устойчивость из плоскости: P ≥ %1</source>
        <translation>The ring has buckled out of its plane: P ≥ %1</translation>
    </message>
    <message>
        <source>форма</source>
        <translation>mode</translation>
    </message>
    <message>
        <source>Семейство и форма: в плоскости кольца (w_n по формуле выше) или из плоскости (sqrt(E·Jb/(d·So·R⁴))·n(n²−1)/sqrt(n²+E·Jb/(G·Jk))); касательная сила возбуждает формы, антисимметричные относительно точки нагрузки</source>
        <translation>Family and mode: in the ring&apos;s plane (w_n by the formula above) or out of it (sqrt(E·Jb/(d·So·R⁴))·n(n²−1)/sqrt(n²+E·Jb/(G·Jk))); a tangential force excites the modes antisymmetric about the load point</translation>
    </message>
    <message>
        <source>собственная форма</source>
        <translation>natural mode</translation>
    </message>
    <message>
        <source>Собственные частоты кольца обоих семейств в диапазоне, при любом направлении силы: в плоскости и из плоскости</source>
        <translation>The ring&apos;s natural frequencies of both families in the range, whatever the force&apos;s direction: in the plane and out of it</translation>
    </message>
    <message>
        <source>Частота формы n тонкого кольца её семейства без давления</source>
        <translation>Frequency of mode n of the thin ring of its family without pressure</translation>
    </message>
    <message>
        <source>текст титульного блока отчёта, необязательный</source>
        <translation>a text of the report&apos;s title block, optional</translation>
    </message>
    <message>
        <source>%1 из плоскости</source>
        <translation>%1 out of the plane</translation>
    </message>
    <message>
        <source>w, рад/с: резонансы форм n, штрихпунктир — из плоскости; красная — w, серая — P, пунктир — критическое P</source>
        <translation>w, rad/s: resonances of the modes n, dash-dotted — out of the plane; red — w, grey — P, dotted — the critical P</translation>
    </message>
    <message>
        <source>(%1): вынужденные колебания ответом не являются.</source>
        <translation>(%1): the forced oscillations are no answer.</translation>
    </message>
    <message>
        <source>Разрежение при нагрузке к центру: у кольца нет устойчивого положения.</source>
        <translation>Suction under a central load: the ring has no stable position.</translation>
    </message>
    <message>
        <source>Отношение к резонансу той же формы того же кольца без давления: влияние давления; форма из плоскости — с той же формой из плоскости</source>
        <translation>The ratio to the resonance of the same mode of the same ring without pressure: the effect of the pressure; an out-of-plane mode with the same out-of-plane mode</translation>
    </message>
    <message>
        <source>Кольцо заменено %1 прямыми участками (%2 узла; узлы 0 и %1 — две стороны разреза в одной точке). Сила Q приложена в узле %3 (вверху). Демпфирование узлов вязкое: %4 на перемещение, %5 на поворот; %6. Давление входит в динамическую задачу преднапряжением от его статического решения (следящее и к центру — ещё и жёсткостью нагрузки). Частоты до %7 включительно не рассчитываются. %8</source>
        <translation>The ring is replaced by %1 straight pieces (%2 nodes; nodes 0 and %1 are the two faces of a cut at one point). The force Q acts on node %3 (at the top). The node damping is viscous: %4 per translation, %5 per rotation; %6. The pressure enters the dynamic problem as the pre-stress of its static solution (a follower and a central pressure also as a load stiffness). Frequencies up to %7 are not solved. %8</translation>
    </message>
    <message>
        <source>вязкое демпфирование перемещений узла</source>
        <translation>viscous damping of the node translations</translation>
    </message>
    <message>
        <source>Н·м·с</source>
        <translation>N·m·s</translation>
    </message>
    <message>
        <source>вязкое демпфирование поворотов узла</source>
        <translation>viscous damping of the node rotations</translation>
    </message>
    <message>
        <source>поле «%1» не совпадает со значением сечения из поля «section»: сечение по размерам само задаёт So, Jn, Jb и Jk, и это поле можно не указывать.</source>
        <translation>the field “%1” is not the value the section of the field “section” gives: a section of dimensions sets So, Jn, Jb and Jk itself, so the field may be left out.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Руководство по проверке, docs/verification.md, перечисляет контрольные задачи программы: законы тонкого кольца в плоскости и из плоскости, задачу NAFEMS FV6 и непрерывное кольцо Тимошенко, критические давления трёх видов, статическое кольцевое усилие, демпфирование, баланс мощности и симметрию решения, постоянные кручения и напряжения, каждую с источником, эталонным значением, значением ringvib, отклонением, оценкой погрешности модели и допуском. Команда &lt;b&gt;ringvib-cli --verify&lt;/b&gt; решает их заново (с &lt;b&gt;--csv&lt;/b&gt; — таблицей для машины) и завершается с кодом 1, называя невыполненную задачу; сборка программы решает их один раз, и отчёт называет итог этого решения.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The verification manual, docs/verification.md, lists the program&apos;s reference cases: the thin-ring laws in and out of the plane, the NAFEMS FV6 benchmark and the continuous Timoshenko ring, the critical pressures of the three kinds, the static hoop force, damping, the power balance and the symmetry of a solution, torsion constants and stresses, each with its source, reference value, ringvib&apos;s value, deviation, estimate of the model&apos;s error and tolerance. The command &lt;b&gt;ringvib-cli --verify&lt;/b&gt; solves them again (with &lt;b&gt;--csv&lt;/b&gt;, as a table for a machine) and exits with status 1, naming the case that fails; each build of the program solves them once, and the report states the outcome of that run.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>решены при сборке этой программы (ringvib %1, %2)</source>
        <translation>were solved when this program was built (ringvib %1, %2)</translation>
    </message>
    <message>
        <source>Контрольные задачи руководства по проверке (docs/verification.md, ringvib-cli --verify) %1: все %2 контрольных задач выполнены.</source>
        <translation>The reference cases of the verification manual (docs/verification.md, ringvib-cli --verify) %1: all %2 reference cases pass.</translation>
    </message>
    <message>
        <source>Контрольные задачи руководства по проверке (docs/verification.md, ringvib-cli --verify) %1: не выполнены %2 из %3: %4. Результатам этой сборки программы доверять нельзя.</source>
        <translation>The reference cases of the verification manual (docs/verification.md, ringvib-cli --verify) %1: %2 of %3 fail: %4. The results of this build of the program cannot be trusted.</translation>
    </message>
    <message>
        <source>узел (от 0 до 159 или @градусы — ближайший узел)</source>
        <translation>node (0 to 159, or @degrees: the nearest node)</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>: список объектов с полями узла и значений</source>
        <translation>: a list of objects with the node and the values</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Опоры и другие силы.&lt;/b&gt; Упругое основание (kr, kt, kn, Н/м²) держит каждый метр кольца; каждый узел берёт свою долю длины кольца, как и массу. Опора в узле — масса, движущаяся с узлом, пружины вдоль b, k и n (Н/м) и пружина поворота сечения относительно n, в плоскости кольца (Н·м/рад). Другие силы действуют вместе с Q в одном расчёте, каждая в своём узле, со своим направлением, амплитудой и фазой (сила Q·cos(w·t + фаза)); резонансная кривая по-прежнему показывает перемещение узла силы Q вдоль неё. На схеме пружины и массы рисуются серым у своих узлов, другие силы — стрелками F1, F2, …; список результатов и файл CSV называют их в строке узла. На основании частоты и критические давления тонкого кольца считаются по законам кольца на основании (docs/model.md).&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Supports and further forces.&lt;/b&gt; An elastic foundation (kr, kt, kn, N/m²) holds every metre of the ring; each node takes its share of the ring&apos;s length, as of its mass. A support at a node is a mass moving with the node, springs along b, k and n (N/m) and a spring on the turn of the section about n, in the ring&apos;s plane (N·m/rad). Further forces act together with Q in one calculation, each at its node, with its direction, amplitude and phase (the force Q·cos(w·t + phase)); the resonance curve still shows the displacement of Q&apos;s node along Q. The scheme draws the springs and masses in grey at their nodes and the further forces as arrows F1, F2, …; the result list and the CSV file name them in the node&apos;s line. On a foundation the thin ring&apos;s frequencies and critical pressures follow the laws of a ring on a foundation (docs/model.md).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>в узле</source>
        <translation>at the node</translation>
    </message>
    <message>
        <source>Узел — номер от 0 до 159 или угол @градусы от узла 0 по нумерации (берётся ближайший узел); пустая клетка — 0. Действует со следующего расчёта (Start).</source>
        <translation>The node is a number from 0 to 159 or an angle @degrees from node 0 in the direction of the numbering (the nearest node is taken); an empty cell is 0. Takes effect with the next calculation (Start).</translation>
    </message>
    <message>
        <source>узел: от 0 до 159 или @градусы</source>
        <translation>node: 0 to 159 or @degrees</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Удалить выбранную строку; расчёт выполняется сразу</source>
        <translation>Remove the chosen row; the calculation runs at once</translation>
    </message>
    <message>
        <source>«%1» не записано как %2</source>
        <translation>«%1» is not written as %2</translation>
    </message>
    <message>
        <source>узел «%1» — не целое число и не угол @градусы</source>
        <translation>the node «%1» is neither a whole number nor an angle @degrees</translation>
    </message>
    <message>
        <source>узел %1 вне кольца: узлы от 0 до %2</source>
        <translation>the node %1 is outside the ring: the nodes are 0 to %2</translation>
    </message>
    <message>
        <source>неизвестный ключ «%1» (mass, kr, kt, kn, krot)</source>
        <translation>unknown key «%1» (mass, kr, kt, kn, krot)</translation>
    </message>
    <message>
        <source>ключ «%1» задан дважды</source>
        <translation>the key «%1» is given twice</translation>
    </message>
    <message>
        <source>%1 (%2, %3) не может быть отрицательной</source>
        <translation>%1 (%2, %3) must not be negative</translation>
    </message>
    <message>
        <source>%1 не может быть отрицательной</source>
        <translation>%1 must not be negative</translation>
    </message>
    <message>
        <source>«%1» — не направление силы (radial, tangential, normal)</source>
        <translation>«%1» is not a direction of a force (radial, tangential, normal)</translation>
    </message>
    <message>
        <source>нет ключа «%1»</source>
        <translation>the key «%1» is missing</translation>
    </message>
    <message>
        <source>элемент списка — не объект</source>
        <translation>the item of the list is not an object</translation>
    </message>
    <message>
        <source>%1 %2 (таблица «%3», окно модели F8): %4.
Расчёт не выполнен.</source>
        <translation>%1 %2 (table «%3», model window F8): %4.
Nothing was calculated.</translation>
    </message>
    <message>
        <source>поле «%1», элемент %2: %3.</source>
        <translation>field «%1», item %2: %3.</translation>
    </message>
    <message>
        <source>Опоры</source>
        <translation>Supports</translation>
    </message>
    <message>
        <source>радиальная жёсткость упругого основания на метр кольца (вдоль b)</source>
        <translation>radial stiffness of the elastic foundation per metre of the ring (along b)</translation>
    </message>
    <message>
        <source>пусто: нет</source>
        <translation>empty: none</translation>
    </message>
    <message>
        <source>касательная жёсткость упругого основания на метр кольца (вдоль k)</source>
        <translation>tangential stiffness of the elastic foundation per metre of the ring (along k)</translation>
    </message>
    <message>
        <source>жёсткость упругого основания поперёк плоскости на метр кольца (вдоль n)</source>
        <translation>stiffness of the elastic foundation across the plane per metre of the ring (along n)</translation>
    </message>
    <message>
        <source>масса</source>
        <translation>mass</translation>
    </message>
    <message>
        <source>заголовок частоты «%1» не называет единицу: rad/s, Hz, kHz или rpm (рад/с, Гц, кГц, об/мин)</source>
        <translation>the frequency&apos;s header “%1” names no unit: rad/s, Hz, kHz or rpm</translation>
    </message>
    <message>
        <source>единица частоты «%1» — не rad/s, Hz, kHz или rpm (рад/с, Гц, кГц, об/мин)</source>
        <translation>the frequency&apos;s unit “%1” is none of rad/s, Hz, kHz or rpm</translation>
    </message>
    <message>
        <source>единица амплитуды «%1» — не m, mm, cm или um (м, мм, см, мкм)</source>
        <translation>the amplitude&apos;s unit “%1” is none of m, mm, cm or um</translation>
    </message>
    <message>
        <source>мм</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>см</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>мкм</source>
        <translation>µm</translation>
    </message>
    <message>
        <source>мм²</source>
        <translation>mm²</translation>
    </message>
    <message>
        <source>см²</source>
        <translation>cm²</translation>
    </message>
    <message>
        <source>мм⁴</source>
        <translation>mm⁴</translation>
    </message>
    <message>
        <source>см⁴</source>
        <translation>cm⁴</translation>
    </message>
    <message>
        <source>Па</source>
        <translation>Pa</translation>
    </message>
    <message>
        <source>МПа</source>
        <translation>MPa</translation>
    </message>
    <message>
        <source>ГПа</source>
        <translation>GPa</translation>
    </message>
    <message>
        <source>Н/мм²</source>
        <translation>N/mm²</translation>
    </message>
    <message>
        <source>кПа</source>
        <translation>kPa</translation>
    </message>
    <message>
        <source>г/см³</source>
        <translation>g/cm³</translation>
    </message>
    <message>
        <source>т/м³</source>
        <translation>t/m³</translation>
    </message>
    <message>
        <source>кН</source>
        <translation>kN</translation>
    </message>
    <message>
        <source>кН·м</source>
        <translation>kN·m</translation>
    </message>
    <message>
        <source>Н/мм</source>
        <translation>N/mm</translation>
    </message>
    <message>
        <source>кН/м</source>
        <translation>kN/m</translation>
    </message>
    <message>
        <source>Гц</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>кГц</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>об/мин</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>мс</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>мкс</source>
        <translation>µs</translation>
    </message>
    <message>
        <source>Н·с/мм</source>
        <translation>N·s/mm</translation>
    </message>
    <message>
        <source>кН·с/м</source>
        <translation>kN·s/m</translation>
    </message>
    <message>
        <source>кН·м·с</source>
        <translation>kN·m·s</translation>
    </message>
    <message>
        <source>кг</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>радиальная пружина (вдоль b)</source>
        <translation>radial spring (along b)</translation>
    </message>
    <message>
        <source>пружина вдоль кольца (вдоль k)</source>
        <translation>spring along the ring (along k)</translation>
    </message>
    <message>
        <source>пружина поперёк плоскости (вдоль n)</source>
        <translation>spring across the plane (along n)</translation>
    </message>
    <message>
        <source>пружина поворота сечения относительно n (в плоскости кольца)</source>
        <translation>spring on the turn of the section about n (in the ring&apos;s plane)</translation>
    </message>
    <message>
        <source>Н·м/рад</source>
        <translation>N·m/rad</translation>
    </message>
    <message>
        <source>направление</source>
        <translation>direction</translation>
    </message>
    <message>
        <source>амплитуда</source>
        <translation>amplitude</translation>
    </message>
    <message>
        <source>фаза: сила Q·cos(w·t + фаза)</source>
        <translation>phase: the force Q·cos(w·t + phase)</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>радиальная</source>
        <translation>radial</translation>
    </message>
    <message>
        <source>касательная</source>
        <translation>tangential</translation>
    </message>
    <message>
        <source>поперёк плоскости</source>
        <translation>across the plane</translation>
    </message>
    <message>
        <source>Опоры и массы в узлах</source>
        <translation>Supports and masses at nodes</translation>
    </message>
    <message>
        <source>Опора</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>опоры и массы в узлах: масса, пружины вдоль b, k, n и поворота относительно n</source>
        <translation>supports and masses at nodes: a mass, springs along b, k, n and on the turn about n</translation>
    </message>
    <message>
        <source>Другие силы</source>
        <translation>Further forces</translation>
    </message>
    <message>
        <source>Сила</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>другие гармонические силы: узел, направление, амплитуда, фаза</source>
        <translation>further harmonic forces: node, direction, amplitude, phase</translation>
    </message>
    <message>
        <source>г</source>
        <translation>g</translation>
    </message>
    <message>
        <source>т</source>
        <translation>t</translation>
    </message>
    <message>
        <source>кН/м²</source>
        <translation>kN/m²</translation>
    </message>
    <message>
        <source>МН/м²</source>
        <translation>MN/m²</translation>
    </message>
</context>
</TS>
