// The text input: typing from the scripted input, the limit in characters, backspace over
// multi-byte characters, the placeholder, focus moves and the end of an edit.

#include "platform/engine/ui/InputField.h"

#include "UiFixture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace Platform;

namespace
{
// Two fields side by side at the screen's centre row: "a" left of the centre, "b" right of it.
class InputFieldTest : public Testing::EngineTest
{
protected:
    // Puts two 200 by 60 fields on the row through the centre of the 640 by 1136 screen. With the
    // centre at x 320, "a" covers x 70 to 270 and "b" 370 to 570, so the tests tap them at (170,
    // 568) and (470, 568). The canvas has to exist first, because Field parents its objects to it.
    void SetUp() override
    {
        EngineTest::SetUp();
        canvas = engine->CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        a = Field("a", -150.0f);
        b = Field("b", 150.0f);
    }
    // The field finds its label and placeholder by the names of its child objects, so these
    // strings must match the children created here. Both listeners put the field's name before the
    // text, so one list shows which field reported and in what order.
    InputField* Field(const char* name, float x)
    {
        SceneObject* o = engine->CreateObject(name, canvas);
        auto* r = o->AddComponent<RectTransform>();
        r->SetSizeDelta({200, 60});
        r->SetAnchoredPosition({x, 0});
        SceneObject* label = engine->CreateObject("Text", o);
        label->AddComponent<TextLabel>();
        SceneObject* placeholder = engine->CreateObject("Placeholder", o);
        placeholder->AddComponent<TextLabel>()->SetText("Type here");
        auto* field = o->AddComponent<InputField>();
        field->SetTextComponent("Text");
        field->SetPlaceholder("Placeholder");
        const std::string who = name;
        field->AddValueChangedListener([this, who](const std::string& t) { changes.push_back(who + ":" + t); });
        field->AddEndEditListener([this, who](const std::string& t) { ends.push_back(who + ":" + t); });
        return field;
    }
    // Runs the script's lines (frames counted from the next frame: "+1" is the next one).
    void Run(const std::vector<std::string>& lines)
    {
        // Script frames are absolute. Adding the current count lets a test call Run several times,
        // each with offsets that start at 1 again.
        const int64_t base = engine->Clock().FrameCount();
        std::string text;
        int64_t last = 0;
        for (const std::string& line : lines)
        {
            const size_t colon = line.find(':');
            const int64_t offset = std::stoll(line.substr(0, colon));
            last = std::max(last, offset);
            text += "{\"frame\":" + std::to_string(base + offset) + "," + line.substr(colon + 1) + "}\n";
        }
        auto source = std::make_unique<ScriptedInputSource>();
        // The loader answers how many lines it took, so a mistyped script line fails here and does
        // not pass as an event that had no effect.
        EXPECT_EQ(source->LoadText(text), static_cast<int>(lines.size())) << text;
        engine->SetInputSource(std::move(source));
        // Runs one frame more than the largest offset, so the field has a frame after the last
        // event to settle before the checks.
        engine->RunFrames(static_cast<int>(last) + 1);
    }
    // A tap (down and up) at a screen point with the origin top-left, as the script gives it.
    static std::vector<std::string> Tap(int frame, int x, int y)
    {
        // A tap takes two frames, down and then up, so the next event of a script belongs at frame
        // + 2 or later: Tap(2, ...) is followed by Type(4, ...).
        const std::string at = ",\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y);
        return {std::to_string(frame) + ":\"type\":\"down\"" + at, std::to_string(frame + 1) + ":\"type\":\"up\"" + at};
    }
    // The text goes into the JSON string unescaped, so it must hold no quote or backslash.
    static std::string Type(int frame, const std::string& text)
    {
        return std::to_string(frame) + ":\"type\":\"text\",\"text\":\"" + text + "\"";
    }
    static std::string Key(int frame, const char* key)
    {
        return std::to_string(frame) + ":\"type\":\"key\",\"key\":\"" + key + "\"";
    }
    // Reads the label on screen, not the field's own text, so a test can check that the two agree.
    std::string Shown(InputField* f) const { return f->Object()->Find("Text")->GetComponent<TextLabel>()->Text(); }
    bool PlaceholderShown(InputField* f) const { return f->Object()->Find("Placeholder")->ActiveSelf(); }

    SceneObject* canvas = nullptr;
    InputField* a = nullptr;
    InputField* b = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

TEST_F(InputFieldTest, TypingGoesOnlyToTheFieldTappedAndShowsOnItsLabel)
{
    std::vector<std::string> script = {Type(1, "lost")}; // nobody has the focus yet
    for (const std::string& l : Tap(2, 170, 568))
        script.push_back(l);
    // Two pieces typed in the same frame stay two events: each is appended in turn and reported as
    // its own change.
    script.push_back(Type(4, "hi"));
    script.push_back(Type(4, " there"));
    Run(script);
    EXPECT_TRUE(a->IsFocused());
    EXPECT_FALSE(b->IsFocused());
    EXPECT_EQ(a->Text(), "hi there");
    EXPECT_EQ(Shown(a), "hi there");
    EXPECT_EQ(b->Text(), "");
    EXPECT_EQ(changes, (std::vector<std::string>{"a:hi", "a:hi there"}));
    EXPECT_TRUE(ends.empty());
}

TEST_F(InputFieldTest, TheLimitCountsCharactersAndNeverSplitsOne)
{
    struct Case
    {
        // Counted in characters, not bytes; 0 means no limit.
        int limit;
        std::string typed;
        std::string kept;
    };
    // a, n with tilde (2 bytes), euro sign (3 bytes), a face (4 bytes).
    const std::string mixed = "a\xC3\xB1\xE2\x82\xAC\xF0\x9F\x98\x80"
                              "bc";
    // The mixed text is 6 characters in 12 bytes, so a limit of 3 keeps 1 + 2 + 3 = 6 bytes. The
    // literals are split before "b" because b is a hex digit and would otherwise be read as part
    // of \x80.
    const Case cases[] = {
        {.limit = 0, .typed = mixed, .kept = mixed},
        {.limit = 5,
         .typed = mixed,
         .kept = "a\xC3\xB1\xE2\x82\xAC\xF0\x9F\x98\x80"
                 "b"},
        {.limit = 3, .typed = mixed, .kept = "a\xC3\xB1\xE2\x82\xAC"},
        {.limit = 1, .typed = "\xE2\x82\xAC\xE2\x82\xAC", .kept = "\xE2\x82\xAC"},
    };
    for (const Case& c : cases)
    {
        a->SetTextWithoutNotify("");
        a->SetCharacterLimit(c.limit);
        a->SetText(c.typed);
        EXPECT_EQ(a->Text(), c.kept) << c.limit;
        // Holds because each typed text is at least as long as its limit; without a limit all 6
        // characters stay.
        EXPECT_EQ(InputField::CountCharacters(a->Text()), c.limit == 0 ? 6u : static_cast<size_t>(c.limit));
    }
    // Typed through the focus too: the limit holds across pieces.
    a->SetTextWithoutNotify("");
    a->SetCharacterLimit(2);
    a->ActivateInputField();
    // The second piece brings two characters when there is room for one, so it is cut, not refused
    // whole. The third finds the field full.
    Run({Type(1, "\xE2\x82\xAC"), Type(2, "\xE2\x82\xAC\xE2\x82\xAC"), Type(3, "x")});
    EXPECT_EQ(a->Text(), "\xE2\x82\xAC\xE2\x82\xAC");
}

TEST_F(InputFieldTest, MalformedBytesNeverReachTheText)
{
    a->SetText("ok\xC3"
               "\x80\xFF\xED\xA0\x80\xE2\x82"); // a lone continuation, 0xFF, a surrogate, a cut sequence
    // C3 80 is split across the two literals but forms one valid character, so it stays. FF can
    // start nothing, ED A0 80 encodes a surrogate, and E2 82 lacks its third byte.
    EXPECT_EQ(a->Text(), "ok\xC3\x80");
    EXPECT_EQ(InputField::CountCharacters("\xFF\x80"), 0u);
}

TEST_F(InputFieldTest, BackspaceRemovesWholeCharactersAndThePlaceholderShowsOnlyWhileEmpty)
{
    engine->RunFrames(1);
    EXPECT_TRUE(PlaceholderShown(a));
    a->ActivateInputField();
    // The letter and the face arrive as one piece and make one change. The first backspace then
    // takes the four bytes of the face together, the second takes the letter.
    Run({Type(1, "a\xF0\x9F\x98\x80"), Key(2, "backspace"), Key(3, "backspace"), Key(4, "backspace")});
    EXPECT_EQ(a->Text(), "");
    EXPECT_TRUE(PlaceholderShown(a));
    // The third backspace found nothing to remove and reported nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"a:a\xF0\x9F\x98\x80", "a:a", "a:"}));
    // The focus outlives the first script, so this text needs no new activation.
    Run({Type(1, "\xE2\x82\xAC")});
    EXPECT_FALSE(PlaceholderShown(a));
    EXPECT_EQ(Shown(a), "\xE2\x82\xAC");
}

TEST_F(InputFieldTest, ATapElsewhereOrOnAnotherFieldEndsTheEdit)
{
    std::vector<std::string> script = Tap(1, 170, 568);
    script.push_back(Type(3, "one"));
    for (const std::string& l : Tap(4, 470, 568)) // on b
        script.push_back(l);
    script.push_back(Type(6, "two"));
    for (const std::string& l : Tap(7, 320, 100)) // on nothing
        script.push_back(l);
    script.push_back(Type(9, "lost"));
    Run(script);
    EXPECT_EQ(a->Text(), "one");
    EXPECT_EQ(b->Text(), "two");
    EXPECT_FALSE(a->IsFocused());
    EXPECT_FALSE(b->IsFocused());
    // One end for each edit, with the text it ended on: the tap on b closes a, the tap on nothing
    // closes b.
    EXPECT_EQ(ends, (std::vector<std::string>{"a:one", "b:two"}));
    EXPECT_EQ(engine->GetInput().TextFocus(), nullptr);
}

TEST_F(InputFieldTest, AFocusedFieldShowsItsOutlineAndABlinkingCaretAtTheEndOfItsText)
{
    a->SetMarkSprite("white.png");
    a->Object()->Find("Text")->AddComponent<RectTransform>()->SetSizeDelta({180, 40});
    // Looked up anew on each call, so the checks see the object tree as it is at that moment.
    auto caret = [&] { return a->Object()->Find("Text/Caret"); };
    auto outline = [&] { return a->Object()->Find("FocusOutline"); };
    std::vector<std::string> script = Tap(1, 170, 568);
    script.push_back(Type(3, "hi"));
    Run(script);
    ASSERT_NE(caret(), nullptr);
    ASSERT_NE(outline(), nullptr);
    EXPECT_TRUE(caret()->ActiveSelf());
    EXPECT_TRUE(a->CaretShown());
    EXPECT_EQ(a->CaretIndex(), 2u);
    EXPECT_TRUE(outline()->ActiveSelf());
    EXPECT_EQ(outline()->Children().size(), 4u);
    EXPECT_EQ(caret()->GetComponent<SpriteRenderer>()->Sprite(), "white.png");
    const float afterHi = caret()->Position().x;
    EXPECT_GT(afterHi, a->Object()->Position().x) << "a centred line ends right of the field's centre";

    Run({Type(1, " there")});
    const float afterThere = caret()->Position().x;
    EXPECT_GT(afterThere, afterHi);
    // The label is 180 wide and centred on the field, so its right edge lies 90 from the field's
    // centre.
    EXPECT_LT(afterThere, a->Object()->Position().x + 90.0f) << "kept inside the label";
    // Half a second on after the change, half a second off, then on again.
    engine->RunFrames(36);
    EXPECT_FALSE(a->CaretShown());
    EXPECT_FALSE(caret()->ActiveSelf());
    EXPECT_TRUE(outline()->ActiveSelf());
    // Half a second is 30 frames here. The last change is about 37 frames old, inside the off half
    // (30 to 60); 30 more make about 67, inside the next on half.
    engine->RunFrames(30);
    EXPECT_TRUE(a->CaretShown());
    Run({Key(1, "backspace")});
    EXPECT_TRUE(caret()->ActiveSelf()) << "a change shows the caret at once";
    EXPECT_EQ(a->CaretIndex(), 7u);

    // A tap elsewhere ends the edit: the marks go; b, never given a mark picture, shows none.
    std::vector<std::string> elsewhere = Tap(1, 470, 568);
    Run(elsewhere);
    // The marks of a stay in the tree, switched off, while b has no outline object at all.
    EXPECT_FALSE(caret()->ActiveSelf());
    EXPECT_FALSE(outline()->ActiveSelf());
    EXPECT_FALSE(a->CaretShown());
    EXPECT_TRUE(b->IsFocused());
    EXPECT_EQ(b->Object()->Find("FocusOutline"), nullptr);
    EXPECT_FALSE(b->CaretShown());
}

TEST_F(InputFieldTest, EnterEndsTheEditAndCodeMayMoveTheFocus)
{
    a->ActivateInputField();
    Run({Type(1, "hi"), Key(2, "enter"), Type(3, "late")});
    // Enter also gives up the focus, so the text typed a frame later reaches no field.
    EXPECT_EQ(ends, (std::vector<std::string>{"a:hi"}));
    EXPECT_EQ(a->Text(), "hi");
    a->ActivateInputField();
    b->ActivateInputField(); // takes the focus: a's edit ends on its next step
    Run({Type(1, "b")});
    // The second activation kept the old text, so ending that edit reports "hi" again although
    // nothing was typed.
    EXPECT_EQ(ends, (std::vector<std::string>{"a:hi", "a:hi"}));
    EXPECT_EQ(b->Text(), "b");
    // A field switched off drops the focus without an end.
    b->Object()->SetActive(false);
    EXPECT_FALSE(b->IsFocused());
    EXPECT_EQ(engine->GetInput().TextFocus(), nullptr);
    EXPECT_EQ(ends.size(), 2u);
}

TEST(ScriptedTypingTest, BrokenTypingLinesAreSkipped)
{
    ScriptedInputSource source;
    // Two of the six lines are complete. The others lack the text, give it as a number, name an
    // unknown key or lack the key. The good lines stand out of frame order, and each must still
    // come at its own frame.
    const int read = source.LoadText("{\"frame\":1,\"type\":\"text\"}\n"
                                     "{\"frame\":1,\"type\":\"text\",\"text\":5}\n"
                                     "{\"frame\":1,\"type\":\"key\",\"key\":\"escape\"}\n"
                                     "{\"frame\":1,\"type\":\"key\"}\n"
                                     "{\"frame\":2,\"type\":\"key\",\"key\":\"enter\"}\n"
                                     "{\"frame\":1,\"type\":\"text\",\"text\":\"ok\"}\n");
    ASSERT_EQ(read, 2);
    Input input;
    source.Poll(1, 1136, input);
    ASSERT_EQ(input.TextEvents().size(), 1u);
    EXPECT_EQ(input.TextEvents()[0].text, "ok");
    // Clears the events of frame 1; without it the list would hold two entries after the next
    // poll.
    input.BeginFrame();
    source.Poll(2, 1136, input);
    ASSERT_EQ(input.TextEvents().size(), 1u);
    EXPECT_TRUE(input.TextEvents()[0].isKey);
    EXPECT_EQ(input.TextEvents()[0].key, KeyCode::Return);
}
} // namespace
