// The shipped tables hold the rows the level screens read.
#include "config/Constant.h"
#include "level/panels/start/GameStartRules.h"
#include "platform/engine/Folders.h"

#include <gtest/gtest.h>
#include <sstream>

namespace Orvik::Level
{
namespace
{

// The data rows of a shipped text table (tab-separated, a leading empty column), as cells.
std::vector<std::vector<std::string>> Rows(const std::string& name)
{
    std::string text;
    // EXPECT is used because a fatal assertion needs a function that returns void; after a failed
    // read the missing rows show up in the callers' own checks.
    EXPECT_TRUE(Platform::ReadWholeFile(std::filesystem::path(ORVIK_CONTENT_DIR) / "tables" / (name + ".txt"), text));
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
    {
        // A line with anything in its first column is not data, so only lines that start with a
        // tab go on.
        if (line.empty() || line[0] != '\t') continue;
        std::vector<std::string> cells;
        // Without the leading tab the id lands at index 0: a tab, 3001, a tab and x give {"3001",
        // "x"}. getline yields nothing after a final tab, so a row whose last column is empty
        // comes out one cell shorter.
        std::istringstream cellStream(line.substr(1));
        for (std::string cell; std::getline(cellStream, cell, '\t');)
            cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

TEST(ShippedPanelTables, LevelLimitTablesFeedTheSlotsAndTheButtons)
{
    for (const char* name : {"Levellimit", "Levellimita", "Levellimitb", "Levellimitc"})
    {
        const auto rows = Rows(name);
        // Rows are checked by position, not looked up by id, and index 8 is read below, so a short
        // table has to stop the case here.
        ASSERT_GE(rows.size(), 9u) << name;
        EXPECT_EQ(rows[0][0], "3001") << name;
        EXPECT_EQ(rows[1][0], "3002") << name;
        EXPECT_EQ(rows[2][0], "3003") << name;
        EXPECT_EQ(rows[8][0], "3009") << name << ": the plane booster's lock row";
    }
}

TEST(ShippedPanelTables, EveryBoosterHasGoodsAndTheStartTipsParse)
{
    // A set shows that an id is present but not that it is unique in the table; at(0) throws on a
    // row without cells instead of reading past its end.
    std::set<std::string> goods;
    for (const auto& row : Rows("Goods"))
        goods.insert(row.at(0));
    for (int item : {3001, 3002, 3003, 3004, 3005, 3006, 3007, 3009})
        EXPECT_EQ(goods.count(std::to_string(Constant::GetGoodIdByItemID(item))), 1u) << item;
    std::map<std::string, std::string> basic;
    // The key is in column 1 and the value in column 2; shorter rows are skipped, and a repeated
    // key keeps its last value.
    for (const auto& row : Rows("Basic"))
        if (row.size() >= 3) basic[row[1]] = row[2];
    for (const char* key : {"level_start_tips_hard", "level_start_tips_superhard"})
    {
        // The key is asserted first because operator[] would otherwise insert an empty value for
        // it.
        ASSERT_EQ(basic.count(key), 1u) << key;
        const BasicItemCount value = ParseBasicItemCount(basic[key]);
        EXPECT_GT(value.itemId, 0) << key;
        EXPECT_GT(value.count, 0) << key;
    }
    for (const char* key : {"level_start_tips_onehourmatch", "level_start_tips_battlepass"})
        EXPECT_GT(ParseIntOrZero(basic[key]), 0) << key;
}

} // namespace
} // namespace Orvik::Level
