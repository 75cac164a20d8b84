/*
 * Turns a text or binary record into one leaderboard reward row by way of a shared column reader,
 * and writes the six columns back in reading order.
 */
#include "config/datatable/rows/DRWeekleaderboardrewards.h"

namespace Orvik
{

template <typename Reader>
bool DRWeekleaderboardrewards::ReadColumns(Reader& reader)
{
    // Column order is part of the format: a column added or moved here needs the same change in
    // WriteDataRow, or written rows will no longer match what is read.
    reader.Read("Id", m_Id);
    reader.Read("Name", m_Name);
    reader.Read("Activity_id", m_Activity_id);
    reader.Read("Ranking", m_Ranking);
    reader.Read("Rewards", m_Rewards);
    reader.Read("Reward_type", m_Reward_type);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRWeekleaderboardrewards::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRWeekleaderboardrewards::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRWeekleaderboardrewards::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_Name);
    out.Write(m_Activity_id);
    out.Write(m_Ranking);
    out.Write(m_Rewards);
    out.Write(m_Reward_type);
}

} // namespace Orvik
