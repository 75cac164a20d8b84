/*
 * Turns one row of eight columns into member values and writes them back in binary. ReadColumns is
 * compiled once for the text reader and once for the binary reader, so both accept the same
 * columns. Its result is what ParseDataRow returns.
 */
#include "config/datatable/rows/DRItem.h"

namespace Orvik
{

template <typename Reader>
bool DRItem::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("Name", m_Name);
    reader.Read("Type", m_Type);
    reader.Read("Bind", m_Bind);
    reader.Read("Icon", m_Icon);
    reader.Read("Title", m_Title);
    reader.Read("Description", m_Description);
    reader.Read("Storage", m_Storage);
    // Tested after the last Read, not after each one, so the members must not be relied on until
    // this has passed.
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRItem::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRItem::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRItem::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    // No column names are passed to the writer, so position alone ties a value to its column.
    out.Write(m_Id);
    out.Write(m_Name);
    out.Write(m_Type);
    out.Write(m_Bind);
    out.Write(m_Icon);
    out.Write(m_Title);
    out.Write(m_Description);
    out.Write(m_Storage);
}

} // namespace Orvik
