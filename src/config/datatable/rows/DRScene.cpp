#include "config/datatable/rows/DRScene.h"

namespace Orvik
{

template <typename Reader>
bool DRScene::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Skip();
    reader.Read("AssetName", m_AssetName);
    reader.Read("BackgroundMusicId", m_BackgroundMusicId);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRScene::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRScene::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRScene::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_AssetName);
    out.Write(m_BackgroundMusicId);
}

} // namespace Orvik
