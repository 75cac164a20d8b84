/*
 * Parses a name style row from text or bytes, then builds a numbered group from ColorStr2; writing
 * emits the seven source columns and leaves the group out, since parsing rebuilds it.
 */
#include "config/datatable/rows/DRNamestyle.h"

namespace Orvik
{

template <typename Reader>
bool DRNamestyle::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("ItemId", m_ItemId);
    reader.Read("Type", m_Type);
    reader.Read("ColorStr", m_ColorStr);
    reader.Read("ColorStr2", m_ColorStr2);
    reader.Read("PicStr", m_PicStr);
    reader.Read("PrefabName", m_PrefabName);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    // Runs after the error check, so a failed parse keeps the previous group. Assignment replaces
    // the vector, so repeated parsing still gives one entry, numbered 2.
    m_ColorStrGroup = {{2, m_ColorStr2}};
    return true;
}

bool DRNamestyle::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRNamestyle::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRNamestyle::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_ItemId);
    out.Write(m_Type);
    out.Write(m_ColorStr);
    out.Write(m_ColorStr2);
    out.Write(m_PicStr);
    out.Write(m_PrefabName);
}

} // namespace Orvik
