#include "platform/framework/DataTableRegistry.h"

#include <map>

namespace Platform
{
namespace
{
std::map<std::string, DataRowFactory>& RowTypes()
{
    static std::map<std::string, DataRowFactory> types;
    return types;
}
} // namespace

void DataTableRegistry::Register(const std::string& fullName, DataRowFactory factory)
{
    RowTypes()[fullName] = std::move(factory);
}

bool DataTableRegistry::Has(const std::string& fullName) { return RowTypes().count(fullName) != 0; }

DataRowFactory DataTableRegistry::Find(const std::string& fullName)
{
    auto it = RowTypes().find(fullName);
    return it == RowTypes().end() ? DataRowFactory() : it->second;
}
} // namespace Platform
