/*
 * Keeps a process-wide map from row class name to the factories for its rows and tables.
 * Registration fills it, and CreateTable looks the name up and passes the row factory on to the
 * new table. The map has no lock.
 */
#include "platform/framework/DataTableRegistry.h"

#include <map>

namespace Platform
{
namespace
{
struct RowType
{
    DataRowFactory rows;
    DataTableFactory table; // empty: a plain DataTableBase
};

std::map<std::string, RowType>& RowTypes()
{
    // Built on first use, so registering from another file's static initialiser does not depend on
    // initialisation order.
    static std::map<std::string, RowType> types;
    return types;
}
} // namespace

void DataTableRegistry::Register(const std::string& fullName, DataRowFactory factory)
{
    Register(fullName, std::move(factory), DataTableFactory());
}

void DataTableRegistry::Register(const std::string& fullName, DataRowFactory factory, DataTableFactory tableFactory)
{
    // A repeated name replaces both factories. Registering a typed class again by name only thus
    // makes its later tables plain ones.
    RowTypes()[fullName] = RowType{std::move(factory), std::move(tableFactory)};
}

bool DataTableRegistry::Has(const std::string& fullName)
{
    return RowTypes().count(fullName) != 0;
}

DataRowFactory DataTableRegistry::Find(const std::string& fullName)
{
    auto it = RowTypes().find(fullName);
    return it == RowTypes().end() ? DataRowFactory() : it->second.rows;
}

std::unique_ptr<DataTableBase> DataTableRegistry::CreateTable(const std::string& fullName, const std::string& name)
{
    auto it = RowTypes().find(fullName);
    // A name registered with an empty row factory counts as unknown here, although Has reports it.
    if (it == RowTypes().end() || !it->second.rows) return nullptr;
    if (it->second.table) return it->second.table(fullName, name, it->second.rows);
    return std::make_unique<DataTableBase>(fullName, name, it->second.rows);
}
} // namespace Platform
