#pragma once
// Row classes by full name ("Orvik.DRItem"), filled once at start-up in one place.

#include "platform/framework/DataTable.h"

#include <string>

namespace Platform
{
class DataTableRegistry
{
public:
    static void Register(const std::string& fullName, DataRowFactory factory);
    static bool Has(const std::string& fullName);
    // An empty function for an unknown name.
    static DataRowFactory Find(const std::string& fullName);
};
} // namespace Platform
