/*
 * Reads an id and a loading name from either text or bytes, and writes that pair back in binary
 * form.
 */
#include "config/datatable/rows/DRLoadingresgroup.h"

namespace Orvik
{

template <typename Reader>
bool DRLoadingresgroup::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("LoadingName", m_LoadingName);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRLoadingresgroup::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRLoadingresgroup::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

// The values go out without column names; the order is that of ReadColumns, and a change to one
// needs the other.
void DRLoadingresgroup::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_LoadingName);
}

} // namespace Orvik
