/*
 * Checks how a board keeps its step count and level goals, and who receives the pieces that
 * matches remove. Each test draws a small board from a text grid, drives BoardContext directly and
 * then reads the counts, the notices raised or the commands a fake factory was asked for. Notices
 * that the board queues reach their handlers only through DispatchQueued, so a test has to call it
 * before it looks at them. Curtains and collectors compete with each other for removed pieces by
 * priority, and the tests on them pass a factory because each piece sent to a curtain becomes a
 * command.
 */
#include "BoardFixture.h"
#include "FakeCommand.h"
#include "FakeServices.h"
#include "match/model/events/MatchGameEventArgs.h"

#include <gtest/gtest.h>
#include <set>

using namespace Orvik;
using namespace Orvik::Match;
using Constant::BoardColorType;
using Constant::LevelTargetType;
using Op = MatchGameEventArgs::OperationType;

namespace
{
// Records the operation of each match notice in order of arrival. The handler captures this
// object's address, so the recorder must not be copied or moved once it is built. The tests
// declare it after the fixture, whose bus it listens to.
struct Notices
{
    explicit Notices(LocalBoardEventBus& bus)
    {
        // The subscription is bound to this event id, which is what makes the downcast in the
        // handler valid. Under another id the cast would read a different event type.
        bus.Subscribe(MatchGameEventArgs::EventId, this, 1,
                      [this](const void*, const BoardEventArgs& e)
                      { ops.push_back(static_cast<const MatchGameEventArgs&>(e).Operation); });
    }
    std::vector<Op> ops;
};

// The list is taken by value and moved on, so callers can pass a braced list. Tests that do not
// care about steps get 20 of them, which keeps the board from starting on its last step.
Testing::BoardFixtureOptions Goals(std::vector<LevelTargetDefinition> targets, int steps = 20)
{
    Testing::BoardFixtureOptions options;
    options.targets = std::move(targets);
    options.steps = steps;
    return options;
}
} // namespace

TEST(BoardContextGoalsTest, SpendingTheLastStepNotifiesOnTheNextFrame)
{
    Testing::BoardFixture f("R", Goals({}, 1));
    Notices notices(f.Events());
    // Cell 4 starts with two step counters. One spent step adds one to each, so {0, 3} becomes {1,
    // 4}, and the same call empties the producer counter map.
    f.Board().StepCountList[4] = {0, 3};
    f.Board().ProducerCounterMap.Add(4);
    f.Board().CostStep();
    EXPECT_EQ(f.Board().NumStep, 0);
    EXPECT_TRUE(f.Board().IsStepNotEnough());
    EXPECT_EQ(f.Board().StepCountList[4], (std::vector<int>{1, 4}));
    EXPECT_TRUE(f.Board().ProducerCounterMap.IsEmpty());
    // The counts above have already changed, but the notice is still waiting in the queue. A
    // listener therefore sees the new step count, never the old one.
    EXPECT_TRUE(notices.ops.empty());
    f.Events().DispatchQueued();
    EXPECT_EQ(notices.ops, (std::vector<Op>{Op::UpdateStep}));
}

TEST(BoardContextGoalsTest, ColourGoalsCountByFlightOthersAtOnce)
{
    Testing::BoardFixture f("R box1", Goals({{LevelTargetType::BaseRed, 10}, {LevelTargetType::BlockerBox, 2}}));
    Notices notices(f.Events());
    // Four red pieces take the goal from 10 to 6. This call passes an item and lets the board work
    // out the goal, while the next two name the goal themselves.
    f.Board().ReduceTargetItem(*f.Board().GetItem(0), 4);
    f.Board().ReduceTargetCount(LevelTargetType::BlockerBox, 1);
    f.Board().ReduceTargetCount(LevelTargetType::Crab, 1); // not a goal of the level: ignored
    f.Events().DispatchQueued();
    EXPECT_EQ(f.Board().GetTargetsCount(LevelTargetType::BaseRed), 6);
    EXPECT_EQ(f.Board().GetTargetsCount(LevelTargetType::BlockerBox), 1);
    // Three reductions were asked for, and only one notice may come out of them.
    EXPECT_EQ(notices.ops, (std::vector<Op>{Op::UpdateTarget}));
    // A goal the level does not have reads as -1, but a goal the level does have can also drop
    // below zero. ContainsTarget is the check that tells the two apart.
    EXPECT_EQ(f.Board().GetTargetsCount(LevelTargetType::Crab), -1);
    EXPECT_FALSE(f.Board().ContainsTarget(LevelTargetType::Crab));
    EXPECT_EQ(*f.Board().levelTargetMapTemp.Find(LevelTargetType::BaseRed), 10); // copy before the colour goal fell
}

TEST(BoardContextGoalsTest, SpecialsCountOnceWhateverTheMatch)
{
    Testing::BoardFixture f("row plane",
                            Goals({{LevelTargetType::ExploderRow, 3}, {LevelTargetType::ExploderPlane, 3}}));
    // The 5 has no effect on a special piece: the row goal goes from 3 to 2, not to -2.
    f.Board().ReduceTargetItem(*f.Board().GetItem(0), 5);
    // This plane is built by hand and never placed on the board, since ReduceTargetItem needs only
    // the item data. Being marked as made by a magnet, it leaves the plane goal at 3.
    ItemData byMagnet;
    byMagnet.SetItemType(Constant::ItemType::Exploder);
    byMagnet.AddComponent<Exploder>()->Value = Constant::ExploderType::PlaneByMagnet;
    f.Board().ReduceTargetItem(byMagnet, 1);
    EXPECT_EQ(f.Board().GetTargetsCount(LevelTargetType::ExploderRow), 2);
    EXPECT_EQ(f.Board().GetTargetsCount(LevelTargetType::ExploderPlane), 3);
}

TEST(BoardContextGoalsTest, GoalsAreReachedBelowOneAndMayGoNegative)
{
    // A board is done when no goal has a count of 1 or more, so 0 and -2 both pass. A level
    // without goals counts as done from the start.
    struct Case
    {
        std::vector<LevelTargetDefinition> goals;
        bool reached;
    };
    const Case cases[] = {
        {.goals = {{LevelTargetType::BaseRed, 0}, {LevelTargetType::BlockerBox, -2}}, .reached = true},
        {.goals = {{LevelTargetType::BaseRed, 1}}, .reached = false},
        {.goals = {}, .reached = true},
    };
    for (const Case& c : cases)
    {
        Testing::BoardFixture f("R", Goals(c.goals));
        EXPECT_EQ(f.Board().HasReachAllTargets(), c.reached);
    }
    Testing::BoardFixture f("R", Goals({{LevelTargetType::BlockerBox, 1}}));
    // The count is not clamped: 1 - 3 leaves -2. Code that shows or compares the count has to
    // allow for negative values.
    f.Board().ReduceTargetCount(LevelTargetType::BlockerBox, 3);
    EXPECT_EQ(f.Board().GetTargetsCount(LevelTargetType::BlockerBox), -2);
    EXPECT_TRUE(f.Board().HasReachAllTargets());
}

TEST(BoardContextGoalsTest, BlackBagReleasesAreCapped)
{
    Testing::BoardFixture f("R", Goals({{LevelTargetType::BaseBrown, 10}}));
    // The number still to release is the brown goal less what BlackBagTargetNum already holds, and
    // it never falls below zero: 10 - 12 gives 0, and 10 - 4 gives 6.
    f.Board().BlackBagTargetNum = 12;
    EXPECT_EQ(f.Board().GetBlackBagFlyNum(), 0);
    f.Board().BlackBagTargetNum = 4;
    EXPECT_EQ(f.Board().GetBlackBagFlyNum(), 6);
}

TEST(BoardContextGoalsTest, Conversions)
{
    // Row converts to None although an ExploderRow goal exists, so a caller must not read None as
    // "no such goal". PlaneByMagnet does convert to ExploderPlane, even though ReduceTargetItem
    // leaves such a plane uncounted.
    EXPECT_EQ(BoardContext::ChangeExploderTypeToLevelTargetType(Constant::ExploderType::Row), LevelTargetType::None);
    EXPECT_EQ(BoardContext::ChangeExploderTypeToLevelTargetType(Constant::ExploderType::PlaneByMagnet),
              LevelTargetType::ExploderPlane);
    EXPECT_EQ(BoardContext::ChangeBoardColTypeToLevelTargetType(BoardColorType::Brown), LevelTargetType::BaseBrown);
    EXPECT_EQ(BoardContext::ChangeBoardColTypeToLevelTargetType(BoardColorType::Random), LevelTargetType::None);
}

TEST(BoardContextGoalsTest, MagnetTakesTheMostCommonFreeColour)
{
    // Three red and three blue pieces make a tie. A magnet already queued for a colour takes that
    // colour out of the choice, which is how blue wins after the red magnet is added.
    Testing::BoardFixture f("R R R B B B");
    EXPECT_EQ(f.Board().GetMagnetTargetColor(), BoardColorType::Red); // tie: the lower colour
    auto magnet = std::make_shared<Testing::FakeCommand>(CommandKind::ExplodingMagnetCommand);
    magnet->magnetColor = static_cast<int>(BoardColorType::Red);
    f.Board().AddExplodingCommand(magnet);
    EXPECT_EQ(f.Board().GetMagnetTargetColor(), BoardColorType::Blue);
    // With red already taken, magnets for the colours 2 to 6 leave no free colour. The answer is
    // then Random rather than a colour that another magnet is about to clear.
    for (int c = 2; c <= 6; ++c)
    {
        auto more = std::make_shared<Testing::FakeCommand>(CommandKind::ExplodingMagnetCommand);
        more->magnetColor = c;
        f.Board().AddExplodingCommand(more);
    }
    EXPECT_EQ(f.Board().GetMagnetTargetColor(), BoardColorType::Random);
}

TEST(BoardContextGoalsTest, BoardDependentGoalsAreRecountedAndShown)
{
    // The goal says 7 while the board holds sand on two cells, with levels 1 and 2. There is no
    // box at all, so the box goal counts as collected although its count is still 1:
    // IsCollectTarget looks at the board, not at the count.
    Testing::BoardFixture f("R+sand1 R+sand2 R", Goals({{LevelTargetType::Sand, 7}, {LevelTargetType::BlockerBox, 1}}));
    EXPECT_FALSE(f.Board().IsCollectTarget(LevelTargetType::Sand));
    EXPECT_TRUE(f.Board().IsCollectTarget(LevelTargetType::BlockerBox));
    // The recount replaces 7 with 2, the number of cells that hold sand. Adding up the levels
    // would have given 3.
    f.Board().CheckTargetCurrentNum(LevelTargetType::Sand);
    EXPECT_EQ(f.Board().GetTargetsCount(LevelTargetType::Sand), 2);
    // Level 0 means spent. The component stays on the cell, so a check for its presence alone
    // would still find sand here.
    f.Board().GetBoard(0)->GetComponent<Sand>()->Level = 0;
    f.Board().GetBoard(1)->GetComponent<Sand>()->Level = 0;
    EXPECT_TRUE(f.Board().IsCollectTarget(LevelTargetType::Sand));
}

TEST(BoardContextGoalsTest, CurtainOfHigherPriorityGetsThePiece)
{
    // The options keep only a pointer to the factory. It is declared before the fixture so that it
    // outlives the board that uses it.
    Testing::FakeFactory factory;
    Testing::BoardFixtureOptions options = Goals({{LevelTargetType::BaseRed, 10}});
    options.commands = &factory;
    Testing::BoardFixture f("R . . . . . . . . \n B B", options);
    BoardContext& board = f.Board();
    // red curtain priority 2 level 1 on cell 9; red shovel priority 1 level 3 on cell 10
    board.GetBoard(9)->AddComponent<CurtainBlocker>(1, BoardColorType::Red, 2, 9, 1, 0);
    board.AddCurtainList(9, 9);
    board.GetItem(10)->AddComponent<CollectBlocker>(3, BoardColorType::Red, 1, 10, 0);
    board.AddShovelList(10, 10);
    // One red piece has two takers. The curtain wins with priority 2 against 1 and drops from
    // level 1 to 0, while the shovel stays at 3 although it has more levels left.
    board.ReduceTargetItem(*board.GetItem(0), 1);
    EXPECT_EQ(board.GetBoard(9)->GetComponent<CurtainBlocker>()->Level, 0);
    EXPECT_EQ(board.GetItem(10)->GetComponent<CollectBlocker>()->Level, 3);

    // equal priorities: the collector takes it unless its floor blocks
    board.GetBoard(9)->GetComponent<CurtainBlocker>()->Level = 1;
    // The curtain's level was first put back to 1, because a spent curtain would leave the shovel
    // without a rival. With both at priority 1 the shovel takes the piece and goes from 3 to 2.
    board.GetBoard(9)->GetComponent<CurtainBlocker>()->Priority = 1;
    board.ReduceTargetItem(*board.GetItem(0), 1);
    EXPECT_EQ(board.GetItem(10)->GetComponent<CollectBlocker>()->Level, 2);
}

TEST(BoardContextGoalsTest, TwoCurtainsShareThreePiecesByPriority)
{
    Testing::FakeFactory factory;
    Testing::BoardFixtureOptions options;
    options.commands = &factory;
    Testing::BoardFixture f("R . . . . . . . . \n . . . .", options);
    BoardContext& board = f.Board();
    // Cell 12 is registered first but has the lower priority, 3 against 5. The order of the
    // commands below therefore comes from priority and not from registration.
    board.GetBoard(12)->AddComponent<CurtainBlocker>(4, BoardColorType::Red, 3, 12, 1, 3);
    board.AddCurtainList(12, 12);
    board.GetBoard(9)->AddComponent<CurtainBlocker>(2, BoardColorType::Red, 5, 9, 1, 0);
    board.AddCurtainList(9, 9);
    // The curtain on cell 9 has two levels and takes two of the three pieces. The one left over
    // goes to cell 12, which makes three commands in all.
    board.ReduceCurtainTargetCount(*board.GetItem(0), LevelTargetType::BaseRed, 3, -1);
    ASSERT_EQ(factory.made.size(), 3u);
    EXPECT_EQ(factory.made[0].a, 9);
    EXPECT_EQ(factory.made[0].b, 2); // origin levels 2 and 1
    EXPECT_EQ(factory.made[1].b, 1);
    EXPECT_EQ(factory.made[2].a, 12);
    EXPECT_EQ(factory.made[0].c, 1); // delays 1, 5, then 1 for the second curtain
    EXPECT_EQ(factory.made[1].c, 5);
    // The delay grows by 4 for each further piece to the same curtain and starts again at 1 for
    // the next one, so two curtains can be served at the same time.
    EXPECT_EQ(factory.made[2].c, 1);
    EXPECT_EQ(board.CountDestroyCommand(), 1); // the first curtain's last flight
    // One piece cannot spend the four levels on cell 12, so its flight is counted here, together
    // with the first flight to cell 9.
    EXPECT_EQ(board.CountMatchOtherCommand(), 2);
}

TEST(BoardContextGoalsTest, SpentCurtainsTakeNoPiecesOfALargerMatch)
{
    Testing::FakeFactory factory;
    Testing::BoardFixtureOptions options;
    options.commands = &factory;
    Testing::BoardFixture f("R . . . . . . . . \n .", options);
    // The curtain is still registered but has level 0. Having the right colour and a high priority
    // is not enough: no command is made for any of the three pieces.
    f.Board().GetBoard(9)->AddComponent<CurtainBlocker>(0, BoardColorType::Red, 5, 9, 1, 0);
    f.Board().AddCurtainList(9, 9);
    f.Board().ReduceCurtainTargetCount(*f.Board().GetItem(0), LevelTargetType::BaseRed, 3, -1);
    EXPECT_TRUE(factory.made.empty());
}

TEST(BoardContextGoalsTest, PrePropsStartOnceTheirStepIsReached)
{
    Testing::FakeHost host;
    Testing::FakeFactory factory;
    Testing::BoardFixtureOptions options;
    options.host = &host;
    options.commands = &factory;
    Testing::BoardFixture f("R", options);
    f.Board().GuideFinish(); // no props, no buffs: nothing stays
    EXPECT_EQ(f.Board().CountMatchOtherCommand(), 0);
    host.guide = true;
    host.props = 2;
    // Two props are waiting now, but a running guide holds them back. After both calls the factory
    // has been asked for StopOperation just once.
    f.Board().GuideFinish(); // a guide runs: nothing
    EXPECT_EQ(factory.Count("StopOperation"), 1);
    host.guide = false;
    // The same call with the guide over leaves a single command for the two props and sets
    // isCreatFirst.
    f.Board().GuideFinish();
    EXPECT_EQ(f.Board().CountMatchOtherCommand(), 1);
    EXPECT_TRUE(f.Board().isCreatFirst);
}

// The goals whose count goes down when the flight carrying a piece lands, not when it is hit.
TEST(BoardContextGoalsTest, GoalsCountedByTheirFlight)
{
    using T = LevelTargetType;
    // IsCalculateTarget answers true for goals that are counted at once, so it has to be false for
    // exactly the kinds in this set.
    const std::set<T> byFlight = {
        T::BaseRed, T::BaseYellow, T::BaseBlue, T::BaseGreen, T::BasePurple,        T::BaseBrown,
        T::MailBox, T::Jam,        T::Plate,    T::FishPole,  T::JewelCase,         T::Oven,
        T::Donut,   T::Crab,       T::Ore,      T::Camera,    T::ButterflyLightBox, T::BabyElephant};
    // Walking over plain numbers also covers values on either side of the named goals. A goal kind
    // numbered above 45 needs a higher bound here, or it goes unchecked.
    for (int goal = -1; goal <= 45; ++goal)
    {
        const T type = static_cast<T>(goal);
        EXPECT_EQ(BoardContext::IsCalculateTarget(type), byFlight.count(type) == 0) << goal;
    }
}
