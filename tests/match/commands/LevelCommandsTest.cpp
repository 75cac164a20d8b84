/*
 * Steps level-end, flight, prop and refresh commands on a small board and checks the frame in
 * which they act or finish. The tests drive two queues, matchOtherCommands and usingPropCommands,
 * mostly one frame per loop pass, and dispatch queued events after a prop frame. PropEvents,
 * ListenProps and RunProp work as a set: the loop stamps the frame number and the handlers copy
 * it. Hooks installed in StopOperationCommand and SessionEventSource outlast a fixture, so the
 * tests that set them also clear them.
 */
#include "CommandsFixture.h"
#include "match/commands/SessionEventSource.h"
#include "match/commands/flights/BuffExploderCommand.h"
#include "match/commands/hints/GameRefreshCommand.h"
#include "match/commands/levelend/BonusFireCommand.h"
#include "match/commands/levelend/GameViewFadeCommand.h"
#include "match/commands/levelend/StopOperationCommand.h"
#include "match/commands/props/UseDartsCommand.h"
#include "match/commands/props/UseFistCommand.h"
#include "match/commands/props/UseHammerCommand.h"
#include "match/commands/props/UseRefreshCommand.h"
#include "match/model/events/LevelEvents.h"
#include "match/model/events/MatchEvents.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>

using namespace Orvik;
using namespace Orvik::Match;
using namespace Testing;
using Constant::ExploderType;

namespace
{

int CountExploders(BoardContext& board)
{
    int n = 0;
    for (int i = 0; i < 99; ++i)
        if (board.GetItem(i)->HasComponent<Exploder>()) ++n;
    return n;
}

// Three moves are expected to convert in frames 3, 13 and 23, from 10 * (k + 1) - 7. The total
// length follows the moves and not the pieces converted: 3 moves take 71 frames, and 4 moves with
// only two pieces to convert still take 81.
TEST(BonusFireCommandTest, ConvertsOnePiecePerMoveEveryTenFramesAndEndsAfterward)
{
    struct Case
    {
        const char* name;
        const char* grid;
        int moves;
        int conversions;
    };
    for (const Case& c : {Case{.name = "enough pieces", .grid = "R Y B G R Y", .moves = 3, .conversions = 3},
                          Case{.name = "fewer pieces", .grid = "R Y box1", .moves = 4, .conversions = 2},
                          Case{.name = "no moves", .grid = "R Y B", .moves = 0, .conversions = 0}})
    {
        SCOPED_TRACE(c.name);
        BoardFixtureOptions options;
        options.steps = c.moves;
        CommandsFixture f(c.grid, options);
        f.Board().NumStep = c.moves;
        auto bonus = std::make_shared<BonusFireCommand>();
        f.Board().AddMatchOtherCommand(bonus);
        std::vector<int> conversionFrames;
        int frames = 0;
        while (!f.Board().matchOtherCommands.empty() && frames < 200)
        {
            // Comparing the counts around a step records a frame once, however many specials it
            // adds. Two conversions in the same frame would therefore leave conversionFrames too
            // short.
            const int before = CountExploders(f.Board());
            f.Board().RunMatchOtherCommand();
            ++frames;
            if (CountExploders(f.Board()) > before) conversionFrames.push_back(frames);
        }
        // This check must stop the test on failure, because the loop below indexes
        // conversionFrames up to c.conversions.
        ASSERT_EQ(static_cast<int>(conversionFrames.size()), c.conversions);
        for (int k = 0; k < c.conversions; ++k)
            EXPECT_EQ(conversionFrames[k], 10 * (k + 1) - 7);
        EXPECT_EQ(frames, 10 * c.moves + 41);
        EXPECT_EQ(f.Board().NumStep, 0);
        EXPECT_TRUE(f.Board().CanBoomExploderByBonus);
    }
}

TEST(BonusFireCommandTest, SameSeedSameSpecials)
{
    auto run = [](int seed)
    {
        BoardFixtureOptions options;
        options.seed = seed;
        CommandsFixture f("R Y B G R Y B G R", options);
        f.Board().NumStep = 4;
        f.Board().AddMatchOtherCommand(std::make_shared<BonusFireCommand>());
        // By the length formula checked in the test above, 4 moves need 10 * 4 + 41 = 81 frames,
        // so 100 steps go past the end of the command and the rest run on an empty queue.
        for (int i = 0; i < 100; ++i)
            f.Board().RunMatchOtherCommand();
        std::string out;
        for (int c = 0; c < 9; ++c)
        {
            const Exploder* e = f.Item(0, c).GetComponent<Exploder>();
            out += e ? std::to_string(static_cast<int>(e->Value)) : ".";
        }
        return out;
    };
    EXPECT_EQ(run(3), run(3));
}

TEST(BuffExploderCommandTest, ArrivesHalfwayThroughItsDurationAndEnds)
{
    CommandsFixture f("R");
    auto buff = std::make_shared<BuffExploderCommand>(1, Vector3{0.0f, -3.5f, 0.0f}, Vector3{-4.0f, 5.0f, 0.0f}, 20, 0,
                                                      0, 0.35f);
    f.Board().AddMatchOtherCommand(buff);
    f.Board().RunMatchOtherCommand();
    // Duration has already been counted down once when the first step returns, so adding 1 gives
    // back the starting value.
    const int duration = buff->Duration + 1; // as set in its first frame
    // The offset to the target is (-4, 8.5), about 9.39 long. At 0.35 per frame that is 26.84
    // frames, rounded up to 27, and adding 20 and 30 gives a duration of 77.
    EXPECT_EQ(duration, static_cast<int>(std::ceil(std::sqrt(16.0f + 72.25f) / 0.35f)) + 20 + 30);
    int frames = 1;
    while (!f.Board().matchOtherCommands.empty() && frames < 300)
    {
        f.Board().RunMatchOtherCommand();
        ++frames;
    }
    EXPECT_LT(frames, duration);
    EXPECT_FLOAT_EQ(buff->position.x, -4.0f);
    EXPECT_FLOAT_EQ(buff->position.y, 5.0f);
}

TEST(GameViewFadeCommandTest, LastsFortyOneFrames)
{
    CommandsFixture f("R");
    f.Board().AddMatchOtherCommand(std::make_shared<GameViewFadeCommand>());
    EXPECT_EQ(StepAlone(f.Board(), f.Board().matchOtherCommands, 100), 41);
}

TEST(StopOperationCommandTest, WaitsForThePeriodAndNeverHoldsForEver)
{
    std::optional<std::string> period = std::string("MatchingPeriod");
    // The lambda reads the local by reference, so assigning to period later in the test changes
    // what the command sees from its next frame on.
    StopOperationCommand::SetPeriodNameSource([&period] { return period; });
    {
        CommandsFixture f("R");
        f.Board().AddMatchOtherCommand(std::make_shared<StopOperationCommand>("IdlePeriod"));
        for (int i = 0; i < 300; ++i)
            f.Board().RunMatchOtherCommand();
        EXPECT_EQ(f.Board().matchOtherCommands.size(), 1u);
        period = "IdlePeriod";
        f.Board().RunMatchOtherCommand();
        EXPECT_TRUE(f.Board().matchOtherCommands.empty());
    }
    {
        period = std::string("MatchingPeriod");
        CommandsFixture f("R");
        f.Board().AddMatchOtherCommand(std::make_shared<StopOperationCommand>("IdlePeriod"));
        // The reported name never matches in this block, so only the frame limit can release the
        // command, one frame after MaxWaitFrames.
        EXPECT_EQ(StepAlone(f.Board(), f.Board().matchOtherCommands, 10000), StopOperationCommand::MaxWaitFrames + 1);
    }
    {
        period.reset(); // no period machine: released instead of held for ever
        CommandsFixture f("R");
        f.Board().AddMatchOtherCommand(std::make_shared<StopOperationCommand>("IdlePeriod"));
        EXPECT_EQ(StepAlone(f.Board(), f.Board().matchOtherCommands, 100), 3);
    }
    // The source is set on the class and refers to the local period, so it has to be dropped
    // before that variable goes out of scope.
    StopOperationCommand::SetPeriodNameSource(nullptr);
}

struct PropEvents
{
    int success = 0;
    int successFrame = -1;
    int removeRows = 0;
    int frame = 0;
};

// The handlers keep a reference to events, so it must stay alive for as long as the board
// dispatches to them. Its address is also passed as the subscriber, with 0 and 1 telling the two
// subscriptions apart.
void ListenProps(CommandsFixture& f, PropEvents& events)
{
    f.board.Events().Subscribe(UsePropResultEventArgs::EventId, &events, 0,
                               [&events](const void*, const BoardEventArgs&)
                               {
                                   ++events.success;
                                   events.successFrame = events.frame;
                               });
    f.board.Events().Subscribe(PropRemoveBlockerEventArgs::EventId, &events, 1,
                               [&events](const void*, const BoardEventArgs&) { ++events.removeRows; });
}

int RunProp(CommandsFixture& f, PropEvents& events)
{
    int frames = 0;
    while (!f.Board().usingPropCommands.empty() && frames < 300)
    {
        // The number is stored before the step and the dispatch, so a handler called in this pass
        // records this frame and not the one before.
        events.frame = ++frames;
        f.Board().RunUsingPropCommand();
        f.board.Events().DispatchQueued();
    }
    return frames;
}

TEST(UsePropCommandTest, HammerStrikesItsCellInFrameForty)
{
    CommandsFixture f("R Y");
    PropEvents events;
    ListenProps(f, events);
    f.Board().AddUsingPropCommand(std::make_shared<UseHammerCommand>(1));
    EXPECT_EQ(RunProp(f, events), 40);
    EXPECT_EQ(f.Item(0, 1).GetStatus(), ItemStatusType::BeExploding);
    EXPECT_EQ(events.success, 1);
    EXPECT_EQ(events.successFrame, 40);
}

// The command does not strike the row itself. It raises one PropRemoveBlocker event for others to
// act on, which is why cell (0, 1) still has status None when the queue is empty.
TEST(UsePropCommandTest, DartsHandTheirRowOverAtTheEnd)
{
    CommandsFixture f("R Y B");
    PropEvents events;
    ListenProps(f, events);
    f.Board().AddUsingPropCommand(std::make_shared<UseDartsCommand>(1));
    EXPECT_EQ(RunProp(f, events), 45);
    EXPECT_EQ(events.removeRows, 1);
    EXPECT_EQ(events.success, 1);
    EXPECT_EQ(f.Item(0, 1).GetStatus(), ItemStatusType::None);
}

TEST(UsePropCommandTest, FistStrikesTheColumnBottomUpOneCellPerFrame)
{
    std::string grid;
    for (int r = 0; r < 11; ++r)
        grid += "R\n";
    CommandsFixture f(grid);
    PropEvents events;
    ListenProps(f, events);
    f.Board().AddUsingPropCommand(std::make_shared<UseFistCommand>(0));
    std::vector<int> hitFrame(11, -1);
    int frames = 0;
    while (!f.Board().usingPropCommands.empty() && frames < 300)
    {
        events.frame = ++frames;
        f.Board().RunUsingPropCommand();
        f.board.Events().DispatchQueued();
        for (int r = 0; r < 11; ++r)
            if (hitFrame[r] < 0 && f.Item(r, 0).GetStatus() == ItemStatusType::BeExploding) hitFrame[r] = frames;
    }
    EXPECT_EQ(frames, 76);
    // Row 10 at the bottom is hit in frame 2, row 9 in frame 3 and row 0 in frame 12, long before
    // the command leaves the queue in frame 76.
    for (int r = 0; r < 11; ++r)
        EXPECT_EQ(hitFrame[r], 2 + (10 - r)) << r;
    EXPECT_EQ(events.success, 1);
}

TEST(UseRefreshCommandTest, DealsThePiecesOutAgainAtTheEndFromTheSeed)
{
    auto run = [](int seed)
    {
        BoardFixtureOptions options;
        options.seed = seed;
        CommandsFixture f("R Y B G row box1", options);
        PropEvents events;
        ListenProps(f, events);
        f.Board().AddUsingPropCommand(std::make_shared<UseRefreshCommand>());
        EXPECT_EQ(RunProp(f, events), 110);
        EXPECT_EQ(events.success, 1);
        EXPECT_EQ(f.Item(0, 5).ItemType(), Constant::ItemType::Box); // blockers stay
        // Five check points fit the five cells before the box, the row special among them.
        EXPECT_EQ(f.Board().MatchCheckPoints.size(), 5u);
        return BoardFixture::Describe(f.Board());
    };
    EXPECT_EQ(run(11), run(11));
}

// The prop period and the in-level screen hear every prop from the board, the shuffle too.
TEST(UsePropCommandTest, EveryPropReportsWithTheBoardAsSender)
{
    struct Case
    {
        const char* name;
        std::function<CommandPtr()> make;
    };
    const Case cases[] = {
        {.name = "hammer", .make = [] { return std::make_shared<UseHammerCommand>(1); }},
        {.name = "darts", .make = [] { return std::make_shared<UseDartsCommand>(1); }},
        {.name = "fist", .make = [] { return std::make_shared<UseFistCommand>(1); }},
        {.name = "shuffle", .make = [] { return std::make_shared<UseRefreshCommand>(); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<const void*> completeSenders, resultSenders;
        SessionEventSource::Makers makers;
        makers.usePropComplete = [](Constant::PropType)
        { return BoardEventPtr(UpdateTargetsEventArgs::Create(nullptr, 0, Constant::LevelTargetType::None)); };
        SessionEventSource::Install(makers);
        CommandsFixture f("R Y B G");
        f.board.Events().Subscribe(UpdateTargetsEventArgs::EventId, &completeSenders, 0,
                                   [&](const void* sender, const BoardEventArgs&)
                                   { completeSenders.push_back(sender); });
        f.board.Events().Subscribe(UsePropResultEventArgs::EventId, &resultSenders, 0,
                                   [&](const void* sender, const BoardEventArgs&) { resultSenders.push_back(sender); });
        PropEvents events;
        f.Board().AddUsingPropCommand(c.make());
        RunProp(f, events);
        SessionEventSource::Install({});
        // Comparing with a list of one element checks the number of reports and the sender
        // together: a missing report, a second one or another sender would all fail.
        EXPECT_EQ(completeSenders, std::vector<const void*>{&f.Board()});
        EXPECT_EQ(resultSenders, std::vector<const void*>{&f.Board()});
    }
}

TEST(GameRefreshCommandTest, MovesEachPieceToACellOfItsColourAndReportsStable)
{
    int stable = 0;
    SessionEventSource::Makers makers;
    makers.stableComplete = [&stable]
    {
        ++stable;
        return BoardEventPtr(UpdateTargetsEventArgs::Create(nullptr, 0, Constant::LevelTargetType::None));
    };
    SessionEventSource::Install(makers);
    CommandsFixture f("R Y B");
    std::vector<ItemData*> pieces = {&f.Item(0, 0), &f.Item(0, 1), &f.Item(0, 2)};
    // The map goes from a cell to the colour wanted there. The red piece therefore has to go from
    // cell 0 to 1, the yellow one from 1 to 2 and the blue one from 2 to 0.
    CellColorMap colors = {
        {0, Constant::BoardColorType::Blue}, {1, Constant::BoardColorType::Red}, {2, Constant::BoardColorType::Yellow}};
    f.Board().AddMatchOtherCommand(std::make_shared<GameRefreshCommand>(colors, pieces));
    EXPECT_EQ(StepAlone(f.Board(), f.Board().matchOtherCommands, 200), 82);
    EXPECT_EQ(f.Item(0, 0).GetComponent<Color>()->Value, Constant::BoardColorType::Blue);
    EXPECT_EQ(f.Item(0, 1).GetComponent<Color>()->Value, Constant::BoardColorType::Red);
    EXPECT_EQ(f.Item(0, 2).GetComponent<Color>()->Value, Constant::BoardColorType::Yellow);
    EXPECT_EQ(stable, 1);
    SessionEventSource::Install({});
}

} // namespace
