/*
 * Holds the wording and actions of the program-wide keys as constant tables and looks function
 * keys up by a linear search. Both lookups walk FunctionKeys, so a row added there is recognised
 * by each of them and brings its help text along. The step keys have texts here but no lookup.
 */
#include "ui/WindowKeys.h"
#include "ui/Tr.h"

// The macro marks each help text for translation but leaves the source string in the table, so
// whoever shows it has to translate it then.
const std::array<TFunctionKey, 6> FunctionKeys{{
    {Qt::Key_F1, TWindowAction::Help, QT_TRANSLATE_NOOP("ringvib", "эта справка")},
    {Qt::Key_F4, TWindowAction::ResultList,
     QT_TRANSLATE_NOOP(
         "ringvib",
         "список результатов по узлам: заполняется результатами последнего расчёта и выводится на передний план")},
    {Qt::Key_F5, TWindowAction::ResonanceCurve,
     QT_TRANSLATE_NOOP("ringvib", "резонансная кривая: открывается (или пересчитывается и "
                                  "выводится на передний план) рядом с главным окном")},
    {Qt::Key_F6, TWindowAction::Animation,
     QT_TRANSLATE_NOOP("ringvib", "анимация: кольцо движется на рисунке; ещё раз F6 — неподвижный рисунок")},
    {Qt::Key_F7, TWindowAction::PictureWindow,
     QT_TRANSLATE_NOOP("ringvib", "рисунок в отдельном окне, которое можно растянуть: тот же рисунок в его размер")},
    {Qt::Key_F8, TWindowAction::ModelWindow,
     QT_TRANSLATE_NOOP("ringvib", "окно «Модель»: постоянные сечения осей b и k, направление силы, закрепление "
                                  "кольца и демпфирование; каждый расчёт читает их, как и поля главного окна")},
}};

// Compares the whole combination, modifiers included: F5 matches its row, Ctrl + F5 matches none
// and gives false.
bool IsFunctionKey(QKeyCombination keys) {
    for (const TFunctionKey& row : FunctionKeys) {
        if (keys == QKeyCombination(row.key)) return true;
    }
    return false;
}

// Compares the key code and leaves the modifiers out, so Ctrl + F5 gives ResonanceCurve here
// although IsFunctionKey is false for it.
std::optional<TWindowAction> FunctionKeyAction(const QKeyEvent& event) {
    for (const TFunctionKey& row : FunctionKeys) {
        if (event.key() == row.key) return row.action;
    }
    return std::nullopt;
}

// The row for FrequencyDown also has a %2, the lowest frequency, so its text takes two arguments
// where the other rows take one.
const std::array<TStepKeyText, 4> StepKeyTexts{{
    {TStep::FrequencyUp, QT_TRANSLATE_NOOP("ringvib", "Ctrl + «=» или Ctrl + «+» цифровой клавиатуры"),
     QT_TRANSLATE_NOOP("ringvib", "частота w на %1 выше, затем расчёт")},
    {TStep::FrequencyDown, QT_TRANSLATE_NOOP("ringvib", "Ctrl + «-» или Ctrl + «−» цифровой клавиатуры"),
     QT_TRANSLATE_NOOP("ringvib", "частота w на %1 ниже, но не ниже %2, затем расчёт")},
    {TStep::PressureUp, QT_TRANSLATE_NOOP("ringvib", "Shift + «=» или Shift + «+» цифровой клавиатуры"),
     QT_TRANSLATE_NOOP(
         "ringvib",
         "давление P на %1 больше, затем расчёт; в полях So … Q сочетание Shift + «=» вводит «+» (знак показателя, "
         "«2.10e+11»), шаг давления там делает Shift + «+» цифровой клавиатуры")},
    {TStep::PressureDown, QT_TRANSLATE_NOOP("ringvib", "Shift + «-» или Shift + «−» цифровой клавиатуры"),
     QT_TRANSLATE_NOOP("ringvib", "давление P на %1 меньше (может стать нулевым и отрицательным), затем расчёт")},
}};
