/*
 * Holds one table row that mixes integers, strings and one item list. Parsing fills the members in
 * place through ReadColumns, and the accessors return them without conversion or checks.
 * WriteDataRow leaves the row unchanged.
 */
#pragma once
// Row of the data table "Goods" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRGoods final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRGoods";

    int32_t Id() const override { return m_Id; }
    // Kept as the raw integer from the table, not narrowed to bool, so the meaning of values other
    // than 0 and 1 is up to the caller.
    int32_t IsOpen() const { return m_IsOpen; }
    const SingleArrayItemInfoRefList& Item() const { return m_Item; }
    int32_t Coin() const { return m_Coin; }
    int32_t Diamond() const { return m_Diamond; }
    int32_t Limit() const { return m_Limit; }
    int32_t LifeLimit() const { return m_LifeLimit; }
    const std::string& Channel() const { return m_Channel; }
    const std::string& Client() const { return m_Client; }
    // Start and End are handed out as the table's text; the row neither parses them nor checks
    // that one comes before the other.
    const std::string& Start() const { return m_Start; }
    const std::string& End() const { return m_End; }
    int32_t Type() const { return m_Type; }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    // Integer members need the explicit 0, since they would otherwise be indeterminate in a
    // default-initialised row.
    int32_t m_Id = 0;
    int32_t m_IsOpen = 0;
    SingleArrayItemInfoRefList m_Item;
    int32_t m_Coin = 0;
    int32_t m_Diamond = 0;
    int32_t m_Limit = 0;
    int32_t m_LifeLimit = 0;
    std::string m_Channel;
    std::string m_Client;
    std::string m_Start;
    std::string m_End;
    int32_t m_Type = 0;
};

} // namespace Orvik
