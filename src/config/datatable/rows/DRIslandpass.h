/*
 * Holds one table row with two reward lists and several integers, filled by parsing and read
 * through const accessors. Both input formats go through the same private template. The row stores
 * what the table gives and applies no rule of its own to levels, cycles or conditions.
 */
#pragma once
// Row of the data table "Islandpass" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRIslandpass final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRIslandpass";

    int32_t Id() const override { return m_Id; }
    const std::string& Name() const { return m_Name; }
    int32_t Cycle_id() const { return m_Cycle_id; }
    int32_t Level() const { return m_Level; }
    // The free and VIP lists are separate members, and the row does not merge them or compare
    // their lengths.
    const SingleArrayItemInfoRefList& Free_reward() const { return m_Free_reward; }
    const SingleArrayItemInfoRefList& Vip_reward() const { return m_Vip_reward; }
    int32_t Active_condition() const { return m_Active_condition; }
    int32_t Free_resid() const { return m_Free_resid; }
    int32_t Vip_resid() const { return m_Vip_resid; }
    // Unlike the two reward columns above, this one is a single int32_t and not an item list, so
    // the three cannot be handled by the same code.
    int32_t Com_reward() const { return m_Com_reward; }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    std::string m_Name;
    int32_t m_Cycle_id = 0;
    int32_t m_Level = 0;
    SingleArrayItemInfoRefList m_Free_reward;
    SingleArrayItemInfoRefList m_Vip_reward;
    int32_t m_Active_condition = 0;
    int32_t m_Free_resid = 0;
    int32_t m_Vip_resid = 0;
    int32_t m_Com_reward = 0;
};

} // namespace Orvik
