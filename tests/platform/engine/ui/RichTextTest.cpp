/*
 * These tests check rich text from tag parsing up to laid-out quads. The first group calls the
 * static string helpers, which need no engine. The fixture tests build a RichText in an engine,
 * force a layout and read back per-character records, mesh arrays and bounds. The expected numbers
 * rest on one set of proportions: a Latin character advances 0.55 em, a CJK character one em, and
 * a line is 1.2 em high. Setters only mark the text as changed, so a test must force an update or
 * run a frame before it reads results.
 */
#include "platform/engine/ui/RichText.h"

#include "../EngineFixture.h"
#include "platform/engine/LineBreak.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"

using namespace Platform;

namespace
{
// A tag that does not parse stays visible, but a closing tag is stripped even when its opening tag
// was refused: "<color=#GG0000>x</color>" keeps the bad opening tag and loses "</color>". A size
// must not be negative, and an unfinished "<b" is plain text.
TEST(RichTextTags, RecognisedTagsAreStrippedAndOthersShownAsWritten)
{
    struct Case
    {
        const char* rich;
        const char* plain;
    };
    const Case cases[] = {
        {.rich = "<b>Gold</b> x<size=40>3</size>", .plain = "Gold x3"},
        {.rich = "<color=#FF0000>red</color> and <color=\"#00FF0080\">half</color>", .plain = "red and half"},
        {.rich = "<color=yellow>y</color>", .plain = "y"},
        {.rich = "a<unknown>b", .plain = "a<unknown>b"},
        {.rich = "5 < 6 > 4", .plain = "5 < 6 > 4"},
        {.rich = "<color=#GG0000>x</color>", .plain = "<color=#GG0000>x"},
        {.rich = "<size=-3>x", .plain = "<size=-3>x"},
        {.rich = "<b", .plain = "<b"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.rich);
        EXPECT_EQ(RichText::StripTags(c.rich), c.plain);
    }
}

// The limit applies to characters, not bytes, and tags cost nothing. With a limit of 3,
// "<b>ab</b>cd" spends two on "ab", passes the closing tag, spends the last on "c" and drops "d".
// Tags beyond the cut are kept, so even a limit of 0 leaves a balanced pair.
TEST(RichTextTags, TruncateKeepsTagsAndCountsOnlyShownCharacters)
{
    EXPECT_EQ(RichText::TruncateVisible("<b>ab</b>cd", 3), "<b>ab</b>c");
    EXPECT_EQ(RichText::TruncateVisible("<color=red>ab</color>", 0), "<color=red></color>");
    EXPECT_EQ(RichText::TruncateVisible("中文字", 2), "中文");
}

class RichTextTest : public Testing::EngineTest
{
protected:
    // The forced update runs last because it lays out whatever has been set by then; callers can
    // read characters and mesh at once without running a frame.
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
    // Tags take no character record, but the space and the line break each do, so indices into
    // CharacterInfo count them.
    ASSERT_EQ(text->CharacterCount(), 5); // a, space, b, line break, c
    EXPECT_EQ(text->CharacterInfo(0).color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(text->CharacterInfo(1).isVisible);
    EXPECT_TRUE(text->CharacterInfo(2).bold);
    EXPECT_EQ(text->CharacterInfo(2).pointSize, 40.0f);
    // Characters without a quad use no vertices: "a" owns 0 to 3, the space none, "b" 4 to 7 and
    // "c" 8 to 11. That is why the mesh has 12 vertices for five characters.
    EXPECT_EQ(text->CharacterInfo(2).vertexIndex, 4);
    EXPECT_EQ(text->CharacterInfo(4).vertexIndex, 8);
    EXPECT_EQ(text->CharacterInfo(4).lineNumber, 1);
    // The step down is 24 units, the height of a 20 px line, although the line above holds a 40 px
    // character.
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
    // Vertex 6 is the top-right corner of "b", the rightmost visible character, so the bounds
    // follow the quads.
    EXPECT_NEAR(text->BoundsMax().x, v[6].x, 1e-4);
    EXPECT_FALSE(text->HavePropertiesChanged());
}

TEST_F(RichTextTest, CentredLineSitsAroundThePivotAndSpacingWidensIt)
{
    RichText* text = Make("abcd");
    // Four characters of 11 units make a 44 unit line, which reaches 22 units to each side of the
    // pivot.
    EXPECT_NEAR(text->BoundsMin().x, -2 * 0.55f * 20, 1e-4);
    EXPECT_NEAR(text->BoundsMax().x, 2 * 0.55f * 20, 1e-4);
    text->SetCharacterSpacing(10.0f); // a tenth of an em more per character
    EXPECT_TRUE(text->HavePropertiesChanged());
    text->ForceMeshUpdate(true);
    // Spacing is in hundredths of an em: 10 adds 2 units at 20 px, giving 4 * 13 = 52. The last
    // character's spacing counts towards the bounds too.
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
    // Without the argument the call leaves an inactive text alone, and its changed flag stays set
    // so that the pending change is not lost.
    text->ForceMeshUpdate();
    EXPECT_TRUE(text->HavePropertiesChanged()) << "an inactive text is not laid out";
    text->ForceMeshUpdate(true);
    // The reference is kept across SetCharacterAlpha below, so the new alpha has to show up in
    // this same array without another layout.
    const auto& colors = text->MeshInfo(0).colors;
    ASSERT_EQ(colors.size(), 8u);
    // Corners follow the vertex order, so index 1 is top-left and index 3 bottom-right. Index 0,
    // bottom-left, was never given a colour and comes out white.
    EXPECT_EQ(colors[1], (Color{1, 0, 0, 1}));
    EXPECT_EQ(colors[3], (Color{0, 0, 1, 1}));
    EXPECT_EQ(colors[0], Color::White());
    text->SetCharacterAlpha(1, 0.25f);
    // Character 1 starts at vertex 4. Vertex 3 is the last one of character 0 and shows that the
    // change does not spill over into its neighbour.
    EXPECT_EQ(colors[4].a, 0.25f);
    EXPECT_EQ(colors[3].a, 1.0f);
}

// Setting plain text must also replace the rich source; otherwise the next layout would bring back
// "old". The count of 8 includes the space.
TEST_F(RichTextTest, PlainTextSetThroughTheLabelReplacesTheSource)
{
    RichText* text = Make("<b>old</b>");
    text->SetText("new text");
    text->ForceMeshUpdate(true);
    EXPECT_EQ(text->RichSource(), "new text");
    EXPECT_EQ(text->CharacterCount(), 8);
}

class RichTextFitTest : public Testing::EngineTest
{
protected:
    // A maxSize of 0 leaves best fit off, and minSize is then ignored. The rectangle, sizes and
    // wrapping are all in place before the one forced layout, so that layout already sees the
    // final limits.
    RichText* MakeInRect(const char* rich, Vector2 size, bool wrap, int maxSize, int minSize)
    {
        SceneObject* o = engine->CreateObject("Text");
        o->AddComponent<RectTransform>()->SetSizeDelta(size);
        auto* text = o->AddComponent<RichText>();
        text->SetFontSize(20);
        text->SetEnableWordWrapping(wrap);
        if (maxSize > 0)
        {
            text->SetFontSizeMax(maxSize);
            text->SetFontSizeMin(minSize);
            text->SetEnableAutoSizing(true);
        }
        text->SetRichText(rich);
        text->ForceMeshUpdate(true);
        return text;
    }
};

// At 20 px a Latin character advances 11 units and a line is 24 high.
TEST_F(RichTextFitTest, WrappingAndBestFitKeepTheTextInsideItsRectangle)
{
    struct Case
    {
        const char* name;
        const char* rich;
        Vector2 size;
        bool wrap;
        int maxSize, minSize; // the best fit's sizes; 0: no best fit
        int lines, fontSize;
        const char* secondLineStart; // first character on line 1, or "" with one line
    };
    // Wrapping at 60 units: "aaaa " takes 55, so "bbbb" moves down. Three CJK characters fill 60,
    // but a line may not start with a closing mark or end with an opening bracket, so a character
    // moves down early. Best fit takes the largest whole size that fits: ten characters need 104.5
    // units at 19 px and 99 at 18. In the 60 by 30 box, 13 px needs two lines, 31.2 high, while at
    // 12 px all nine characters fit on one line of 59.4.
    const Case cases[] = {
        {.name = "no wrapping runs past the edge",
         .rich = "aaaa bbbb",
         .size = {60, 100},
         .wrap = false,
         .maxSize = 0,
         .minSize = 0,
         .lines = 1,
         .fontSize = 20,
         .secondLineStart = ""},
        {.name = "breaks after the last space that fits",
         .rich = "aaaa bbbb",
         .size = {60, 100},
         .wrap = true,
         .maxSize = 0,
         .minSize = 0,
         .lines = 2,
         .fontSize = 20,
         .secondLineStart = "b"},
        {.name = "a word wider than the line breaks inside",
         .rich = "aaaaaa",
         .size = {30, 100},
         .wrap = true,
         .maxSize = 0,
         .minSize = 0,
         .lines = 3,
         .fontSize = 20,
         .secondLineStart = "a"},
        {.name = "CJK breaks between characters, never before a closing mark",
         .rich = "一二三。",
         .size = {60, 100},
         .wrap = true,
         .maxSize = 0,
         .minSize = 0,
         .lines = 2,
         .fontSize = 20,
         .secondLineStart = "三"},
        {.name = "nor after an opening bracket",
         .rich = "一二《三》",
         .size = {60, 100},
         .wrap = true,
         .maxSize = 0,
         .minSize = 0,
         .lines = 2,
         .fontSize = 20,
         .secondLineStart = "《"},
        {.name = "line breaks still count",
         .rich = "ab\ncd",
         .size = {200, 100},
         .wrap = true,
         .maxSize = 0,
         .minSize = 0,
         .lines = 2,
         .fontSize = 20,
         .secondLineStart = "c"},
        {.name = "a fitting text keeps its size",
         .rich = "aaaa",
         .size = {200, 100},
         .wrap = false,
         .maxSize = 20,
         .minSize = 8,
         .lines = 1,
         .fontSize = 20,
         .secondLineStart = ""},
        {.name = "one line shrinks to the width",
         .rich = "aaaaaaaaaa",
         .size = {100, 100},
         .wrap = false,
         .maxSize = 20,
         .minSize = 8,
         .lines = 1,
         .fontSize = 18,
         .secondLineStart = ""},
        {.name = "never below the minimum",
         .rich = "aaaaaaaaaa",
         .size = {100, 100},
         .wrap = false,
         .maxSize = 20,
         .minSize = 19,
         .lines = 1,
         .fontSize = 19,
         .secondLineStart = ""},
        {.name = "wrapped lines shrink to the height",
         .rich = "aaaa bbbb",
         .size = {60, 30},
         .wrap = true,
         .maxSize = 20,
         .minSize = 8,
         .lines = 1,
         .fontSize = 12,
         .secondLineStart = ""},
        {.name = "wrapped, two lines fit",
         .rich = "aaaa bbbb",
         .size = {60, 60},
         .wrap = true,
         .maxSize = 20,
         .minSize = 8,
         .lines = 2,
         .fontSize = 20,
         .secondLineStart = "b"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        RichText* text = MakeInRect(c.rich, c.size, c.wrap, c.maxSize, c.minSize);
        EXPECT_EQ(text->LineCount(), c.lines);
        EXPECT_EQ(text->FontSize(), c.fontSize);
        if (c.lines > 1)
        {
            // Line numbers start at 0, so this finds where the second line begins. For "ab\ncd"
            // the answer is "c", which means the line break itself belongs to the line it ends.
            int first = -1;
            for (int i = 0; i < text->CharacterCount() && first < 0; ++i)
                if (text->CharacterInfo(i).lineNumber == 1) first = i;
            ASSERT_GE(first, 0);
            EXPECT_EQ(text->CharacterInfo(first).character, c.secondLineStart);
        }
        // Two cases may overrun and are left out: unwrapped text without best fit, 99 units in a
        // width of 60, and text held at its minimum size, 104.5 units in 100. With best fit off
        // minSize is 0, so the second condition holds.
        if ((c.wrap || c.maxSize > 0) && c.fontSize != c.minSize)
        {
            // The visible quads stay inside the rectangle's width (at the minimum they may not).
            EXPECT_GE(text->BoundsMin().x, -c.size.x / 2 - 1e-3f);
            EXPECT_LE(text->BoundsMax().x, c.size.x / 2 + 1e-3f);
        }
    }
}

TEST_F(RichTextFitTest, ANarrowerRectangleIsLaidOutAgainInTheNextFrame)
{
    RichText* text = MakeInRect("aaaa bbbb", {200, 100}, true, 0, 0);
    ASSERT_EQ(text->LineCount(), 1);
    text->Object()->GetComponent<RectTransform>()->SetSizeDelta({60, 100});
    // Nothing forces a layout here: the frame itself must notice the new width. The text needs 99
    // units, which fits 200 on one line but not 60.
    engine->RunFrames(1);
    EXPECT_EQ(text->LineCount(), 2);
    text->SetText("aaaa");
    engine->RunFrames(1);
    EXPECT_EQ(text->LineCount(), 1) << "plain text set on the label is laid out too";
}
// A CJK character advances 20 units at 20 px: a width of 20 * n holds n of them.
TEST_F(RichTextFitTest, BreaksWherePlainTextBreaks)
{
    struct Case
    {
        const char* name;
        const char* rich;
        int characters; // the line's width in CJK characters
        LineBreakRules::KeptWords kept;
        const char* lines;
    };
    // Filling each line greedily is not enough. With 4 per line, "一二一小" would fit but leave "时"
    // alone, so "小" goes down with it; as a kept word, "一小时" goes down whole. With 5 per line, "。"
    // may not start a line and "五。" would still be a lone character, so "四" joins them. In the
    // last case "七。" would be left over, and its whole clause moves down instead.
    const Case cases[] = {
        {.name = "a kept word moves down whole",
         .rich = "一二一小时",
         .characters = 4,
         .kept = {"一小时"},
         .lines = "一二\n一小时"},
        {.name = "without the word it may split",
         .rich = "一二一小时",
         .characters = 4,
         .kept = {},
         .lines = "一二一\n小时"},
        {.name = "a lone last character takes one more",
         .rich = "一二三四五。",
         .characters = 5,
         .kept = {},
         .lines = "一二三\n四五。"},
        {.name = "the rest of its clause, across tags",
         .rich = "一二三，<color=red>四五六</color>七。",
         .characters = 7,
         .kept = {},
         .lines = "一二三，\n四五六七。"},
    };
    // The kept words are shared state that the loop overwrites, so a copy is taken first and put
    // back at the end for other tests. The loop uses EXPECT checks, which do not leave the
    // function, so the restore is reached after a mismatch; an ASSERT there could skip it.
    const LineBreakRules::KeptWords shipped = LineBreakRules::ShippedKeptWords();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // This has to come before MakeInRect, which lays the text out at once. BreakLines below
        // gets the same words as an argument.
        LineBreakRules::ShippedKeptWords() = c.kept;
        const float width = 20.0f * static_cast<float>(c.characters);
        RichText* text = MakeInRect(c.rich, {width, 200}, true, 0, 0);
        std::string lines;
        for (int i = 0; i < text->CharacterCount(); ++i)
        {
            // Rebuilds the layout's lines as one string, adding a break wherever the line number
            // changes. None of the inputs contains a break of its own.
            if (i > 0 && text->CharacterInfo(i).lineNumber != text->CharacterInfo(i - 1).lineNumber) lines += '\n';
            lines += text->CharacterInfo(i).character;
        }
        EXPECT_EQ(lines, c.lines);
        // Measures in characters: UTF-8 continuation bytes have the form 10xxxxxx and are skipped,
        // so a three-byte CJK character counts as 1. The limit passed to BreakLines is therefore
        // the character count, not the width in units.
        const auto count = [](const std::string& s)
        {
            float n = 0;
            for (unsigned char ch : s)
                if ((ch & 0xC0) != 0x80) n += 1;
            return n;
        };
        EXPECT_EQ(BreakLines(RichText::StripTags(c.rich), static_cast<float>(c.characters), count, c.kept), c.lines);
    }
    LineBreakRules::ShippedKeptWords() = shipped;
}
} // namespace
