#pragma once
// Row classes by full name ("Orvik.DRItem"), filled once at start-up in one place.

#include "platform/framework/DataTable.h"

#include <memory>
#include <string>

namespace Platform
{
using DataTableFactory =
    std::function<std::unique_ptr<DataTableBase>(std::string rowTypeName, std::string name, DataRowFactory rows)>;

class DataTableRegistry
{
public:
    // A row class whose tables are created as DataTable<T>, so they can be looked up typed.
    template <typename T> static void Register()
    {
        Register(
            T::TypeName, [] { return std::make_unique<T>(); },
            [](std::string rowTypeName, std::string name, DataRowFactory rows) -> std::unique_ptr<DataTableBase>
            { return std::make_unique<DataTable<T>>(std::move(rowTypeName), std::move(name), std::move(rows)); });
    }
    // A row class known by name only: its tables are plain DataTableBase.
    static void Register(const std::string& fullName, DataRowFactory factory);
    static void Register(const std::string& fullName, DataRowFactory factory, DataTableFactory tableFactory);
    static bool Has(const std::string& fullName);
    // An empty function for an unknown name.
    static DataRowFactory Find(const std::string& fullName);
    // A new empty table of the registered class; null for an unknown name.
    static std::unique_ptr<DataTableBase> CreateTable(const std::string& fullName, const std::string& name);
};
} // namespace Platform
