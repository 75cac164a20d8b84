/*
 * Turns text or bytes into a row with two integer ids, a type and a key, and can emit the four
 * values again for a binary table.
 */
#include "config/datatable/rows/DRMultilingual.h"

namespace Orvik
{

template <typename Reader>
bool DRMultilingual::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("Muti_id", m_Muti_id);
    reader.Read("Muti_type", m_Muti_type);
    reader.Read("Muti_key", m_Muti_key);
    if (!reader.Ok())
    {
        // The reader is local to ParseDataRow, so its error is passed on here before the reader
        // goes out of scope.
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRMultilingual::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRMultilingual::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRMultilingual::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_Muti_id);
    out.Write(m_Muti_type);
    out.Write(m_Muti_key);
}

} // namespace Orvik
