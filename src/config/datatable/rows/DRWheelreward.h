/*
 * Declares a wheel reward row that offers its tier, double and weight columns in two ways: one
 * getter per column, and grouped lookups for code that loops over the tiers. Both views are filled
 * by a parse, so neither holds table data before one succeeds.
 */
#pragma once
// Row of the data table "Wheelreward" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRWheelreward final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRWheelreward";

    int32_t Id() const override { return m_Id; }
    const std::string& Tag() const { return m_Tag; }
    int32_t Index() const { return m_Index; }
    int32_t Type() const { return m_Type; }
    const std::string& Tier1() const { return m_Tier1; }
    int32_t IsDouble1() const { return m_IsDouble1; }
    int32_t Weight1() const { return m_Weight1; }
    const std::string& Tier2() const { return m_Tier2; }
    int32_t IsDouble2() const { return m_IsDouble2; }
    int32_t Weight2() const { return m_Weight2; }
    const std::string& Tier3() const { return m_Tier3; }
    int32_t IsDouble3() const { return m_IsDouble3; }
    int32_t Weight3() const { return m_Weight3; }
    const SingleArrayItemInfoRefList& AbandonReward() const { return m_AbandonReward; }

    // Zero until a parse succeeds and three afterwards, as ReadColumns fills the group with
    // exactly three entries. GetTier takes the column number, so id 2 means Tier2, while GetTierAt
    // takes an index; the text "Tier" is passed along as the column's name.
    int TierCount() const { return static_cast<int>(m_TierGroup.size()); }
    const std::string& GetTier(int id) const { return GetNumberedColumn(m_TierGroup, "Tier", id); }
    const std::string& GetTierAt(int index) const { return GetNumberedColumnAt(m_TierGroup, "Tier", index); }

    int IsDoubleCount() const { return static_cast<int>(m_IsDoubleGroup.size()); }
    // Returns a reference to the int32_t held in the group, so do not keep it across another
    // parse, which reassigns the group.
    const int32_t& GetIsDouble(int id) const { return GetNumberedColumn(m_IsDoubleGroup, "IsDouble", id); }
    const int32_t& GetIsDoubleAt(int index) const { return GetNumberedColumnAt(m_IsDoubleGroup, "IsDouble", index); }

    int WeightCount() const { return static_cast<int>(m_WeightGroup.size()); }
    const int32_t& GetWeight(int id) const { return GetNumberedColumn(m_WeightGroup, "Weight", id); }
    const int32_t& GetWeightAt(int index) const { return GetNumberedColumnAt(m_WeightGroup, "Weight", index); }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    std::string m_Tag;
    int32_t m_Index = 0;
    int32_t m_Type = 0;
    std::string m_Tier1;
    int32_t m_IsDouble1 = 0;
    int32_t m_Weight1 = 0;
    std::string m_Tier2;
    int32_t m_IsDouble2 = 0;
    int32_t m_Weight2 = 0;
    std::string m_Tier3;
    int32_t m_IsDouble3 = 0;
    int32_t m_Weight3 = 0;
    SingleArrayItemInfoRefList m_AbandonReward;
    // The three groups repeat the numbered columns above and are rebuilt by each successful parse.
    // Code that changes a single column elsewhere must rebuild its group too, or the two views
    // will differ.
    std::vector<NumberedColumn<std::string>> m_TierGroup;
    std::vector<NumberedColumn<int32_t>> m_IsDoubleGroup;
    std::vector<NumberedColumn<int32_t>> m_WeightGroup;
};

} // namespace Orvik
