// A run at or beyond the critical pressure of its kind says in the picture that the ring has
// buckled, and computes all the same; below it the picture says nothing of the kind.
#include <gtest/gtest.h>

#include <string>

#include "model/ThinRing.h"
#include "view/BucklingNote.h"
#include "view/Calculation.h"
#include "view/RecordingCanvas.h"

namespace {

std::string PictureTexts(const TRingParams& params) {
    TRecordingCanvas canvas;
    const TCalculation run = Calculate(params, canvas);
    EXPECT_FALSE(run.fault) << "a buckled ring is still computed";
    std::string texts;
    for (const auto& t : canvas.texts) texts += t.text + "\n";
    return texts;
}

TEST(BucklingNoteTest, ThePictureSaysWhenTheRingHasBuckledUnderItsKindOfPressure) {
    const struct {
        TPressureLoad kind;
        double P;
        const char* said; // empty: nothing said
    } cases[] = {
        {TPressureLoad::Fixed, 37799, ""},
        {TPressureLoad::Fixed, 37800, "P₂ = 37800 Н/м (постоянного направления)"},
        {TPressureLoad::Follower, 28349, ""},
        {TPressureLoad::Follower, 30000, "P₂ = 28350 Н/м (следящее (жидкость))"},
        {TPressureLoad::Central, 40000, ""},
        {TPressureLoad::Central, 42525, "P₂ = 42525 Н/м (к центру)"},
        {TPressureLoad::Central, -100, "Разрежение при нагрузке к центру"},
        {TPressureLoad::Fixed, -100, ""},
        {TPressureLoad::Follower, -40000, ""},
    };
    for (const auto& c : cases) {
        // Held in its plane, the ring buckles where its in-plane family does.
        TRingParams params;
        params.Support = TSupport::InPlane;
        params.PressureLoad = c.kind;
        params.P = c.P;
        const std::string texts = PictureTexts(params);
        const std::string name = std::to_string(static_cast<int>(c.kind)) + " at " + std::to_string(c.P);
        if (*c.said == '\0') {
            EXPECT_EQ(texts.find("устойчив"), std::string::npos) << name << ":\n" << texts;
            continue;
        }
        EXPECT_NE(texts.find(c.said), std::string::npos) << name << ":\n" << texts;
        EXPECT_NE(texts.find("Вынужденные колебания неустойчивого кольца ответом не являются."), std::string::npos)
            << name;
    }
}

// Where the note is drawn: its first line at the upper left below a saved picture's parameter lines,
// its second one directly under it (one line of its 10-point font lower), not further down where the
// load's arrows run.
TEST(BucklingNoteTest, TheSecondLineIsDrawnDirectlyUnderTheFirst) {
    for (const auto& [kind, P] :
         {std::pair{TPressureLoad::Fixed, 37800.0}, std::pair{TPressureLoad::Central, -100.0}}) {
        TRingParams params;
        params.Support = TSupport::InPlane; // the in-plane note, as before the other family counted
        params.PressureLoad = kind;
        params.P = P;
        TRecordingCanvas canvas;
        Calculate(params, canvas);
        const std::string note = BucklingNote(params, ".", canvas);
        const std::size_t newline = note.find('\n');
        ASSERT_NE(newline, std::string::npos);
        const TRecordingCanvas::Text* first = canvas.FindText(note.substr(0, newline));
        const TRecordingCanvas::Text* second = canvas.FindText(note.substr(newline + 1));
        ASSERT_TRUE(first && second) << note;
        EXPECT_EQ(first->topLeft.x, 8);
        EXPECT_EQ(first->topLeft.y, 44);
        EXPECT_EQ(second->topLeft.x, first->topLeft.x);
        EXPECT_EQ(second->topLeft.y, first->topLeft.y + 16);
        EXPECT_EQ(second->points, 10);
    }
}

// A free ring buckles out of its plane first under a pressure of fixed direction or a central one:
// the note comes at the lower, governing pressure and names the family and the mode; a follower
// pressure buckles it at the same 28350 N/m in either family, and the in-plane note stays.
TEST(BucklingNoteTest, AFreeRingSaysItWhereTheGoverningFamilyBuckles) {
    const struct {
        TPressureLoad kind;
        double P;
        const char* said;
    } cases[] = {
        {TPressureLoad::Fixed, 18265, ""},
        {TPressureLoad::Fixed, 18266, "из плоскости: P ≥ 18266 Н/м, n = 2\n(постоянного направления): "},
        {TPressureLoad::Fixed, 37800, "P₂ = 37800 Н/м (постоянного направления)"},
        {TPressureLoad::Central, 24354, ""},
        {TPressureLoad::Central, 30000, "из плоскости: P ≥ 24354 Н/м, n = 2\n(к центру): "},
        {TPressureLoad::Follower, 28349, ""},
        {TPressureLoad::Follower, 30000, "P₂ = 28350 Н/м (следящее (жидкость))"},
    };
    for (const auto& c : cases) {
        TRingParams params;
        params.PressureLoad = c.kind;
        params.P = c.P;
        const std::string texts = PictureTexts(params);
        const std::string name = std::to_string(static_cast<int>(c.kind)) + " at " + std::to_string(c.P);
        if (*c.said == '\0') {
            EXPECT_EQ(texts.find("устойчив"), std::string::npos) << name << ":\n" << texts;
            continue;
        }
        EXPECT_NE(texts.find(c.said), std::string::npos) << name << ":\n" << texts;
    }
}

} // namespace

namespace {

// Characters, not bytes: the note is UTF-8.
std::size_t CodePoints(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

// Each line of every note fits the picture in its monospaced 10-point font (8 pixels a character) from
// its left margin: a longer line would be cut at the picture's edge.
TEST(BucklingNoteTest, EveryLineOfTheNoteFitsThePicture) {
    for (const auto& [kind, P, support] : {std::tuple{TPressureLoad::Fixed, 18266.0, TSupport::Free},
                                           std::tuple{TPressureLoad::Fixed, 37800.0, TSupport::Free},
                                           std::tuple{TPressureLoad::Central, 30000.0, TSupport::Free},
                                           std::tuple{TPressureLoad::Follower, 30000.0, TSupport::Free},
                                           std::tuple{TPressureLoad::Central, -100.0, TSupport::InPlane},
                                           std::tuple{TPressureLoad::Fixed, 1.2345678e9, TSupport::InPlane}}) {
        TRingParams params;
        params.PressureLoad = kind;
        params.P = P;
        params.Support = support;
        TRecordingCanvas canvas;
        const std::string note = BucklingNote(params, ",", canvas);
        ASSERT_FALSE(note.empty()) << P;
        const std::size_t newline = note.find('\n');
        for (const std::string& line : {note.substr(0, newline), note.substr(newline + 1)})
            EXPECT_LE(8 + 8 * CodePoints(line), static_cast<std::size_t>(PictureWidth)) << line;
    }
}
