// The step keys of the main window: Ctrl alone with the main keyboard's "=" or "-" key steps the
// frequency, Shift alone with the same keys the pressure; the keypad's "+" and "-" do the same with
// either modifier.
#pragma once

#include <QGuiApplication>
#include <QKeyEvent>
#include <QString>

enum class TStep { None, FrequencyUp, FrequencyDown, PressureUp, PressureDown };

// What the window does with a key: the step it asks for, and whether the key ends in the window
// rather than reaching the focused control.
struct TStepKey {
    TStep step = TStep::None;
    bool used = false;
};

// The step of a key going to a parameter box (e1..e7) or to any other control. The main keyboard's
// keys are found whatever character they produce with the modifiers held: by their key or, on
// layouts where they produce other characters, by where they sit on the keyboard, which platform
// (the window system's name, as QGuiApplication::platformName gives it) tells how to read.
TStepKey StepKeyOf(const QKeyEvent& event, bool inParameterBox,
                   const QString& platform = QGuiApplication::platformName());
