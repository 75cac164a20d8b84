#include "config/datatable/rows/DRSailingmatch.h"

namespace Orvik
{

template <typename Reader>
bool DRSailingmatch::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("Name", m_Name);
    reader.Read("Activity_id", m_Activity_id);
    reader.Read("Period", m_Period);
    reader.Read("People", m_People);
    reader.Read("Level", m_Level);
    reader.Read("Ranking", m_Ranking);
    reader.Read("Icon_name", m_Icon_name);
    reader.Read("Skin_name", m_Skin_name);
    reader.Read("Picresource", m_Picresource);
    reader.Read("Rewards", m_Rewards);
    reader.Read("Reward_type", m_Reward_type);
    reader.Read("Description_language", m_Description_language);
    reader.Read("Title_language", m_Title_language);
    reader.Read("Match_tip_language", m_Match_tip_language);
    reader.Read("Match_title_language", m_Match_title_language);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRSailingmatch::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRSailingmatch::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRSailingmatch::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_Name);
    out.Write(m_Activity_id);
    out.Write(m_Period);
    out.Write(m_People);
    out.Write(m_Level);
    out.Write(m_Ranking);
    out.Write(m_Icon_name);
    out.Write(m_Skin_name);
    out.Write(m_Picresource);
    out.Write(m_Rewards);
    out.Write(m_Reward_type);
    out.Write(m_Description_language);
    out.Write(m_Title_language);
    out.Write(m_Match_tip_language);
    out.Write(m_Match_title_language);
}

} // namespace Orvik
