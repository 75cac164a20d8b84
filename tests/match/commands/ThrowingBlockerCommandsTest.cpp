/*
 * Checks destroy commands that throw new pieces onto other cells, black bags and wish bottles,
 * along with the flight and the delayed goal update they rely on. Most tests queue a command on
 * the destroy list, step the board until it is idle or a command ends, then read the cells, goal
 * counts and recorded view calls. Goal updates may go through LevelScheduler, which either hands
 * them to an installed hook or counts frames on the board itself; SchedulerLog is that hook for
 * one test.
 */
#include "CommandsFixture.h"
#include "match/commands/CommandUtil.h"
#include "match/commands/LevelScheduler.h"
#include "match/commands/blockers/DestroyBlockerBlackBagCommand.h"
#include "match/commands/blockers/DestroyWishBottleCommand.h"
#include "match/commands/flights/BlackBagFlyToTargetCmd.h"

#include <gtest/gtest.h>

using namespace Orvik;
using namespace Orvik::Match;
using namespace Testing;
using Constant::BoardColorType;
using Constant::LevelTargetType;

namespace
{

// Stands for an ore or similar blocker whose fall has not begun: stays in Start until told.
class PendingFallingBlocker final : public CommandBase
{
public:
    // Answers with the kind of the real falling command, so that code which looks for such
    // commands by kind includes this one.
    CommandKind Kind() const override { return CommandKind::DestroyCanFallingBlockerCommand; }
    const char* Name() const override { return "DestroyCanFallingBlockerCommand"; }
    // While false, the command never leaves its first status and the destroy list cannot empty, so
    // a test must not wait for an idle board.
    bool release = false;

protected:
    void RunningLogic(BoardContext&) override
    {
        if (release) NextStatus(CommandStatus::Destroy);
    }
};

// Collects scheduled actions instead of running them, so a test decides when each one happens. The
// installed hook captures this, so the object must stay where it was built.
struct SchedulerLog
{
    SchedulerLog()
    {
        LevelScheduler::Install(
            [this](LevelScheduler::Action action, int frames)
            {
                actions.push_back(std::move(action));
                delays.push_back(frames);
            });
    }
    // Unhooks the scheduler; otherwise later tests would call into a destroyed object.
    ~SchedulerLog() { LevelScheduler::Install(nullptr); }
    std::vector<LevelScheduler::Action> actions;
    std::vector<int> delays;
};

// Counts over all 99 cells. Cells without a Color, such as blockers and empty ones, are passed
// over by the null check.
int CountBrown(BoardContext& board)
{
    int n = 0;
    for (int i = 0; i < 99; ++i)
    {
        const Color* c = board.GetItem(i)->GetComponent<Color>();
        if (c && c->Value == BoardColorType::Brown) ++n;
    }
    return n;
}

// Eight coloured pieces are within reach but the goal needs two, so it is the limit and not a lack
// of targets that stops the throwing.
TEST(DestroyBlockerBlackBagCommandTest, ThrowsNoMoreBrownPiecesThanTheGoalNeedsThenClosesTheBags)
{
    BoardFixtureOptions options;
    options.targets = {{LevelTargetType::BaseBrown, 2}};
    CommandsFixture f("bag3 R Y B G\nbag3 R Y B G", options);
    // The count starts at 0 against a limit of 2, so two throws use it up.
    f.Board().blackBagTargetMaxNum = 2;
    f.Board().BlackBagTargetNum = 0;
    f.Board().AddDestroyCommand(std::make_shared<DestroyBlockerBlackBagCommand>(0, 3, 1));
    f.trace.RunUntilIdle(500);
    EXPECT_EQ(CountBrown(f.Board()), 2);
    EXPECT_EQ(f.Board().BlackBagTargetNum, 2);
    EXPECT_TRUE(f.Board().blackBagFlyGrid.empty());
    // The limit is used up: every bag on the board was closed.
    EXPECT_EQ(f.Item(1, 0).GetComponent<Blocker>()->Level, 0);
    // A status left on a cell would mean that a finished command had not cleared its mark.
    for (int i = 0; i < 99; ++i)
        EXPECT_TRUE(f.Board().GetItem(i)->GetStatus() == ItemStatusType::None) << i;
}

TEST(BlackBagFlyToTargetCmdTest, NeighbourFlightLandsInRunningTick20AndEndsAfterTick26)
{
    CommandsFixture f("bag3 R");
    // The mark is set by hand because no bag command runs here. The last check sees that it is
    // gone after the flight.
    f.Item(0, 1).AddStatus(ItemStatusType::Destroy);
    auto flight = std::make_shared<BlackBagFlyToTargetCmd>(CommandUtil::CellPos(0), CommandUtil::CellPos(1), 1,
                                                           BoardColorType::Red);
    f.Board().AddDestroyCommand(flight);
    int landed = -1, frames = 0;
    while (!f.Board().destroyCommands.empty() && frames < 200)
    {
        f.Board().RunDestroyCommand();
        ++frames;
        const Color* c = f.Item(0, 1).GetComponent<Color>();
        // Keeps only the first frame in which brown shows. The cell starts red, so brown can only
        // come from the landing.
        if (landed < 0 && c && c->Value == BoardColorType::Brown) landed = frames;
    }
    // 35 passes go by before the running ticks, and tick 20 changes the colour: frame 55.
    EXPECT_EQ(landed, 35 + 20);
    EXPECT_EQ(f.view.namedSprites, std::vector<std::string>{"CreatBlocker:Base_6:Base"});
    EXPECT_EQ(f.view.trails, std::vector<std::string>{"Effect_heipibao_tuowei/Effect_heipibao_tuowei"});
    // 35 passes, 26 running ticks and one more to leave the list make 62, so the command outlives
    // its landing by 7 frames.
    EXPECT_EQ(frames, 35 + 26 + 1);
    EXPECT_EQ(f.Item(0, 1).GetStatus(), ItemStatusType::None);
}

TEST(DestroyWishBottleCommandTest, ALastLevelThrowsThreeConchesAndLowersTheGoal)
{
    BoardFixtureOptions options;
    options.targets = {{LevelTargetType::WishBottle, 1}};
    CommandsFixture f("box1 R Y B G R", options);
    ItemData& bottle = f.Item(0, 0);
    // The grid gives this cell a box; changing its type makes it the bottle that the command works
    // on.
    bottle.SetItemType(Constant::ItemType::WishBottle);
    bottle.AddStatus(ItemStatusType::Destroy);
    f.Board().AddDestroyCommand(std::make_shared<DestroyWishBottleCommand>(0, 1, 1));
    f.trace.RunUntilIdle(500);
    int conches = 0;
    for (int c = 1; c < 6; ++c)
        if (f.Item(0, c).ItemType() == Constant::ItemType::DoubleConch)
        {
            ++conches;
            // By the time the board is idle, the protection of a landed conch must be off again.
            EXPECT_FALSE(f.Item(0, c).GetComponent<DCreateBlocker>()->Protect);
        }
    EXPECT_EQ(conches, 3);
    EXPECT_TRUE(f.Item(0, 0).IsEmpty());
    EXPECT_EQ(f.Board().GetTargetsCount(LevelTargetType::WishBottle), 0);
    EXPECT_EQ(f.Board().CreatBlockIndex.size(), 3u);
    EXPECT_EQ(f.view.namedSprites, std::vector<std::string>(3, "CreatBlocker:doubleConch:UIEffect"));
    EXPECT_EQ(f.view.trails, std::vector<std::string>(3, "Effect_hailuo_tuowei/Effect_hailuo_tuowei"));
}

// Two falling blockers that have not started should delay the goal update by 2 frames. The goal
// therefore still reads 1 when the bottle ends, and drops to 0 only when the recorded action is
// run.
TEST(DestroyWishBottleCommandTest, TheGoalUpdateWaitsOneSchedulerFramePerStartingFallingBlocker)
{
    BoardFixtureOptions options;
    options.targets = {{LevelTargetType::WishBottle, 1}};
    CommandsFixture f("box1 R Y B G R", options);
    f.Item(0, 0).SetItemType(Constant::ItemType::WishBottle);
    f.Item(0, 0).AddStatus(ItemStatusType::Destroy);
    SchedulerLog scheduler;
    auto bottle = std::make_shared<DestroyWishBottleCommand>(0, 1, 1);
    auto falling1 = std::make_shared<PendingFallingBlocker>();
    auto falling2 = std::make_shared<PendingFallingBlocker>();
    f.Board().AddDestroyCommand(bottle);
    f.Board().AddDestroyCommand(falling1);
    f.Board().AddDestroyCommand(falling2);
    // Stops on the bottle's own status, because the two pending blockers would keep the board from
    // becoming idle.
    for (int frame = 0; frame < 200 && bottle->Status() != CommandStatus::Destroy; ++frame)
        f.trace.Step();
    ASSERT_EQ(bottle->Status(), CommandStatus::Destroy);
    // Asserted rather than expected, since actions[0] is read below and must exist.
    ASSERT_EQ(scheduler.delays, std::vector<int>{2});
    EXPECT_EQ(f.Board().GetTargetsCount(LevelTargetType::WishBottle), 1);
    scheduler.actions[0]();
    EXPECT_EQ(f.Board().GetTargetsCount(LevelTargetType::WishBottle), 0);
    falling1->release = falling2->release = true;
}

// No hook is installed here, so AddUpdateFrame has to use the board's own list to count.
TEST(LevelSchedulerTest, WithoutASchedulerTheBoardCountsTheFramesOnItsMatchOtherList)
{
    CommandsFixture f("R");
    int ran = 0;
    LevelScheduler::AddUpdateFrame(
        f.Board(), [&] { ++ran; }, 0);
    EXPECT_EQ(ran, 1); // 0 runs at once
    LevelScheduler::AddUpdateFrame(
        f.Board(), [&] { ++ran; }, 3);
    // With a delay of 3, passes 1 and 2 leave ran at 1 and the third raises it to 2. A fourth pass
    // must not run the action again.
    for (int pass = 1; pass <= 2; ++pass)
        f.Board().RunMatchOtherCommand();
    EXPECT_EQ(ran, 1);
    f.Board().RunMatchOtherCommand();
    EXPECT_EQ(ran, 2);
    f.Board().RunMatchOtherCommand();
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(f.Board().CountMatchOtherCommand(), 0);
}

TEST(DestroyWishBottleCommandTest, ASurvivingBottleEndsAfterNineEndTicks)
{
    CommandsFixture f("box2 R");
    f.Board().AddDestroyCommand(std::make_shared<DestroyWishBottleCommand>(0, 1, 2));
    // Two steps come before the end phase and nine ticks within it, so the list is done after 11.
    EXPECT_EQ(StepAlone(f.Board(), f.Board().destroyCommands, 100), 2 + 9);
}

} // namespace
