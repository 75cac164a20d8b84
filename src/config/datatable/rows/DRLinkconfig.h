/*
 * Holds one table row with a link string and two integers. The members start at zero or empty, are
 * filled by either parse overload and are read through const accessors.
 */
#pragma once
// Row of the data table "Linkconfig" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRLinkconfig final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRLinkconfig";

    int32_t Id() const override { return m_Id; }
    // The text is returned as stored; parsing does not check that it is a well-formed link.
    const std::string& Link() const { return m_Link; }
    int32_t Condition() const { return m_Condition; }
    // A bare integer with no unit attached, so callers must agree on one.
    int32_t Timer() const { return m_Timer; }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    std::string m_Link;
    int32_t m_Condition = 0;
    int32_t m_Timer = 0;
};

} // namespace Orvik
