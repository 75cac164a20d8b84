#include "HeadlessScreenTest.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/sdl/SdlBackend.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace Platform;

namespace
{
class TextWrapPixelTest : public Platform::Test::HeadlessScreenTest
{
};

// A 120 wide label at the screen centre (x 260..380), 18 pixel text.
TEST_F(TextWrapPixelTest, ALineKeptOnOneLineStaysInsideItsRectangle)
{
    struct Case
    {
        const char* text;
        float height;
        bool wraps;
    };
    const Case cases[] = {
        // Fits by the layout estimate, though the glyphs run wider.
        {.text = "1139d 9h ago", .height = 24, .wraps = false},
        // A little too wide for a rectangle one line high (a chat age).
        {.text = "1139d 9h  ago", .height = 24, .wraps = false},
        // The same in a rectangle two lines high wraps into it.
        {.text = "1139d 9h  ago", .height = 60, .wraps = true},
        // Far too wide: wraps as before.
        {.text = "one two three four five six", .height = 24, .wraps = true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.text) + " in a rectangle " + std::to_string(c.height) + " high");
        SceneObject* o = engine->CreateObject("Label", canvas);
        o->AddComponent<RectTransform>()->SetSizeDelta({120, c.height});
        auto* label = o->AddComponent<TextLabel>();
        label->SetFontSize(18);
        label->SetText(c.text);
        engine->DrawFrameTo(*engine->Renderer());
        if (clear.empty())
        {
            std::vector<uint8_t> px;
            ASSERT_TRUE(engine->Renderer()->ReadPixels(2, 1130, 1, 1, px));
            clear.assign(px.begin(), px.begin() + 3);
        }
        EXPECT_TRUE(Painted(260, 556, 380, 580)) << "the line itself";
        // One line is 22 pixels high around y 568; a second one reaches past y 580.
        EXPECT_EQ(Painted(200, 582, 440, 620), c.wraps) << "a second line below";
        if (!c.wraps)
        {
            EXPECT_FALSE(Painted(200, 540, 259, 596)) << "left of the rectangle";
            EXPECT_FALSE(Painted(381, 540, 440, 596)) << "right of the rectangle";
        }
        engine->DestroyImmediate(o);
    }
}
} // namespace
