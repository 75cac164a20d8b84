/*
 * Loads a four-column row through one shared routine and writes it out in the same order. The
 * ParseDataRow overloads choose a text or a binary reader, and ReadColumns fills the members and
 * reports the outcome. The userData argument is ignored by both.
 */
#include "config/datatable/rows/DRIslandleaguereward.h"

namespace Orvik
{

template <typename Reader>
bool DRIslandleaguereward::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("Round_id", m_Round_id);
    reader.Read("Round_rank", m_Round_rank);
    reader.Read("Round_reward", m_Round_reward);
    // Success depends on the reader alone; the values of Round_id and Round_rank are not
    // range-checked.
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRIslandleaguereward::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRIslandleaguereward::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRIslandleaguereward::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_Round_id);
    out.Write(m_Round_rank);
    out.Write(m_Round_reward);
}

} // namespace Orvik
