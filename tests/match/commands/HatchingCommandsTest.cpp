/*
 * Tests blockers that turn into something else or go off: the lucky egg that becomes a special,
 * the plate, and the candle holder with its ring-shaped blast. The egg and plate commands run on
 * the destroy list, the candle holder commands on the exploding list. Timing is counted in steps
 * of the list, and where the order of view calls matters, a logging view is attached to the board
 * and its entries are compared as a whole.
 */
#include "CommandsFixture.h"
#include "match/commands/blockers/CandleHolderBombCommand.h"
#include "match/commands/blockers/DestroyCandleHolderCommand.h"
#include "match/commands/blockers/DestroyLuckyEggCommond.h"
#include "match/commands/blockers/DestroyPlateCommand.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using namespace Orvik;
using namespace Orvik::Match;
using namespace Testing;
using Constant::BoardColorType;
using Constant::ExploderType;
using Constant::LevelTargetType;

namespace
{

// A board view whose cell 0 shows a candle holder; records what the commands ask of it.
class CandleHolderViewLog final : public IBoardView
{
public:
    // Only the two destroy calls are logged, each under its own name, so a test can tell the
    // completion effect from the real destruction.
    class Controller final : public IViewController
    {
    public:
        explicit Controller(std::vector<std::string>& log) : m_Log(log) {}
        ViewControllerKind Kind() const override { return ViewControllerKind::BlockerCandleHolderView; }
        void PlayDestroy() override { m_Log.push_back("PlayDestroy"); }
        void PlayRealDestroy() override { m_Log.push_back("PlayRealDestroy"); }

    private:
        std::vector<std::string>& m_Log;
    };
    class Cell final : public IItemView
    {
    public:
        Cell(std::vector<std::string>& log, IViewController* controller) : m_Log(log), m_Controller(controller) {}
        IViewController* GetBaseController() override { return m_Controller; }
        // Both cells write to the one log, so cleaning any cell's view adds an entry. An exact
        // comparison therefore also shows that no other cell was cleaned.
        void CleanItemView() override { m_Log.push_back("CleanItemView"); }

    private:
        std::vector<std::string>& m_Log;
        IViewController* m_Controller;
    };

    // All cells but 0 share one view object that has no controller.
    IItemView* GetView(int index) override { return index == 0 ? &holder : &other; }

    // Members are initialised in this order: the controller and both cells keep a reference to
    // log, and holder takes the controller's address. A copy of this object would still refer to
    // the first one's log.
    std::vector<std::string> log;
    Controller controller{log};
    Cell holder{log, &controller};
    Cell other{log, nullptr};
};

TEST(DestroyLuckyEggCommondTest, WeightsAreRunningTotalsAndUnknownKindsWeighNothing)
{
    // Row weighs 20 and Magnet 50, giving 20 and then 20 + 50 = 70. PlanePlane adds nothing and
    // repeats the total before it, so it has no share of its own.
    const std::vector<int> weights = {10, 20, 30, 40, 50};
    EXPECT_EQ(DestroyLuckyEggCommond::GetRealWeightList(
                  {ExploderType::Row, ExploderType::PlanePlane, ExploderType::Magnet}, weights),
              (std::vector<int>{20, 20, 70}));
}

TEST(DestroyLuckyEggCommondTest, HatchesASpecialThatStaysAfterElevenFrames)
{
    std::map<int, int> hatched;
    // The seed is the only thing that differs between rounds, and the weights are equal, so which
    // special hatches depends on the random draw alone.
    for (int seed = 1; seed <= 30; ++seed)
    {
        BoardFixtureOptions options;
        options.seed = seed;
        CommandsFixture f("R", options);
        // The reference stays in use after the run because the egg's own item becomes the special.
        // BlockerFall and the Destroy status must both be gone, or the new special would still
        // carry the egg's state.
        ItemData& egg = f.Item(0, 0);
        egg.CleanItemData();
        egg.SetItemType(Constant::ItemType::LuckyEgg);
        egg.AddComponent<BlockerFall>();
        egg.AddStatus(ItemStatusType::Destroy);
        f.Board().AddDestroyCommand(std::make_shared<DestroyLuckyEggCommond>(
            0, 1, 1, -1, std::vector<ExploderType>{ExploderType::Row, ExploderType::Column, ExploderType::Square},
            std::vector<int>{100, 100, 100, 100, 100}));
        EXPECT_EQ(StepAlone(f.Board(), f.Board().destroyCommands, 30), 11);
        ASSERT_TRUE(egg.HasComponent<Exploder>());
        EXPECT_EQ(egg.GetStatus(), ItemStatusType::None);
        EXPECT_FALSE(egg.HasComponent<BlockerFall>());
        ++hatched[static_cast<int>(egg.GetComponent<Exploder>()->Value)];
    }
    EXPECT_EQ(hatched.size(), 3u); // all three kinds come up over 30 seeds
}

TEST(DestroyPlateCommandTest, CountsThePlateOnceAndEmptiesTheCellWithoutADrawnPlate)
{
    BoardFixtureOptions options;
    options.targets = {{LevelTargetType::Plate, 3}};
    CommandsFixture f("plate", options);
    f.Item(0, 0).AddStatus(ItemStatusType::Destroy);
    f.Board().AddDestroyCommand(std::make_shared<DestroyPlateCommand>(0));
    // No view is attached, so the 26 frames do not depend on a plate being drawn.
    EXPECT_EQ(StepAlone(f.Board(), f.Board().destroyCommands, 100), 26);
    EXPECT_EQ(f.Board().GetTargetsCount(LevelTargetType::Plate), 2);
    EXPECT_TRUE(f.Item(0, 0).IsEmpty());
}

TEST(CandleHolderBombCommandTest, StrikesOneRingPerFrameAfterSixtyEightFrames)
{
    CommandsFixture f("R Y B\nG # R");
    f.Board().AddExplodingCommand(std::make_shared<CandleHolderBombCommand>(0));
    std::map<int, int> hitAt;
    int frames = 0;
    while (!f.Board().explodingCommands.empty() && frames < 200)
    {
        f.Board().RunExplodingCommand();
        ++frames;
        // Cell 10 is disabled and is left out. Distance is counted in rows plus columns, so cell
        // 11 at (1, 2) is 3 away, and a cell is struck in frame 69 + distance.
        for (int cell : {1, 2, 9, 11})
            if (!hitAt.count(cell) && f.Board().GetItem(cell)->GetStatus() == ItemStatusType::BeExploding)
                hitAt[cell] = frames;
    }
    EXPECT_EQ(hitAt[1], 70); // distance 1
    EXPECT_EQ(hitAt[9], 70);
    EXPECT_EQ(hitAt[2], 71);             // distance 2
    EXPECT_EQ(hitAt[11], 72);            // distance 3
    EXPECT_TRUE(f.Item(0, 0).IsEmpty()); // the holder cell is cleared
    // Ring 3 goes in frame 72, and one more frame ends the command.
    EXPECT_EQ(frames, 69 + 4);
}

TEST(CandleHolderBombCommandTest, TheHolderPlaysItsRealDestroyBeforeItsViewIsCleaned)
{
    CommandsFixture f("R Y B\nG # R");
    CandleHolderViewLog view;
    f.Board().SetView(&view);
    f.Board().AddExplodingCommand(std::make_shared<CandleHolderBombCommand>(0));
    int realDestroyFrame = -1;
    for (int frame = 1; frame <= 100 && !f.Board().explodingCommands.empty(); ++frame)
    {
        f.Board().RunExplodingCommand();
        // The first log entry of any sort sets the frame; the comparison at the end then proves
        // that this entry was PlayRealDestroy.
        if (realDestroyFrame < 0 && !view.log.empty()) realDestroyFrame = frame;
    }
    // The view is declared after the fixture and so is destroyed before it; detaching it keeps the
    // board from holding a pointer to a dead object.
    f.Board().SetView(nullptr);
    // Rings 0, 1, 2 go in frames 69 to 71; after frame 71 only ring 3 is left.
    EXPECT_EQ(realDestroyFrame, 71);
    const std::vector<std::string> expected{"PlayRealDestroy", "CleanItemView"};
    EXPECT_EQ(view.log, expected);
}

TEST(DestroyCandleHolderCommandTest, TheLastCandlePlaysTheCompletionOnceAndStartsTheBlast)
{
    CommandsFixture f("R Y\nB G");
    CandleHolderViewLog view;
    f.Board().SetView(&view);
    f.Board().AddExplodingCommand(std::make_shared<DestroyCandleHolderCommand>(0, 1, 1, BoardColorType::Red, 3));
    // Four frames are enough to start the blast but far short of its first ring in frame 69. The
    // bomb command must therefore still be on the list, and PlayRealDestroy must not be in the log
    // yet.
    for (int frame = 1; frame <= 4; ++frame)
        f.Board().RunExplodingCommand();
    f.Board().SetView(nullptr);
    const std::vector<std::string> expected{"PlayDestroy"};
    EXPECT_EQ(view.log, expected);
    EXPECT_EQ(CommandTrace::CountKind(f.Board().explodingCommands, CommandKind::CandleHolderBombCommand), 1);
}

} // namespace
