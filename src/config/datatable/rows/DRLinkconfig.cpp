/*
 * Reads and writes one row of four columns. Both ParseDataRow overloads pass a reader of their own
 * kind to ReadColumns, which stores the values and reports any error. WriteDataRow repeats the
 * same order for the binary form.
 */
#include "config/datatable/rows/DRLinkconfig.h"

namespace Orvik
{

template <typename Reader>
bool DRLinkconfig::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("Link", m_Link);
    reader.Read("Condition", m_Condition);
    reader.Read("Timer", m_Timer);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRLinkconfig::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRLinkconfig::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    // The start index and length go to the reader unchanged; this method does no bounds check of
    // its own.
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRLinkconfig::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_Link);
    out.Write(m_Condition);
    out.Write(m_Timer);
}

} // namespace Orvik
