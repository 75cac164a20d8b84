#pragma once
// The table targets: input "<TableName>\n<file>", loaded the way the data-table store
// loads an asset (binary for ".bytes", text otherwise). A failed load leaves the table
// empty and the same table still loads the next file; what loads writes back to binary
// records that load to the same records.

#include "FuzzSupport.h"
#include "config/datatable/DataRowRegistry.h"
#include "config/datatable/DataTableExtension.h"
#include "platform/framework/DataTable.h"
#include "platform/framework/DataTableRegistry.h"

#include <map>
#include <memory>
#include <vector>

namespace OrvikFuzz
{
inline std::vector<uint8_t> WriteRecords(const Platform::DataTableBase& table)
{
    std::vector<uint8_t> bytes;
    for (const auto& row : table.Rows())
    {
        Platform::DataTableBinaryWriter writer;
        row->WriteDataRow(writer);
        Platform::DataTableBinaryWriter::AppendRecord(bytes, writer.Bytes());
    }
    return bytes;
}

inline int FuzzTable(const uint8_t* data, size_t size, std::string_view suffix)
{
    QuietLog();
    static const bool registered = []
    {
        Orvik::RegisterDataRowClasses();
        return true;
    }();
    (void)registered;
    std::string_view name, file;
    if (!SplitFirstLine(AsText(data, size), name, file)) return 0;
    const std::string rowType = std::string(Orvik::DataTableExtension::DataRowClassPrefixName) + std::string(name);
    Platform::DataRowFactory factory = Platform::DataTableRegistry::Find(rowType);
    if (!factory) return 0;

    // one table per row type for the whole run, as the store keeps it
    static std::map<std::string, std::unique_ptr<Platform::DataTableBase>> tables;
    auto& table = tables[rowType];
    if (!table) table = std::make_unique<Platform::DataTableBase>(rowType, "", factory);
    const std::string assetName = "Assets/GameMain/DataTables/" + std::string(name) + std::string(suffix);
    std::string error;
    if (!table->ParseData(assetName, file, nullptr, error))
    {
        FUZZ_REQUIRE(!error.empty());
        FUZZ_REQUIRE(table->Count() == 0);
        return 0;
    }
    for (const auto& row : table->Rows())
        FUZZ_REQUIRE(table->GetDataRowBase(row->Id()) == row.get());

    const std::vector<uint8_t> written = WriteRecords(*table);
    Platform::DataTableBase again(rowType, "", factory);
    FUZZ_REQUIRE(again.ParseBinary(written.data(), written.size(), nullptr, error));
    FUZZ_REQUIRE(again.Count() == table->Count());
    FUZZ_REQUIRE(WriteRecords(again) == written);
    return 0;
}
} // namespace OrvikFuzz
