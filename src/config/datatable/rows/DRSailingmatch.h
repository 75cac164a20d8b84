#pragma once
// Row of the data table "Sailingmatch" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRSailingmatch final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRSailingmatch";

    int32_t Id() const override { return m_Id; }
    const std::string& Name() const { return m_Name; }
    int32_t Activity_id() const { return m_Activity_id; }
    int32_t Period() const { return m_Period; }
    int32_t People() const { return m_People; }
    int32_t Level() const { return m_Level; }
    int32_t Ranking() const { return m_Ranking; }
    const std::string& Icon_name() const { return m_Icon_name; }
    const std::string& Skin_name() const { return m_Skin_name; }
    const std::string& Picresource() const { return m_Picresource; }
    const SingleArrayItemInfoRefList& Rewards() const { return m_Rewards; }
    int32_t Reward_type() const { return m_Reward_type; }
    const std::string& Description_language() const { return m_Description_language; }
    const std::string& Title_language() const { return m_Title_language; }
    const std::string& Match_tip_language() const { return m_Match_tip_language; }
    const std::string& Match_title_language() const { return m_Match_title_language; }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    std::string m_Name;
    int32_t m_Activity_id = 0;
    int32_t m_Period = 0;
    int32_t m_People = 0;
    int32_t m_Level = 0;
    int32_t m_Ranking = 0;
    std::string m_Icon_name;
    std::string m_Skin_name;
    std::string m_Picresource;
    SingleArrayItemInfoRefList m_Rewards;
    int32_t m_Reward_type = 0;
    std::string m_Description_language;
    std::string m_Title_language;
    std::string m_Match_tip_language;
    std::string m_Match_title_language;
};

} // namespace Orvik
