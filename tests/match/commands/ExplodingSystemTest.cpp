#include "match/commands/ExplodingSystem.h"

#include "CommandsFixture.h"
#include "match/commands/pairs/ExplodingMagnetOtherCommand.h"
#include "match/commands/props/PropMatchLogic.h"
#include "match/commands/props/UseDartsCommand.h"
#include "match/commands/props/UseFistCommand.h"
#include "match/commands/specials/ExplodingRowCommand.h"
#include "match/commands/specials/ExplodingSquareCommand.h"
#include "match/model/events/CollectEvents.h"

#include <gtest/gtest.h>
#include <memory>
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

struct Collected
{
    std::string sender;
    int cell;
    int num;
    BoardColorType color;
    int frame;
};

struct CollectRecorder
{
    explicit CollectRecorder(CommandsFixture& f) : fixture(f)
    {
        f.board.Events().Subscribe(ActivityCollectEventArgs::EventId, this, 0,
                                   [this](const void* sender, const BoardEventArgs& e)
                                   {
                                       const auto& c = static_cast<const ActivityCollectEventArgs&>(e);
                                       entries.push_back({static_cast<const char*>(sender), c.itemIndex, c.num,
                                                          c.colorType, fixture.trace.Frame()});
                                   });
    }
    ~CollectRecorder() { fixture.board.Events().UnsubscribeAll(this); }
    CommandsFixture& fixture;
    std::vector<Collected> entries;
};

TEST(ExplodingSystemTest, CollectionCountFollowsTheClassOfTheHittingCommand)
{
    const ExplodingSquareCommand square(0);
    const ExplodingMagnetOtherCommand magnetOther(0, 1, ExploderType::Row);
    const ExplodingRowCommand row(0);
    const UseDartsCommand darts(0);
    const UseFistCommand fist(0);
    struct Case
    {
        const char* name;
        const char* grid;
        const IBoardCommand* command;
        const char* cmdName;
        int sumCount;
        bool published;
        const char* sender;
        int num;
        BoardColorType color;
        int frame;
    };
    // The goal colour of the running collection event is blue.
    const Case cases[] = {
        {.name = "area total",
         .grid = "R",
         .command = &square,
         .cmdName = "",
         .sumCount = 3,
         .published = true,
         .sender = "ExplodingBoomBoxCommand",
         .num = 3,
         .color = BoardColorType::Blue,
         .frame = 1},
        {.name = "area total of none",
         .grid = "R",
         .command = &square,
         .cmdName = "",
         .sumCount = 0,
         .published = false,
         .sender = "",
         .num = 0,
         .color = BoardColorType::Random,
         .frame = 0},
        {.name = "magnet pair counts one",
         .grid = "R",
         .command = &magnetOther,
         .cmdName = "",
         .sumCount = 5,
         .published = true,
         .sender = "ExplodingMagnetOtherCommand",
         .num = 1,
         .color = BoardColorType::Blue,
         .frame = 1},
        {.name = "single hit on a piece",
         .grid = "R",
         .command = &row,
         .cmdName = "",
         .sumCount = 0,
         .published = true,
         .sender = "RowCommand",
         .num = 1,
         .color = BoardColorType::Red,
         .frame = 1},
        {.name = "single hit on a box",
         .grid = "box1",
         .command = &row,
         .cmdName = "",
         .sumCount = 0,
         .published = false,
         .sender = "",
         .num = 0,
         .color = BoardColorType::Random,
         .frame = 0},
        {.name = "darts later",
         .grid = "Y",
         .command = &darts,
         .cmdName = "",
         .sumCount = 0,
         .published = true,
         .sender = "dartsCommand",
         .num = 1,
         .color = BoardColorType::Yellow,
         .frame = 43},
        {.name = "fist later",
         .grid = "G",
         .command = &fist,
         .cmdName = "",
         .sumCount = 0,
         .published = true,
         .sender = "fistCommand",
         .num = 1,
         .color = BoardColorType::Green,
         .frame = 74},
        {.name = "fist on a box",
         .grid = "box1",
         .command = &fist,
         .cmdName = "",
         .sumCount = 0,
         .published = false,
         .sender = "",
         .num = 0,
         .color = BoardColorType::Random,
         .frame = 0},
        {.name = "named plane row",
         .grid = "R",
         .command = nullptr,
         .cmdName = "ExplodingPlaneRowCommand",
         .sumCount = 2,
         .published = true,
         .sender = "ExplodingPlaneRowCommand",
         .num = 2,
         .color = BoardColorType::Blue,
         .frame = 1},
        {.name = "named plane column",
         .grid = "R",
         .command = nullptr,
         .cmdName = "ExplodingPlaneColCommand",
         .sumCount = 4,
         .published = true,
         .sender = "ExplodingPlaneColCommand",
         .num = 4,
         .color = BoardColorType::Blue,
         .frame = 1},
        {.name = "other name",
         .grid = "R",
         .command = nullptr,
         .cmdName = "ExplodingRowCommand",
         .sumCount = 4,
         .published = false,
         .sender = "",
         .num = 0,
         .color = BoardColorType::Random,
         .frame = 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CommandsFixture f(c.grid);
        f.Board().ActivityTarget = LevelTargetType::BaseBlue;
        CollectRecorder log(f);
        ExplodingSystem::CheckSendActivityCollect(f.Board(), 0, c.sumCount, -1, c.command, c.cmdName);
        for (int frame = 0; frame < 80; ++frame)
            f.trace.Step();
        if (!c.published)
        {
            EXPECT_TRUE(log.entries.empty());
            continue;
        }
        ASSERT_EQ(log.entries.size(), 1u);
        EXPECT_EQ(log.entries[0].sender, c.sender);
        EXPECT_EQ(log.entries[0].cell, 0);
        EXPECT_EQ(log.entries[0].num, c.num);
        EXPECT_EQ(log.entries[0].color, c.color);
        EXPECT_EQ(log.entries[0].frame, c.frame);
    }
}

TEST(ExplodingSystemTest, AHitMarksOnlyAFreePieceButHitsTheFloorUnlessAMagnetPairStrikes)
{
    struct Case
    {
        const char* name;
        ItemStatusType before;
        bool magnetPair;
        ItemStatusType after;
        bool floorHit;
    };
    const Case cases[] = {
        {.name = "free piece",
         .before = ItemStatusType::None,
         .magnetPair = false,
         .after = ItemStatusType::BeExploding,
         .floorHit = true},
        {.name = "matched piece",
         .before = ItemStatusType::BeMatch,
         .magnetPair = false,
         .after = ItemStatusType::BeMatch,
         .floorHit = true},
        {.name = "magnet pair",
         .before = ItemStatusType::None,
         .magnetPair = true,
         .after = ItemStatusType::BeExploding,
         .floorHit = false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CommandsFixture f("R+sand1");
        if (c.before != ItemStatusType::None) f.Item(0, 0).AddStatus(c.before);
        const std::string floorBefore = BoardFixture::Describe(f.Board());
        CommandPtr command;
        if (c.magnetPair) command = std::make_shared<ExplodingMagnetOtherCommand>(1, 2, ExploderType::Row);
        ExplodingSystem::TryExplodeItem(f.Board(), 0, nullptr, command, 1, 0, -1);
        EXPECT_EQ(f.Item(0, 0).GetStatus(), c.after);
        EXPECT_EQ(BoardFixture::Describe(f.Board()) != floorBefore, c.floorHit) << BoardFixture::Describe(f.Board());
    }
}

TEST(ExplodingSystemTest, AHitOnADisabledTileDoesNothing)
{
    CommandsFixture f("# R");
    const std::string before = BoardFixture::Describe(f.Board());
    ExplodingSystem::TryExplodeItem(f.Board(), 0, nullptr, nullptr, 1, 0, -1);
    EXPECT_EQ(BoardFixture::Describe(f.Board()), before);
    EXPECT_EQ(f.Item(0, 0).GetStatus(), ItemStatusType::None);
}

TEST(PropMatchLogicTest, APropLowersAFreeElephantOfLevelTwoBeforeItsHit)
{
    // The prop's own step and the hit each take a level from a free elephant of level 2
    // (level 0: gone); under a chain only the chain takes the hit.
    struct Case
    {
        const char* grid;
        int levelAfter;
    };
    const Case cases[] = {{.grid = "elephant2", .levelAfter = 0},
                          {.grid = "elephant2+chain1", .levelAfter = 2},
                          {.grid = "elephant1", .levelAfter = 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.grid);
        CommandsFixture f(c.grid);
        PropMatchLogic::PropDestroyElephant(f.Board(), 0, nullptr);
        const Level* level = f.Item(0, 0).GetComponent<Level>();
        EXPECT_EQ(level ? level->ItemLevel : -1, c.levelAfter);
    }
}

TEST(ExplodingSystemTest, APairTypeWithoutACombinationQueuesNothing)
{
    CommandsFixture f("row col");
    ExplodingSystem::BombExploderSwap(f.Board(), ExploderType::Row, 0, 1);
    ExplodingSystem::BombExploder(f.Board(), 0);
    ASSERT_EQ(f.Board().explodingCommands.size(), 1u);
    EXPECT_EQ(f.Board().explodingCommands[0]->Kind(), CommandKind::ExplodingRowCommand);
    CommandsFixture plain("R");
    ExplodingSystem::BombExploder(plain.Board(), 0);
    EXPECT_TRUE(plain.Board().explodingCommands.empty());
}

} // namespace
