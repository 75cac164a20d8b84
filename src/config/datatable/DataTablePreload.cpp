/*
 * Registers the row classes, then requests a load for each configured table name and collects the
 * asset names for the caller. Registration has to come first, because LoadDataTable looks the row
 * class up by name. Two helpers write the error lines for failed loads.
 */
#include "config/datatable/DataTablePreload.h"

#include "config/datatable/DataRowRegistry.h"
#include "config/datatable/DataTableExtension.h"
#include "config/datatable/TableConfig.h"
#include "frame/asset/AssetUtility.h"
#include "platform/core/Log.h"

namespace Orvik
{
namespace DataTablePreload
{

std::vector<std::string> LoadAllDataTables(Platform::DataTableComponent& dataTableComponent, const void* userData)
{
    RegisterDataRowClasses();
    std::vector<std::string> assetNames;
    assetNames.reserve(TableConfig::TableList().size());
    for (const std::string& name : TableConfig::TableList())
    {
        std::string assetName = AssetUtility::GetDataTableAsset(name, true);
        DataTableExtension::LoadDataTable(dataTableComponent, name, assetName, userData);
        // Moving is fine only here, after LoadDataTable has used the string.
        assetNames.push_back(std::move(assetName));
    }
    return assetNames;
}

// The asset name fills both the table and the source placeholder, as it is the only name passed
// in.
void LogDataTableFailure(const std::string& assetName, const std::string& errorMessage)
{
    Platform::Log::Error("Can not load data table '{0}' from '{1}' with error message '{2}'.", assetName, assetName,
                         errorMessage);
}

void LogDictionaryFailure(const std::string& assetName, const std::string& errorMessage)
{
    Platform::Log::Error("Can not load dictionary '{0}' from '{1}' with error message '{2}'.", assetName, assetName,
                         errorMessage);
}

} // namespace DataTablePreload
} // namespace Orvik
