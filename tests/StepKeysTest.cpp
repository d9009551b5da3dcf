/*
 * Runs a table of key presses through StepKeyOf and checks both parts of each answer: the step,
 * and whether the key counts as used. Every row becomes a key event carrying a key, modifiers and
 * native codes, and goes in together with the parameter box flag and a platform name. The rows
 * cover the characters of the main keyboard, then the keypad, then keys recognised by their native
 * code when the layout gives another character. Rows share no state, so their order does not
 * matter and new ones can go anywhere in the table.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <string>

#include "ui/StepKeys.h"

namespace {

// Turns a step into words for the failure message of the step check. The switch has no default, so
// a new enumerator needs its own case here or it is reported as "?".
const char* StepName(TStep step) {
    switch (step) {
    case TStep::None:
        return "none";
    case TStep::FrequencyUp:
        return "frequency up";
    case TStep::FrequencyDown:
        return "frequency down";
    case TStep::PressureUp:
        return "pressure up";
    case TStep::PressureDown:
        return "pressure down";
    }
    // Reached only by a value that matches no case; the message then still gets a valid string to
    // print.
    return "?";
}

// Every rule of the step keys, key by key: the step and whether the key stays in the window. The
// native codes are those of the physical key: evdev code + 8 on X11 and Wayland (21 "=", 20 "-"),
// the virtual key on Windows (187 "=", 189 "-"); 0 where the case does not need them.
TEST(StepKeysTest, EveryKeyGivesItsStep) {
    // The keypad flag is what tells the two plus keys apart, as both arrive as Qt::Key_Plus. With
    // Shift in a parameter box, the plus without the flag gives no step, while the plus with it
    // gives PressureUp.
    const Qt::KeyboardModifiers none = Qt::NoModifier, ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier,
                                alt = Qt::AltModifier, pad = Qt::KeypadModifier;
    // Rows fill this aggregate by position, so the order of the fields must match the columns of
    // the table.
    struct TCase {
        // Printed by both expectations. The loop checks all rows on the same lines, so this text
        // is what identifies the failing one.
        const char* name;
        // The key as the layout reports it, not the place on the keyboard: Shift with "=" arrives
        // as Qt::Key_Plus, and on a German layout the same place gives Qt::Key_Dead_Acute.
        int key;
        Qt::KeyboardModifiers modifiers;
        // Matters for Shift with the main "=" key: PressureUp and used outside a box, no step and
        // not used inside one. Shift with the "-" key gives PressureDown in both.
        bool inParameterBox;
        // Decides which native code counts: the scan code for "xcb", "wayland" and "wayland-egl",
        // the virtual key for "windows", neither for "offscreen". With Qt::Key_ssharp and the
        // codes 20 and 189, "offscreen" therefore expects no step.
        const char* platform;
        // Both have the same type, so swapped values would still compile; the scan code comes
        // first, as in the event's constructor.
        quint32 scanCode, virtualKey;
        TStep step;
        // Not implied by the step: Ctrl+Shift with keypad "+" expects no step and yet a used key.
        // Every row that expects a step also expects true.
        bool used;
    };
    // clang-format off
    const TCase cases[] = {
        {"Ctrl+=",                      Qt::Key_Equal,      ctrl,               false, "xcb",       21, 0, TStep::FrequencyUp,   true},
        {"Ctrl+= in a parameter box",   Qt::Key_Equal,      ctrl,               true,  "xcb",       21, 0, TStep::FrequencyUp,   true},
        {"Ctrl+- ",                     Qt::Key_Minus,      ctrl,               false, "xcb",       20, 0, TStep::FrequencyDown, true},
        {"Ctrl+- in a parameter box",   Qt::Key_Minus,      ctrl,               true,  "offscreen",  0, 0, TStep::FrequencyDown, true},
        {"Ctrl+\"+\" (a layout's \"+\")", Qt::Key_Plus,     ctrl,               false, "offscreen",  0, 0, TStep::FrequencyUp,   true},
        {"Ctrl+\"_\"",                  Qt::Key_Underscore, ctrl,               false, "offscreen",  0, 0, TStep::FrequencyDown, true},
        {"Shift+= (\"+\")",             Qt::Key_Plus,       shift,              false, "xcb",       21, 0, TStep::PressureUp,    true},
        {"Shift+= (\"+\") in a parameter box", Qt::Key_Plus, shift,             true,  "xcb",       21, 0, TStep::None,          false},
        {"Shift+- (\"_\")",             Qt::Key_Underscore, shift,              false, "xcb",       20, 0, TStep::PressureDown,  true},
        {"Shift+- (\"_\") in a parameter box", Qt::Key_Underscore, shift,       true,  "xcb",       20, 0, TStep::PressureDown,  true},
        {"Shift+\"=\"",                 Qt::Key_Equal,      shift,              false, "offscreen",  0, 0, TStep::PressureUp,    true},
        {"Shift+\"=\" in a parameter box", Qt::Key_Equal,   shift,              true,  "offscreen",  0, 0, TStep::None,          false},
        {"Ctrl+keypad +",               Qt::Key_Plus,       ctrl | pad,         false, "xcb",       86, 0, TStep::FrequencyUp,   true},
        {"Ctrl+keypad -",               Qt::Key_Minus,      ctrl | pad,         true,  "xcb",       82, 0, TStep::FrequencyDown, true},
        {"Shift+keypad +",              Qt::Key_Plus,       shift | pad,        false, "xcb",       86, 0, TStep::PressureUp,    true},
        {"Shift+keypad + in a parameter box", Qt::Key_Plus, shift | pad,        true,  "xcb",       86, 0, TStep::PressureUp,    true},
        {"Shift+keypad -",              Qt::Key_Minus,      shift | pad,        true,  "xcb",       82, 0, TStep::PressureDown,  true},
        {"keypad + alone types",        Qt::Key_Plus,       pad,                false, "xcb",       86, 0, TStep::None,          false},
        {"keypad - alone types",        Qt::Key_Minus,      pad,                true,  "xcb",       82, 0, TStep::None,          false},
        {"= alone types",               Qt::Key_Equal,      none,               false, "xcb",       21, 0, TStep::None,          false},
        {"- alone types",               Qt::Key_Minus,      none,               true,  "xcb",       20, 0, TStep::None,          false},
        {"Ctrl+Shift+=",                Qt::Key_Plus,       ctrl | shift,       false, "xcb",       21, 0, TStep::None,          false},
        {"Ctrl+Shift+-",                Qt::Key_Underscore, ctrl | shift,       false, "xcb",       20, 0, TStep::None,          false},
        {"Alt+=",                       Qt::Key_Equal,      alt,                false, "xcb",       21, 0, TStep::None,          false},
        {"Ctrl+Alt+-",                  Qt::Key_Minus,      ctrl | alt,         false, "xcb",       20, 0, TStep::None,          false},
        {"Shift+Alt+=",                 Qt::Key_Plus,       shift | alt,        false, "xcb",       21, 0, TStep::None,          false},
        // Ctrl with another modifier would type the keypad's character: no step, and the box never sees it.
        {"Ctrl+Shift+keypad +",         Qt::Key_Plus,       ctrl | shift | pad, false, "xcb",       86, 0, TStep::None,          true},
        {"Ctrl+Shift+keypad - in a parameter box", Qt::Key_Minus, ctrl | shift | pad, true, "xcb", 82, 0, TStep::None,          true},
        {"Ctrl+Alt+keypad +",           Qt::Key_Plus,       ctrl | alt | pad,   false, "xcb",       86, 0, TStep::None,          true},
        {"Shift+Alt+keypad +",          Qt::Key_Plus,       shift | alt | pad,  false, "xcb",       86, 0, TStep::None,          false},
        {"Ctrl+keypad *",               Qt::Key_Asterisk,   ctrl | pad,         false, "xcb",       63, 0, TStep::None,          false},
        {"Ctrl+keypad = (no step key)", Qt::Key_Equal,      ctrl | pad,         false, "xcb",       21, 0, TStep::None,          false},
        {"Ctrl+0",                      Qt::Key_0,          ctrl,               false, "xcb",       19, 0, TStep::None,          false},
        // Layouts on which the keys produce other characters (German: "´" and "ß").
        {"X11: Ctrl+the \"=\" key",     Qt::Key_Dead_Acute, ctrl,               false, "xcb",       21, 0, TStep::FrequencyUp,   true},
        {"X11: Ctrl+the \"-\" key",     Qt::Key_ssharp,     ctrl,               false, "xcb",       20, 0, TStep::FrequencyDown, true},
        {"X11: Shift+the \"=\" key",    Qt::Key_Dead_Grave, shift,              false, "xcb",       21, 0, TStep::PressureUp,    true},
        {"X11: Shift+the \"=\" key in a parameter box", Qt::Key_Dead_Grave, shift, true, "xcb",     21, 0, TStep::None,          false},
        {"X11: Shift+the \"-\" key",    Qt::Key_Question,   shift,              true,  "xcb",       20, 0, TStep::PressureDown,  true},
        {"X11: Ctrl+another key",       Qt::Key_ssharp,     ctrl,               false, "xcb",       19, 0, TStep::None,          false},
        {"Wayland: Ctrl+the \"-\" key", Qt::Key_ssharp,     ctrl,               false, "wayland",   20, 0, TStep::FrequencyDown, true},
        {"Wayland EGL: Shift+the \"=\" key", Qt::Key_Dead_Grave, shift,         false, "wayland-egl", 21, 0, TStep::PressureUp,  true},
        {"Windows: Ctrl+the \"=\" key", Qt::Key_Dead_Acute, ctrl,               false, "windows",   13, 187, TStep::FrequencyUp, true},
        {"Windows: Shift+the \"-\" key", Qt::Key_Question,  shift,              false, "windows",   12, 189, TStep::PressureDown, true},
        {"Windows: a scan code is no virtual key", Qt::Key_ssharp, ctrl,        false, "windows",   20, 0, TStep::None,          false},
        {"X11: a virtual key is no scan code", Qt::Key_ssharp, ctrl,            false, "xcb",        0, 189, TStep::None,        false},
        {"another platform: no physical key", Qt::Key_ssharp, ctrl,             false, "offscreen", 20, 189, TStep::None,        false},
        // The physical key counts only on the main keyboard.
        {"X11: Ctrl+keypad key at scan code 21", Qt::Key_Dead_Acute, ctrl | pad, false, "xcb",     21, 0, TStep::None,          false},
    };
    // clang-format on
    for (const TCase& c : cases) {
        // The longer constructor is needed because the short one leaves the native codes at 0, and
        // the rows that depend on the physical key would then find no step. The last argument is
        // the native modifiers, which no row sets.
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.scanCode, c.virtualKey, 0);
        // The platform name comes from the row, not from the running application, so the Windows
        // and X11 rows can be checked on the same machine.
        const TStepKey key = StepKeyOf(event, c.inParameterBox, QString::fromLatin1(c.platform));
        // EXPECT rather than ASSERT lets the loop go on after a failure, so one run reports all
        // wrong rows.
        EXPECT_EQ(key.step, c.step) << c.name << ": " << StepName(key.step);
        // Checked separately because rows can differ in this alone: with keypad "+", Ctrl+Alt and
        // Shift+Alt both give no step, but only the first is used.
        EXPECT_EQ(key.used, c.used) << c.name;
    }
}

} // namespace
