/*
 * Holds a name style's columns and, beside them, a vector that gives access to a ColorStr column
 * by number or position. The parse methods fill the columns first and derive the vector from them
 * on success.
 */
#pragma once
// Row of the data table "Namestyle" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRNamestyle final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRNamestyle";

    int32_t Id() const override { return m_Id; }
    int32_t ItemId() const { return m_ItemId; }
    int32_t Type() const { return m_Type; }
    const std::string& ColorStr() const { return m_ColorStr; }
    const std::string& ColorStr2() const { return m_ColorStr2; }
    const std::string& PicStr() const { return m_PicStr; }
    const std::string& PrefabName() const { return m_PrefabName; }

    // Counts the group, which leaves out the unnumbered ColorStr: 0 before a successful parse and
    // 1 after it, for ColorStr2.
    int ColorStrCount() const { return static_cast<int>(m_ColorStrGroup.size()); }
    const std::string& GetColorStr(int id) const { return GetNumberedColumn(m_ColorStrGroup, "ColorStr", id); }
    // Takes a position in the group, while GetColorStr takes the number in the column name:
    // ColorStr2 has id 2 but is the group's first entry.
    const std::string& GetColorStrAt(int index) const { return GetNumberedColumnAt(m_ColorStrGroup, "ColorStr", index); }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    int32_t m_ItemId = 0;
    int32_t m_Type = 0;
    std::string m_ColorStr;
    std::string m_ColorStr2;
    std::string m_PicStr;
    std::string m_PrefabName;
    std::vector<NumberedColumn<std::string>> m_ColorStrGroup;
};

} // namespace Orvik
