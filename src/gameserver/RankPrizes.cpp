/*
 * Reads ranked-event prizes and the match length from the data tables at each call, so nothing is
 * cached between calls. A missing table component, a missing table and a missing row are treated
 * alike: the length comes back empty and the pay functions return false with the model unchanged.
 */
#include "gameserver/RankPrizes.h"

#include "config/datatable/DataTableExtension.h"
#include "config/datatable/rows/DRBasic.h"
#include "config/datatable/rows/DRIslandleaguereward.h"
#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/framework/DataTableComponent.h"

#include <charconv>
#include <string_view>

namespace Orvik::GameServer
{
namespace
{
// Scans the rows in order and returns the first with this key, or null, so callers must test the
// result.
const DRBasic* BasicRow(std::string_view key)
{
    Platform::DataTableComponent* store = Framework::HasDataTable();
    const auto* table = store ? store->GetDataTable<DRBasic>() : nullptr;
    if (table != nullptr)
        for (const DRBasic* row : table->GetAllDataRows())
            if (row->Key() == key) return row;
    return nullptr;
}
} // namespace

std::optional<int64_t> OneHourLengthMs()
{
    const DRBasic* row = BasicRow("onehourmatch_active");
    int64_t seconds = 0;
    // Without a row the reference binds to an empty string, which it keeps alive to the end of the
    // function; parsing that then fails below.
    const std::string& text = row ? row->Value() : std::string();
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole text must be a positive number: "3600" gives 3600000 ms, while "3600s" stops at
    // the "s" and is refused.
    if (row == nullptr || ec != std::errc() || end != text.data() + text.size() || seconds <= 0)
    {
        Platform::Log::Error("Game server: Basic onehourmatch_active is not a length in seconds; no prize is paid");
        return std::nullopt;
    }
    return seconds * 1000;
}

bool PayOneHourFirstPlace(LocalServer::ServerModel& model, int64_t nowMs)
{
    if (const DRBasic* row = BasicRow("onehourmatch_reward_one"))
    {
        const SingleArrayItemInfoRefList cells = DataTableExtension::ParseSingleArrayItemInfoRef(row->Value());
        for (const SingleArrayItemInfoRef& cell : cells.value_or(std::vector<SingleArrayItemInfoRef>{}))
            model.AddItem(cell, nowMs);
        // True tells that the row exists; a value that parses to no cells adds nothing.
        return true;
    }
    Platform::Log::Error("Game server: no Basic row onehourmatch_reward_one; the first place is paid nothing");
    return false;
}

bool PayLeagueRank(LocalServer::ServerModel& model, int32_t rank, int64_t nowMs)
{
    Platform::DataTableComponent* store = Framework::HasDataTable();
    const auto* table = store ? store->GetDataTable<DRIslandleaguereward>() : nullptr;
    if (table != nullptr)
        for (const DRIslandleaguereward* row : table->GetAllDataRows())
        {
            // Only the first row of the rank pays; the return below keeps a second one from paying
            // again.
            if (row->Round_rank() != rank) continue;
            for (const SingleArrayItemInfoRef& cell :
                 row->Round_reward().value_or(std::vector<SingleArrayItemInfoRef>{}))
                model.AddItem(cell, nowMs);
            return true;
        }
    return false;
}
} // namespace Orvik::GameServer
