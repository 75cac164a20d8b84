/*
 * Converts a map skin row of four integers and one string from text or bytes into members, and
 * back into binary.
 */
#include "config/datatable/rows/DRMapskin.h"

namespace Orvik
{

template <typename Reader>
bool DRMapskin::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("ResSkinName", m_ResSkinName);
    reader.Read("FurnitureID", m_FurnitureID);
    reader.Read("Def", m_Def);
    reader.Read("GetType", m_GetType);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRMapskin::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

// The slice is described by startIndex and length, which are handed on as given; userData is
// ignored.
bool DRMapskin::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

// The sequence follows ReadColumns, since no column names are written with the values.
void DRMapskin::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_ResSkinName);
    out.Write(m_FurnitureID);
    out.Write(m_Def);
    out.Write(m_GetType);
}

} // namespace Orvik
