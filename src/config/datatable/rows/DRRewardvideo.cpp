/*
 * Reads a reward video row from text or bytes, passing over one column that has no member, and
 * writes out the six values it keeps, lists included.
 */
#include "config/datatable/rows/DRRewardvideo.h"

namespace Orvik
{

template <typename Reader>
bool DRRewardvideo::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    // Moves past one column between Id and Count; its content is not stored in the row, so no
    // getter can return it.
    reader.Skip();
    reader.Read("Count", m_Count);
    reader.Read("ClaimItem", m_ClaimItem);
    reader.Read("LevelCondition", m_LevelCondition);
    reader.Read("ServerItem", m_ServerItem);
    reader.Read("Plat", m_Plat);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRRewardvideo::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRRewardvideo::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRRewardvideo::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_Count);
    out.Write(m_ClaimItem);
    out.Write(m_LevelCondition);
    out.Write(m_ServerItem);
    out.Write(m_Plat);
}

} // namespace Orvik
