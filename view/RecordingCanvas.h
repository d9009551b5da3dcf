// A canvas that draws nothing and remembers every line, text and fill with the pen or font it was
// drawn with: the picture of a run as data, for tests and headless runs.
#pragma once

#include <string>
#include <vector>

#include "view/Canvas.h"

class TRecordingCanvas : public TCanvas {
public:
    struct Line {
        TPixel from, to;
        TColor color;
        int width;
    };
    struct Text {
        TPixel topLeft;
        std::string text;
        TColor color;
        std::string font;
        int points;
    };
    struct Fill {
        std::int64_t left, top, right, bottom;
        TColor color;
    };

    std::vector<Line> lines;
    std::vector<Text> texts;
    std::vector<Fill> fills;

    // Each character of the monospaced font counts this many pixels for the current point after a
    // text.
    int charWidth = 8;

    void SetFont(const std::string& name, int points, TColor color) override {
        fontName_ = name;
        fontPoints_ = points;
        fontColor_ = color;
    }
    void SetPen(TPenStyle, TColor color, int width) override {
        penColor_ = color;
        penWidth_ = width;
    }
    void SetPenColor(TColor color) override { penColor_ = color; }
    void SetPenWidth(int width) override { penWidth_ = width; }
    void SetBrushColor(TColor color) override { brushColor_ = color; }
    void FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) override {
        fills.push_back({left, top, right, bottom, brushColor_});
    }

    void Clear() {
        lines.clear();
        texts.clear();
        fills.clear();
    }
    const Text* FindText(const std::string& text) const {
        for (const Text& t : texts) {
            if (t.text == text) return &t;
        }
        return nullptr;
    }

protected:
    void DrawLine(TPixel from, TPixel to) override { lines.push_back({from, to, penColor_, penWidth_}); }
    std::int64_t DrawText(TPixel topLeft, const std::string& text) override {
        texts.push_back({topLeft, text, fontColor_, fontName_, fontPoints_});
        return static_cast<std::int64_t>(text.size()) * charWidth;
    }

private:
    std::string fontName_;
    int fontPoints_ = 0;
    TColor fontColor_{0, 0, 0};
    TColor penColor_{0, 0, 0};
    int penWidth_ = 1;
    TColor brushColor_{255, 255, 255};
};
