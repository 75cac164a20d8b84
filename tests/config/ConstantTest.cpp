/*
 * Checks the constant lookups against expected values: piece, tile, goal, producer and goods
 * conversions, the layer ids the engine also knows, and the coin rewards. Most tests pair a hit
 * with a miss, since the lookups differ in what a miss returns. The blocker tests expand the
 * ORVIK_BLOCKER_KINDS list with macros of their own, so a new row is checked without new test
 * code. The last test reads Basic.txt from the content directory and compares its rows with the
 * compiled-in amounts.
 */
#include "config/Constant.h"

#include "support/LogCapture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace Orvik::Constant;

TEST(ConstantTest, TargetTypeByItemType)
{
    // With no sub-kind given there is still a goal: Base with Random colour counts as BaseBlue,
    // and Exploder with None counts as ExploderPlane.
    EXPECT_EQ(GetTargetTypeByItemType(ItemType::Base, BoardColorType::Random, ExploderType::None),
              LevelTargetType::BaseBlue);
    EXPECT_EQ(GetTargetTypeByItemType(ItemType::Exploder, BoardColorType::Random, ExploderType::None),
              LevelTargetType::ExploderPlane);
    // A colour the lookup does not map gives None; it does not fall back to blue as Random does.
    EXPECT_EQ(GetTargetTypeByItemType(ItemType::Base, static_cast<BoardColorType>(7), ExploderType::None),
              LevelTargetType::None);
    EXPECT_EQ(GetTargetTypeByItemType(ItemType::Base, BoardColorType::Brown, ExploderType::None),
              LevelTargetType::BaseBrown);
    EXPECT_EQ(GetTargetTypeByItemType(ItemType::Exploder, BoardColorType::Random, ExploderType::Magnet),
              LevelTargetType::ExploderMagnet);
    EXPECT_EQ(GetTargetTypeByItemType(ItemType::Chain, BoardColorType::Random, ExploderType::None),
              LevelTargetType::None);
}

TEST(ConstantTest, LookupsAndTheirMisses)
{
    // These goals have no piece behind them, so the lookup from goal to piece answers None.
    EXPECT_EQ(GetTargetType(LevelTargetType::Sand), ItemType::None);
    EXPECT_EQ(GetTargetType(LevelTargetType::Grass), ItemType::None);
    // The capture has to exist before the lookups below, because both log checks read what those
    // calls write.
    Testing::LogCapture log;
    // A goal without a picture returns an empty string and logs an error, so the caller goes on
    // without an image.
    EXPECT_EQ(GetTargetImg(LevelTargetType::ExploderRow), "");
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "No such type; it has to be added by hand"));
    EXPECT_EQ(GetCreatBlockerImg(LevelTargetType::BaseBrown), "Base_6");
    EXPECT_EQ(GetCreatBlockerImg(LevelTargetType::BaseRed), "");
    EXPECT_EQ(GetCreatBlockerImg(BoardTileType::Plate), "plateChess");
    // Misses differ by direction: an item without goods gives -1, while an unmapped goods id comes
    // back unchanged, 12345 for 12345.
    EXPECT_EQ(GetGoodIdByItemID(3008), -1);
    EXPECT_EQ(GetItemIdByGoodsId(11015), 3009);
    EXPECT_EQ(GetItemIdByGoodsId(12345), 12345);
    EXPECT_EQ(GetRewardCoinNum(PassLeveLRewardType::SuperDiffLevel), 150);
    // An unmapped reward type pays 0 coins and logs a message.
    EXPECT_EQ(GetRewardCoinNum(static_cast<PassLeveLRewardType>(42)), 0);
    EXPECT_TRUE(log.Contains("No such reward type; it has to be added by hand"));
    EXPECT_EQ(Orvik::FindInOrderedMap(ExploderToTargetTypeMap(), ExploderType::Row), nullptr);
}

TEST(ConstantTest, ProducerConversions)
{
    using P = ProducerItemType;
    // The second argument selects the variant, and it is not simply the suffix: Pony with 3 is the
    // plain Pony and with 2 is Pony2, while BabyElephant with 7 is BabyElephant2.
    EXPECT_EQ(GetProduceitemTypeByItemType(ItemType::Pony, 3, BoardColorType::Random, ExploderType::None), P::Pony);
    EXPECT_EQ(GetProduceitemTypeByItemType(ItemType::Pony, 2, BoardColorType::Random, ExploderType::None), P::Pony2);
    EXPECT_EQ(GetProduceitemTypeByItemType(ItemType::Ore, 0, BoardColorType::Random, ExploderType::None), P::Ore);
    EXPECT_EQ(GetProduceitemTypeByItemType(ItemType::BabyElephant, 7, BoardColorType::Random, ExploderType::None),
              P::BabyElephant2);
    EXPECT_EQ(GetProduceitemTypeByItemType(ItemType::Base, 0, BoardColorType::Green, ExploderType::None), P::BaseGreen);
    EXPECT_EQ(GetItemColorByProduceType(P::BaseBrown), BoardColorType::Brown);
    // A producer type without a colour reports Random, not an error value.
    EXPECT_EQ(GetItemColorByProduceType(P::ExploderPlane), BoardColorType::Random);
    EXPECT_EQ(GetItemExploderByProduceType(P::ExploderMagnet), ExploderType::Magnet);
    // The way back is not a full inverse: BaseRandom gives None rather than Base, and Ore1 gives
    // plain Ore, so the variant is lost.
    EXPECT_EQ(GetItemTypeByProduceType(P::BaseRandom), ItemType::None);
    EXPECT_EQ(GetItemTypeByProduceType(P::Ore1), ItemType::Ore);
    EXPECT_TRUE(IsItemPureBlocker(ItemType::LuckyEgg));
    EXPECT_EQ(Level::GetTileExtensionType(BoardTileType::Chain), TileExtensionType::TilePropertyExtBlocker);
    EXPECT_EQ(Level::GetTileExtensionType(BoardTileType::Water), TileExtensionType::None);
    // Two names share one layer here: ItemMerge must stay equal to the id of "Effect".
    EXPECT_EQ(SortingLayer::ItemMerge, SortingLayer::NameToId("Effect"));
    EXPECT_EQ(std::string(Setting::SoundGroupMuted), "Setting.{0}Muted");
}

// A blocker the factory builds from its tile's level finds that level in the level file, with no
// line of its own in the extension map.
TEST(ConstantTest, ABlockerBuiltFromItsLevelCarriesItInTheLevelFile)
{
// Takes all six columns of a row but keeps the tile alone; the trailing comma turns the expanded
// list into an initialiser list.
#define ORVIK_TEST_BLOCKER_TILE(Tile, tile, Item, item, goal, build) BoardTileType::Tile,
    for (BoardTileType tile : {ORVIK_BLOCKER_KINDS(ORVIK_TEST_BLOCKER_TILE)})
    {
        SCOPED_TRACE(static_cast<int>(tile));
        // Rows marked Own are passed over because their extension may differ, as Jam and MailBox
        // show below.
        if (BlockerBuildOfTile(tile) != BlockerBuild::Own)
            EXPECT_EQ(Level::GetTileExtensionType(tile), TileExtensionType::TilePropertyExtBlocker);
    }
#undef ORVIK_TEST_BLOCKER_TILE
    EXPECT_EQ(Level::GetTileExtensionType(BoardTileType::Effigy), TileExtensionType::TilePropertyExtBlocker);
    EXPECT_EQ(Level::GetTileExtensionType(BoardTileType::Jam), TileExtensionType::TilePropertyExtJam);
    EXPECT_EQ(Level::GetTileExtensionType(BoardTileType::MailBox), TileExtensionType::None);
}

TEST(ConstantTest, LayersMatchTheEngine)
{
    // The ids are kept both here and in the engine, so each name is looked up on both sides and
    // must give the same number.
    for (std::string_view name : SortingLayer::LayerNames)
        EXPECT_EQ(SortingLayer::NameToId(name), Platform::SortingLayers::IdOf(name)) << name;
    EXPECT_EQ(Layer::UILayerId, 5);
    EXPECT_EQ(Platform::Layers::NameToLayer("Window"), Layer::WindowLayerId);
    EXPECT_EQ(Platform::Layers::NameToLayer("Guide"), Layer::GuideLayerId);
    EXPECT_EQ(Layer::DefaultLayerId, 0);
}

namespace
{
// Checks the link in both directions, goal to piece and piece to goal, and then the icon; an entry
// made in just one of the maps fails here.
void CheckGoal(LevelTargetType goal, const char* icon, ItemType piece)
{
    EXPECT_EQ(GetTargetType(goal), piece);
    EXPECT_EQ(GetTargetTypeByItemType(piece, BoardColorType::Random, ExploderType::None), goal);
    EXPECT_EQ(GetTargetImg(goal), icon);
}
void CheckNoGoal(ItemType piece)
{
    EXPECT_EQ(GetTargetTypeByItemType(piece, BoardColorType::Random, ExploderType::None), LevelTargetType::None);
}
} // namespace

// Each row of the blocker table: its tile builds its piece, and its goal counts that piece.
TEST(ConstantTest, EveryBlockerRowHoldsTogether)
{
    // Counts the expanded rows, because an empty list would otherwise pass without checking
    // anything.
    int rows = 0;
// The goal column is itself a macro call without its prefix. Pasting ORVIK_GOAL_ in front picks
// ORVIK_GOAL_GOAL or ORVIK_GOAL_NO_GOAL, and the (Item) that follows supplies the piece. The
// braces keep each SCOPED_TRACE to its own row.
#define ORVIK_ROW(Tile, tile, Item, item, goal, build)                                                                 \
    {                                                                                                                  \
        SCOPED_TRACE(#Tile);                                                                                           \
        ++rows;                                                                                                        \
        EXPECT_EQ(static_cast<int>(BoardTileType::Tile), tile);                                                        \
        EXPECT_EQ(static_cast<int>(ItemType::Item), item);                                                             \
        EXPECT_EQ(BlockerPieceOfTile(BoardTileType::Tile), ItemType::Item);                                            \
        ORVIK_GOAL_##goal(Item)                                                                                        \
    }
// Ends on purpose with the bare name ORVIK_PIECE: the (Item) after it in the row macro completes
// that call, which adds the last argument and closes the parenthesis. The two macros must be
// changed together. The goal's number is not compared here.
#define ORVIK_GOAL_GOAL(Goal, number, icon) CheckGoal(LevelTargetType::Goal, icon, ORVIK_PIECE
#define ORVIK_PIECE(Item) ItemType::Item);
#define ORVIK_GOAL_NO_GOAL(Item) CheckNoGoal(ItemType::Item);
    ORVIK_BLOCKER_KINDS(ORVIK_ROW)
#undef ORVIK_ROW
#undef ORVIK_GOAL_GOAL
#undef ORVIK_PIECE
#undef ORVIK_GOAL_NO_GOAL
    EXPECT_GT(rows, 0);
    // the numbers are file formats: a renumbered row shows here
    EXPECT_EQ(static_cast<int>(BoardTileType::Crab), 55);
    EXPECT_EQ(static_cast<int>(ItemType::Crab), 30);
    EXPECT_EQ(static_cast<int>(LevelTargetType::Crab), 33);
    // These tiles must report Own, so the factory does not build them from the level as it does an
    // ordinary row.
    for (BoardTileType corner : {BoardTileType::RTSurfBoard, BoardTileType::LBJam, BoardTileType::RBPlateMaker})
        EXPECT_EQ(BlockerBuildOfTile(corner), BlockerBuild::Own);
    EXPECT_EQ(BlockerPieceOfTile(BoardTileType::LBOven), ItemType::OtherOven);
    EXPECT_EQ(BlockerPieceOfTile(BoardTileType::Sand), ItemType::None);
}

// The coins of a won level are rows of the Basic table, compiled in: the build's copy is the table's.
TEST(ConstantTest, LevelRewardCoinsAreTheBasicTableRows)
{
    // Without the file nothing can be compared, so the test stops at the assertion.
    std::ifstream in(std::string(ORVIK_CONTENT_DIR) + "/tables/Basic.txt");
    ASSERT_TRUE(in);
    std::map<std::string, int> rows;
    for (std::string line; std::getline(in, line);)
    {
        std::vector<std::string> cells;
        std::stringstream split(line);
        for (std::string cell; std::getline(split, cell, '\t');)
            cells.push_back(cell);
        // Column 2 holds the key and column 3 the amount, counted from 0; shorter lines are
        // skipped. If a key is repeated, the last row counts.
        if (cells.size() >= 4 && cells[2].rfind("level_", 0) == 0) rows[cells[2]] = std::atoi(cells[3].c_str());
    }
    using R = PassLeveLRewardType;
    const std::pair<const char*, R> keys[] = {
        {"level_win_coin_normal", R::NormalLevel},       {"level_win_coin_hard", R::diffLevel},
        {"level_win_coin_superhard", R::SuperDiffLevel}, {"level_bonus_coin_plane", R::PlaneExploder},
        {"level_bonus_coin_rowcol", R::RowColExploder},  {"level_bonus_coin_square", R::SquareExploder},
        {"level_bonus_coin_magnet", R::MagnetExploder}};
    for (const auto& [key, kind] : keys)
    {
        // The count comes first because rows[key] would insert a 0 for a missing key and hide the
        // real cause.
        ASSERT_EQ(rows.count(key), 1u) << key;
        EXPECT_EQ(GetRewardCoinNum(kind), rows[key]) << key;
    }
}
