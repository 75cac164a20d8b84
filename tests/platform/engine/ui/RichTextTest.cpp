#include "../EngineFixture.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/RichText.h"

using namespace Platform;

namespace
{
TEST(RichTextTags, RecognisedTagsAreStrippedAndOthersShownAsWritten)
{
    struct Case
    {
        const char* rich;
        const char* plain;
    };
    const Case cases[] = {
        {"<b>Gold</b> x<size=40>3</size>", "Gold x3"},
        {"<color=#FF0000>red</color> and <color=\"#00FF0080\">half</color>", "red and half"},
        {"<color=yellow>y</color>", "y"},
        {"a<unknown>b", "a<unknown>b"},
        {"5 < 6 > 4", "5 < 6 > 4"},
        {"<color=#GG0000>x</color>", "<color=#GG0000>x"},
        {"<size=-3>x", "<size=-3>x"},
        {"<b", "<b"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.rich);
        EXPECT_EQ(RichText::StripTags(c.rich), c.plain);
    }
}

TEST(RichTextTags, TruncateKeepsTagsAndCountsOnlyShownCharacters)
{
    EXPECT_EQ(RichText::TruncateVisible("<b>ab</b>cd", 3), "<b>ab</b>c");
    EXPECT_EQ(RichText::TruncateVisible("<color=red>ab</color>", 0), "<color=red></color>");
    EXPECT_EQ(RichText::TruncateVisible("中文字", 2), "中文");
}

class RichTextTest : public Testing::EngineTest
{
protected:
    RichText* Make(const char* rich)
    {
        auto* text = engine->CreateObject("Text")->AddComponent<RichText>();
        text->SetFontSize(20);
        text->SetRichText(rich);
        text->ForceMeshUpdate(true);
        return text;
    }
};

TEST_F(RichTextTest, CharactersCarryStylesQuadsAndBaselines)
{
    RichText* text = Make("<color=#FF0000>a</color> <b><size=40>b</size></b>\nc");
    ASSERT_EQ(text->CharacterCount(), 5); // a, space, b, line break, c
    EXPECT_EQ(text->CharacterInfo(0).color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(text->CharacterInfo(1).isVisible);
    EXPECT_TRUE(text->CharacterInfo(2).bold);
    EXPECT_EQ(text->CharacterInfo(2).pointSize, 40.0f);
    EXPECT_EQ(text->CharacterInfo(2).vertexIndex, 4);
    EXPECT_EQ(text->CharacterInfo(4).vertexIndex, 8);
    EXPECT_EQ(text->CharacterInfo(4).lineNumber, 1);
    EXPECT_NEAR(text->CharacterInfo(0).baseLine - text->CharacterInfo(4).baseLine, 1.2f * 20, 1e-4);
    ASSERT_EQ(text->MeshInfo(0).vertices.size(), 12u);
    // Bottom-left, top-left, top-right, bottom-right.
    const auto& v = text->MeshInfo(0).vertices;
    EXPECT_EQ(v[0].x, v[1].x);
    EXPECT_EQ(v[2].x, v[3].x);
    EXPECT_LT(v[0].y, v[1].y);
    // "a" advances 0.55 em, the space 0.55 em: "b" starts 22 units after "a".
    EXPECT_NEAR(v[4].x - v[0].x, 2 * 0.55f * 20, 1e-4);
    EXPECT_NEAR(text->BoundsMin().x, v[0].x, 1e-4);
    EXPECT_NEAR(text->BoundsMax().x, v[6].x, 1e-4);
    EXPECT_FALSE(text->HavePropertiesChanged());
}

TEST_F(RichTextTest, CentredLineSitsAroundThePivotAndSpacingWidensIt)
{
    RichText* text = Make("abcd");
    EXPECT_NEAR(text->BoundsMin().x, -2 * 0.55f * 20, 1e-4);
    EXPECT_NEAR(text->BoundsMax().x, 2 * 0.55f * 20, 1e-4);
    text->SetCharacterSpacing(10.0f); // a tenth of an em more per character
    EXPECT_TRUE(text->HavePropertiesChanged());
    text->ForceMeshUpdate(true);
    EXPECT_NEAR(text->BoundsMax().x - text->BoundsMin().x, 4 * (0.55f + 0.1f) * 20, 1e-4);
}

TEST_F(RichTextTest, GradientColoursTheFourCornersAndInactiveTextIsSkippedUnlessForced)
{
    RichText* text = Make("ab");
    VertexGradient g;
    g.topLeft = {1, 0, 0, 1};
    g.bottomRight = {0, 0, 1, 1};
    text->SetColorGradient(g);
    text->SetEnableVertexGradient(true);
    text->Object()->SetActive(false);
    text->ForceMeshUpdate();
    EXPECT_TRUE(text->HavePropertiesChanged()) << "an inactive text is not laid out";
    text->ForceMeshUpdate(true);
    const auto& colors = text->MeshInfo(0).colors;
    ASSERT_EQ(colors.size(), 8u);
    EXPECT_EQ(colors[1], (Color{1, 0, 0, 1}));
    EXPECT_EQ(colors[3], (Color{0, 0, 1, 1}));
    EXPECT_EQ(colors[0], Color::White());
    text->SetCharacterAlpha(1, 0.25f);
    EXPECT_EQ(colors[4].a, 0.25f);
    EXPECT_EQ(colors[3].a, 1.0f);
}

TEST_F(RichTextTest, PlainTextSetThroughTheLabelReplacesTheSource)
{
    RichText* text = Make("<b>old</b>");
    text->SetText("new text");
    text->ForceMeshUpdate(true);
    EXPECT_EQ(text->RichSource(), "new text");
    EXPECT_EQ(text->CharacterCount(), 8);
}
} // namespace
