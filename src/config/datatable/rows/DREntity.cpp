/*
 * Loads an Entity row from text or bytes and keeps two of the columns it passes over.
 */
#include "config/datatable/rows/DREntity.h"

namespace Orvik
{

template <typename Reader>
bool DREntity::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    // Steps over a column that has no field in this class. Without this call, a reader that goes
    // by position would take the skipped column as AssetName.
    reader.Skip();
    reader.Read("AssetName", m_AssetName);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DREntity::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DREntity::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DREntity::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_AssetName);
}

} // namespace Orvik
