// rowgen: writes the row class of every data table, the registry of the row classes and
// the table list from the column layouts (content/tables/RowLayouts.tsv), into the build
// tree. A file whose text is unchanged is left alone, so nothing recompiles needlessly.
//
//   rowgen --layouts FILE --out DIR   (DIR/rows/DR<table>.h|.cpp, DIR/DataRowRegistry.cpp,
//                                      DIR/TableConfig.cpp)
//
// A malformed layout stops the build with the line it failed on.

#include "ToolKit.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
struct Column
{
    std::string name; // "-" for a skipped text column
    char kind = '-';
};

struct Group
{
    std::string stem;
    std::vector<int> numbers;
};

struct Layout
{
    std::string table;
    bool listed = true; // in the table list loaded at start
    std::vector<Column> columns;
    std::vector<Group> groups;
};

const std::map<char, std::string> CppType = {{'i', "int32_t"},
                                             {'f', "float"},
                                             {'b', "bool"},
                                             {'s', "std::string"},
                                             {'L', "SingleArrayItemInfoRefList"},
                                             {'D', "SingleArrayItemIdRefList"}};
const std::map<char, std::string> Init = {{'i', " = 0"}, {'f', " = 0.0f"}, {'b', " = false"},
                                          {'s', ""},     {'L', ""},        {'D', ""}};

bool ByValue(char kind)
{
    return kind == 'i' || kind == 'f' || kind == 'b';
}

std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

std::optional<Layout> ParseLine(const std::string& line, std::string& error)
{
    const auto fields = Split(line, '\t');
    if (fields.size() < 3 || fields.size() > 4)
    {
        error = "expected table, use, columns and optional groups separated by TABs";
        return std::nullopt;
    }
    Layout layout;
    layout.table = Trim(fields[0]);
    if (layout.table.empty())
    {
        error = "the table name is empty";
        return std::nullopt;
    }
    const std::string use = Trim(fields[1]);
    if (use != "list" && use != "extra")
    {
        error = "use is \"list\" or \"extra\", not \"" + use + "\"";
        return std::nullopt;
    }
    layout.listed = use == "list";
    for (const std::string& part : Split(fields[2], ','))
    {
        const auto words = Words(part);
        if (words.size() == 1 && words[0] == "-")
        {
            layout.columns.push_back(Column{"-", '-'});
            continue;
        }
        if (words.size() != 2 || words[1].size() != 1 || !CppType.count(words[1][0]))
        {
            error = "column \"" + Trim(part) + "\" is not \"name type\" with a known type";
            return std::nullopt;
        }
        layout.columns.push_back(Column{words[0], words[1][0]});
    }
    if (fields.size() == 4)
    {
        for (const std::string& part : Split(fields[3], ';'))
        {
            const auto words = Words(part);
            if (words.size() < 2)
            {
                error = "group \"" + Trim(part) + "\" needs a stem and at least one number";
                return std::nullopt;
            }
            Group group{words[0], {}};
            for (size_t i = 1; i < words.size(); ++i)
            {
                const std::string& word = words[i];
                if (word.find_first_not_of("0123456789") != std::string::npos || word.size() > 6)
                {
                    error = "group \"" + group.stem + "\" has a number that is not one: \"" + word + "\"";
                    return std::nullopt;
                }
                group.numbers.push_back(std::stoi(word));
            }
            layout.groups.push_back(std::move(group));
        }
    }
    return layout;
}

const Column* FindColumn(const Layout& layout, const std::string& name)
{
    for (const Column& column : layout.columns)
        if (column.name == name) return &column;
    return nullptr;
}

std::string Join(const std::vector<std::string>& lines)
{
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i)
    {
        if (i > 0) text += '\n';
        text += lines[i];
    }
    return text;
}

std::string Header(const Layout& layout)
{
    const std::string cls = "DR" + layout.table;
    std::vector<std::string> h = {"#pragma once",
                                  "// Row of the data table \"" + layout.table +
                                      "\" (generated from content/tables/RowLayouts.tsv).",
                                  "",
                                  "#include \"config/datatable/DataRowIO.h\"",
                                  "#include \"platform/framework/DataTableRow.h\"",
                                  "",
                                  "#include <cstdint>",
                                  "#include <string>",
                                  "#include <vector>",
                                  "",
                                  "namespace Orvik",
                                  "{",
                                  "",
                                  "class " + cls + " final : public ::Platform::DataRowBase",
                                  "{",
                                  "public:",
                                  "    static constexpr const char* TypeName = \"Orvik." + cls + "\";",
                                  "",
                                  "    int32_t Id() const override { return m_Id; }"};
    for (const Column& column : layout.columns)
    {
        if (column.name == "-") continue;
        const std::string& type = CppType.at(column.kind);
        if (ByValue(column.kind))
            h.push_back("    " + type + " " + column.name + "() const { return m_" + column.name + "; }");
        else
            h.push_back("    const " + type + "& " + column.name + "() const { return m_" + column.name + "; }");
    }
    for (const Group& group : layout.groups)
    {
        const std::string& type = CppType.at(FindColumn(layout, group.stem + std::to_string(group.numbers[0]))->kind);
        const std::string& s = group.stem;
        h.push_back("");
        h.push_back("    int " + s + "Count() const { return static_cast<int>(m_" + s + "Group.size()); }");
        h.push_back("    const " + type + "& Get" + s + "(int id) const { return GetNumberedColumn(m_" + s +
                    "Group, \"" + s + "\", id); }");
        h.push_back("    const " + type + "& Get" + s + "At(int index) const { return GetNumberedColumnAt(m_" + s +
                    "Group, \"" + s + "\", index); }");
    }
    for (const char* line :
         {"", "    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;",
          "    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) "
          "override;",
          "    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;", "", "private:",
          "    template <typename Reader>", "    bool ReadColumns(Reader& reader);", "", "    int32_t m_Id = 0;"})
        h.push_back(line);
    for (const Column& column : layout.columns)
        if (column.name != "-")
            h.push_back("    " + CppType.at(column.kind) + " m_" + column.name + Init.at(column.kind) + ";");
    for (const Group& group : layout.groups)
    {
        const std::string& type = CppType.at(FindColumn(layout, group.stem + std::to_string(group.numbers[0]))->kind);
        h.push_back("    std::vector<NumberedColumn<" + type + ">> m_" + group.stem + "Group;");
    }
    for (const char* line : {"};", "", "} // namespace Orvik", ""})
        h.push_back(line);
    return Join(h);
}

std::string Source(const Layout& layout)
{
    const std::string cls = "DR" + layout.table;
    std::vector<std::string> c = {"#include \"config/datatable/rows/" + cls + ".h\"",
                                  "",
                                  "namespace Orvik",
                                  "{",
                                  "",
                                  "template <typename Reader>",
                                  "bool " + cls + "::ReadColumns(Reader& reader)",
                                  "{",
                                  "    reader.Read(\"Id\", m_Id);"};
    for (const Column& column : layout.columns)
    {
        if (column.name == "-")
            c.push_back("    reader.Skip();");
        else
            c.push_back("    reader.Read(\"" + column.name + "\", m_" + column.name + ");");
    }
    for (const char* line :
         {"    if (!reader.Ok())", "    {", "        SetParseError(reader.Error());", "        return false;", "    }"})
        c.push_back(line);
    for (const Group& group : layout.groups)
    {
        std::string inner;
        for (size_t i = 0; i < group.numbers.size(); ++i)
        {
            if (i > 0) inner += ", ";
            const std::string number = std::to_string(group.numbers[i]);
            inner += "{" + number + ", m_" + group.stem + number + "}";
        }
        c.push_back("    m_" + group.stem + "Group = {" + inner + "};");
    }
    const std::vector<std::string> tail = {
        "    return true;",
        "}",
        "",
        "bool " + cls + "::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)",
        "{",
        "    DataRowTextReader reader(dataRowString);",
        "    return ReadColumns(reader);",
        "}",
        "",
        "bool " + cls +
            "::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)",
        "{",
        "    DataRowBinaryReader reader(dataRowBytes, startIndex, length);",
        "    return ReadColumns(reader);",
        "}",
        "",
        "void " + cls + "::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const",
        "{",
        "    DataRowBinaryWriter out(writer);",
        "    out.Write(m_Id);"};
    c.insert(c.end(), tail.begin(), tail.end());
    for (const Column& column : layout.columns)
        if (column.name != "-") c.push_back("    out.Write(m_" + column.name + ");");
    for (const char* line : {"}", "", "} // namespace Orvik", ""})
        c.push_back(line);
    return Join(c);
}

std::string Registry(const std::vector<Layout>& layouts)
{
    std::vector<std::string> r = {"#include \"config/datatable/DataRowRegistry.h\"", ""};
    for (const Layout& layout : layouts)
        r.push_back("#include \"config/datatable/rows/DR" + layout.table + ".h\"");
    for (const char* line : {"", "#include \"platform/framework/DataTableRegistry.h\"", "", "#include <memory>", "",
                             "namespace Orvik", "{", "", "void RegisterDataRowClasses()", "{",
                             "    static bool s_Done = false;", "    if (s_Done) return;", "    s_Done = true;"})
        r.push_back(line);
    for (const Layout& layout : layouts)
    {
        const std::string cls = "DR" + layout.table;
        r.push_back("    ::Platform::DataTableRegistry::Register<" + cls + ">();");
    }
    for (const char* line : {"}", "", "} // namespace Orvik", ""})
        r.push_back(line);
    return Join(r);
}

std::string TableList(const std::vector<Layout>& layouts)
{
    std::vector<std::string> names;
    for (const Layout& layout : layouts)
        if (layout.listed) names.push_back("\"" + layout.table + "\"");
    std::string list;
    for (size_t i = 0; i < names.size(); ++i)
    {
        if (i > 0) list += i % 6 == 0 ? ",\n        " : ", ";
        list += names[i];
    }
    return "#include \"config/datatable/TableConfig.h\"\n"
           "\n"
           "namespace Orvik\n"
           "{\n"
           "\n"
           "const std::vector<std::string>& TableConfig::TableList()\n"
           "{\n"
           "    static const std::vector<std::string> s_TableList = {\n"
           "        " +
           list +
           ",\n"
           "    };\n"
           "    return s_TableList;\n"
           "}\n"
           "\n"
           "} // namespace Orvik\n";
}

bool Validate(const std::vector<Layout>& layouts, std::string& error)
{
    std::map<std::string, int> seen;
    for (const Layout& layout : layouts)
    {
        if (seen[layout.table]++ > 0)
        {
            error = "table \"" + layout.table + "\" is laid out twice";
            return false;
        }
        std::map<std::string, int> columns;
        for (const Column& column : layout.columns)
            if (column.name != "-" && columns[column.name]++ > 0)
            {
                error = "table \"" + layout.table + "\" has the column \"" + column.name + "\" twice";
                return false;
            }
        for (const Group& group : layout.groups)
        {
            const Column* first = nullptr;
            for (int number : group.numbers)
            {
                const Column* column = FindColumn(layout, group.stem + std::to_string(number));
                if (column == nullptr || (first != nullptr && column->kind != first->kind))
                {
                    error = "table \"" + layout.table + "\": group \"" + group.stem +
                            "\" names a missing column or columns of different types";
                    return false;
                }
                if (first == nullptr) first = column;
            }
        }
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    std::string layoutsPath;
    std::string outDir;
    ToolKit::Options options("rowgen --layouts FILE --out DIR");
    options.Value("--layouts", layoutsPath, true).Value("--out", outDir, true);
    if (!options.Parse(argc, argv)) return ToolKit::UsageStatus;
    std::ifstream in(layoutsPath);
    if (!in)
    {
        std::fprintf(stderr, "rowgen: cannot read %s\n", layoutsPath.c_str());
        return 1;
    }
    std::vector<Layout> layouts;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);)
    {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (Trim(line).empty() || line[0] == '#') continue;
        std::string error;
        auto layout = ParseLine(line, error);
        if (!layout)
        {
            std::fprintf(stderr, "%s:%d: %s\n", layoutsPath.c_str(), lineNumber, error.c_str());
            return 1;
        }
        layouts.push_back(std::move(*layout));
    }
    std::string error;
    if (!Validate(layouts, error))
    {
        std::fprintf(stderr, "%s: %s\n", layoutsPath.c_str(), error.c_str());
        return 1;
    }

    const std::filesystem::path out(outDir);
    std::error_code ec;
    std::filesystem::create_directories(out / "rows", ec);
    if (ec)
    {
        std::fprintf(stderr, "rowgen: cannot create %s: %s\n", (out / "rows").string().c_str(), ec.message().c_str());
        return 1;
    }
    bool ok = true;
    for (const Layout& layout : layouts)
    {
        ok = ToolKit::WriteIfChanged(out / "rows" / ("DR" + layout.table + ".h"), Header(layout), "rowgen") && ok;
        ok = ToolKit::WriteIfChanged(out / "rows" / ("DR" + layout.table + ".cpp"), Source(layout), "rowgen") && ok;
    }
    ok = ToolKit::WriteIfChanged(out / "DataRowRegistry.cpp", Registry(layouts), "rowgen") && ok;
    ok = ToolKit::WriteIfChanged(out / "TableConfig.cpp", TableList(layouts), "rowgen") && ok;
    return ok ? 0 : 1;
}
