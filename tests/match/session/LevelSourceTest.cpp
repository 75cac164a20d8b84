// The level compiler's reading of readable sources: board symbols become tile groups,
// names become enumeration values, and faults are reported instead of guessed at.

#include "LevelSource.h"

#include "LevelNames.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>

namespace Orvik
{
namespace
{
using nlohmann::json;
using namespace Constant;

// A small valid source that the tests below change one piece at a time. The board has 11 rows of 9
// symbols, and a cell's index is row * 9 + column. Blanks and the '#' have no legend entry, yet
// they compile without a problem; the cell under the '#', row 10 column 4, gets its tiles from the
// explicit group instead.
json Source()
{
    return json::parse(R"({
        "LevelId": 7, "HistoryId": "t7", "numStep": 20, "numColor": 3, "difficulty": 1,
        "colors": ["Red", "Yellow", "Blue"],
        "targets": [{"type": "BlockerBox", "num": 2}],
        "board": ["PPPPPPPPP", ".........", "..B.B....", ".........", ".........", ".........",
                  ".........", ".........", ".........", ".........", "    #    "],
        "legend": {"P": [{"tile": "Producer"}, {"tile": "Base"}], ".": [{"tile": "Base", "Color": "Red"}],
                   "B": [{"tile": "Box", "Level": 2}]},
        "tiles": [{"cells": [[10, 4]], "properties": [{"tile": "Base"}, {"tile": "PortalExit", "PairIndex": [2, 3]}]}]
    })");
}

TEST(LevelSourceTest, BoardSymbolsBecomeTileGroupsInFirstSeenOrder)
{
    std::vector<std::string> problems;
    auto level = LevelSource::Compile(Source(), "t.json", problems);
    // The fatal check comes before level is dereferenced; its message is only evaluated on
    // failure, when problems is expected to hold an entry.
    ASSERT_TRUE(level) << problems.front();
    EXPECT_EQ(level->LevelId, 7);
    const auto& tiles = level->detail.tiles;
    ASSERT_EQ(tiles.size(), 4u); // P, ., B, then the explicit group
    EXPECT_EQ(tiles[0].indexList.size(), 9u);
    // The two B symbols stand in row 2 at columns 2 and 4: 2 * 9 + 2 = 20 and 2 * 9 + 4 = 22.
    EXPECT_EQ(tiles[2].indexList, (std::vector<int32_t>{20, 22}));
    // Rows 1 to 9 hold 81 symbols, of which two are B, leaving 79 for the '.' group.
    EXPECT_EQ(tiles[1].indexList.size(), 9u * 9 - 2);
    const auto* box = ExtensionAs<TilePropertyExtBlocker>(tiles[2].properties[0].extension.get());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Level, 2);
    const auto* red = ExtensionAs<TilePropertyExtBase>(tiles[1].properties[0].extension.get());
    ASSERT_TRUE(red);
    EXPECT_EQ(red->Color, BoardColorType::Red);
    const auto* portal = ExtensionAs<TilePropertyExtPortal>(tiles[3].properties[1].extension.get());
    ASSERT_TRUE(portal);
    // The pair is written as row and column, [2, 3], and compiled to the cell index 2 * 9 + 3 =
    // 21.
    EXPECT_EQ(portal->PairIndex, 21);
    // The same list is passed on, so the empty check covers the problems of both Compile and
    // CheckAuthoring.
    LevelSource::CheckAuthoring(*level, "t.json", problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(LevelSourceTest, FaultsAreReported)
{
    struct Case
    {
        const char* name;
        const char* pointer;
        json value;
        const char* expected;
    };
    // Each case sets one value at a JSON pointer. "Lvl" does not exist in the source, so that case
    // adds a field, while the others overwrite one. Rows run from 0 to 10, which makes [11, 0] the
    // first cell below the board.
    const Case cases[] = {
        {.name = "unknown field", .pointer = "/legend/B/0/Lvl", .value = 1, .expected = "unknown field"},
        {.name = "unknown tile", .pointer = "/legend/B/0/tile", .value = "Bx", .expected = "unknown name"},
        {.name = "cell off the board",
         .pointer = "/tiles/0/cells/0",
         .value = json::array({11, 0}),
         .expected = "off the board"},
        {.name = "short row", .pointer = "/board/3", .value = "....", .expected = "expected 9 symbols"},
        {.name = "symbol without legend", .pointer = "/board/4", .value = "....Z....", .expected = "has no legend"},
        {.name = "colour name", .pointer = "/colors/0", .value = "Pink", .expected = "unknown name"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case keeps one fault from leaking into the next.
        json source = Source();
        source[json::json_pointer(c.pointer)] = c.value;
        std::vector<std::string> problems;
        EXPECT_FALSE(LevelSource::Compile(source, "t.json", problems));
        // Exactly one problem is expected, so a fault must not set off follow-up messages; the
        // check is fatal because problems[0] is read next.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(c.expected), std::string::npos) << problems[0];
    }
}

// Compile accepts all four additions and returns a level; the complaints are expected once
// CheckAuthoring has run over it.
TEST(LevelSourceTest, AuthoringRulesGoBeyondTheGamesChecks)
{
    json source = Source();
    source["targets"].push_back({{"type", "ExploderRow"}, {"num", 1}});
    // The source already has a BlockerBox goal, so this one is the repeat that "listed twice"
    // looks for.
    source["targets"].push_back({{"type", "BlockerBox"}, {"num", 1}});
    // Row 0, column 0 is cell 0, which the P row already covers. The properties need
    // json::array(), as empty braces would not make an empty array.
    source["tiles"].push_back({{"cells", json::array({json::array({0, 0})})}, {"properties", json::array()}});
    // The source defines no presets at all, so index 4 has nothing to refer to.
    source["legend"]["B"].push_back({{"tile", "ProducerCustom"}, {"PresetIndex", 4}});
    std::vector<std::string> problems;
    auto level = LevelSource::Compile(source, "t.json", problems);
    ASSERT_TRUE(level);
    LevelSource::CheckAuthoring(*level, "t.json", problems);
    // Looks for the text in any of the problems, so the test depends neither on their order nor on
    // how many there are.
    auto has = [&](const char* text)
    {
        for (const auto& p : problems)
            if (p.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("goal type 7 is not used"));
    EXPECT_TRUE(has("listed twice"));
    EXPECT_TRUE(has("cell 0 is in two tile groups"));
    EXPECT_TRUE(has("names preset 4"));
}

TEST(LevelSourceTest, NameTablesMatchTheSharedEnumerations)
{
    auto value = [](const LevelNames::Table& t, const std::string& name)
    {
        for (const auto& [n, v] : t)
            if (n == name) return v;
        // A name that is not found must give a value no entry uses; -1 would not do, because it is
        // the real value of "None".
        return -100;
    };
    // The sizes are pinned as well as sample values, so an entry dropped from a table or added to
    // it shows up even if no sample names it.
    EXPECT_EQ(LevelNames::BoardTileType().size(), 73u);
    EXPECT_EQ(value(LevelNames::BoardTileType(), "Chain"), int32_t(BoardTileType::Chain));
    EXPECT_EQ(LevelNames::LevelTargetType().size(), 43u);
    EXPECT_EQ(value(LevelNames::LevelTargetType(), "None"), -1);
    EXPECT_EQ(value(LevelNames::LevelTargetType(), "BabyElephant"), int32_t(LevelTargetType::BabyElephant));
    EXPECT_EQ(LevelNames::ExploderType().size(), 19u);
    EXPECT_EQ(LevelNames::ProducerItemType().size(), 27u);
    EXPECT_EQ(value(LevelNames::ProducerItemType(), "LuckyEgg"), int32_t(ProducerItemType::LuckyEgg));
    EXPECT_EQ(LevelNames::BoardColorType().size(), 7u);
    EXPECT_EQ(LevelNames::FishPoleDir().size(), 5u);
}
} // namespace
} // namespace Orvik

namespace Orvik
{
namespace
{
// Fixture for the board's shuffle: with at most two pieces of a colour no arrangement
// makes a line of three or a square, so the shuffle must fail.
TEST(LevelSourceTest, NoShuffleFixtureCannotHoldAMatch)
{
    std::ifstream in(std::string(ORVIK_SESSION_TEST_DATA_DIR) + "/no_shuffle_start.json");
    // Checked before parsing, because the JSON parser throws on input it cannot read.
    ASSERT_TRUE(in);
    std::vector<std::string> problems;
    auto level = LevelSource::Compile(nlohmann::json::parse(in), "no_shuffle_start.json", problems);
    ASSERT_TRUE(level) << problems.front();
    LevelSource::CheckAuthoring(*level, "no_shuffle_start.json", problems);
    EXPECT_TRUE(problems.empty());
    // Pieces per colour. Every cell of a group gets the group's properties, so a Base property
    // counts once for each cell: a group of two red cells adds 2 to red.
    std::map<int, int> perColour;
    for (const auto& group : level->detail.tiles)
        for (const auto& p : group.properties)
            if (const auto* base = ExtensionAs<TilePropertyExtBase>(p.extension.get()))
                perColour[int(base->Color)] += static_cast<int>(group.indexList.size());
    // Guards the loop below, which would pass without checking anything if no Base piece had been
    // found.
    ASSERT_EQ(perColour.size(), 3u);
    for (const auto& [colour, n] : perColour)
        EXPECT_LE(n, 2) << colour;
    // A producer could drop new pieces onto the board, and the counts above would no longer bound
    // what a shuffle has to work with.
    for (const auto& group : level->detail.tiles)
        for (const auto& p : group.properties)
            EXPECT_NE(p.tileType, Constant::BoardTileType::Producer);
}
} // namespace
} // namespace Orvik
