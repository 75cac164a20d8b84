/*
 * Converts one row of five columns from text or bytes and back to binary. The ParseDataRow
 * overloads differ only in the reader they build, and ReadColumns does the shared work and reports
 * failure. WriteDataRow repeats the column order of ReadColumns.
 */
#include "config/datatable/rows/DRHeads.h"

namespace Orvik
{

template <typename Reader>
bool DRHeads::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("Head", m_Head);
    reader.Read("Name", m_Name);
    reader.Read("Description", m_Description);
    reader.Read("Unlock", m_Unlock);
    if (!reader.Ok())
    {
        // A false return leaves the error on the row, and columns read before the failure may
        // already have been overwritten.
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRHeads::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRHeads::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRHeads::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_Head);
    out.Write(m_Name);
    out.Write(m_Description);
    out.Write(m_Unlock);
}

} // namespace Orvik
