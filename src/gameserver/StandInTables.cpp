/*
 * Parses goods rows from tab text into a map keyed by goods id and looks them up there. Loading a
 * folder only reads the file's bytes and passes them to the text loader, so both routes share one
 * parser. Lookups find nothing until a load has succeeded.
 */
#include "gameserver/StandInTables.h"

#include "config/datatable/rows/DRGoods.h"
#include "platform/core/Log.h"
#include "platform/framework/DataTableText.h"

#include <fstream>
#include <sstream>

namespace Orvik::GameServer
{
bool StandInTables::LoadGoodsText(std::string_view text)
{
    std::map<int32_t, GoodsRow> rows;
    bool ok = true;
    Platform::ForEachDataTableLine(text,
                                   [&](int lineNumber, std::string_view line)
                                   {
                                       DRGoods row;
                                       if (!row.ParseDataRow(line, nullptr))
                                       {
                                           Platform::Log::Error("Game server: Goods row {0} does not parse: {1}",
                                                                lineNumber, row.ParseError());
                                           ok = false;
                                           return false;
                                       }
                                       // Inside the lambda this local hides the member map of the
                                       // same name; a row without items keeps an empty list.
                                       GoodsRow goods{row.Id(), row.Coin(), row.Diamond(), {}};
                                       if (row.Item())
                                           for (const auto& item : *row.Item())
                                               goods.items.emplace_back(item.itemId, item.num);
                                       // A repeated id overwrites the earlier row, so the last one
                                       // in the text wins.
                                       rows[goods.id] = std::move(goods);
                                       return true;
                                   });
    if (!ok) return false;
    // Replaced only once the whole text has parsed, so a bad row leaves the earlier rows as they
    // were.
    goods = std::move(rows);
    return true;
}

bool StandInTables::LoadFolder(const std::filesystem::path& tablesFolder)
{
    std::ifstream file(tablesFolder / "Goods.txt", std::ios::binary);
    if (!file) return false;
    std::ostringstream text;
    text << file.rdbuf();
    return LoadGoodsText(text.str());
}

// The pointer leads into the map; a later successful load replaces the rows and leaves it
// dangling.
const GoodsRow* StandInTables::FindGoods(int32_t id) const
{
    auto it = goods.find(id);
    return it == goods.end() ? nullptr : &it->second;
}
} // namespace Orvik::GameServer
