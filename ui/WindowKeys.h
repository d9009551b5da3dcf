// The main window's keys that work in every window of the program, one row each: the function keys,
// by which the window acts, and the step keys (ui/StepKeys.h) with what they do. The help lists both
// from here.
#pragma once

#include <QKeyEvent>
#include <array>
#include <optional>

#include "ui/StepKeys.h"

enum class TWindowAction { Help, ResultList, ResonanceCurve, Animation, PictureWindow, ModelWindow };

struct TFunctionKey {
    Qt::Key key;
    TWindowAction action;
    const char* help; // what it does, in Russian
};

extern const std::array<TFunctionKey, 6> FunctionKeys;

// Whether a key is one of the function keys.
bool IsFunctionKey(QKeyCombination keys);

// The action of a function key without modifiers, if it is one.
std::optional<TWindowAction> FunctionKeyAction(const QKeyEvent& event);

struct TStepKeyText {
    TStep step;
    const char* keys; // the keys as the user presses them
    const char* help; // what they do; %1 is the step with its unit
};

extern const std::array<TStepKeyText, 4> StepKeyTexts;
