/*
 * Feeds tile property lists to TileDataFactory and checks what they leave on the cell and in the
 * board's own lists. BuildItem handles the piece and BuildBoard the floor, and both receive the
 * same list. Blockers larger than a cell also register the other cells they cover. Custom
 * producers look up their presets through ProducerListDef, so that pointer must be set before the
 * producer is built.
 */
#include "match/model/rules/TileDataFactory.h"

#include "../../../support/LogCapture.h"
#include "RulesTestSupport.h"

#include <gtest/gtest.h>

using namespace Orvik;
using namespace Orvik::Match;
using namespace Testing;
using Constant::BoardColorType;
using Constant::BoardTileType;
using Constant::ItemType;

namespace
{
// The extension is stored under its concrete type T, which lets a test pair a tile type with an
// extension that does not belong to it.
template <class T> TilePropertyDefinition Prop(BoardTileType type, T ext)
{
    TilePropertyDefinition p;
    p.tileType = type;
    p.extension = std::make_shared<T>(std::move(ext));
    return p;
}
// Leaves the extension unset, as for tile types that need none.
TilePropertyDefinition Prop(BoardTileType type)
{
    TilePropertyDefinition p;
    p.tileType = type;
    return p;
}
TilePropertyExtBlocker Lv(int level)
{
    TilePropertyExtBlocker e;
    e.Level = level;
    return e;
}
TilePropertyExtBase Colour(BoardColorType color)
{
    TilePropertyExtBase e;
    e.Color = color;
    return e;
}

struct Board
{
    // Three by three tokens, but indexes still run nine to a row: the second row starts at cell 9.
    RuleBoard b{". . .\n. . .\n. . ."};
    BoardContext& ctx() { return b.Board(); }
    // Runs both halves on the same list, as one cell can hold properties for its piece and for its
    // floor.
    void Build(int cell, std::vector<TilePropertyDefinition> props)
    {
        TileDataFactory::BuildItem(ctx(), *ctx().GetItem(cell), cell, props);
        TileDataFactory::BuildBoard(ctx(), *ctx().GetBoard(cell), cell, props);
    }
};
} // namespace

TEST(TileDataFactoryTest, PropertiesApplyInOrder)
{
    Board t;
    // The later property takes over the item type, while the colour set by the first one remains.
    t.Build(0, {Prop(BoardTileType::Base, Colour(BoardColorType::Brown)), Prop(BoardTileType::ExploderRow)});
    const ItemData* item = t.ctx().GetItem(0);
    EXPECT_EQ(item->ItemType(), ItemType::Exploder);
    EXPECT_EQ(item->GetComponent<Exploder>()->Value, Constant::ExploderType::Row);
    EXPECT_TRUE(item->HasComponent<Color>());
    EXPECT_EQ(t.ctx().BlackBagTargetNum, 1);
}

TEST(TileDataFactoryTest, WrongExtensionLeavesTheCell)
{
    Board t;
    // Neither entry makes a box: the first has a colour extension instead of a blocker one, the
    // second has none.
    t.Build(0, {Prop(BoardTileType::Box, Colour(BoardColorType::Red)), Prop(BoardTileType::Box)});
    EXPECT_TRUE(t.ctx().GetItem(0)->IsEmpty());
}

TEST(TileDataFactoryTest, BigBlockerRegistersItsOtherCells)
{
    Board t;
    t.Build(0, {Prop(BoardTileType::SurfBoard, Lv(2))});
    t.Build(1, {Prop(BoardTileType::RTSurfBoard)});
    const std::vector<int>* cells = t.ctx().surfBoardItemList.Find(0);
    ASSERT_NE(cells, nullptr);
    // The list holds the three cells beside the anchor, which is itself the key: right (1), below
    // (9) and diagonal (10).
    EXPECT_EQ(*cells, (std::vector<int>{1, 9, 10}));
    EXPECT_EQ(t.ctx().GetItem(1)->ItemType(), ItemType::OtherSurfBoard);
    // The covered cells share one item type, so the tile type kept in the Blocker tells which
    // corner this one is.
    EXPECT_EQ(t.ctx().GetItem(1)->GetComponent<Blocker>()->tileType, BoardTileType::RTSurfBoard);
}

TEST(TileDataFactoryTest, BigBlockerOnTheLastColumnIsRefused)
{
    LogCapture log;
    RuleBoard b(". . . . . . . . .");
    // An oven anchored in column 8 would need cell 9 as its right neighbour, which is the start of
    // the next row. The whole blocker is refused: no item, no registration, and an error in the
    // log.
    TilePropertyDefinition p = Prop(BoardTileType::Oven, Lv(1));
    TileDataFactory::BuildItem(b.Board(), *b.Board().GetItem(8), 8, {p});
    EXPECT_TRUE(b.Board().GetItem(8)->IsEmpty());
    EXPECT_FALSE(b.Board().OvenItemList.Contains(8));
    EXPECT_GE(log.Count(Platform::LogLevel::Error), 1);
}

TEST(TileDataFactoryTest, FishPoleLineStaysOnTheBoard)
{
    LogCapture log;
    Board t;
    TilePropertyExtFishPole pole;
    // The level is the length counted from the pole's own cell, so 4 gives three more cells.
    pole.Level = 4;
    pole.Direction = Constant::FishPoleDir::Right;
    t.Build(1, {Prop(BoardTileType::FishPole, pole)});
    const std::vector<int>* line = t.ctx().FishPoleItemList.Find(1);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(*line, (std::vector<int>{2, 3, 4})); // cells past column 8 would wrap: cut at the edge
    RuleBoard edge(". . . . . . . . .");
    // From cell 7 the line would cover 8, 9 and 10, but 9 lies in the next row. The part that fits
    // is kept and the cut is logged.
    TileDataFactory::BuildItem(edge.Board(), *edge.Board().GetItem(7), 7, {Prop(BoardTileType::FishPole, pole)});
    EXPECT_EQ(*edge.Board().FishPoleItemList.Find(7), (std::vector<int>{8}));
    EXPECT_GE(log.Count(Platform::LogLevel::Error), 1);
}

TEST(TileDataFactoryTest, FloorsAndMouths)
{
    Board t;
    t.Build(0,
            {Prop(BoardTileType::Louver, Lv(5)), Prop(BoardTileType::Sand, Lv(2)), Prop(BoardTileType::Chain, Lv(3))});
    t.Build(1, {Prop(BoardTileType::PropMouth, Lv(1))}); // a mouth with an extension sets up nothing
    t.Build(2, {Prop(BoardTileType::PlateMouth)});
    const BoardData* floor = t.ctx().GetBoard(0);
    // The louver ends at level 1 although 5 was asked for; sand and chain keep their levels.
    EXPECT_EQ(floor->GetComponent<Louver>()->Level, 1);
    EXPECT_EQ(floor->GetComponent<Sand>()->Level, 2);
    EXPECT_EQ(floor->GetComponent<Chain>()->Level(), 3);
    EXPECT_TRUE(t.ctx().GetBoard(1)->IsEmpty());
    EXPECT_EQ(t.ctx().GetBoard(2)->GetComponent<BanBlockerMouth>()->BlockerType, BoardTileType::Plate);
}

TEST(TileDataFactoryTest, CustomProducerTakesPresetsInLevelOrder)
{
    Board t;
    // The board receives a pointer to this vector, so it must stay alive while producers are
    // built.
    std::vector<ProducerPresetDefintion> presets(2);
    auto ext3 = std::make_shared<TilePropertyExtProducerCustom>();
    ext3->PresetIndex = 3;
    auto ext5 = std::make_shared<TilePropertyExtProducerCustom>();
    ext5->PresetIndex = 5;
    presets[0].extension = ext3;
    presets[0].fallNums = 0;
    presets[1].extension = ext5;
    presets[1].fallNums = 2;
    t.ctx().ProducerListDef = &presets;
    TilePropertyExtProducerCustom tile;
    tile.HasPresetIndexs = true;
    // Positions in this list become ProducerIdx, while the result follows the level's preset
    // order. Preset 3 comes first in the level but second here, so it leads the result with
    // ProducerIdx 1.
    tile.PresetIndexs = {5, 3};
    t.Build(4, {Prop(BoardTileType::ProducerCustom, tile)});
    const ProducerCustom* producer = t.ctx().GetBoard(4)->GetComponent<ProducerCustom>();
    ASSERT_NE(producer, nullptr);
    ASSERT_EQ(producer->ProduceCustomDefs.size(), 2u);
    EXPECT_EQ(producer->ProduceCustomDefs[0].ProducerIdx, 1); // preset 3
    // Preset 3 was given fallNums 0.
    EXPECT_TRUE(producer->ProduceCustomDefs[0].isFallingNum);
    EXPECT_EQ(producer->ProduceCustomDefs[1].ProducerIdx, 0); // preset 5
    // One move counter for each position in the tile's list, starting at zero.
    EXPECT_EQ(t.ctx().StepCountList[4], (std::vector<int>{0, 0}));
}

// A preset without its extension has no id, so neither a producer naming preset 0 nor one
// listing 0 among its indexes takes it.
TEST(TileDataFactoryTest, PresetWithoutExtensionIsNamedByNoProducer)
{
    Board t;
    std::vector<ProducerPresetDefintion> presets(2);
    presets[0].extension = nullptr; // read from a nil element
    auto ext0 = std::make_shared<TilePropertyExtProducerCustom>();
    ext0->PresetIndex = 0;
    presets[1].extension = ext0;
    presets[1].fallNums = 7;
    t.ctx().ProducerListDef = &presets;
    TilePropertyExtProducerCustom byIndex; // PresetIndex 0, no list
    t.Build(4, {Prop(BoardTileType::ProducerCustom, byIndex)});
    TilePropertyExtProducerCustom byList;
    byList.HasPresetIndexs = true;
    byList.PresetIndexs = {0};
    t.Build(5, {Prop(BoardTileType::ProducerCustom, byList)});
    for (int cell : {4, 5})
    {
        const ProducerCustom* producer = t.ctx().GetBoard(cell)->GetComponent<ProducerCustom>();
        ASSERT_NE(producer, nullptr);
        ASSERT_EQ(producer->ProduceCustomDefs.size(), 1u) << cell;
        // The value 7 shows that the preset with the extension was taken; both producers must
        // reach it and skip the one at position 0.
        EXPECT_EQ(producer->ProduceCustomDefs[0].fallNums, 7) << cell;
    }
}

// An index that names no preset of the level must not leave a later preset without its
// move counter (it would never become due).
TEST(TileDataFactoryTest, CustomProducerIndexNamingNoPresetStillGivesEveryPositionACounter)
{
    Testing::LogCapture log;
    Board t;
    std::vector<ProducerPresetDefintion> presets(1);
    auto ext3 = std::make_shared<TilePropertyExtProducerCustom>();
    ext3->PresetIndex = 3;
    presets[0].extension = ext3;
    t.ctx().ProducerListDef = &presets;
    TilePropertyExtProducerCustom tile;
    tile.HasPresetIndexs = true;
    // Index 9 matches nothing, so one definition results, still with ProducerIdx 1 from its place
    // in this list. The counters must number two, not one, or that index would point past their
    // end.
    tile.PresetIndexs = {9, 3};
    t.Build(4, {Prop(BoardTileType::ProducerCustom, tile)});
    const ProducerCustom* producer = t.ctx().GetBoard(4)->GetComponent<ProducerCustom>();
    ASSERT_NE(producer, nullptr);
    ASSERT_EQ(producer->ProduceCustomDefs.size(), 1u);
    const int idx = producer->ProduceCustomDefs[0].ProducerIdx;
    EXPECT_EQ(idx, 1);
    // Stops the test before a missing counter is looked at further.
    ASSERT_LT(static_cast<size_t>(idx), t.ctx().StepCountList[4].size());
    EXPECT_EQ(t.ctx().StepCountList[4], (std::vector<int>{0, 0}));
    // The unknown index is reported once, not silently dropped.
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 1);
}
