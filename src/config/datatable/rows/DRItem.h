/*
 * Holds one table row describing an item by integers and strings. A new row reads as zeros and
 * empty strings until it is parsed, and the accessors do not tell that state apart from a parsed
 * row with the same values. WriteDataRow only reads the members.
 */
#pragma once
// Row of the data table "Item" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRItem final : public ::Platform::DataRowBase
{
public:
    // A literal that includes the namespace; renaming the class does not change it.
    static constexpr const char* TypeName = "Orvik.DRItem";

    int32_t Id() const override { return m_Id; }
    const std::string& Name() const { return m_Name; }
    int32_t Type() const { return m_Type; }
    // Type, Bind and Storage come back as raw integers with no enum or range check.
    int32_t Bind() const { return m_Bind; }
    const std::string& Icon() const { return m_Icon; }
    const std::string& Title() const { return m_Title; }
    const std::string& Description() const { return m_Description; }
    int32_t Storage() const { return m_Storage; }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    std::string m_Name;
    int32_t m_Type = 0;
    int32_t m_Bind = 0;
    std::string m_Icon;
    std::string m_Title;
    std::string m_Description;
    int32_t m_Storage = 0;
};

} // namespace Orvik
