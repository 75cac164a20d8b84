// Flights drawn by the board command view: they draw what the commands time, so a drawn
// board changes frame for frame as a headless one.

#include "ViewTestSupport.h"
#include "match/commands/CommandClips.h"
#include "match/commands/CommandUtil.h"
#include "match/commands/blockers/DestroyCanFallingBlockerCommand.h"
#include "match/commands/blockers/DestroyOvenCommand.h"
#include "match/commands/blockers/DestroyPlateCommand.h"
#include "match/commands/flights/CollectFlyTime.h"
#include "match/commands/flights/NormalChessFlyCommand.h"
#include "match/commands/flights/PlateFlyToTargetCmd.h"
#include "match/model/ItemData.h"
#include "match/model/events/MatchGameEventArgs.h"
#include "match/view/ViewAssets.h"
#include "match/view/effects/BoardEffectCollectFlight.h"
#include "platform/engine/Skeleton.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace Testing
{
namespace
{
using namespace Orvik;
using namespace Orvik::Match;

// Runs flights twice where it can: once on a headless fixture to record the board after successive
// frames, once with the drawn view, and expects the same strings. Other tests start a flight
// directly on a scene object and log the frame of its callbacks. Frames count from 1 after the
// call, and 60 of them make a second. The clip manifest is shared static state in CommandClips,
// set from the engine before a test and cleared after it.
class FlightViewTest : public ViewTest
{
protected:
    void SetUp() override
    {
        // The base goes first because the manifest handed to CommandClips belongs to the engine it
        // provides.
        ViewTest::SetUp();
        CommandClips::SetManifest(&engine->Manifest());
    }
    void TearDown() override
    {
        // Cleared before the base is torn down, so CommandClips keeps no pointer into an engine
        // that is going away.
        CommandClips::SetManifest(nullptr);
        ViewTest::TearDown();
    }
    // A fresh drawn board; the old view goes before the board it draws.
    BoardView& Rebuild(std::string_view grid, BoardFixtureOptions options = {})
    {
        view.reset();
        fixture.reset();
        return Build(grid, options);
    }
    // The board after every frame of its destroy list, drawn or headless.
    std::vector<std::string> RunDestroyList(BoardContext& board, int frames)
    {
        std::vector<std::string> states;
        for (int i = 0; i < frames; ++i)
        {
            // The command steps before the engine frame, and the board is described last, so an
            // entry holds the result of both. Headless and drawn runs share this order, which lets
            // their lists be compared index by index.
            board.RunDestroyCommand();
            Run(1);
            states.push_back(BoardFixture::Describe(board));
        }
        return states;
    }
    // Looks at direct children of the board root only and returns the first match, or null. An
    // object whose destruction is requested counts as gone already, even while it is still listed
    // among the children.
    Platform::SceneObject* FindUnderRoot(const char* name)
    {
        for (Platform::SceneObject* child : view->RootParent()->Children())
            if (child->Name() == name && !child->IsDestroyRequested()) return child;
        return nullptr;
    }
};

constexpr const char* PlateGrid = "R Y B G\nR Y B G\nR Y B G";

// Index 9 is row 1, column 0, as a board row has nine cells. The replacement is entered on the
// board passed in, so the headless and the drawn board each need their own call, and their own
// command.
CommandPtr ThrowPlate(BoardContext& board)
{
    board.AddReplaceIndex(9, Constant::ItemType::Plate);
    return std::make_shared<PlateFlyToTargetCmd>(Vector3{-4.0f, 7.0f, 0.0f}, CommandUtil::CellPos(9), 9,
                                                 Constant::BoardColorType::Red);
}

TEST_F(FlightViewTest, AThrownPlateHoldsItsLandingClipUntilItArrivesAndLandsAsHeadless)
{
    // The 18 frames expected at the end rest on this clip, so the test stops here if the manifest
    // lacks it.
    ASSERT_NE(engine->Manifest().Find("Assets/GameMain/MatchRuntime/Animation/PlateMaker/plateScale.controller"),
              nullptr);
    BoardFixture headless(PlateGrid);
    headless.Board().AddDestroyCommand(ThrowPlate(headless.Board()));
    const std::vector<std::string> expected = RunDestroyList(headless.Board(), 80);

    Build(PlateGrid);
    BoardContext& board = fixture->Board();
    board.AddDestroyCommand(ThrowPlate(board));
    std::vector<std::string> drawn;
    // Both stay -1 until seen; frames start at 1, so -1 cannot be mistaken for a real frame.
    int arrived = -1, landed = -1;
    for (int frame = 1; frame <= 80; ++frame)
    {
        drawn.push_back(RunDestroyList(board, 1).front());
        Platform::SceneObject* plate = FindUnderRoot("Plate");
        auto* animator = plate ? plate->GetComponent<Platform::Animator>() : nullptr;
        if (frame == 1)
        {
            // The plate must be drawn with its animator in the very first frame, already in the
            // flying state although its speed is still 0.
            ASSERT_NE(animator, nullptr);
            EXPECT_TRUE(animator->CurrentState().IsName("PlateFly"));
        }
        // A speed above 0 marks the arrival. This line precedes the check for speed 0, so the
        // arrival frame itself is exempt from that check while earlier frames are held to it.
        if (arrived < 0 && animator && animator->Speed() > 0.0f) arrived = frame;
        if (arrived < 0 && animator) EXPECT_EQ(animator->Speed(), 0.0f) << frame;
        // Counts only after arrival, so a plate that vanished in flight without arriving leaves
        // both values at -1 and fails below.
        if (arrived > 0 && landed < 0 && !plate) landed = frame;
    }
    EXPECT_EQ(drawn, expected);
    // Needed before the subtraction: with both values at -1 the difference would be 0 and say
    // nothing about the cause.
    ASSERT_GT(arrived, 0);
    // The shipped clip lasts 0.3 s; the plate object goes in the frame the plate is placed.
    EXPECT_EQ(landed - arrived, 18);
    EXPECT_EQ(board.GetItem(9)->ItemType(), Constant::ItemType::Plate);
}

// ---- The effect library's collect flights ----

TEST_F(FlightViewTest, CollectCurvesBendByTheCellTheObjectLeft)
{
    struct Offset
    {
        int row, col;
        Vector3 offset;
    };
    // Rows 3 and 4 of column 5 differ in x alone, -0.3 against -1.0, so the bend depends on the
    // row as well as the column. Column 8 gives a purely vertical offset in both rows tried.
    for (const Offset& c :
         {Offset{.row = 2, .col = 8, .offset = {0, 1.2f, 0}}, Offset{.row = 10, .col = 8, .offset = {0, 1.2f, 0}},
          Offset{.row = 5, .col = 2, .offset = {-1.7f, 1.978f, 0}},
          Offset{.row = 3, .col = 5, .offset = {-0.3f, 1.5f, 0}},
          Offset{.row = 4, .col = 5, .offset = {-1.0f, 1.5f, 0}}})
    {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
        const Vector3 got = BoardEffect::NormalChessControlOffset(Int2(c.row, c.col));
        EXPECT_FLOAT_EQ(got.x, c.offset.x);
        EXPECT_FLOAT_EQ(got.y, c.offset.y);
    }
    // Column 2 turns (1, 2) into (4.5, 0.5), a shift of +3.5 and -1.5, while column 5 turns (3, 4)
    // into (3.96, 4.96), a shift of +0.96 on both axes. The two sides therefore cannot share one
    // offset.
    const Vector3 left = BoardEffect::GetCommonCollectDistance(Int2(0, 2), {1, 2, 0});
    EXPECT_FLOAT_EQ(left.x, 4.5f);
    EXPECT_FLOAT_EQ(left.y, 0.5f);
    const Vector3 right = BoardEffect::GetCommonCollectDistance(Int2(0, 5), {3, 4, 0});
    EXPECT_NEAR(right.x, 3.96f, 1e-5f);
    EXPECT_NEAR(right.y, 4.96f, 1e-5f);
    // The plain flight starts slowly and speeds into the icon, through its keys.
    EXPECT_FLOAT_EQ(BoardEffect::NormalChessCollectCurve(0.0f), 0.0f);
    // After a quarter of the time under 5% of the way is covered; at 0.852 it is 73.5%, which
    // leaves 26.5% for the last 14.8% of the time.
    EXPECT_NEAR(BoardEffect::NormalChessCollectCurve(0.254f), 0.0462f, 1e-5f);
    EXPECT_NEAR(BoardEffect::NormalChessCollectCurve(0.852f), 0.735f, 1e-5f);
    EXPECT_FLOAT_EQ(BoardEffect::NormalChessCollectCurve(1.0f), 1.0f);
    // Samples 0.01 to 1.00 and lets neighbours be equal but never fall, so a piece cannot move
    // backwards between the keys checked above.
    float last = 0.0f;
    for (int i = 1; i <= 100; ++i)
    {
        const float v = BoardEffect::NormalChessCollectCurve(i / 100.0f);
        EXPECT_GE(v, last) << i;
        last = v;
    }
}

// Frames at which something was first seen, -1 if it was not. The callbacks fill wobble and
// success; gone and arrived are read from the object itself.
struct FlightLog
{
    int wobble = -1, success = -1, gone = -1, arrived = -1;
};

TEST_F(FlightViewTest, ACollectMoveWobblesBeforeItArrivesAndIsGoneAfterItsFade)
{
    Build("R");
    struct Case
    {
        const char* name;
        bool hop;
        bool sprite;
        // Seconds times 60: with the hop and a sprite, 0.45 s is frame 27, 0.55 s is frame 33 and
        // 0.8 s is frame 48. The bare object goes at 0.7 s, frame 42.
        FlightLog expected; // frames after the call
    };
    // Distance 6, so 0.5 s of move: with the hop the wobble starts at 0.45 s, the object
    // arrives at 0.55 s and is gone at 0.8 s; without the hop 0.1 s earlier each. A bare
    // object has no fade and goes right after the pop, 0.1 s sooner.
    const Case cases[] = {
        {.name = "hop, sprite",
         .hop = true,
         .sprite = true,
         .expected = {.wobble = 27, .success = 48, .gone = 48, .arrived = 33}},
        {.name = "no hop, sprite",
         .hop = false,
         .sprite = true,
         .expected = {.wobble = 24, .success = 45, .gone = 45, .arrived = 30}},
        {.name = "hop, bare object",
         .hop = true,
         .sprite = false,
         .expected = {.wobble = 27, .success = 42, .gone = 42, .arrived = 33}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The sprite variant has something to fade; the bare object has no renderer, which is what
        // shortens its ending.
        Platform::SceneObject* object =
            c.sprite ? ViewAssets::NewSprite("flying", view->RootParent(), ViewAssets::Sprite("TargetItem/chicken"),
                                             "UIEffect", -3)
                     : ViewAssets::NewObject("flying", view->RootParent());
        // The flight destroys the object, so the loop looks it up by id each frame instead of
        // touching the old pointer.
        const Platform::SceneObjectId id = object->Id();
        FlightLog log;
        // Captured by reference, so a callback logs the frame being run at that moment. A callback
        // fired during the call itself would log 0.
        int frame = 0;
        BoardEffect::PlayCommonCollectMove(
            object, {0, 0, 0}, {6, 0, 0}, Int2(4, 5), 0.5f, c.hop, [&] { log.success = frame; }, true, {},
            [&] { log.wobble = frame; });
        // The callbacks write to log and frame, which live for one case only. 80 frames outlast
        // the longest expected flight, 48, so it is over before they go out of scope.
        for (frame = 1; frame <= 80; ++frame)
        {
            Run(1);
            Platform::SceneObject* o = ViewAssets::Resolve(id);
            if (!o && log.gone < 0) log.gone = frame;
            // Takes the first frame with x on the target within 1e-5; a near miss in the last
            // frames of the move does not count.
            if (o && log.arrived < 0 && std::abs(o->Position().x - 6.0f) < 1e-5f) log.arrived = frame;
        }
        // Tweens and the level scheduler step on the same frames; one frame either way.
        EXPECT_NEAR(log.wobble, c.expected.wobble, 1);
        EXPECT_NEAR(log.success, c.expected.success, 1);
        EXPECT_NEAR(log.gone, c.expected.gone, 1);
        EXPECT_NEAR(log.arrived, c.expected.arrived, 1);
    }
}

TEST_F(FlightViewTest, AFlightWhoseObjectIsDestroyedByOthersDoesNothingMore)
{
    Build("R");
    Platform::SceneObject* object = ViewAssets::NewObject("flying", view->RootParent());
    bool called = false;
    // All three callbacks set the same flag, so a single one firing late is enough to fail the
    // test.
    BoardEffect::PlayCommonCollectOneAnim(
        object, {0, 0, 0}, {6, 0, 0}, Int2(4, 5), [&] { called = true; }, true, [&] { called = true; },
        [&] { called = true; });
    // Two frames put the flight under way, long before the object could arrive and fire anything
    // by itself.
    Run(2);
    // Destroyed at once, not at the end of a frame, so the next step of the flight already finds
    // its object missing.
    ViewAssets::DestroyNow(object);
    Run(80);
    EXPECT_FALSE(called);
}

TEST_F(FlightViewTest, APlainPieceReachesItsIconAndGoesBackToThePool)
{
    Build("R");
    BoardEffectPool& pool = BoardEffectPool::Instance();
    // Spawned from the pool, not through ViewAssets, since the end of this flight is a return to
    // the pool.
    Platform::SceneObject* piece = pool.SpawnSprite(ViewAssets::Sprite("Base_1"), view->RootParent());
    piece->SetPosition({0, 0, 0});
    const Platform::SceneObjectId id = piece->Id();
    int done = -1;
    int frame = 0;
    // 8 units from row 4: 0.5 s.
    BoardEffect::PlayNormalChessCollectAnim(piece, {0, 0, 0}, {0, 8, 0}, Int2(4, 5), [&] { done = frame; });
    for (frame = 1; frame <= 40; ++frame)
    {
        Run(1);
        // One frame before the expected landing the piece must still be out, which rules out an
        // early return that the final check alone would miss.
        if (frame == 29) EXPECT_TRUE(pool.IsHandedOut(id));
    }
    EXPECT_NEAR(done, 30, 1);
    EXPECT_FALSE(pool.IsHandedOut(id));
    // Also guards the next line, which reads the piece through its old pointer.
    ASSERT_NE(ViewAssets::Resolve(id), nullptr); // pooled, not destroyed
    EXPECT_NEAR(piece->Position().y, 8.0f, 1e-3f);
}

// ---- Goal objects of blocker commands, drawn and headless ----

class GoalIconHost final : public NullBoardHost
{
public:
    // Gives one fixed icon position whatever the goal type, so the length of a flight depends only
    // on where it starts.
    Vector3 GetTargetUIPos(Constant::LevelTargetType) const override { return {2.0f, 9.0f, 0.0f}; }
};

struct GoalRun
{
    std::vector<std::string> boards;
    int counted = -1; // frame the goal counter is redrawn
};

// One blocker command on the destroy list, frame by frame with the board's events.
GoalRun RunGoalFlight(BoardFixture& board, const CommandPtr& command, Constant::LevelTargetType goal,
                      const std::function<void(int)>& perFrame)
{
    GoalRun run;
    int frame = 0;
    // The address of run is the subscriber's key. The handler refers to the locals run and frame,
    // so it must be removed before this function returns.
    board.Events().Subscribe(MatchGameEventArgs::EventId, &run, 0,
                             [&](const void*, const BoardEventArgs& e)
                             {
                                 // The cast relies on the subscription being for
                                 // MatchGameEventArgs::EventId alone.
                                 const auto& update = static_cast<const MatchGameEventArgs&>(e);
                                 if (update.Operation == MatchGameEventArgs::OperationType::UpdateTarget &&
                                     update.TargetType == goal && run.counted < 0)
                                     run.counted = frame;
                             });
    board.Board().AddDestroyCommand(command);
    for (frame = 1; frame <= 120; ++frame)
    {
        board.Board().RunDestroyCommand();
        // Dispatched right after the command, so an event it queues is logged under the same frame
        // number and not the next.
        board.Events().DispatchQueued();
        perFrame(frame);
        run.boards.push_back(BoardFixture::Describe(board.Board()));
    }
    board.Events().UnsubscribeAll(&run);
    return run;
}

TEST_F(FlightViewTest, GoalObjectsOfBlockersLandAsTheirCountersAreRedrawnDrawnOrNot)
{
    struct Case
    {
        const char* name;
        Constant::LevelTargetType goal;
        const char* object; // the drawn goal object under the board root
        // A function, not a ready command, because a case runs on two boards and needs a new
        // command and the same cell set-up on both.
        std::function<CommandPtr(BoardContext&)> make;
        // A flight of n frames that leaves in frame f ends in frame f + n - 1, as the leaving
        // frame is its first: leaving in frame 3, ten frames end in frame 12.
        int counted; // frame of the goal event
    };
    GoalIconHost host;
    // Half a cell beyond cell 10, which is row 1, column 1, in both directions; the oven's flight
    // is timed from there and not from the cell.
    const Vector3 ovenCentre = CommandUtil::CellPos(1.5f, 1.5f);
    Vector3 plateFrom = CommandUtil::CellPos(10);
    // A net 2.5 below the cell's centre. The start must match the command's own, since the
    // distance to the icon sets the expected time.
    plateFrom.y += 0.5f - 3.0f;
    Vector3 oreFrom = CommandUtil::CellPos(10);
    oreFrom.y += 0.04f;
    // The host ignores the type it is asked for, so None serves all three cases.
    const Vector3 icon = host.GetTargetUIPos(Constant::LevelTargetType::None);
    const Case cases[] = {
        {.name = "oven",
         .goal = Constant::LevelTargetType::Oven,
         .object = "obj",
         .make =
             [](BoardContext& b)
         {
             b.GetItem(10)->SetItemType(Constant::ItemType::Oven);
             return std::make_shared<DestroyOvenCommand>(10, 1, 1, -1);
         },
         // The chicken leaves in the command's third frame.
         .counted =
             3 + CommandClips::FramesOf(CollectFlyTime::CommonEnd(CollectFlyTime::Common(ovenCentre, icon), true)) - 1},
        {.name = "plate",
         .goal = Constant::LevelTargetType::Plate,
         .object = "front",
         .make =
             [](BoardContext& b)
         {
             b.GetItem(10)->AddStatus(ItemStatusType::Destroy);
             return std::make_shared<DestroyPlateCommand>(10);
         },
         // The plate leaves in the command's End frame, its 26th.
         .counted =
             26 + CommandClips::FramesOf(CollectFlyTime::CommonEnd(CollectFlyTime::Common(plateFrom, icon), true)) - 1},
        {.name = "ore",
         .goal = Constant::LevelTargetType::Ore,
         .object = "OreFly",
         .make = [](BoardContext& b)
         { return std::make_shared<DestroyCanFallingBlockerCommand>(10, 1, 1, Constant::LevelTargetType::Ore, -1); },
         .counted = 1 +
                    CommandClips::FramesOf(DestroyCanFallingBlockerCommand::OreAppearSeconds +
                                           CollectFlyTime::CommonEnd(CollectFlyTime::Common(oreFrom, icon), false)) -
                    1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        BoardFixtureOptions options;
        options.host = &host;
        options.targets = {{c.goal, 3}};
        const char* grid = "R Y B\nG plate ore1";
        BoardFixture headless(grid, options);
        const GoalRun expected = RunGoalFlight(headless, c.make(headless.Board()), c.goal, [](int) {});

        Rebuild(grid, options);
        int shown = -1, gone = -1;
        const GoalRun drawn = RunGoalFlight(*fixture, c.make(fixture->Board()), c.goal,
                                            [&](int frame)
                                            {
                                                Run(1);
                                                const bool present = FindUnderRoot(c.object) != nullptr;
                                                if (present && shown < 0) shown = frame;
                                                // Absence counts only once the object has been
                                                // shown; otherwise the frames before it leaves would
                                                // be taken for its end.
                                                if (!present && shown > 0 && gone < 0) gone = frame;
                                            });
        EXPECT_EQ(drawn.boards, expected.boards);
        // The headless run is held to the computed frame too, so the two runs cannot agree on a
        // wrong one.
        EXPECT_EQ(expected.counted, c.counted);
        EXPECT_EQ(drawn.counted, c.counted);
        ASSERT_GT(shown, 0);
        // The drawn object is gone as its counter is redrawn.
        EXPECT_NEAR(gone, c.counted, 2);
    }
}

// A destroyed plain piece shows its goal icon, a replaced one its colour's piece; either
// lands in the time its command counts and goes back to the effect pool.
TEST_F(FlightViewTest, APlainPieceFlightShowsItsSpriteAndLandsAsItsCommandEnds)
{
    struct Case
    {
        const char* name;
        bool replaced;
        std::string sprite;
    };
    const Case cases[] = {
        {.name = "destroyed piece",
         .replaced = false,
         .sprite = Constant::GetTargetImg(Constant::LevelTargetType::BaseRed)},
        {.name = "replaced piece", .replaced = true, .sprite = "Base_1"},
    };
    GoalIconHost host;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        BoardFixtureOptions options;
        options.host = &host;
        options.targets = {{Constant::LevelTargetType::BaseRed, 5}};
        Rebuild("R Y\nB G", options);
        BoardContext& board = fixture->Board();
        // The replaced flight starts at cell 9, which holds B, but is given Red, so its sprite has
        // to follow the colour passed in. The destroyed one starts at cell 0, the R.
        std::shared_ptr<NormalChessFlyCommand> flight =
            c.replaced ? std::make_shared<NormalChessFlyCommand>(9, Constant::BoardColorType::Red, board)
                       : std::make_shared<NormalChessFlyCommand>(0, 0, board, false);
        // Read before the first tick, so the expectation is the full time even if the command
        // counts it down. It must exceed 1, or the piece could be back in the pool before its
        // sprite is checked.
        const int duration = flight->Duration;
        ASSERT_GT(duration, 1);
        board.AddMatchOtherCommand(flight);
        board.RunMatchOtherCommand();
        Run(1);
        Platform::SceneObject* piece = FindUnderRoot("normalCollect");
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(ViewAssets::SpriteOf(piece)->Sprite(), ViewAssets::Sprite(c.sprite));
        // Kept because handing the piece back is noticed by id, after which the pool may use the
        // object again.
        const Platform::SceneObjectId id = piece->Id();
        // Starts at 1 for the frame already run above. The limit of 200 ends the loops if the
        // command or the piece never finishes.
        int frames = 1, back = -1;
        while (!board.matchOtherCommands.empty() && frames < 200)
        {
            board.RunMatchOtherCommand();
            Run(1);
            ++frames;
            if (back < 0 && !BoardEffectPool::Instance().IsHandedOut(id)) back = frames;
        }
        // If the command ends first, only the engine is stepped from here. The count goes up after
        // the body, so the frame just run is frames + 1.
        for (; back < 0 && frames < 200; ++frames)
        {
            Run(1);
            if (!BoardEffectPool::Instance().IsHandedOut(id)) back = frames + 1;
        }
        // The command ends one tick after its Duration has run out.
        EXPECT_NEAR(back, duration, 1);
    }
}

} // namespace
} // namespace Testing
