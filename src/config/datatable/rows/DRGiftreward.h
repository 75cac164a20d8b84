/*
 * Holds one table row whose Reward column is a list, next to plain integers and strings. Values
 * enter through the ParseDataRow overloads, which share the private ReadColumns template. They
 * leave through const accessors or WriteDataRow.
 */
#pragma once
// Row of the data table "Giftreward" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRGiftreward final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRGiftreward";

    int32_t Id() const override { return m_Id; }
    const std::string& Name() const { return m_Name; }
    // Returns the row's own list by reference; parsing into the same row again may change what the
    // caller sees.
    const SingleArrayItemInfoRefList& Reward() const { return m_Reward; }
    int32_t Active_condition() const { return m_Active_condition; }
    const std::string& Description() const { return m_Description; }
    const std::string& Title() const { return m_Title; }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    // The body sits in the .cpp beside its two callers, so the template is instantiated there and
    // not from this header.
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    std::string m_Name;
    SingleArrayItemInfoRefList m_Reward;
    int32_t m_Active_condition = 0;
    std::string m_Description;
    std::string m_Title;
};

} // namespace Orvik
