// A shipped level in which a prop is used, drawn and headless: the prop's animations, the
// board's jolts and shakes change nothing the level does, frame for frame.

#include "ViewTestSupport.h"
#include "match/model/events/BoardEventBus.h"
#include "match/model/events/LevelEvents.h"
#include "match/session/MatchThreeGame.h"
#include "match/session/SessionSeams.h"
#include "match/session/game/SessionTestLevels.h"
#include "match/session/replay/ReplayExecutor.h"
#include "match/session/runner/LevelRunner.h"
#include "match/view/BoardViewPresentation.h"
#include "match/view/effects/ShakeEffects.h"

namespace Testing
{
namespace
{
using namespace Orvik;
using namespace Orvik::Match;

// Holds the trace of one level played with one prop, so that a drawn and a headless run can be
// compared. PlayProp fills it while it drives the session frame by frame with a scripted pointer.
// Periods, jolts and digests must agree between the two runs, because the view may show the game
// but not steer it. The root's movement and positions are filled only when the board is drawn.
struct PropPlay
{
    std::vector<std::pair<int, std::string>> periods; // frame, period entered
    std::vector<int> jolts;                           // frames the board's jolt was published
    std::vector<uint64_t> digests;                    // every 10 frames
    int rootMoves = 0;                                // frames in which the board root was off its rest
    Platform::Vector3 rest, rootAtEnd;
};

// Plays 400 frames of the level. The prop is chosen, pressed and released on the cell in three
// idle frames, at the same frames in both kinds of run as long as the periods agree.
PropPlay PlayProp(const LevelDetailPtr& level, Platform::Engine& engine, bool drawn, Constant::PropType prop, Int2 cell)
{
    PropPlay run;
    // The executor is one shared instance, so it is emptied first; otherwise the second run would
    // start with what the first left in it.
    ReplayExecutor::Instance().Clear();
    ReplayExecutor::Instance().SetOutput({});
    LocalBoardEventBus bus;
    LevelHelperBridge helper(ReplayExecutor::Instance());
    helper.MatchGameType = MatchSceneType::TestMatch;
    BoardViewPresentation presentation;
    MatchThreeGameServices services;
    services.events = &bus;
    services.helper = &helper;
    if (drawn)
    {
        services.presentation = &presentation;
        services.makeView = presentation.ViewFactory();
    }
    int frame = 0;
    bus.Subscribe(UsingPropActionEventArgs::EventId, &run, 0,
                  [&run, &frame](const void*, const BoardEventArgs&) { run.jolts.push_back(frame); });
    {
        // The inner scope ends the game while the bus, the helper and the presentation it was
        // given are still alive.
        MatchThreeGame game(level, services);
        EXPECT_TRUE(game.IsValid());
        game.Initialize();
        int step = 0;
        Platform::Vector3& rest = run.rest;
        for (frame = 0; frame < 400; ++frame)
        {
            bus.DispatchQueued();
            const std::string period = game.CurrentPeriodName();
            // The name is sampled before the update, so a period entered during frame n is listed
            // with frame n + 1. Only changes are stored.
            if (run.periods.empty() || run.periods.back().second != period) run.periods.emplace_back(frame, period);
            SessionPointer& p = game.Pointer();
            p.realTime = frame / 60.0;
            // The script moves on only in idle frames: step 0 selects the prop, step 1 presses,
            // step 2 releases. Down and up lie in separate frames, so the game sees a full tap.
            if (period == "IdlePeriod" && step <= 2)
            {
                if (step == 0)
                {
                    game.Context().UsePropId = prop;
                    game.Context().IsRefresh = prop == Constant::PropType::Refresh; // the shuffle needs no aim
                    // Taken before the update that first sees the prop, while the root has not
                    // been moved by it yet.
                    if (drawn) rest = presentation.View()->RootParent()->LocalPosition();
                }
                p.down = step == 1;
                p.up = step == 2;
                p.cell = cell;
                ++step;
            }
            game.Update(1.0f / 60.0f, 1.0f / 60.0f);
            engine.Tick();
            TimerMgr::Host().Tick(1.0 / 60.0);
            // Frames 9, 19 and so on up to 399, which makes 40 digests in a run.
            if (frame % 10 == 9) run.digests.push_back(BoardDigest(game.Context()));
            if (drawn && step > 0)
            {
                const Platform::Vector3 at = presentation.View()->RootParent()->LocalPosition();
                // Compared exactly, so the smallest offset counts as a move. The guard on step
                // above ensures that the rest position has been read.
                run.rootMoves += at.x != rest.x || at.y != rest.y;
                run.rootAtEnd = at;
            }
        }
        game.Destroy();
    }
    // Done before the last dispatch, so events still queued when the game was destroyed are
    // delivered without being counted as jolts.
    bus.Unsubscribe(UsingPropActionEventArgs::EventId, &run, 0);
    bus.DispatchQueued();
    return run;
}

class PropLevelViewTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // Gives the headless session the engine's clip data too; with different clip times the
        // periods of the two runs would drift apart.
        SetSessionClipManifest(&engine->Manifest());
        levels = SessionTesting::WithFixedBoards(SessionTesting::ShippedLevels("levelConfigA"));
    }
    void TearDown() override
    {
        SetSessionClipManifest(nullptr);
        ViewTest::TearDown();
    }
    std::vector<LevelDetailPtr> levels;
};

TEST_F(PropLevelViewTest, PropsPlayTheSameDrawnAndHeadless)
{
    ASSERT_FALSE(levels.empty());
    struct Case
    {
        const char* name;
        Constant::PropType prop;
        bool moves; // the board root is jolted or shaken
        bool jolt;  // the darts' jolt is published
    };
    // The darts are the prop for a row and the fist the one for a column. Only the darts publish
    // the jolt event; hammer and fist move the root without it, and the shuffle leaves it still.
    const Case cases[] = {
        {.name = "hammer", .prop = Constant::PropType::Hammer, .moves = true, .jolt = false},
        {.name = "darts", .prop = Constant::PropType::Row, .moves = true, .jolt = true},
        {.name = "fist", .prop = Constant::PropType::Col, .moves = true, .jolt = false},
        {.name = "shuffle", .prop = Constant::PropType::Refresh, .moves = false, .jolt = false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const PropPlay headless = PlayProp(levels[0], *engine, false, c.prop, Int2(5, 4));
        const PropPlay drawn = PlayProp(levels[0], *engine, true, c.prop, Int2(5, 4));
        EXPECT_EQ(drawn.periods, headless.periods);
        EXPECT_EQ(drawn.digests, headless.digests);
        EXPECT_EQ(drawn.jolts, headless.jolts);
        // The comparison above would also hold if both runs had no jolt, so the count is checked
        // on its own.
        EXPECT_EQ(drawn.jolts.size(), c.jolt ? 1u : 0u);
        // Guards the index 3 below, the period the script leads to.
        ASSERT_GE(drawn.periods.size(), 4u);
        EXPECT_EQ(drawn.periods[3].second, "UsingPropPeriod");
        EXPECT_EQ(drawn.rootMoves > 0, c.moves);
        // Having moved is not enough: the last of the 400 frames must find the root back where it
        // was, with no shake left running.
        EXPECT_FLOAT_EQ(drawn.rootAtEnd.x, drawn.rest.x);
        EXPECT_FLOAT_EQ(drawn.rootAtEnd.y, drawn.rest.y);
        EXPECT_FALSE(BoardEffect::IsShaking());
    }
}

} // namespace
} // namespace Testing
