/*
 * Runs the guide's mask, pointer and bubble steps in a headless engine and checks the scene
 * objects they create, move, hide and remove. The typical path is to fill a data record, build a
 * step from it, call Do, look at the scene and then call Finish. The mask object and the hub are
 * reached through static calls, so the fixture resets the guide's run-time state before and after
 * each of its tests. Following and visibility are driven by ticking the hub directly or by running
 * an engine frame. The bubble size and the darkness pieces are also checked as plain calculations,
 * without the fixture.
 */
#include "quest/guide/GuideScene.h"

#include "frame/guide/GuideRunTime.h"
#include "match/model/BoardContext.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/UiDump.h"
#include "quest/guide/GuideActions.h"
#include "quest/guide/GuideMgr.h"
#include "quest/guide/MaskGuideAction.h"
#include "support/LogCapture.h"
#include "support/TempPath.h"
#include "ui/layout/UILayoutLibrary.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace Orvik
{
namespace
{

class GuideSceneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder name is unique per test instance, so tests running side by side do not write
        // into each other's data.
        data = Testing::UniqueTempPath("orvik-guide-scene-");
        std::string error;
        auto config =
            Platform::EngineConfig::Parse(std::vector<std::string>{"--headless", "--data-dir", data.string()}, error);
        engine = std::make_unique<Platform::Engine>(*config);
        // A fatal failure here makes the framework skip the test body, but TearDown still runs, so
        // the engine pointer is already set by then.
        ASSERT_TRUE(engine->Initialize());
        GuideRunTime::ResetForTests();
    }
    void TearDown() override
    {
        // The engine is shut down and destroyed first, while the data folder still exists; the
        // folder is deleted last so that nothing owned by the engine outlives it.
        engine->Shutdown();
        engine.reset();
        GuideRunTime::ResetForTests();
        std::filesystem::remove_all(data);
    }
    // Collects the live corner pieces by walking from the mask object to its MaskPos child. A
    // missing MaskPos gives an empty list, so a test can ask at any stage. Pieces already marked
    // for destruction are left out, because they can still be listed among the children at that
    // point. The rfind call with position 0 is a prefix test: it can match only at the start of
    // the name.
    std::vector<Platform::SceneObject*> Holes()
    {
        Platform::SceneObject* holes = GuideScene::Child(MaskGuideAction::MaskObject(), "MaskPos");
        std::vector<Platform::SceneObject*> out;
        if (holes == nullptr) return out;
        for (Platform::SceneObject* child : holes->Children())
            if (!child->IsDestroyRequested() && child->Name().rfind("Guide/", 0) == 0) out.push_back(child);
        return out;
    }
    // Members are destroyed in reverse order, so the log capture is built before the engine
    // pointer and outlives it.
    Testing::LogCapture log;
    std::filesystem::path data;
    std::unique_ptr<Platform::Engine> engine;
};

TEST_F(GuideSceneTest, ACutCellGetsFourCornerPiecesOnItsCornersAndTheStepEndTakesThemAway)
{
    MaskGuideData record;
    record.Enable = true;
    // The first number is the column and the second the row, the reverse of the usual row and
    // column order.
    record.PosMaskGrid = {{4.0f, 3.0f}};
    MaskGuideAction step(record);
    step.Do();
    const auto holes = Holes();
    ASSERT_EQ(holes.size(), 4u);
    const float ox = Match::BoardContext::GetViewOffsetX(), oy = Match::BoardContext::GetViewOffsetY();
    // Each piece may lie on either side of the cell's centre, so comparing the absolute distance
    // with 0.5 avoids relying on the order of the children.
    for (Platform::SceneObject* h : holes)
    {
        EXPECT_EQ(h->Name(), "Guide/GuideTile0005");
        const Platform::Vector3 p = h->LocalPosition();
        // On a corner of the cell (row 3, column 4): x = ox - 4 + 4 -/+ 0.5, y = oy + 5 - 3 +/- 0.5.
        EXPECT_NEAR(std::fabs(p.x - (ox + 0.0f)), 0.5f, 1e-4f);
        EXPECT_NEAR(std::fabs(p.y - (oy + 2.0f)), 0.5f, 1e-4f);
    }
    // Finish and Dispose clear different things: Finish removes the pieces but keeps the mask
    // object, and Dispose then removes that object too.
    step.Finish();
    engine->RunFrames(1);
    EXPECT_TRUE(Holes().empty());
    EXPECT_NE(MaskGuideAction::MaskObject(), nullptr) << "the sheet stays for the next step";
    step.Dispose();
    engine->RunFrames(1);
    EXPECT_EQ(MaskGuideAction::MaskObject(), nullptr);
}

TEST_F(GuideSceneTest, APointerFollowsItsAnchorAndAMissingAnchorHidesItTillTheAnchorShows)
{
    Platform::SceneObject* button = engine->CreateObject("Button");
    SpineGuideData record;
    record.SpineAnimName = "click";
    record.GuideRoot = "Button";
    record.GuidePos = {0.0f, 2.0f};
    record.GuideScale = {1.0f, 1.0f};
    SpineGuideAction pointer(record);
    pointer.Do();
    Platform::SceneObject* copy = engine->Find("GuideSpine(Clone)");
    ASSERT_NE(copy, nullptr);
    // The button still stands at the origin, so the height is just the step's own offset: 0 + 2 =
    // 2.
    EXPECT_NEAR(copy->Position().y, 2.0f, 1e-4f);
    button->SetLocalPosition({3.0f, 1.0f, 0.0f});
    // One tick is enough to move the pointer, with no engine frame. The offset is added to the
    // anchor's new place: x = 3 + 0 and y = 1 + 2.
    GuideRunTime::Hub().Tick();
    EXPECT_NEAR(copy->Position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(copy->Position().y, 3.0f, 1e-4f);
    pointer.Finish();
    // Finish must also take the step off the hub, or a later tick would still call into a finished
    // step.
    EXPECT_FALSE(GuideRunTime::Hub().IsRegistered(&pointer, 2));
    // Both steps give their copy the same name, so the first copy has to be gone before the lookup
    // below can be sure to return the second one.
    engine->RunFrames(1); // the first copy is gone

    // A target not there yet (a screen sliding in after a story): hidden, then at the target.
    record.GuideRoot = "Later";
    SpineGuideAction early(record);
    early.Do();
    // The copy is expected to be inactive, so the lookup has to include inactive objects.
    Platform::SceneObject* waiting = engine->FindIncludingInactive("GuideSpine(Clone)");
    ASSERT_NE(waiting, nullptr);
    EXPECT_FALSE(waiting->ActiveSelf()) << "no pointer at nothing";
    ASSERT_NE(waiting, nullptr);
    // The step stays registered although its target is missing; that is how a later tick can
    // notice the target and show the pointer.
    EXPECT_TRUE(GuideRunTime::Hub().IsRegistered(&early, 2));
    Platform::SceneObject* later = engine->CreateObject("Later");
    later->SetLocalPosition({-2.0f, 0.0f, 0.0f});
    GuideRunTime::Hub().Tick();
    EXPECT_TRUE(waiting->ActiveSelf());
    EXPECT_NEAR(waiting->Position().x, -2.0f, 1e-4f);
    EXPECT_NEAR(waiting->Position().y, 2.0f, 1e-4f);
    // An anchor that exists but is inactive counts as missing, so the pointer hides again even
    // after it has been shown.
    later->SetActive(false);
    GuideRunTime::Hub().Tick();
    EXPECT_FALSE(waiting->ActiveSelf()) << "no pointer at nothing";
    early.Finish();
}

TEST_F(GuideSceneTest, APointerAtAnInterfaceButtonLandsOnTheButtonsScreenRectangle)
{
    // The guide camera as the panel manager makes it; the button 60 canvas units above the
    // bottom edge's centre, right of the middle.
    Platform::SceneObject* cameraObject = engine->CreateObject("GuideCamera");
    auto* camera = cameraObject->AddComponent<Platform::Camera>();
    camera->SetOrthographicSize(5.4f / 0.5625f);
    Platform::SceneObject* canvasObject = engine->CreateObject("TownMainUI");
    canvasObject->AddComponent<Platform::Canvas>();
    canvasObject->AddComponent<Platform::RectTransform>();
    Platform::SceneObject* button = engine->CreateObject("_TaskBtn", canvasObject);
    auto* rect = button->AddComponent<Platform::RectTransform>();
    // Both anchors sit at the middle of the bottom edge, so the size delta is the full size, and
    // the position is an offset from that point: 180 units to the left and 110 up.
    rect->SetAnchorMin({0.5f, 0.0f});
    rect->SetAnchorMax({0.5f, 0.0f});
    rect->SetSizeDelta({120.0f, 100.0f});
    rect->SetAnchoredPosition({-180.0f, 110.0f});
    engine->RunFrames(1);
    const std::optional<Platform::UiNode> shown = Platform::UiInspect::FindShown(*engine, "TownMainUI/_TaskBtn");
    ASSERT_TRUE(shown.has_value());

    SpineGuideData record;
    record.SpineAnimName = "click";
    record.GuideRoot = "TownMainUI/_TaskBtn";
    record.GuidePos = {0.0f, 30.0f};
    record.GuideScale = {1.0f, 1.0f};
    SpineGuideAction pointer(record);
    pointer.Do();
    Platform::SceneObject* hand = engine->Find("GuideSpine(Clone)");
    ASSERT_NE(hand, nullptr);
    const Platform::Vector3 p = camera->WorldToScreenPoint(hand->Position());
    // Screen points count upwards from the bottom while the rectangle counts downwards from the
    // top, so the height is flipped. On a screen 1000 high, a point at 200 becomes 800.
    const float top = static_cast<float>(engine->ScreenSize().y) - p.y; // as the rectangle: origin top-left
    const Platform::Rect r = shown->screen;
    EXPECT_GE(p.x, r.x);
    EXPECT_LE(p.x, r.x + r.width);
    EXPECT_GE(top, r.y);
    EXPECT_LE(top, r.y + r.height);
    // Downward counting makes a higher point a smaller number. The button is 100 units high, so an
    // offset of 30 from its centre passes the middle but stays within the 50 units to the top
    // edge.
    EXPECT_LT(top, r.y + r.height * 0.5f) << "30 units above the centre";
    EXPECT_NEAR(hand->LocalScale().x, 1.0f, 1e-4f) << "the step's own scale on the guide layer";
    pointer.Finish();
}

} // namespace
} // namespace Orvik

namespace Orvik
{
namespace
{
TEST_F(GuideSceneTest, ALiftedUiObjectGetsACopyAboveTheDarknessThatFollowsItsText)
{
    // The reader turns a relative path into a file below the content folder and returns no value
    // if the file can't be opened. It is set on a shared instance, so the end of the test replaces
    // it with an empty one.
    UILayoutLibrary::Instance().SetReader(
        [](const std::string& path) -> std::optional<std::string>
        {
            std::ifstream in(std::filesystem::path(ORVIK_CONTENT_DIR) / path, std::ios::binary);
            if (!in) return std::nullopt;
            std::ostringstream s;
            s << in.rdbuf();
            return s.str();
        });
    Platform::SceneObject* canvas = engine->CreateObject("HudCanvas");
    canvas->AddComponent<Platform::Canvas>();
    Platform::SceneObject* score = engine->CreateObject("Score", canvas);
    score->SetPosition({3.0f, -2.0f, 5.0f});
    auto* label = score->AddComponent<Platform::TextLabel>();
    label->SetText("10");
    score->AddComponent<Platform::Button>();

    MaskGuideData record;
    record.Enable = true;
    // Only the first name exists in the scene. The unknown one is skipped without stopping the
    // step, which is why the list below holds a single entry.
    record.TopObject = {"Score", "NoSuchObject"};
    MaskGuideAction step(record);
    step.Do();
    ASSERT_EQ(step.UguiList().size(), 1u);
    // The list stores a handle rather than a pointer, and the engine resolves it to the object.
    Platform::SceneObject* copy = engine->Resolve(step.UguiList()[0].first);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), MaskGuideAction::UguiParent());
    EXPECT_FALSE(copy->GetComponent<Platform::Button>()->Enabled()) << "taps reach the source";
    EXPECT_EQ(score->Layer(), 0) << "a UI source keeps its layer";

    // Only the source is changed here. After one frame the copy must show the new text and the new
    // x, while its z is 0 and not the source's 5.
    label->SetText("25");
    score->SetPosition({4.0f, -1.0f, 5.0f});
    engine->RunFrames(1);
    EXPECT_EQ(copy->GetComponent<Platform::TextLabel>()->Text(), "25");
    EXPECT_FLOAT_EQ(copy->Position().x, 4.0f);
    EXPECT_FLOAT_EQ(copy->Position().z, 0.0f);

    // Finish removes the copy and empties the list, and the source keeps its text. The frame gives
    // the removal time to take effect before the parent's children are checked.
    step.Finish();
    engine->RunFrames(1);
    EXPECT_TRUE(step.UguiList().empty());
    EXPECT_TRUE(MaskGuideAction::UguiParent()->Children().empty());
    EXPECT_EQ(label->Text(), "25");
    step.Dispose();
    UILayoutLibrary::Instance().SetReader({});
}
} // namespace
} // namespace Orvik

namespace Orvik
{
namespace
{
TEST(GuideBubble, TheBackdropFitsTheTextWithAMarginAndTallTextIsCut)
{
    // Each pair is a text size and the expected backdrop. The margin adds 0.61 to the width and
    // 0.38 to the height, so 2.0 by 0.34 gives 2.61 by 0.72. In the last case the height stops at
    // 1.38, where 2.4 plus the margin would be 2.78.
    const std::pair<Platform::Vector2, Platform::Vector2> cases[] = {
        {{2.0f, 0.34f}, {2.61f, 0.72f}}, {{3.5f, 1.0f}, {4.11f, 1.38f}}, {{1.0f, 2.4f}, {1.61f, 1.38f}}};
    for (const auto& [text, want] : cases)
    {
        const Platform::Vector2 got = TextGuideAction::BubbleSize(text);
        EXPECT_NEAR(got.x, want.x, 1e-5f);
        EXPECT_NEAR(got.y, want.y, 1e-5f);
    }
}

TEST_F(GuideSceneTest, ABubbleIsSizedToItsText)
{
    TextGuideData record;
    record.TextContent = "Swap two pieces";
    TextGuideAction step(record);
    step.Do();
    Platform::SceneObject* bubble = step.Bubble();
    ASSERT_NE(bubble, nullptr);
    const auto size = bubble->GetComponent<Platform::SpriteRenderer>()->DrawSize();
    ASSERT_TRUE(size.has_value());
    // The two bounds together rule out a backdrop left at the unit size: this short text must
    // stretch it sideways and shrink it in height.
    EXPECT_GT(size->x, 1.0f); // wider than the template's unit square
    EXPECT_LT(size->y, 1.0f);
    step.Finish();
}
// The bubble waits behind the loading curtain: hidden while the curtain between scenes is up,
// shown the frame it has gone (the town's first guide spoke over the sky before the town).
TEST_F(GuideSceneTest, ABubbleHidesWhileTheLoadingCurtainIsUp)
{
    bool curtain = true;
    const GuideMgrHooks saved = GuideMgr::Hooks();
    // Starting from a copy of the saved hooks changes only the curtain check. The lambda refers to
    // a local variable, so the saved hooks are put back before that variable goes out of scope.
    GuideMgrHooks hooks = saved;
    hooks.curtainShown = [&curtain] { return curtain; };
    GuideMgr::SetHooks(hooks);
    TextGuideData record;
    record.TextContent = "This is your town";
    TextGuideAction step(record);
    step.Do();
    Platform::SceneObject* bubble = step.Bubble();
    ASSERT_NE(bubble, nullptr);
    EXPECT_FALSE(bubble->ActiveSelf()) << "shown over the curtain";
    // A tick with the curtain still up must not reveal the bubble; only the change of the flag
    // below may do so.
    GuideRunTime::Hub().Tick();
    EXPECT_FALSE(bubble->ActiveSelf());
    curtain = false;
    GuideRunTime::Hub().Tick();
    EXPECT_TRUE(bubble->ActiveSelf()) << "the curtain has gone";
    step.Finish();
    GuideMgr::SetHooks(saved);
}
} // namespace
} // namespace Orvik

namespace Orvik
{
namespace
{
TEST(GuideMaskDarkness, PiecesCoverTheSheetOutsideTheHolesOnly)
{
    using Rect = MaskGuideAction::HoleRect;
    const float sheet = MaskGuideAction::SheetWidth * MaskGuideAction::SheetHeight;
    struct Case
    {
        std::vector<Rect> holes;
        float holeArea; // of their union, inside the sheet
    };
    // Rectangles are given by centre and size, with the sheet centred on the origin. The
    // overlapping pair spans x from -1 to 2 and is 2 high, so its union is 6, not the sum of 8.
    // The last hole is centred on the sheet's right edge, so only 2 of its 4 units count.
    const Case cases[] = {{{}, 0.0f},
                          {{{1.0f, 2.0f, 2.0f, 1.0f}}, 2.0f},
                          {{{0.0f, 0.0f, 2.0f, 2.0f}, {1.0f, 0.0f, 2.0f, 2.0f}}, 6.0f},      // overlapping
                          {{{MaskGuideAction::SheetWidth / 2.0f, 0.0f, 2.0f, 2.0f}}, 2.0f}}; // half off the sheet
    for (const Case& c : cases)
    {
        float area = 0.0f;
        for (const Rect& piece : MaskGuideAction::DarknessOutside(c.holes))
        {
            area += piece.w * piece.h;
            // No piece may have its centre inside a hole. The area check after the loop
            // complements this: a gap between pieces lowers the sum, and pieces lying over each
            // other raise it.
            for (const Rect& h : c.holes)
                EXPECT_FALSE(std::fabs(piece.x - h.x) < h.w / 2.0f && std::fabs(piece.y - h.y) < h.h / 2.0f);
        }
        EXPECT_NEAR(area, sheet - c.holeArea, 1e-2f);
    }
}
} // namespace
} // namespace Orvik
