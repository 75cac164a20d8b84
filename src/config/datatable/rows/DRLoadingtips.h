/*
 * Holds one tip with its key, a Chinese and an English text, and an order number; the parse
 * methods fill the fields and the getters expose them read-only.
 */
#pragma once
// Row of the data table "Loadingtips" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRLoadingtips final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRLoadingtips";

    int32_t Id() const override { return m_Id; }
    const std::string& Key() const { return m_Key; }
    // Both language columns are kept side by side in the row; choosing between Chinese() and
    // English() is left to the caller, and no fallback happens here.
    const std::string& Chinese() const { return m_Chinese; }
    const std::string& English() const { return m_English; }
    int32_t Order() const { return m_Order; }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    std::string m_Key;
    std::string m_Chinese;
    std::string m_English;
    int32_t m_Order = 0;
};

} // namespace Orvik
