/*
 * Fills a UI sound row from either text or bytes via one templated reader, and writes its members
 * out in the same order.
 */
#include "config/datatable/rows/DRUISound.h"

namespace Orvik
{

template <typename Reader>
bool DRUISound::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    // No member receives this column, but it must still be passed over, or AssetName would take
    // its value.
    reader.Skip();
    reader.Read("AssetName", m_AssetName);
    reader.Read("Priority", m_Priority);
    reader.Read("Volume", m_Volume);
    // One check after all the reads covers every column.
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRUISound::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRUISound::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRUISound::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_AssetName);
    out.Write(m_Priority);
    out.Write(m_Volume);
}

} // namespace Orvik
