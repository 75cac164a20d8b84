#include "config/datatable/rows/DRSound.h"

namespace Orvik
{

template <typename Reader>
bool DRSound::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("AssetContent", m_AssetContent);
    reader.Read("AssetName", m_AssetName);
    reader.Read("Priority", m_Priority);
    reader.Read("OriginalVolume", m_OriginalVolume);
    reader.Read("Volume", m_Volume);
    reader.Read("Type", m_Type);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRSound::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRSound::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRSound::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_AssetContent);
    out.Write(m_AssetName);
    out.Write(m_Priority);
    out.Write(m_OriginalVolume);
    out.Write(m_Volume);
    out.Write(m_Type);
}

} // namespace Orvik
