// The start of one table load; kept apart from the cell helpers so the table tool can
// use those without the store.
#include "config/Constant.h"
#include "config/datatable/DataTableExtension.h"
#include "platform/core/Log.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/DataTableRegistry.h"

#include <vector>

namespace Orvik
{
namespace DataTableExtension
{

// The store is touched last, so a refused name leaves no empty table behind. "Item_B" gives the
// row class "Orvik.DRItem" and the variant "B", while plain "Item" has an empty variant.
void LoadDataTable(Platform::DataTableComponent& dataTableComponent, std::string_view dataTableName,
                   const std::string& dataTableAssetName, const void* userData)
{
    if (dataTableName.empty())
    {
        Platform::Log::Warning("Data table name is invalid.");
        return;
    }
    std::vector<std::string_view> parts;
    for (size_t start = 0;;)
    {
        const size_t at = dataTableName.find('_', start);
        parts.push_back(
            dataTableName.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    // Two underscores already make three parts, so "A_B_C" is refused.
    if (parts.size() >= 3)
    {
        Platform::Log::Warning("Data table name is invalid.{0}", dataTableName);
        return;
    }
    const std::string rowTypeName = std::string(DataRowClassPrefixName) + std::string(parts[0]);
    // The row classes must be registered before this check, or the name is refused;
    // LoadAllDataTables does that first.
    if (!Platform::DataTableRegistry::Has(rowTypeName))
    {
        Platform::Log::Warning("Can not get data row type with class name '{0}'.", rowTypeName);
        return;
    }
    const std::string variant = parts.size() > 1 ? std::string(parts[1]) : std::string();
    // The table must exist before ReadData, which receives it as the target of the load. The
    // variant belongs to the table's identity, the asset name only to its source.
    Platform::DataTableBase* table = dataTableComponent.CreateDataTable(rowTypeName, variant);
    dataTableComponent.ReadData(table, dataTableAssetName, Constant::AssetPriority::DataTableAsset, userData);
}

} // namespace DataTableExtension
} // namespace Orvik
