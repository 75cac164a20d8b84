#pragma once
// Starts the loads of every table of TableConfig::TableList (binary form, in list order)
// through the data-table store, for the preload procedure. The outcome of each load comes
// back as the store's load-success / load-failure events carrying userData; the procedure
// tracks the returned asset names and waits for all of them (and the dictionary).

#include <string>
#include <vector>

namespace Platform
{
class DataTableComponent;
}

namespace Orvik
{
namespace DataTablePreload
{
// Returns the asset names whose loads were started, in list order.
std::vector<std::string> LoadAllDataTables(Platform::DataTableComponent& dataTableComponent, const void* userData);

// The error lines of the preload for a failed table and a failed dictionary.
void LogDataTableFailure(const std::string& assetName, const std::string& errorMessage);
void LogDictionaryFailure(const std::string& assetName, const std::string& errorMessage);
} // namespace DataTablePreload
} // namespace Orvik
