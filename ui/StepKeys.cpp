#include "ui/StepKeys.h"

namespace {

// +1 for the main keyboard's "=" key or the keypad's "+", -1 for the main keyboard's "-" key or the
// keypad's "-", 0 for any other key.
int StepDirection(const QKeyEvent& event, const QString& platform) {
    if (event.modifiers() & Qt::KeypadModifier) {
        if (event.key() == Qt::Key_Plus) return +1;
        if (event.key() == Qt::Key_Minus) return -1;
        return 0;
    }
    switch (event.key()) {
    case Qt::Key_Equal:
    case Qt::Key_Plus: // Shift + "=" on common layouts
        return +1;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: // Shift + "-"
        return -1;
    default:
        break;
    }
    // Layouts on which the two keys produce other characters: X11 and Wayland report the physical
    // key as its evdev code + 8, Windows as its virtual key (187 "=", 189 "-").
    if (platform == "xcb" || platform.startsWith("wayland")) {
        if (event.nativeScanCode() == 21) return +1;
        if (event.nativeScanCode() == 20) return -1;
    } else if (platform == "windows") {
        if (event.nativeVirtualKey() == 187) return +1;
        if (event.nativeVirtualKey() == 189) return -1;
    }
    return 0;
}

} // namespace

TStepKey StepKeyOf(const QKeyEvent& event, bool inParameterBox, const QString& platform) {
    const int direction = StepDirection(event, platform);
    if (direction == 0) return {};
    const Qt::KeyboardModifiers held = event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    // Qt types a keypad character whenever the modifiers are not exactly Ctrl: with Ctrl held it
    // would only corrupt the box it lands in.
    if (keypad && (held & Qt::ControlModifier) && held != Qt::ControlModifier) return {TStep::None, true};
    if (held == Qt::ControlModifier) return {direction > 0 ? TStep::FrequencyUp : TStep::FrequencyDown, true};
    if (held == Qt::ShiftModifier) {
        // Shift + "=" is how "+" is typed: in a parameter box it is the sign of an exponent. The
        // keypad's "+" still steps there.
        if (direction > 0 && !keypad && inParameterBox) return {};
        return {direction > 0 ? TStep::PressureUp : TStep::PressureDown, true};
    }
    return {};
}
