/*
 * Covers the data of a single cell without a board: the item, the floor under it and the
 * components they hold. The tests set a status or add components, then copy, exchange, take or
 * clean, and check what moved, what is shared and what stayed. Two rules run through them: a
 * cell's coordinate never travels with its contents, and components are shared by pointer, not
 * duplicated. Where cleaning must be announced, a local event bus records the cell index.
 */
#include "match/model/BoardData.h"
#include "match/model/ItemData.h"
#include "match/model/components/BlockerComponents.h"
#include "match/model/components/CheckTarget.h"
#include "match/model/components/FloorComponents.h"
#include "match/model/components/PieceComponents.h"
#include "match/model/events/MatchEvents.h"
#include "match/model/rules/FallingTypes.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Orvik;
using namespace Orvik::Match;
using S = ItemStatusType;
using Constant::ItemType;

// A status request is only a request: the current status decides whether it applies. A falling
// piece ignores None and has to pass through TempStable first, while WaitExploding and BeMerge
// hold out even against Destroy.
TEST(ItemDataTest, StatusRequestsFollowTheTransitionTable)
{
    struct Case
    {
        S from;
        S request;
        S expected;
    };
    const Case cases[] = {
        {.from = S::Falling, .request = S::None, .expected = S::Falling},
        {.from = S::Falling, .request = S::TempStable, .expected = S::TempStable},
        {.from = S::TempStable, .request = S::None, .expected = S::None},
        {.from = S::WaitFalling, .request = S::BeMatch, .expected = S::WaitFalling},
        {.from = S::BeSwap, .request = S::BeMatch, .expected = S::BeMatch},
        {.from = S::WaitExploding, .request = S::Destroy, .expected = S::WaitExploding},
        {.from = S::BeMerge, .request = S::Destroy, .expected = S::BeMerge},
        {.from = S::BeMatch, .request = S::Destroy, .expected = S::Destroy},
        {.from = S::ExplodingLock, .request = S::None, .expected = S::None},
        {.from = S::Destroy, .request = S::BeMatch, .expected = S::Destroy},
        {.from = S::None, .request = S::WaitExploding, .expected = S::WaitExploding},
    };
    for (const Case& c : cases)
    {
        // Folds both statuses into one number so that a failure names its row, for example from 3
        // with request 5 shows as 305.
        SCOPED_TRACE(static_cast<int>(c.from) * 100 + static_cast<int>(c.request));
        ItemData item;
        item.AddStatus(c.from); // from None every request applies
        // Stops here if the starting status was not reached, since the later check would then test
        // another transition.
        ASSERT_EQ(item.GetStatus(), c.from);
        item.AddStatus(c.request);
        EXPECT_EQ(item.GetStatus(), c.expected);
    }
}

// Lowering the level through the copy from 3 to 2 is visible in the source, because both cells
// hold the same Blocker. Code that needs independent cells cannot rely on CopyItemData.
TEST(ItemDataTest, CopySharesComponentsAndKeepsTheCoordinate)
{
    ItemData source(Int2(1, 2)), copy(Int2(3, 4));
    source.SetItemType(ItemType::Box);
    source.AddComponent<Blocker>(3);
    copy.CopyItemData(source);
    copy.GetComponent<Blocker>()->DecreaseLevel(1);
    EXPECT_EQ(source.GetComponent<Blocker>()->Level, 2);
    EXPECT_EQ(copy.ItemType(), ItemType::Box);
    EXPECT_EQ(copy.Coord().x, 3);
    EXPECT_EQ(copy.Coord().y, 4);
}

// Status, type and components change sides in one call, even when one side has no components,
// while each item keeps its own coordinate.
TEST(ItemDataTest, ExchangeSwapsContentsNotCoordinates)
{
    ItemData a(Int2(0, 0)), b(Int2(0, 1));
    a.SetItemType(ItemType::Base);
    a.AddComponent<Color>(Constant::BoardColorType::Red);
    b.AddStatus(S::BeSwap);
    a.ExchangeItemData(b);
    EXPECT_TRUE(b.HasComponent<Color>());
    EXPECT_EQ(b.ItemType(), ItemType::Base);
    EXPECT_EQ(a.GetStatus(), S::BeSwap);
    EXPECT_EQ(a.Coord().y, 0);
}

// The bus is never dispatched here, so the index can only arrive if cleaning publishes it
// immediately. It is 2 * 9 + 3 = 21. Falling survives so that a moving cell keeps its motion, and
// it does not stop the cell from counting as empty.
TEST(ItemDataTest, CleanKeepsFallingAndPublishesTheCellAtOnce)
{
    LocalBoardEventBus bus;
    int cleaned = -1;
    bus.Subscribe(MatchCleanItemEventArgs::EventId, &bus, 1,
                  [&](const void*, const BoardEventArgs& e)
                  { cleaned = static_cast<const MatchCleanItemEventArgs&>(e).Index; });
    ItemData item(Int2(2, 3), &bus);
    item.SetItemType(ItemType::Base);
    item.AddComponent<Color>();
    item.AddComponent<Falling>();
    item.CleanItemData();
    EXPECT_EQ(item.GetComponentCount(), 1);
    EXPECT_TRUE(item.HasComponent<Falling>());
    EXPECT_TRUE(item.IsEmpty());
    EXPECT_EQ(cleaned, 21);
}

// Taking must match a copy followed by a clean of the source, including the event for the source
// cell, 1 * 9 + 2 = 11. The pointer comparisons prove that the components themselves moved over
// rather than equal copies of them.
TEST(ItemDataTest, TakeLeavesBothCellsAsCopyThenClean)
{
    LocalBoardEventBus bus;
    int cleaned = -1;
    bus.Subscribe(MatchCleanItemEventArgs::EventId, &bus, 1,
                  [&](const void*, const BoardEventArgs& e)
                  { cleaned = static_cast<const MatchCleanItemEventArgs&>(e).Index; });
    ItemData source(Int2(1, 2), &bus), dest(Int2(2, 2));
    source.SetItemType(ItemType::Base);
    source.AddStatus(S::Falling);
    Color* color = source.AddComponent<Color>();
    Falling* motion = source.AddComponent<Falling>();
    dest.SetItemType(ItemType::Box);
    // The destination's own components must not survive the take, or the red piece would still
    // block like a box.
    dest.AddComponent<Blocker>(2); // replaced: the source has none
    dest.TakeItemData(source);
    EXPECT_EQ(dest.GetComponent<Color>(), color);
    EXPECT_EQ(dest.GetComponent<Falling>(), motion);
    EXPECT_FALSE(dest.HasComponent<Blocker>());
    EXPECT_EQ(dest.ItemType(), ItemType::Base);
    EXPECT_EQ(dest.GetStatus(), S::Falling);
    EXPECT_EQ(dest.Coord().x, 2);
    EXPECT_EQ(source.GetComponentCount(), 1);
    EXPECT_EQ(source.GetComponent<Falling>(), motion); // shared, as a clean keeps it
    EXPECT_EQ(source.GetComponent<Color>(), nullptr);
    EXPECT_EQ(source.GetStatus(), S::None);
    EXPECT_TRUE(source.IsEmpty());
    EXPECT_EQ(cleaned, 11);
}

// A target mark alone does not fill a cell, but once the item has a type it is not empty, whatever
// components it holds.
TEST(ItemDataTest, EmptinessIgnoresMarksOnlyWithoutAKind)
{
    ItemData item;
    item.AddComponent<PlaneTarget>();
    EXPECT_TRUE(item.IsEmpty());
    item.SetItemType(ItemType::Base);
    EXPECT_FALSE(item.IsEmpty());
}

// The same Blocker level gives opposite answers depending on the item type, so the level alone
// cannot decide whether a cell blocks.
TEST(ItemDataTest, BlockerLevelZeroBlocksOnlyInABlackBag)
{
    ItemData box, bag;
    box.SetItemType(ItemType::Box);
    box.AddComponent<Blocker>(0);
    bag.SetItemType(ItemType::BlackBag);
    bag.AddComponent<Blocker>(0);
    EXPECT_FALSE(box.IsBlock());
    EXPECT_TRUE(bag.IsBlock());
}

// Each blocking slot blocks on its own and stops blocking once removed; a plain piece's
// components never block.
TEST(ItemDataTest, EachBlockingSlotBlocksUntilRemoved)
{
    // Component types are template arguments, so each row carries its own add and remove functions
    // rather than a type value.
    struct Case
    {
        const char* name;
        std::function<void(ItemData&)> add;
        std::function<void(ItemData&)> remove;
    };
    const Case cases[] = {
        {.name = "blocker",
         .add = [](ItemData& i) { i.AddComponent<Blocker>(1); },
         .remove = [](ItemData& i) { i.RemoveComponent<Blocker>(); }},
        {.name = "group",
         .add = [](ItemData& i) { i.AddComponent<GroupBlocker>(); },
         .remove = [](ItemData& i) { i.RemoveComponent<GroupBlocker>(); }},
        {.name = "three by three",
         .add = [](ItemData& i) { i.AddComponent<ThreeMult3Blocker>(); },
         .remove = [](ItemData& i) { i.RemoveComponent<ThreeMult3Blocker>(); }},
        {.name = "fish pole",
         .add = [](ItemData& i) { i.AddComponent<FishPole>()->Level = 1; },
         .remove = [](ItemData& i) { i.RemoveComponent<FishPole>(); }},
        {.name = "collect",
         .add = [](ItemData& i) { i.AddComponent<CollectBlocker>(); },
         .remove = [](ItemData& i) { i.RemoveComponent<CollectBlocker>(); }},
        {.name = "jam",
         .add = [](ItemData& i) { i.AddComponent<Jam>(); },
         .remove = [](ItemData& i) { i.RemoveComponent<Jam>(); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ItemData item;
        item.SetItemType(ItemType::Base);
        // The colour and the special kind stay on the item throughout, so the change in the answer
        // comes from the slot under test alone.
        item.AddComponent<Color>(Constant::BoardColorType::Red);
        item.AddComponent<Exploder>();
        EXPECT_FALSE(item.IsBlock());
        c.add(item);
        EXPECT_TRUE(item.IsBlock());
        c.remove(item);
        // Catches a blocking state that is remembered after its component is gone.
        EXPECT_FALSE(item.IsBlock());
    }
}

// At level 0 a louver no longer counts as one, yet the cell still refuses matches; a chain at
// level 0 does not block until its level is raised again. A curtain blocks and stops magnets as
// well.
TEST(BoardDataTest, FloorPredicates)
{
    BoardData louver, chain, curtain;
    louver.AddComponent<Louver>(0);
    chain.AddComponent<Chain>(0);
    curtain.AddComponent<CurtainBlocker>();
    EXPECT_FALSE(louver.CanBeMatch());
    EXPECT_FALSE(louver.IsLouver());
    EXPECT_FALSE(chain.IsBlock());
    EXPECT_TRUE(curtain.IsBlock());
    EXPECT_FALSE(curtain.CanBeExplodingByMagnet());
    chain.GetComponent<Chain>()->SetLevel(1);
    EXPECT_TRUE(chain.IsBlock());
    EXPECT_TRUE(chain.CanBeExplodingByMagnet()); // a chain does not stop a magnet
}

TEST(ComponentTest, LevelRules)
{
    Blocker blocker(3);
    // Taking 5 from 3 stops at 0 and does not go negative.
    blocker.DecreaseLevel(5);
    EXPECT_EQ(blocker.Level, 0);
    Blocker wrap(3);
    // With a maximum of 3, one step up from 3 starts again at 1, while the same step from 2 simply
    // gives 3.
    wrap.PlusLevel(1, 3);
    EXPECT_EQ(wrap.Level, 1);
    Blocker up(2);
    up.PlusLevel(1, 3);
    EXPECT_EQ(up.Level, 3);
    Blocker box(1), crab(0);
    box.PlusFullLevel();
    // The refill depends on the tile type, so it has to be set before PlusFullLevel: the crab goes
    // from 0 to 2, while the plain blocker stays at 1.
    crab.tileType = Constant::BoardTileType::Crab;
    crab.PlusFullLevel();
    EXPECT_EQ(box.Level, 1);
    EXPECT_EQ(crab.Level, 2);

    Match::Level elephant(1);
    // With false the level alternates between 1 and 2; with true, level 2 also goes back to 1.
    elephant.ChangeLevelByElephant(false);
    EXPECT_EQ(elephant.ItemLevel, 2);
    elephant.ChangeLevelByElephant(false);
    EXPECT_EQ(elephant.ItemLevel, 1);
    elephant.ItemLevel = 2;
    elephant.ChangeLevelByElephant(true);
    EXPECT_EQ(elephant.ItemLevel, 1);

    Jam jam({Constant::BoardColorType::Red, Constant::BoardColorType::Blue, Constant::BoardColorType::Red,
             Constant::BoardColorType::Green},
            {0, 1, 2, 3});
    // Removing jar 2 takes it out of tileExist but only overwrites its colour with Random. The
    // colour list keeps its length, so index 3 still means green, and the level drops from 4 to 3.
    jam.DecreaseRandom(2);
    EXPECT_EQ(jam.tileExist, (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(jam.Color[2], Constant::BoardColorType::Random);
    EXPECT_EQ(jam.GetLevel(), 3);
    jam.DecreaseRandom(40); // outside the jars: ignored, no crash
    EXPECT_EQ(jam.GetLevel(), 3);

    Chain chain(2);
    // Reducing by more than is left also ends at 0.
    chain.ReduceChainLevel(3);
    EXPECT_EQ(chain.level, 0);

    LuckyEgg egg({Constant::ExploderType::Row}, {}, false);
    // An empty weight list is replaced by five equal weights of 100, so an egg without weights
    // still has something to choose from.
    EXPECT_EQ(egg.GetBombWeight(), (std::vector<int>(5, 100)));

    ButterflyLine line;
    line.SetDir(Constant::FishPoleDir::Left);
    // Adding a direction that is already present changes nothing, so repeated calls do not pile up
    // entries.
    line.SetDir(Constant::FishPoleDir::Left);
    EXPECT_EQ(line.GetDir().size(), 1u);
}

// Targets with no matching value get a default, not an error: None becomes blue and a colour
// target becomes a row piece. Callers cannot detect a bad conversion from the result.
TEST(ComponentTest, CheckTargetConversions)
{
    EXPECT_EQ(CheckTarget::GetColor(Constant::LevelTargetType::None), Constant::BoardColorType::Blue);
    EXPECT_EQ(CheckTarget::GetColor(Constant::LevelTargetType::BaseBrown), Constant::BoardColorType::Brown);
    EXPECT_EQ(CheckTarget::GetExploderType(Constant::LevelTargetType::BaseRed), Constant::ExploderType::Row);
    EXPECT_EQ(CheckTarget::GetExploderType(Constant::LevelTargetType::ExploderMagnet), Constant::ExploderType::Magnet);
}

// The emptiness test reads a record of occupied slots; every way a slot changes must
// keep that record true.
TEST(ItemDataTest, EmptinessFollowsEveryWayComponentsChange)
{
    // Walks through adding, removing by type and by enum value, storing null, copying, cleaning
    // and exchanging. A new operation that changes slots belongs here too, as a stale record would
    // make IsEmpty wrong.
    ItemData a(Int2(0, 0)), b(Int2(0, 1));
    a.AddComponent<Color>();
    EXPECT_FALSE(a.IsEmpty());
    EXPECT_EQ(a.GetComponentCount(), 1);
    a.RemoveComponent<Color>();
    EXPECT_TRUE(a.IsEmpty());
    a.AddComponent<Blocker>(1);
    a.RemoveComponent(ComponentType::Blocker);
    EXPECT_TRUE(a.IsEmpty());
    a.AddComponent<Color>(std::shared_ptr<Color>()); // storing nothing occupies nothing
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(a.GetComponentCount(), 0);

    a.AddComponent<Jam>();
    // The copy needs its own record of occupied slots: cleaning a afterwards must leave b filled.
    b.CopyItemData(a);
    EXPECT_FALSE(b.IsEmpty());
    EXPECT_EQ(b.GetComponentCount(), 1);
    a.CleanItemData();
    EXPECT_TRUE(a.IsEmpty());
    // The exchange is between an empty and a filled cell, so the records have to swap along with
    // the slots.
    a.ExchangeItemData(b);
    EXPECT_FALSE(a.IsEmpty());
    EXPECT_TRUE(b.IsEmpty());
    b.AddComponent<Falling>();
    b.AddComponent<PlaneTarget>();
    // Two components are present and the cell is still empty, so GetComponentCount cannot stand in
    // for IsEmpty.
    EXPECT_TRUE(b.IsEmpty());
    EXPECT_EQ(b.GetComponentCount(), 2);
    b.CleanItemData(); // keeps the motion only
    EXPECT_EQ(b.GetComponentCount(), 1);
    EXPECT_TRUE(b.HasComponent<Falling>());
}
