/*
 * Parses a tip row of two integers and three strings from text or a byte range, and serializes the
 * five values in the same sequence.
 */
#include "config/datatable/rows/DRLoadingtips.h"

namespace Orvik
{

template <typename Reader>
bool DRLoadingtips::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("Key", m_Key);
    reader.Read("Chinese", m_Chinese);
    reader.Read("English", m_English);
    reader.Read("Order", m_Order);
    if (!reader.Ok())
    {
        // On failure the reader's error is handed to SetParseError, and members that were already
        // read are not reset.
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRLoadingtips::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRLoadingtips::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRLoadingtips::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_Key);
    out.Write(m_Chinese);
    out.Write(m_English);
    out.Write(m_Order);
}

} // namespace Orvik
