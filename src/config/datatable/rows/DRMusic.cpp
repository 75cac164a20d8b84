/*
 * Loads the asset, loop and volume settings of a music entry from text or bytes, and writes the
 * five columns out again in the order of loading.
 */
#include "config/datatable/rows/DRMusic.h"

namespace Orvik
{

template <typename Reader>
bool DRMusic::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("AssetContent", m_AssetContent);
    reader.Read("AssetName", m_AssetName);
    reader.Read("Loop", m_Loop);
    reader.Read("Volume", m_Volume);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

// The reader is built for this call and gone when it returns; the text comes in as a view and
// userData plays no part.
bool DRMusic::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRMusic::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRMusic::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_AssetContent);
    out.Write(m_AssetName);
    out.Write(m_Loop);
    out.Write(m_Volume);
}

} // namespace Orvik
