// Prop animations over the board: where each plays, what it plays, and that it removes
// itself when its clip ends; the hammer over big blockers; and the darts' jolt moments,
// published by the darts command in the frame after the drawn animation's "zhendong",
// drawn or headless.

#include "match/view/effects/PropAnimations.h"

#include "ViewTestSupport.h"
#include "match/commands/CommandClips.h"
#include "match/commands/CommandView.h"
#include "match/commands/props/UseDartsCommand.h"
#include "match/model/ItemData.h"
#include "match/model/components/BlockerComponents.h"
#include "match/model/events/LevelEvents.h"
#include "match/view/ViewAssets.h"
#include "platform/engine/Skeleton.h"

#include <cmath>

namespace Testing
{
namespace
{
using namespace Orvik;
using namespace Orvik::Match;
using Platform::SceneObject;

// Checks the prop animations on their own and the timing of the darts' jolt. The first tests call
// the effect functions directly and compare position, clip and lifetime with the manifest. The
// darts tests run the real command through RunDarts, once with a drawn board and otherwise
// headless, and compare the frames of the jolt. Clip data reaches the command through the manifest
// set in CommandClips, which is shared between tests and therefore cleared in TearDown.
class PropAnimationsTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // An offset other than zero makes a position that was computed without it fail the checks;
        // the fist's expected x below contains this 0.3.
        BoardContext::SetViewOffset(0.3f, -0.2f);
    }
    void TearDown() override
    {
        CommandClips::SetManifest(nullptr);
        ViewTest::TearDown();
    }
    static int ClipFrames(const std::string& asset, const char* clip)
    {
        // Both lookups are dereferenced at once, so the asset and the clip have to be in the
        // manifest.
        const Platform::AnimationInfo* info = Platform::Engine::Current()->Manifest().Find(asset)->FindAnimation(clip);
        // Rounds up to whole frames: 0.51 s is 30.6 frames and gives 31. The small subtraction
        // keeps a product that float rounding left just above a whole number, such as 30.00001, at
        // 30 and not 31.
        return static_cast<int>(std::ceil(info->duration * 60.0f - 1e-3f));
    }
};

TEST_F(PropAnimationsTest, HammerStrikesTheCentreOfBigBlockers)
{
    BoardFixture f(R"(
        R Y B G R Y B G R
        R Y B G R Y B G R
        R Y B G R Y B G R
        R Y B G R Y B G R
        R Y B G R Y B G R
        R Y B G R Y B G R
        R Y B G R Y B G R
    )");
    BoardContext& board = f.Board();
    // An oven with its origin at (3, 4).
    board.AddOvenList(31, {32, 40, 41});
    // Cells are numbered row * 9 + column, so 31 is 3 * 9 + 4. The oven covers 31, 32, 40 and 41,
    // which are rows 3 and 4 and columns 4 and 5.
    board.GetItem(31)->SetItemType(Constant::ItemType::Oven);
    for (int cell : {32, 40, 41})
        board.GetItem(cell)->SetItemType(Constant::ItemType::OtherOven);
    // A light box whose parent cell is (4, 0).
    for (int cell : {36, 37, 38, 45, 46, 47, 54, 55, 56})
    {
        ItemData* item = board.GetItem(cell);
        item->SetItemType(cell == 36 ? Constant::ItemType::ButterflyLightBox
                                     : Constant::ItemType::OtherButterflyLightBox);
        // The parent carries the component too and points to itself, so the box can be resolved
        // the same way from each of its nine cells.
        item->AddComponent<ThreeMult3Blocker>()->ParentIndex = 36;
    }
    struct Case
    {
        int cell;
        float row, col;
    };
    // The expected row and column are the middle of the covered cells: rows 3 to 4 and columns 4
    // to 5 give (3.5, 4.5) for the oven, rows 4 to 6 and columns 0 to 2 give (5, 1) for the box.
    // Cell 0 holds a plain piece and is its own centre. Several cells of one blocker are listed
    // because the hit cell must not change the target.
    const Case cases[] = {{.cell = 0, .row = 0, .col = 0},        {.cell = 31, .row = 3.5f, .col = 4.5f},
                          {.cell = 32, .row = 3.5f, .col = 4.5f}, {.cell = 40, .row = 3.5f, .col = 4.5f},
                          {.cell = 41, .row = 3.5f, .col = 4.5f}, {.cell = 36, .row = 5, .col = 1},
                          {.cell = 56, .row = 5, .col = 1},       {.cell = 46, .row = 5, .col = 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.cell);
        const Vector3 expected = BoardView::CalcViewPos(c.row, c.col);
        const Vector3 pos = BoardEffect::HammerTargetPos(board, c.cell);
        EXPECT_FLOAT_EQ(pos.x, expected.x);
        EXPECT_FLOAT_EQ(pos.y, expected.y);
    }
}

TEST_F(PropAnimationsTest, EachPropPlaysItsClipOnceAndRemovesItself)
{
    Build("R Y B");
    SceneObject* root = view->RootParent();
    // Moves the root away from the world's origin, so that local and world coordinates differ and
    // a mix-up of the two shows.
    root->SetLocalPosition({0.5f, -1.0f, 0});
    BoardContext& board = fixture->Board();
    const int cell = 2 * 9 + 5; // row 2, column 5
    struct Case
    {
        const char* name;
        // A plain function pointer. The shuffle's function takes only the root, so its case wraps
        // it in a lambda without captures, which converts to this type.
        SceneObject* (*play)(BoardContext&, int, SceneObject*);
        const char* templateName;
        const char* animation;
        const char* sortingLayer;
        Platform::Vector3 local; // of the removed object
        Platform::Vector3 scale;
    };
    const Vector3 centre = BoardView::CalcViewPos(cell);
    const Platform::Vector3 origin = root->InverseTransformPoint({0, 0, 0});
    // The hammer uses both coordinates of the cell. The darts take only its height and start at a
    // fixed x of 1.7, the fist takes only its column: 0.3 - 4 + 5 = 1.3 for column 5. The shuffle
    // ignores the cell and sits on the world's origin, expressed in the root's coordinates.
    const Case cases[] = {
        {.name = "hammer",
         .play = &BoardEffect::PlayHammerAnimation,
         .templateName = "Hammer",
         .animation = "hammer",
         .sortingLayer = "Effect",
         .local = {centre.x, centre.y, 0},
         .scale = {1, 0.98f, 1}},
        {.name = "darts",
         .play = &BoardEffect::PlayDartsAnimation,
         .templateName = "Darts",
         .animation = "idle",
         .sortingLayer = "Effect",
         .local = {1.7f, centre.y, 0},
         .scale = {1, 1, 1}},
        {.name = "fist",
         .play = &BoardEffect::PlayFistAnimation,
         .templateName = "Fist",
         .animation = "attack",
         .sortingLayer = "Effect",
         .local = {0.3f - 4.0f + 5.0f, 0, 0},
         .scale = {1, 1, 1}},
        {.name = "shuffle",
         .play = [](BoardContext&, int, SceneObject* r) { return BoardEffect::PlayRefreshAnimation(r); },
         .templateName = "Refresh",
         .animation = "fan",
         .sortingLayer = "Plane",
         .local = origin,
         .scale = {1, 0.98f, 1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SceneObject* made = c.play(board, cell, root);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->Parent(), root);
        EXPECT_NEAR(made->LocalPosition().x, c.local.x, 1e-5f);
        EXPECT_NEAR(made->LocalPosition().y, c.local.y, 1e-5f);
        EXPECT_NEAR(made->LocalScale().y, c.scale.y, 1e-5f);
        Platform::SkeletonAnimation* skeleton = ViewAssets::SkeletonOf(made);
        ASSERT_NE(skeleton, nullptr);
        const std::string asset = ViewAssets::Template(c.templateName);
        EXPECT_EQ(skeleton->DataAsset(), asset);
        EXPECT_EQ(skeleton->CurrentAnimationName(0), c.animation);
        EXPECT_FALSE(skeleton->GetCurrent(0)->Loop());
        EXPECT_EQ(skeleton->SortingLayerName(), c.sortingLayer);
        // Gone in the frame the clip completes, which is its length at 60 frames a second
        // (or one more, by the clock's rounding).
        const Platform::SceneObjectId id = made->Id();
        int completed = -1, frame = 0;
        // The object goes in the same frame as its clip completes, so the frame is noted from
        // inside the handler, and afterwards the object is looked up by id and not through the old
        // pointer.
        skeleton->AddCompleteHandler([&completed, &frame](Platform::TrackEntry&) { completed = frame; });
        const int frames = ClipFrames(asset, c.animation);
        // The margin of five frames ends the loop for a clip that doesn't complete; completed then
        // stays -1 and the lower bound below fails.
        while (completed < 0 && frame < frames + 5)
        {
            ++frame;
            EXPECT_NE(engine->Resolve(id), nullptr);
            Run(1);
        }
        EXPECT_EQ(engine->Resolve(id), nullptr);
        EXPECT_GE(completed, frames);
        EXPECT_LE(completed, frames + 1);
    }
    // Without a parent nothing is made and the result is null.
    EXPECT_EQ(BoardEffect::PlayHammerAnimation(board, 0, nullptr), nullptr);
}

// Frames (from the darts command's start) in which the board's jolt is dispatched, and in
// which the drawn darts animation reached its "zhendong" (empty headless).
struct DartsRun
{
    std::vector<int> jolts;
    std::vector<int> drawnEvents;
};

// Runs the darts command for 90 frames and notes when the jolt is dispatched. Each frame hands out
// queued events, then runs the command, then ticks the engine. This order defines the frame
// numbers the tests compare: an animation event raised in the tick of frame n can reach the
// board's subscribers in frame n + 1 at the earliest.
DartsRun RunDarts(BoardFixture& fixture, Platform::Engine& engine, bool drawn)
{
    DartsRun run;
    BoardContext& board = fixture.Board();
    int frame = 0;
    const int tag = 0;
    // The handler holds references to locals of this function, hence the matching Unsubscribe with
    // the same owner and tag before the return.
    fixture.Events().Subscribe(UsingPropActionEventArgs::EventId, &run, tag,
                               [&run, &frame](const void*, const BoardEventArgs&) { run.jolts.push_back(frame); });
    // Cell 29, row 3 and column 2, lies in the last of the four rows the tests build.
    board.AddUsingPropCommand(std::make_shared<UseDartsCommand>(3 * 9 + 2));
    bool hooked = false;
    for (frame = 1; frame <= 90; ++frame)
    {
        fixture.Events().DispatchQueued();
        board.RunUsingPropCommand();
        // Searched right after the command ran and before the tick, so the handler is in place
        // before the new animation advances for the first time. Once it is found the search stops,
        // which keeps the handler from being added twice.
        if (drawn && !hooked)
            for (SceneObject* child : static_cast<BoardView*>(board.View)->RootParent()->Children())
                if (auto* skeleton = child->GetComponent<Platform::SkeletonAnimation>();
                    skeleton && skeleton->DataAsset() == ViewAssets::Template("Darts"))
                {
                    hooked = true;
                    skeleton->AddEventHandler(
                        [&run, &frame](Platform::TrackEntry&, const Platform::AnimationEventInfo& e)
                        {
                            if (e.name == "zhendong") run.drawnEvents.push_back(frame);
                        });
                }
        engine.Tick();
    }
    fixture.Events().Unsubscribe(UsingPropActionEventArgs::EventId, &run, tag);
    // A drawn run that didn't find the darts would record no events for the wrong reason; a
    // headless run doesn't search, so the flag stays false.
    EXPECT_EQ(hooked, drawn);
    return run;
}

TEST_F(PropAnimationsTest, DartsJoltComesInTheFrameAfterTheDrawnEvent)
{
    // Both runs read their clip times from the manifest the engine draws with, which is what makes
    // their frames comparable.
    CommandClips::SetManifest(&engine->Manifest());
    Build("R Y B\nR Y B\nR Y B\nR Y B");
    const DartsRun drawn = RunDarts(*fixture, *engine, true);
    ASSERT_EQ(drawn.drawnEvents.size(), 1u);
    // The drawn event fires in the tick that ends a frame, the jolt goes out in the dispatch that
    // opens the next one.
    EXPECT_EQ(drawn.jolts, std::vector<int>{drawn.drawnEvents[0] + 1});

    view.reset(); // the command view goes with the drawn board
    BoardFixture headless("R Y B\nR Y B\nR Y B\nR Y B");
    const DartsRun plain = RunDarts(headless, *engine, false);
    EXPECT_EQ(plain.jolts, drawn.jolts);
}

TEST_F(PropAnimationsTest, DartsJoltAtEveryZhendongOfTheClip)
{
    Platform::AssetManifest manifest;
    ASSERT_TRUE(manifest.LoadText(R"({"assets": {"Assets/GameMain/MatchRuntime/Prefabs/Darts.prefab": {
        "kind": "skeleton", "animations": {"idle": {"duration": 1.0, "events": [
            {"name": "zhendong", "time": 0.1}, {"name": "other", "time": 0.2}, {"name": "zhendong", "time": 0.5}]}}}}})",
                                  "test"));
    // This clip exists but lacks the event, which is a different case from having no manifest at
    // all: here no jolt is expected, there one at a fixed delay.
    Platform::AssetManifest silent;
    ASSERT_TRUE(silent.LoadText(R"({"assets": {"Assets/GameMain/MatchRuntime/Prefabs/Darts.prefab": {
        "kind": "skeleton", "animations": {"idle": {"duration": 1.0, "events": [{"name": "other", "time": 0.2}]}}}}})",
                                "test"));
    struct Case
    {
        const char* name;
        const Platform::AssetManifest* manifest;
        std::vector<int> jolts;
    };
    // The animation starts in the darts command's 28th frame. The bus hands out one delayed
    // event per frame and stops its walk there, so the later one waits a frame more.
    const Case cases[] = {
        {.name = "two events", .manifest = &manifest, .jolts = {28 + 6, 28 + 31}},
        {.name = "no such event", .manifest = &silent, .jolts = {}},
        {.name = "no manifest", .manifest = nullptr, .jolts = {28 + 15}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CommandClips::SetManifest(c.manifest);
        BoardFixture f("R Y B\nR Y B\nR Y B\nR Y B");
        // With the start in frame 28, the tick of that frame is the first of the clip. An event at
        // 0.1 s is reached in the sixth tick, frame 33, and its jolt goes out in frame 34, which
        // is 28 + 6. The one at 0.5 s would be due at 28 + 30 and comes at 28 + 31. Without a
        // manifest there is a single jolt 15 frames after the start.
        EXPECT_EQ(RunDarts(f, *engine, false).jolts, c.jolts);
    }
}

} // namespace
} // namespace Testing
