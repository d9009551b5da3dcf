/*
 * Holds the picture's menu as one constant table and finds a single entry by a linear search for
 * its action. The texts are Russian source strings only marked for translation, so whoever shows
 * them translates them first. TPictureWindow walks the same table and keeps four of the actions,
 * so a caption or shortcut changed here changes there too.
 */
#include "ui/PictureMenu.h"
#include "ui/Tr.h"

// Rows stand in menu order. An entry with an empty QKeyCombination has no shortcut. The array's
// length is also written in the header's declaration, so a new row means raising both numbers.
const std::array<TPictureMenuEntry, 10> PictureMenu{{
    {TPictureAction::SavePicture, QT_TRANSLATE_NOOP("ringvib", "Сохранить рисунок…"), Qt::CTRL | Qt::Key_S,
     QT_TRANSLATE_NOOP("ringvib", "рисунок последнего завершённого расчёта в файл; формат — по окончанию имени"),
     false},
    {TPictureAction::CopyPicture, QT_TRANSLATE_NOOP("ringvib", "Копировать рисунок"), Qt::CTRL | Qt::SHIFT | Qt::Key_C,
     QT_TRANSLATE_NOOP("ringvib", "рисунок в буфер обмена, как изображение"), false},
    {TPictureAction::Print, QT_TRANSLATE_NOOP("ringvib", "Печать…"), Qt::CTRL | Qt::Key_P,
     QT_TRANSLATE_NOOP("ringvib", "рисунок на принтер или в файл PDF через окно печати, на всю ширину страницы"),
     false},
    {TPictureAction::Report, QT_TRANSLATE_NOOP("ringvib", "Отчёт…"), Qt::CTRL | Qt::Key_R,
     QT_TRANSLATE_NOOP(
         "ringvib",
         "отчёт о расчёте в PDF: исходные данные, рисунок, наибольшие значения, резонансы, частоты от давления и сам "
         "расчёт как текст"),
     false},
    {TPictureAction::Colours, QT_TRANSLATE_NOOP("ringvib", "Цвета рисунка"), QKeyCombination(),
     QT_TRANSLATE_NOOP("ringvib", "цвета сохраняемого, копируемого и печатаемого рисунка (см. ниже)"), false},
    {TPictureAction::Animation, QT_TRANSLATE_NOOP("ringvib", "Анимация"), QKeyCombination(Qt::Key_F6),
     QT_TRANSLATE_NOOP("ringvib", "движение кольца на рисунке; отмечено, пока кольцо движется"), false},
    {TPictureAction::PictureWindow, QT_TRANSLATE_NOOP("ringvib", "Рисунок в отдельном окне"),
     QKeyCombination(Qt::Key_F7),
     QT_TRANSLATE_NOOP("ringvib", "тот же рисунок в окне, которое можно растянуть и развернуть на весь экран; "
                                  "следует за каждым расчётом, фазой и анимацией"),
     false},
    {TPictureAction::ModelWindow, QT_TRANSLATE_NOOP("ringvib", "Модель…"), QKeyCombination(Qt::Key_F8),
     QT_TRANSLATE_NOOP("ringvib",
                       "окно остальных исходных величин модели: сечение, нагрузка, закрепление, демпфирование"),
     false},
    {TPictureAction::SaveCase, QT_TRANSLATE_NOOP("ringvib", "Сохранить расчёт…"), Qt::CTRL | Qt::SHIFT | Qt::Key_S,
     QT_TRANSLATE_NOOP("ringvib",
                       "все исходные величины в файл расчёта (JSON); поле с ошибкой называется до выбора имени файла"),
     true},
    {TPictureAction::OpenCase, QT_TRANSLATE_NOOP("ringvib", "Открыть расчёт…"), Qt::CTRL | Qt::Key_O,
     QT_TRANSLATE_NOOP("ringvib",
                       "исходные величины из файла расчёта в поля окна и расчёт; файл можно и перетащить на окно"),
     false},
}};

// Searches by action because the enum's order is not the table's: ModelWindow has the value 6 but
// stands at index 7, after PictureWindow. The reference points into the constant table, so it may
// be kept.
const TPictureMenuEntry& PictureMenuEntry(TPictureAction action) {
    for (const TPictureMenuEntry& entry : PictureMenu) {
        if (entry.action == action) return entry;
    }
    return PictureMenu.front(); // every action has its entry
}
