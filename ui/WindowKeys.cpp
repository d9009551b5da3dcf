#include "ui/WindowKeys.h"

const std::array<TFunctionKey, 4> FunctionKeys{{
    {Qt::Key_F1, TWindowAction::Help, "эта справка"},
    {Qt::Key_F4, TWindowAction::ResultList,
     "список результатов по узлам: заполняется результатами последнего расчёта и выводится на передний план"},
    {Qt::Key_F5, TWindowAction::ResonanceCurve,
     "резонансная кривая: открывается (или пересчитывается и выводится на передний план) рядом с главным окном"},
    {Qt::Key_F6, TWindowAction::Animation, "анимация: кольцо движется на рисунке; ещё раз F6 — неподвижный рисунок"},
}};

std::optional<TWindowAction> FunctionKeyAction(const QKeyEvent& event) {
    for (const TFunctionKey& row : FunctionKeys) {
        if (event.key() == row.key) return row.action;
    }
    return std::nullopt;
}

const std::array<TStepKeyText, 4> StepKeyTexts{{
    {TStep::FrequencyUp, "Ctrl + «=» или Ctrl + «+» цифровой клавиатуры", "частота w на %1 выше, затем расчёт"},
    {TStep::FrequencyDown, "Ctrl + «-» или Ctrl + «−» цифровой клавиатуры",
     "частота w на %1 ниже, но не ниже 1 рад/с, затем расчёт"},
    {TStep::PressureUp, "Shift + «=» или Shift + «+» цифровой клавиатуры",
     "давление P на %1 больше, затем расчёт; в полях So … Q сочетание Shift + «=» вводит «+» (знак показателя, "
     "«2.10e+11»), шаг давления там делает Shift + «+» цифровой клавиатуры"},
    {TStep::PressureDown, "Shift + «-» или Shift + «−» цифровой клавиатуры",
     "давление P на %1 меньше (может стать нулевым и отрицательным), затем расчёт"},
}};
