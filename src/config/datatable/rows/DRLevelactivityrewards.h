/*
 * Holds one table row that links an activity and a level to a list of rewards. Parsing fills the
 * members through the shared ReadColumns template, and the const accessors expose them unchanged.
 * References to Name and Reward stay tied to the row.
 */
#pragma once
// Row of the data table "Levelactivityrewards" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRLevelactivityrewards final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRLevelactivityrewards";

    int32_t Id() const override { return m_Id; }
    const std::string& Name() const { return m_Name; }
    // Only the number is stored; the row does not look up the activity it refers to.
    int32_t Activity_id() const { return m_Activity_id; }
    int32_t Level() const { return m_Level; }
    const SingleArrayItemInfoRefList& Reward() const { return m_Reward; }
    // One value for the whole row, while Reward is a list, so it cannot differ between entries of
    // that list.
    int32_t Reward_type() const { return m_Reward_type; }
    int32_t Item_type() const { return m_Item_type; }
    int32_t Active_condition() const { return m_Active_condition; }
    int32_t Resourceid() const { return m_Resourceid; }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    std::string m_Name;
    int32_t m_Activity_id = 0;
    int32_t m_Level = 0;
    SingleArrayItemInfoRefList m_Reward;
    int32_t m_Reward_type = 0;
    int32_t m_Item_type = 0;
    int32_t m_Active_condition = 0;
    int32_t m_Resourceid = 0;
};

} // namespace Orvik
