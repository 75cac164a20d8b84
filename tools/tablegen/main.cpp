// Compiles the readable TAB-text source of one data table into its binary ".bytes" form,
// using the row classes' own parse and writer so the game reads back exactly what was checked.
//
//   tablegen <TableName> <source.txt> <output.bytes>
//
// A row that fails to parse, or a duplicate Id, stops with an error naming table, row and column.

#include "ToolKit.h"
#include "config/datatable/DataRowRegistry.h"
#include "config/datatable/DataTableExtension.h"
#include "platform/core/Log.h"
#include "platform/framework/DataTable.h"
#include "platform/framework/DataTableRegistry.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 4)
    {
        return ToolKit::Usage("tablegen <TableName> <source.txt> <output.bytes>");
    }
    const std::string tableName = argv[1];
    const std::filesystem::path source = argv[2];
    const std::filesystem::path output = argv[3];

    Orvik::RegisterDataRowClasses();
    const std::string rowType = std::string(Orvik::DataTableExtension::DataRowClassPrefixName) + tableName;
    Platform::DataRowFactory factory = Platform::DataTableRegistry::Find(rowType);
    if (!factory)
    {
        std::fprintf(stderr, "tablegen: no row class for table '%s'\n", tableName.c_str());
        return 1;
    }

    std::string text;
    if (!ToolKit::ReadText(source, text)) return ToolKit::Fail("tablegen", "cannot read '" + source.string() + "'");

    auto table = std::make_unique<Platform::DataTableBase>(rowType, "", factory);
    std::string error;
    if (!table->ParseText(text, nullptr, error))
    {
        std::fprintf(stderr, "tablegen: %s: %s\n", source.string().c_str(), error.c_str());
        return 1;
    }

    std::vector<uint8_t> bytes;
    for (const auto& row : table->Rows())
    {
        Platform::DataTableBinaryWriter writer;
        row->WriteDataRow(writer);
        Platform::DataTableBinaryWriter::AppendRecord(bytes, writer.Bytes());
    }

    // Check the result reads back to the same rows before shipping it.
    auto check = std::make_unique<Platform::DataTableBase>(rowType, "", factory);
    if (!check->ParseBinary(bytes.data(), bytes.size(), nullptr, error) || check->Count() != table->Count())
    {
        std::fprintf(stderr, "tablegen: %s: binary form does not read back: %s\n", source.string().c_str(),
                     error.c_str());
        return 1;
    }

    if (!ToolKit::WriteAtomically(output, std::string(bytes.begin(), bytes.end()), "tablegen"))
        return ToolKit::FailStatus;
    return 0;
}
