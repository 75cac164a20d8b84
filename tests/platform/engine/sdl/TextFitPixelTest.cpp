#include "HeadlessScreenTest.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/sdl/SdlBackend.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Platform;

namespace
{
struct Box
{
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1; // painted pixels, inclusive; x1 < x0 when none
    bool Empty() const { return x1 < x0; }
    int Height() const { return y1 - y0 + 1; }
};

class TextFitPixelTest : public Platform::Test::HeadlessScreenTest
{
protected:
    // The bounding box of everything drawn inside x0..x1, y0..y1 (top-left origin).
    Box PaintedBox(int x0, int y0, int x1, int y1)
    {
        std::vector<uint8_t> px;
        EXPECT_TRUE(engine->Renderer()->ReadPixels(x0, y0, x1 - x0, y1 - y0, px));
        Box box{x1, y1, x0 - 1, y0 - 1};
        const int w = x1 - x0;
        for (size_t i = 0; i + 3 < px.size(); i += 4)
        {
            if (std::abs(px[i] - clear[0]) <= 3 && std::abs(px[i + 1] - clear[1]) <= 3 &&
                std::abs(px[i + 2] - clear[2]) <= 3)
                continue;
            const int x = x0 + static_cast<int>(i / 4) % w, y = y0 + static_cast<int>(i / 4) / w;
            box.x0 = std::min(box.x0, x);
            box.x1 = std::max(box.x1, x);
            box.y0 = std::min(box.y0, y);
            box.y1 = std::max(box.y1, y);
        }
        return box;
    }

    // Draws `text` in a label of w by h at the screen's centre and gives what it painted.
    Box Draw(const std::string& text, float w, float h, int size)
    {
        SceneObject* o = engine->CreateObject("Label", canvas);
        o->AddComponent<RectTransform>()->SetSizeDelta({w, h});
        auto* label = o->AddComponent<TextLabel>();
        label->SetFontSize(size);
        label->SetText(text);
        engine->DrawFrameTo(*engine->Renderer());
        if (clear.empty())
        {
            std::vector<uint8_t> px;
            EXPECT_TRUE(engine->Renderer()->ReadPixels(2, 1130, 1, 1, px));
            clear.assign(px.begin(), px.begin() + 3);
        }
        const Box box = PaintedBox(0, 300, 640, 836);
        engine->DestroyImmediate(o);
        return box;
    }
};

// Captions of buttons and prices: one word (or one price) never breaks. It shrinks into its
// rectangle's width and stays one line, in a rectangle one line high or two.
TEST_F(TextFitPixelTest, ACaptionNeverBreaksInsideAWord)
{
    struct Case
    {
        const char* text;
        float width, height;
        int fontSize;
    };
    const Case cases[] = {
        {.text = "Account", .width = 90, .height = 40, .fontSize = 30},
        {.text = "Account", .width = 90, .height = 90, .fontSize = 30},
        {.text = "Continue", .width = 100, .height = 44, .fontSize = 30},
        {.text = "Continue", .width = 100, .height = 90, .fontSize = 30},
        {.text = "HK$1.99", .width = 80, .height = 40, .fontSize = 30},
        {.text = "HK$1.99", .width = 80, .height = 90, .fontSize = 30},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(static_cast<int>(c.width)) + "x" +
                     std::to_string(static_cast<int>(c.height)));
        const Box box = Draw(c.text, c.width, c.height, c.fontSize);
        ASSERT_FALSE(box.Empty());
        const int left = 320 - static_cast<int>(c.width / 2), right = 320 + static_cast<int>(c.width / 2);
        EXPECT_GE(box.x0, left - 1) << "left of its rectangle";
        EXPECT_LE(box.x1, right + 1) << "right of its rectangle";
        // One line of a 30 pixel font is at most about 36 pixels high; two are past 50.
        EXPECT_LT(box.Height(), 40) << "the caption broke onto a second line";
    }
}

// Sentences wrap at spaces inside their width; long Chinese wraps between characters, inside
// its width, onto several lines.
TEST_F(TextFitPixelTest, LongTextsWrapInsideTheirWidth)
{
    struct Case
    {
        const char* text;
        float width, height;
        int fontSize;
        int minLines;
    };
    const Case cases[] = {
        {.text = "Win levels to earn stars for your tasks.",
         .width = 200,
         .height = 160,
         .fontSize = 24,
         .minLines = 2},
        {.text = "这是你的小镇，完成任务让它焕然一新！每个任务需要星星，完成任务即可修复小镇的一部分！",
         .width = 220,
         .height = 220,
         .fontSize = 24,
         .minLines = 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        const Box box = Draw(c.text, c.width, c.height, c.fontSize);
        ASSERT_FALSE(box.Empty());
        const int left = 320 - static_cast<int>(c.width / 2), right = 320 + static_cast<int>(c.width / 2);
        EXPECT_GE(box.x0, left - 1);
        EXPECT_LE(box.x1, right + 1);
        EXPECT_GE(box.Height(), c.minLines * c.fontSize) << "fewer lines than the text needs";
    }
}

// Wrapped text too long for its box shrinks until its lines stay inside the box.
TEST_F(TextFitPixelTest, WrappedTextShrinksIntoItsBox)
{
    const char* texts[] = {
        "Finish tasks to bring the town back to life, one repair after another, all summer long.",
        "每个任务需要星星，完成任务即可修复小镇的一部分！赢得关卡获得星星来完成任务。",
    };
    for (const char* text : texts)
    {
        SCOPED_TRACE(text);
        const Box box = Draw(text, 240, 110, 28);
        ASSERT_FALSE(box.Empty());
        EXPECT_GE(box.y0, 568 - 55 - 1) << "above its box";
        EXPECT_LE(box.y1, 568 + 55 + 1) << "below its box";
        EXPECT_GE(box.x0, 320 - 120 - 1);
        EXPECT_LE(box.x1, 320 + 120 + 1);
    }
}

// A Chinese caption stands where a Latin one stands in the same box: its characters' middle at
// the capitals' middle, not lower (the Chinese face's line is taller below its glyphs).
TEST_F(TextFitPixelTest, ChineseCaptionsShareTheLatinMiddle)
{
    struct Case
    {
        const char* chinese;
        const char* latin;
        int fontSize;
    };
    const Case cases[] = {
        {.chinese = "使用", .latin = "Use", .fontSize = 26},
        {.chinese = "锤子", .latin = "Hammer", .fontSize = 40},
        {.chinese = "任务", .latin = "Tasks", .fontSize = 30},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.chinese);
        const Box chinese = Draw(c.chinese, 200, 80, c.fontSize);
        const Box latin = Draw(c.latin, 200, 80, c.fontSize);
        ASSERT_FALSE(chinese.Empty());
        ASSERT_FALSE(latin.Empty());
        EXPECT_NEAR((chinese.y0 + chinese.y1) * 0.5, (latin.y0 + latin.y1) * 0.5, 1.0)
            << "the Chinese caption stands at rows " << chinese.y0 << ".." << chinese.y1 << ", the Latin at "
            << latin.y0 << ".." << latin.y1;
    }
}
} // namespace
