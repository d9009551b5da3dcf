#include "ui/PictureMenu.h"

const std::array<TPictureMenuEntry, 8> PictureMenu{{
    {TPictureAction::SavePicture, "Сохранить рисунок…", Qt::CTRL | Qt::Key_S,
     "рисунок последнего завершённого расчёта в файл; формат — по окончанию имени", false},
    {TPictureAction::CopyPicture, "Копировать рисунок", Qt::CTRL | Qt::SHIFT | Qt::Key_C,
     "рисунок в буфер обмена, как изображение", false},
    {TPictureAction::Print, "Печать…", Qt::CTRL | Qt::Key_P,
     "рисунок на принтер или в файл PDF через окно печати, на всю ширину страницы", false},
    {TPictureAction::Report, "Отчёт…", Qt::CTRL | Qt::Key_R,
     "отчёт о расчёте в PDF: исходные данные, рисунок, наибольшие значения, резонансы, частоты от давления и сам "
     "расчёт как текст",
     false},
    {TPictureAction::Colours, "Цвета рисунка", QKeyCombination(),
     "цвета сохраняемого, копируемого и печатаемого рисунка (см. ниже)", false},
    {TPictureAction::Animation, "Анимация", QKeyCombination(Qt::Key_F6),
     "движение кольца на рисунке; отмечено, пока кольцо движется", false},
    {TPictureAction::SaveCase, "Сохранить расчёт…", Qt::CTRL | Qt::SHIFT | Qt::Key_S,
     "девять исходных величин в файл расчёта (JSON); поле с ошибкой называется до выбора имени файла", true},
    {TPictureAction::OpenCase, "Открыть расчёт…", Qt::CTRL | Qt::Key_O,
     "исходные величины из файла расчёта в поля окна и расчёт; файл можно и перетащить на окно", false},
}};

const TPictureMenuEntry& PictureMenuEntry(TPictureAction action) {
    for (const TPictureMenuEntry& entry : PictureMenu) {
        if (entry.action == action) return entry;
    }
    return PictureMenu.front(); // every action has its entry
}
