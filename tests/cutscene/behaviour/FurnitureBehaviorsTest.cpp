// Furniture behaviours: the states of the skeletal looks and their path-grid cells, a play
// asked for while the furniture loads, the skin choice that takes the first skin without a
// panel, a picture change of an unknown kind refused before any skin request, and fades that
// reach their end value without a duration.

#include "cutscene/behaviour/FurnitureBehaviors.h"

#include "cutscene/behaviour/BehaviourFixture.h"
#include "cutscene/behaviour/EventBehaviors.h"
#include "platform/engine/Render.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Testing
{
namespace
{
using namespace Drama;

// Drives the furniture behaviours one at a time, with no story running. A test makes a piece
// through the fixture, fills a record, hands it to Init and then calls Trigger or Jump, with
// UpdateTime or Frames to let time pass. Results are read back from the looks' active flags, from
// material and colour values, and from the fixture's obstacle list and skin query count. Where
// loading matters, the DramaWorld callbacks are replaced so that the test decides when a piece
// counts as loaded.
class FurnitureBehaviorsTest : public BehaviourFixture
{
protected:
    // A look that does not exist counts as inactive, so an EXPECT_FALSE also passes when the look
    // is missing, while an EXPECT_TRUE needs it to be there.
    bool Active(int id, const char* look) { return Look(id, look) != nullptr && Look(id, look)->ActiveSelf(); }
};

// Types 1 and 2 also change the path grid: the record carries the type as its kind and blocks for
// 1, frees for 2. Types 0, 3 and 4 only switch looks.
TEST_F(FurnitureBehaviorsTest, StateEventsSwitchTheLooksAndThePathGrid)
{
    struct Case
    {
        const char* name;
        int furniture;
        int spineType;
        bool normalShown, brokenShown;
        // Compared as a whole list, so an empty one demands that the trigger records nothing.
        std::vector<Obstacle> obstacles;
    };
    // Pieces 12 and 9 play the same type 1 and differ only in their id: 12 loses its broken look,
    // 9 keeps it.
    const Case cases[] = {
        {.name = "die",
         .furniture = 11,
         .spineType = 2,
         .normalShown = false,
         .brokenShown = true,
         .obstacles = {{.id = 11, .kind = 2, .obstacle = false}}},
        {.name = "born",
         .furniture = 12,
         .spineType = 1,
         .normalShown = true,
         .brokenShown = false,
         .obstacles = {{.id = 12, .kind = 1, .obstacle = true}}},
        {.name = "born on the piece that keeps both looks",
         .furniture = 9,
         .spineType = 1,
         .normalShown = true,
         .brokenShown = true,
         .obstacles = {{.id = 9, .kind = 1, .obstacle = true}}},
        {.name = "static normal",
         .furniture = 13,
         .spineType = 3,
         .normalShown = true,
         .brokenShown = false,
         .obstacles = {}},
        {.name = "static break",
         .furniture = 14,
         .spineType = 4,
         .normalShown = false,
         .brokenShown = true,
         .obstacles = {}},
        {.name = "none hides both",
         .furniture = 15,
         .spineType = 0,
         .normalShown = false,
         .brokenShown = false,
         .obstacles = {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MakeFurniture(c.furniture);
        // A die has to start from the whole look, or the later check that Normal is hidden would
        // prove no switch.
        if (c.spineType == 2) Look(c.furniture, "Normal")->SetActive(true);
        // Cleared after the piece is made, so the comparison below sees only what this trigger
        // adds.
        obstacles.clear();
        FurnitureSpineEventData record;
        record.FurnitureId = c.furniture;
        record.FurnitureSpineType = c.spineType;
        FurnitureSpineEventBehavior b;
        b.Init(record);
        b.Trigger();
        EXPECT_EQ(Active(c.furniture, "Normal"), c.normalShown);
        EXPECT_EQ(Active(c.furniture, "Break"), c.brokenShown);
        EXPECT_EQ(obstacles, c.obstacles);
        EXPECT_FALSE(Active(c.furniture, "Normal_Sprite"));
    }
}

TEST_F(FurnitureBehaviorsTest, APlayAskedForWhileTheFurnitureLoadsRunsOnceLoaded)
{
    MakeFurniture(20);
    std::function<void()> loaded;
    // The piece reports itself as not loaded, which sends the trigger to the load request below.
    DramaWorld::Instance().furnitureComplete = [&loaded](int) { return false; };
    // The completion callback is kept instead of called, so the load stays pending until the test
    // runs it by hand.
    DramaWorld::Instance().loadFurnitureComplete = [&loaded](int, std::function<void()> done)
    { loaded = std::move(done); };
    FurnitureSpineEventData record;
    record.FurnitureId = 20;
    record.FurnitureSpineType = 1;
    FurnitureSpineEventBehavior b;
    b.Init(record);
    b.Trigger();
    EXPECT_FALSE(Active(20, "Normal"));
    // Calling an empty std::function throws, so the test stops here if no load was requested.
    ASSERT_TRUE(loaded);
    // Switched before the callback runs, so a renewed check from inside it finds the piece loaded.
    DramaWorld::Instance().furnitureComplete = [](int) { return true; };
    loaded();
    EXPECT_TRUE(Active(20, "Normal"));
    EXPECT_EQ(b.CurState(), eDramaState::Trigger);
}

// A skeletal action on a town piece, which has no skeleton of its own for the list (the
// fountain of task 105, the boat of task 203): the story still ends with the piece in the
// list's look, once it has loaded, played or skipped (it used to stay broken).
TEST_F(FurnitureBehaviorsTest, ASkeletalActionWithoutItsOwnSkeletonLeavesThePieceInItsEndLook)
{
    struct Case
    {
        const char* name;
        int spineType;
        bool skipped;
        bool normalShown, brokenShown;
    };
    const Case cases[] = {
        {.name = "born, played", .spineType = 1, .skipped = false, .normalShown = true, .brokenShown = false},
        {.name = "born, skipped", .spineType = 1, .skipped = true, .normalShown = true, .brokenShown = false},
        {.name = "die, played", .spineType = 2, .skipped = false, .normalShown = false, .brokenShown = true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MakeFurniture(22);
        // Renaming the two skeletal objects makes a lookup by name miss them, which turns the
        // fixture's full piece into one without its own skeletons.
        for (const char* own : {"Born", "Die"})
            Look(22, own)->SetName("Elsewhere");
        // The die case starts from the opposite of its end look, Normal on and Break off, so both
        // flags have to change.
        if (c.spineType == 2)
        {
            Look(22, "Normal")->SetActive(true);
            Look(22, "Break")->SetActive(false);
        }
        // Fresh for each case, so a callback left from an earlier case cannot satisfy the
        // assertion below.
        std::function<void()> loaded;
        DramaWorld::Instance().furnitureComplete = [](int) { return false; };
        DramaWorld::Instance().loadFurnitureComplete = [&loaded](int, std::function<void()> done)
        { loaded = std::move(done); };
        FurnitureSpineActionData record;
        record.FurnitureId = 22;
        record.FurnitureSpineType = c.spineType;
        FurnitureSpineActionBehavior b;
        b.Init(record);
        if (c.skipped)
            b.Jump();
        else
            b.Trigger();
        // Holds for Jump as well as Trigger: a skipped action must still ask for the load, or the
        // piece would never get its end look.
        ASSERT_TRUE(loaded);
        DramaWorld::Instance().furnitureComplete = [](int) { return true; };
        loaded();
        EXPECT_EQ(Active(22, "Normal"), c.normalShown);
        EXPECT_EQ(Active(22, "Break"), c.brokenShown);
    }
}

TEST_F(FurnitureBehaviorsTest, AStateChangeWithoutAPanelTakesTheFirstSkinAndLeavesTheRunnerAsItWas)
{
    MakeFurniture(21);
    skinned = 21;
    // A dialogue waits with the clock stopped: a choice that paused nothing resumes nothing.
    Runner().SeteCinemaRunState(Orvik::eCinemaRunState::Parse);
    FurnitureSpineChangeActionData record;
    record.FurnitureId = 21;
    record.FurnitureSpineType = 1;
    FurnitureSpineChangeActionBehavior b;
    b.Init(record);
    b.Trigger();
    // The skin is still asked for once, even though no panel opens to choose it.
    EXPECT_EQ(skinQueries, 1);
    EXPECT_TRUE(Active(21, "Normal"));
    EXPECT_FALSE(Active(21, "Break"));
    EXPECT_EQ(Runner().CinemaRunState(), Orvik::eCinemaRunState::Parse);
    b.Init(record); // the command's Init before a skip
    b.Jump();       // already played: a skip does not play again
    // Init put the state back to Initial, and it stays there because the skip returns without
    // playing.
    EXPECT_EQ(b.CurState(), eDramaState::Initial);
}

TEST_F(FurnitureBehaviorsTest, APictureChangeOfAnUnknownKindIsRefusedBeforeAnySkinRequest)
{
    struct Case
    {
        const char* name;
        int kind;
        int skinQueries;
        bool born;
    };
    const Case cases[] = {{.name = "kind 1 plays", .kind = 1, .skinQueries = 1, .born = true},
                          {.name = "kind 2 is refused", .kind = 2, .skinQueries = 0, .born = false}};
    // The kind also picks the piece: kind 1 uses furniture 31 and kind 2 uses 32, so the refused
    // case cannot inherit the look born in the first.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MakeFurniture(30 + c.kind);
        skinned = 30 + c.kind;
        // The counter and the obstacle list live in the fixture and would otherwise carry over
        // from the previous case.
        skinQueries = 0;
        obstacles.clear();
        LogCapture logs;
        FurniturePngChangeActionData record;
        record.FurnitureId = 30 + c.kind;
        record.FurniturePngType = c.kind;
        // The same playable animation in both cases, which leaves the kind as the only reason for
        // a refusal.
        record.FurnitureCommonAnimation = 1;
        FurniturePngChangeActionBehavior b;
        b.Init(record);
        b.Trigger();
        EXPECT_EQ(skinQueries, c.skinQueries);
        EXPECT_EQ(Active(30 + c.kind, "Normal"), c.born);
        EXPECT_EQ(!obstacles.empty(), c.born);
        // Checked in both directions: kind 2 must log the error and kind 1 must not.
        EXPECT_EQ(logs.Contains(Platform::LogLevel::Error, "FurniturePngType 2 is error!"), !c.born);
    }
}

TEST_F(FurnitureBehaviorsTest, FadesAndDissolvesReachTheirEndWithoutADuration)
{
    MakeFurniture(40);
    Look(40, "Normal")->SetActive(true);
    struct Case
    {
        const char* name;
        int fadeType; // 0 hides, 1 shows
        float duration, elapsed, alpha;
    };
    const Case cases[] = {
        {.name = "hide half way", .fadeType = 0, .duration = 2.0f, .elapsed = 1.0f, .alpha = 0.5f},
        {.name = "hide without a duration", .fadeType = 0, .duration = 0.0f, .elapsed = 0.016f, .alpha = 0.0f},
        {.name = "show without a duration", .fadeType = 1, .duration = 0.0f, .elapsed = 0.016f, .alpha = 1.0f},
    };
    // The cases share one piece, so its alpha carries over: the hide before the last case leaves
    // 0, and the show has to bring it up to 1.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        FurnitureFadeActionData record;
        record.FurnitureId = 40;
        record.FurnitureType = c.fadeType;
        record.Duration = c.duration;
        FurnitureFadeActionBehavior b;
        b.Init(record);
        b.Trigger();
        // One second of two is half way, so a hide leaves 1 - 0.5 = 0.5. With a zero duration,
        // elapsed divided by duration has no finite value, so one short step must land on the end
        // value.
        b.UpdateTime(c.elapsed, c.elapsed);
        auto* picture = Look(40, "Normal")->Find("picture")->GetComponent<Platform::SpriteRenderer>();
        EXPECT_NEAR(picture->GetColor().a, c.alpha, 1e-4);
    }
    FurnitureFadeActionData missing; // no such furniture: nothing to fade
    missing.FurnitureId = 999;
    FurnitureFadeActionBehavior none;
    none.Init(missing);
    // No expectation follows: the calls only have to return without touching a piece that is not
    // there.
    none.Trigger();
    none.UpdateTime(0.1f, 0.1f);
}

TEST_F(FurnitureBehaviorsTest, ARevealWithABrokenGridShowsThePictureAtOnce)
{
    MakeFurniture(50);
    FurnitureCommonBornData record;
    record.FurnitureId = 50;
    record.NodeName = "picture";
    // Direction and height are usable, so the zero width alone causes the refusal.
    record.BornDir = 1;
    record.Width = 0; // a broken grid
    record.Height = 3;
    LogCapture logs;
    FurnitureCommonBornBehavior b;
    b.Init(record);
    b.Trigger();
    EXPECT_TRUE(Active(50, "Normal"));
    EXPECT_TRUE(Look(50, "Normal")->Find("picture")->ActiveSelf());
    EXPECT_TRUE(logs.Contains(Platform::LogLevel::Error, "refused"));
}
} // namespace
} // namespace Testing

namespace Testing
{
namespace
{
// Meshes hold the material values the fades write; a born hides its skeletons on layer 25
// for a moment.
class FurnitureMeshesTest : public FurnitureBehaviorsTest
{
};

TEST_F(FurnitureMeshesTest, FadesWriteTheClipValueOfEveryMesh)
{
    MakeFurniture(40);
    Look(40, "Normal")->SetActive(true);
    // The mesh hangs under the Normal look, beside the sprite picture, so the fade has to find it
    // among the look's children.
    auto* mesh = engine->CreateObject("mesh", Look(40, "Normal"))->AddComponent<Platform::MeshRenderer>();
    struct Case
    {
        const char* name;
        int fadeType; // 0 hides, 1 shows
        float duration, elapsed, clip;
    };
    // The clip value runs opposite to alpha: 0 is fully shown and 0.81 fully hidden. Half way is
    // 0.81 * 0.5 = 0.405 in both directions.
    const Case cases[] = {
        {.name = "hide half way", .fadeType = 0, .duration = 2.0f, .elapsed = 1.0f, .clip = 0.405f},
        {.name = "hide without a duration", .fadeType = 0, .duration = 0.0f, .elapsed = 0.016f, .clip = 0.81f},
        {.name = "show half way", .fadeType = 1, .duration = 2.0f, .elapsed = 1.0f, .clip = 0.405f},
        {.name = "show without a duration", .fadeType = 1, .duration = 0.0f, .elapsed = 0.016f, .clip = 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // 0.3 is none of the values a case ends on, so finding it again after ReverseTrigger
        // proves a restore.
        mesh->SetMaterialFloat("_ClipValue", 0.3f);
        FurnitureFadeActionData record;
        record.FurnitureId = 40;
        record.FurnitureType = c.fadeType;
        record.Duration = c.duration;
        FurnitureFadeActionBehavior b;
        b.Init(record);
        b.Trigger();
        b.UpdateTime(c.elapsed, c.elapsed);
        EXPECT_NEAR(mesh->GetMaterialFloat("_ClipValue"), c.clip, 1e-4);
        b.ReverseTrigger(); // the value found before the fade
        EXPECT_NEAR(mesh->GetMaterialFloat("_ClipValue"), 0.3f, 1e-4);
    }
}

TEST_F(FurnitureMeshesTest, ARoomUnlockFillsItsMeshesAndAJumpEndsAtOnce)
{
    Platform::SceneObject* root = MakeFurniture(60);
    auto* mesh = engine->CreateObject("mesh", root)->AddComponent<Platform::MeshRenderer>();
    // Only room 3 has furniture, so the mesh is reached only if UnlockType is passed on as the
    // room number.
    Drama::DramaWorld::Instance().furnitureGroup = [root](int room)
    { return room == 3 ? std::vector<Platform::SceneObject*>{root} : std::vector<Platform::SceneObject*>{}; };
    RoomUnlockEventData record;
    record.UnlockType = 3;
    record.AnimationTime = 1.0f;
    RoomUnlockEventBehavior b;
    b.Init(record);
    b.Trigger();
    Frames(2);
    // The default of -1 stands for a value never written, and it fails both this range and the
    // later comparison with 0.
    const float early = mesh->GetMaterialFloat("_FillPhase", -1.0f);
    EXPECT_GT(early, 0.3f);
    EXPECT_LE(early, 0.5f);
    // Enough frames to outlast the one second animation, after which the phase must rest at 0.
    Frames(80);
    EXPECT_NEAR(mesh->GetMaterialFloat("_FillPhase", -1.0f), 0.0f, 1e-4);
    // Moved off its end value first, since the finished animation already left 0 and a Jump that
    // wrote nothing would pass.
    mesh->SetMaterialFloat("_FillPhase", 0.7f);
    b.Jump();
    EXPECT_NEAR(mesh->GetMaterialFloat("_FillPhase", -1.0f), 0.0f, 1e-4);
}

TEST_F(FurnitureMeshesTest, ABornHidesItsSkeletonsOnTheHideLayerForAMoment)
{
    MakeFurniture(12);
    FurnitureSpineEventData record;
    record.FurnitureId = 12;
    record.FurnitureSpineType = 1;
    FurnitureSpineEventBehavior b;
    b.Init(record);
    b.Trigger();
    Platform::SceneObject* spine = Look(12, "Normal")->Find("spine");
    ASSERT_NE(spine, nullptr);
    // The skeleton is hidden through its layer right after the trigger, not through its active
    // flag, and 15 frames later it must be back on layer 0.
    EXPECT_EQ(spine->Layer(), 25);
    Frames(15);
    EXPECT_EQ(spine->Layer(), 0);
}
} // namespace
} // namespace Testing
