// Texts of the picture that the windows show in their language. The drawing code stays free of Qt:
// it marks a text with VIEW_TRANSLATE_NOOP (which Qt's lupdate reads like QT_TRANSLATE_NOOP) and asks
// the canvas for its translation (TCanvas::Translate); numbers go in afterwards for "%1".
#pragma once

#include <string>
#include <string_view>

#define VIEW_TRANSLATE_NOOP(context, text) text

// The text with its first "%1" replaced by the value.
inline std::string WithArg(std::string text, std::string_view value) {
    const std::size_t at = text.find("%1");
    if (at != std::string::npos) text.replace(at, 2, value);
    return text;
}
