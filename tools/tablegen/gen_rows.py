#!/usr/bin/env python3
"""Writes the row classes of every data table from rows.py (run after changing a layout)."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import rows

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "src", "config", "datatable", "rows")
CPP = {"i": "int32_t", "f": "float", "b": "bool", "s": "std::string",
       "L": "SingleArrayItemInfoRefList", "D": "SingleArrayItemIdRefList"}
INIT = {"i": " = 0", "f": " = 0.0f", "b": " = false", "s": "", "L": "", "D": ""}
BYVAL = {"i", "f", "b"}


def gen(table, spec):
    cls = "DR" + table
    cols = rows.columns(spec)
    groups = rows.GROUPS.get(table, [])
    kinds = {n: k for n, k in cols}
    h = ["#pragma once",
         f"// Row of the data table \"{table}\" (generated from tools/tablegen/rows.py).",
         "",
         '#include "config/datatable/DataRowIO.h"',
         '#include "platform/framework/DataTableRow.h"',
         "",
         "#include <cstdint>",
         "#include <string>",
         "#include <vector>",
         "",
         "namespace Orvik",
         "{",
         "",
         f"class {cls} final : public ::Platform::DataRowBase",
         "{",
         "public:",
         f'    static constexpr const char* TypeName = "Orvik.{cls}";',
         "",
         "    int32_t Id() const override { return m_Id; }"]
    for n, k in cols:
        if n == "-":
            continue
        t = CPP[k]
        if k in BYVAL:
            h.append(f"    {t} {n}() const {{ return m_{n}; }}")
        else:
            h.append(f"    const {t}& {n}() const {{ return m_{n}; }}")
    for stem, nums in groups:
        t = CPP[kinds[f"{stem}{nums[0]}"]]
        h.append("")
        h.append(f"    int {stem}Count() const {{ return static_cast<int>(m_{stem}Group.size()); }}")
        h.append(f'    const {t}& Get{stem}(int id) const {{ return GetNumberedColumn(m_{stem}Group, "{stem}", id); }}')
        h.append(f'    const {t}& Get{stem}At(int index) const {{ return GetNumberedColumnAt(m_{stem}Group, "{stem}", index); }}')
    h += ["",
          "    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;",
          "    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;",
          "    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;",
          "",
          "private:",
          "    template <typename Reader>",
          "    bool ReadColumns(Reader& reader);",
          "",
          "    int32_t m_Id = 0;"]
    for n, k in cols:
        if n == "-":
            continue
        h.append(f"    {CPP[k]} m_{n}{INIT[k]};")
    for stem, nums in groups:
        t = CPP[kinds[f"{stem}{nums[0]}"]]
        h.append(f"    std::vector<NumberedColumn<{t}>> m_{stem}Group;")
    h += ["};", "", "} // namespace Orvik", ""]

    c = [f'#include "config/datatable/rows/{cls}.h"', "", "namespace Orvik", "{", "",
         "template <typename Reader>",
         f"bool {cls}::ReadColumns(Reader& reader)",
         "{",
         '    reader.Read("Id", m_Id);']
    for n, k in cols:
        if n == "-":
            c.append("    reader.Skip();")
        else:
            c.append(f'    reader.Read("{n}", m_{n});')
    c += ["    if (!reader.Ok())", "    {", "        SetParseError(reader.Error());", "        return false;", "    }"]
    for stem, nums in groups:
        inner = ", ".join(f"{{{x}, m_{stem}{x}}}" for x in nums)
        c.append(f"    m_{stem}Group = {{{inner}}};")
    c += ["    return true;", "}", "",
          f"bool {cls}::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)",
          "{", "    DataRowTextReader reader(dataRowString);", "    return ReadColumns(reader);", "}", "",
          f"bool {cls}::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)",
          "{", "    DataRowBinaryReader reader(dataRowBytes, startIndex, length);", "    return ReadColumns(reader);", "}", "",
          f"void {cls}::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const",
          "{", "    DataRowBinaryWriter out(writer);", "    out.Write(m_Id);"]
    for n, k in cols:
        if n != "-":
            c.append(f"    out.Write(m_{n});")
    c += ["}", "", "} // namespace Orvik", ""]
    with open(os.path.join(OUT, cls + ".h"), "w") as f:
        f.write("\n".join(h))
    with open(os.path.join(OUT, cls + ".cpp"), "w") as f:
        f.write("\n".join(c))


def main():
    os.makedirs(OUT, exist_ok=True)
    everything = rows.TABLES + rows.EXTRA
    for table, spec in everything:
        gen(table, spec)
    # One place that registers every row class by its full name.
    r = ['#include "config/datatable/DataRowRegistry.h"', ""]
    r += [f'#include "config/datatable/rows/DR{t}.h"' for t, _ in everything]
    r += ["", '#include "platform/framework/DataTableRegistry.h"', "", "#include <memory>", "",
          "namespace Orvik", "{", "", "void RegisterDataRowClasses()", "{",
          "    static bool s_Done = false;", "    if (s_Done) return;", "    s_Done = true;"]
    for t, _ in everything:
        r.append(f"    ::Platform::DataTableRegistry::Register<DR{t}>();")
    r += ["}", "", "} // namespace Orvik", ""]
    with open(os.path.join(OUT, "..", "DataRowRegistry.cpp"), "w") as f:
        f.write("\n".join(r))
    names = ",\n        ".join(", ".join(f'"{t}"' for t in rows.TABLE_LIST[i:i + 6]) for i in range(0, 66, 6))
    with open(os.path.join(OUT, "..", "TableConfig.cpp"), "w") as f:
        f.write(f'''#include "config/datatable/TableConfig.h"

namespace Orvik
{{

const std::vector<std::string>& TableConfig::TableList()
{{
    static const std::vector<std::string> s_TableList = {{
        {names},
    }};
    return s_TableList;
}}

}} // namespace Orvik
''')


if __name__ == "__main__":
    main()
