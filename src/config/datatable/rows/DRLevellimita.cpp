/*
 * Reads a three-column row from text or bytes and writes it back in binary. ReadColumns is shared
 * by both parse overloads and gives them their result. The writer's order has to stay Id, Name,
 * Level to match it.
 */
#include "config/datatable/rows/DRLevellimita.h"

namespace Orvik
{

template <typename Reader>
bool DRLevellimita::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("Name", m_Name);
    reader.Read("Level", m_Level);
    // Only reader errors make the parse fail; a zero or negative Level is not rejected here.
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRLevellimita::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRLevellimita::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRLevellimita::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_Name);
    out.Write(m_Level);
}

} // namespace Orvik
