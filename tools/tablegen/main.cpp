// Compiles the readable TAB-text source of one data table into its binary ".bytes" form,
// using the row classes' own parse and writer so the game reads back exactly what was checked.
//
//   tablegen <TableName> <source.txt> <output.bytes>
//
// A row that fails to parse, or a duplicate Id, stops with an error naming table, row and column.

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
        std::fprintf(stderr, "usage: tablegen <TableName> <source.txt> <output.bytes>\n");
        return 2;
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

    std::ifstream in(source, std::ios::binary);
    if (!in)
    {
        std::fprintf(stderr, "tablegen: cannot read '%s'\n", source.string().c_str());
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();

    auto table = std::make_unique<Platform::DataTableBase>(rowType, "", factory);
    std::string error;
    if (!table->ParseText(text.str(), nullptr, error))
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

    std::filesystem::create_directories(output.parent_path());
    const std::filesystem::path temp = output.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out)
        {
            std::fprintf(stderr, "tablegen: cannot write '%s'\n", temp.string().c_str());
            return 1;
        }
    }
    std::filesystem::rename(temp, output);
    return 0;
}
