/*
 * Reads and writes one row of nine columns. The two ParseDataRow overloads differ only in the
 * reader they create, and ReadColumns fills the members and reports the outcome. WriteDataRow
 * lists the columns in the same order, including the run of four integers at the end.
 */
#include "config/datatable/rows/DRLevelactivityrewards.h"

namespace Orvik
{

template <typename Reader>
bool DRLevelactivityrewards::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("Name", m_Name);
    reader.Read("Activity_id", m_Activity_id);
    reader.Read("Level", m_Level);
    reader.Read("Reward", m_Reward);
    // From here on the four columns are all int32_t, so a changed order compiles without
    // complaint; WriteDataRow has to change with it.
    reader.Read("Reward_type", m_Reward_type);
    reader.Read("Item_type", m_Item_type);
    reader.Read("Active_condition", m_Active_condition);
    reader.Read("Resourceid", m_Resourceid);
    if (!reader.Ok())
    {
        // Copies the failure onto the row because the reader ends with the ParseDataRow call.
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRLevelactivityrewards::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRLevelactivityrewards::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRLevelactivityrewards::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_Name);
    out.Write(m_Activity_id);
    out.Write(m_Level);
    out.Write(m_Reward);
    out.Write(m_Reward_type);
    out.Write(m_Item_type);
    out.Write(m_Active_condition);
    out.Write(m_Resourceid);
}

} // namespace Orvik
