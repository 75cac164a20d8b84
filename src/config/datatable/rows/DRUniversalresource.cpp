/*
 * Parses a three-column row, an id and two strings, from text or bytes with one shared reader, and
 * writes the columns back in that order.
 */
#include "config/datatable/rows/DRUniversalresource.h"

namespace Orvik
{

template <typename Reader>
bool DRUniversalresource::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("Picresource", m_Picresource);
    reader.Read("Spinesource", m_Spinesource);
    // Success is tested only after the last read, so a failed parse may leave some members already
    // changed; callers must heed the false result.
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRUniversalresource::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRUniversalresource::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRUniversalresource::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_Picresource);
    out.Write(m_Spinesource);
}

} // namespace Orvik
