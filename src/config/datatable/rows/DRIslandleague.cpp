/*
 * Reads a three-column row from text or bytes and writes it back in binary. ReadColumns serves
 * both readers and turns a reader error into a false result. WriteDataRow must keep the order Id,
 * start, end that ReadColumns expects.
 */
#include "config/datatable/rows/DRIslandleague.h"

namespace Orvik
{

template <typename Reader>
bool DRIslandleague::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("Round_start_time", m_Round_start_time);
    reader.Read("Round_end_time", m_Round_end_time);
    // If only the last Read fails, m_Id and the start time may already hold the new row's values
    // although the result is false.
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRIslandleague::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRIslandleague::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRIslandleague::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_Round_start_time);
    out.Write(m_Round_end_time);
}

} // namespace Orvik
