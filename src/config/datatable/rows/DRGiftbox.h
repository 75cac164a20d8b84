/*
 * Holds one table row as private members behind read-only accessors. A default-built row has zero
 * integers and empty strings. The ParseDataRow overloads take a row as text or as a byte range,
 * and WriteDataRow passes a const row to a binary writer.
 */
#pragma once
// Row of the data table "Giftbox" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRGiftbox final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRGiftbox";

    int32_t Id() const override { return m_Id; }
    int32_t Shopid() const { return m_Shopid; }
    // The reference points into the row, so a caller that outlives the row has to copy the string.
    const std::string& Name() const { return m_Name; }
    int32_t Order() const { return m_Order; }
    const std::string& Abtest() const { return m_Abtest; }
    int32_t ConditionType() const { return m_ConditionType; }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    // Declared without a body, so the definition must be visible wherever it is called.
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    int32_t m_Shopid = 0;
    std::string m_Name;
    int32_t m_Order = 0;
    std::string m_Abtest;
    int32_t m_ConditionType = 0;
};

} // namespace Orvik
