/*
 * Connects the name-style items the player holds to the table rows that describe their look, and
 * builds display records for other players. The lookup by type asks ItemModel for the held items
 * whose window is running, then finds the row for each item id. Row pointers come straight from
 * the data table, and null means that nothing matches.
 */
#include "player/NameStyleModel.h"

#include "config/datatable/rows/DRHeads.h"
#include "config/datatable/rows/DRNamestyle.h"
#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/framework/DataTableComponent.h"
#include "player/ItemModel.h"
#include "player/UserInfoModel.h"

namespace Orvik
{
namespace
{
// Null both when there is no table component and when it returns no such table, so callers need
// just one check.
template <class Row> const Platform::DataTable<Row>* Table()
{
    Platform::DataTableComponent* tables = Framework::HasDataTable();
    return tables != nullptr ? tables->GetDataTable<Row>() : nullptr;
}
} // namespace

NameStyleModel& NameStyleModel::Instance()
{
    static NameStyleModel instance;
    return instance;
}

const DRNamestyle* NameStyleModel::GetDrNamestyleByItemId(int32_t itemId) const
{
    const auto* table = Table<DRNamestyle>();
    const std::vector<const DRNamestyle*> rows =
        table != nullptr ? table->GetAllDataRows() : std::vector<const DRNamestyle*>{};
    if (rows.empty())
    {
        Platform::Log::Error("item {0} wrong", itemId);
        return nullptr;
    }
    for (const DRNamestyle* row : rows)
        if (row->ItemId() == itemId) return row;
    return nullptr;
}

// Although const, this refreshes the item lists through GetNameStyleList and may send the expired
// ids to the server. Items without a row, or of another type, are passed over.
const DRNamestyle* NameStyleModel::getDrNamestyleByType(eNameStyleType type) const
{
    for (int32_t itemId : ItemModel::Instance().GetNameStyleList())
    {
        const DRNamestyle* row = GetDrNamestyleByItemId(itemId);
        if (row != nullptr && row->Type() == static_cast<int32_t>(type)) return row;
    }
    return nullptr;
}

std::string NameStyleModel::GetUserHead() const
{
    const std::string& head = UserInfoModel::Instance().Head;
    if (!head.empty()) return head;
    Platform::Log::Info("Name style: no head picture yet");
    const auto* table = Table<DRHeads>();
    if (table == nullptr) return std::string();
    const std::vector<const DRHeads*> rows = table->GetAllDataRows();
    // The fallback is the second row of the table; with fewer than two rows the result is empty.
    return rows.size() >= 2 ? rows[1]->Head() : std::string();
}

sNameStyleStruct NameStyleModel::RankUserDataRefToNameStyleStruct(const Communication::RankUserDataRef& dataRef,
                                                                  float nameWidth)
{
    // Filled by position: font goes to styleId, frame to frameId and logo to badgeId. Swapping two
    // of these strings would still compile.
    return sNameStyleStruct{Text(dataRef.Name),        Text(dataRef.Head),       Text(dataRef.AvatarFont),
                            Text(dataRef.AvatarFrame), Text(dataRef.AvatarLogo), nameWidth};
}
} // namespace Orvik
