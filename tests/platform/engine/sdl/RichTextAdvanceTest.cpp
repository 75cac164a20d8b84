#include "HeadlessScreenTest.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/ui/RichText.h"

#include <gtest/gtest.h>
#include <string>

using namespace Platform;

namespace
{
// Characters are laid out by the drawn font's advances, so a title whose letters are copied out
// one by one (the letter-by-letter pop-in) keeps the spacing the drawn line has.
class RichTextAdvanceTest : public Platform::Test::HeadlessScreenTest
{
protected:
    RichText* Laid(const std::string& text, int size)
    {
        SceneObject* o = engine->CreateObject("Label", canvas);
        o->AddComponent<RectTransform>()->SetSizeDelta({600, 80});
        auto* label = o->AddComponent<RichText>();
        label->SetFontSize(size);
        label->SetRichText(text);
        label->ForceMeshUpdate();
        return label;
    }
};

TEST_F(RichTextAdvanceTest, LaidOutLineIsAsWideAsTheFontDrawsIt)
{
    struct Case
    {
        const char* text;
        int fontSize;
    };
    // Narrow and wide letters, which a fixed estimate per character spaces apart or crowds.
    const Case cases[] = {
        {.text = "Unlimited lives!", .fontSize = 26}, {.text = "illicit", .fontSize = 36},
        {.text = "WWW MMM", .fontSize = 36},          {.text = "One-Hour Match", .fontSize = 36},
        {.text = "无限体力！", .fontSize = 30},
    };
    for (const Case& c : cases)
    {
        RichText* label = Laid(c.text, c.fontSize);
        const float laidOut = label->BoundsMax().x - label->BoundsMin().x;
        const float drawn = engine->Renderer()->MeasureText(c.text, label->Font(), c.fontSize).x;
        EXPECT_NEAR(laidOut, drawn, 2.0f + 0.02f * drawn) << c.text;
    }
}

TEST_F(RichTextAdvanceTest, EachCharacterAdvancesByItsGlyph)
{
    RichText* label = Laid("iW", 40);
    ASSERT_EQ(label->CharacterCount(), 2);
    const std::vector<float> glyphs = engine->Renderer()->CharacterAdvances("iW", label->Font(), 40);
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_LT(glyphs[0] * 2.0f, glyphs[1]); // the font's own: an i is far narrower than a W
    const auto& v = label->MeshInfo(0).vertices;
    const auto width = [&](int i)
    {
        const int at = label->CharacterInfo(i).vertexIndex;
        return v[static_cast<size_t>(at) + 2].x - v[static_cast<size_t>(at)].x;
    };
    EXPECT_NEAR(width(0), glyphs[0], 0.5f);
    EXPECT_NEAR(width(1), glyphs[1], 0.5f);
}

TEST_F(RichTextAdvanceTest, SizeTagScalesTheGlyphAdvance)
{
    RichText* label = Laid("a<size=60>a</size>", 30);
    ASSERT_EQ(label->CharacterCount(), 2);
    const auto& v = label->MeshInfo(0).vertices;
    const float first = v[2].x - v[0].x, second = v[6].x - v[4].x;
    EXPECT_NEAR(second, 2.0f * first, 0.5f);
}
} // namespace
