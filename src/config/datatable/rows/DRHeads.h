/*
 * Holds one table row made of an integer Id and four strings. The strings are returned by const
 * reference, so reading them costs no copy but ties the caller to the row's lifetime. Both parse
 * overloads refill the same members.
 */
#pragma once
// Row of the data table "Heads" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRHeads final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRHeads";

    int32_t Id() const override { return m_Id; }
    const std::string& Head() const { return m_Head; }
    const std::string& Name() const { return m_Name; }
    const std::string& Description() const { return m_Description; }
    // Unlock is plain text here, unlike the integer condition columns of some other rows, so any
    // interpretation happens in the caller.
    const std::string& Unlock() const { return m_Unlock; }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    std::string m_Head;
    std::string m_Name;
    std::string m_Description;
    std::string m_Unlock;
};

} // namespace Orvik
