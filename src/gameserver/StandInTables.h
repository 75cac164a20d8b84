#pragma once
// The rows the stand-in grants from, read from the shipped text tables (the same files the
// game reads), so what a purchase or a test payment gives is the table's, not the request's.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvik::GameServer
{
struct GoodsRow
{
    int32_t id = 0;
    int32_t coin = 0;    // price in coins
    int32_t diamond = 0; // price in diamonds
    std::vector<std::pair<int32_t, int32_t>> items; // item id, count
};

struct StandInTables
{
    std::map<int32_t, GoodsRow> goods;

    // False (and the table left empty) when a row does not parse; the error is logged.
    bool LoadGoodsText(std::string_view text);
    // Reads "Goods.txt" from a tables folder (content/tables); a missing file leaves it empty.
    bool LoadFolder(const std::filesystem::path& tablesFolder);
    const GoodsRow* FindGoods(int32_t id) const;
};
} // namespace Orvik::GameServer
