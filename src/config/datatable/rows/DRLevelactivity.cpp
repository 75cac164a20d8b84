/*
 * Reads nine columns and then builds a numbered group from two of them. Both ParseDataRow
 * overloads go through ReadColumns, so the group is built the same way for text and binary rows.
 * WriteDataRow emits only the nine columns; the group is derived again on the next read.
 */
#include "config/datatable/rows/DRLevelactivity.h"

namespace Orvik
{

template <typename Reader>
bool DRLevelactivity::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("Activity_name", m_Activity_name);
    reader.Read("Title", m_Title);
    reader.Read("Picture", m_Picture);
    reader.Read("Statement", m_Statement);
    reader.Read("Uiname1", m_Uiname1);
    reader.Read("Uiname2", m_Uiname2);
    reader.Read("Layout", m_Layout);
    reader.Read("Reward_statement", m_Reward_statement);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    // Runs only after the error check, so a failed parse leaves the earlier group in place.
    // Assigning the whole list replaces old entries: parsing twice still gives two entries,
    // numbered 1 and 2.
    m_UinameGroup = {{1, m_Uiname1}, {2, m_Uiname2}};
    return true;
}

bool DRLevelactivity::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRLevelactivity::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRLevelactivity::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_Activity_name);
    out.Write(m_Title);
    out.Write(m_Picture);
    out.Write(m_Statement);
    out.Write(m_Uiname1);
    out.Write(m_Uiname2);
    out.Write(m_Layout);
    out.Write(m_Reward_statement);
}

} // namespace Orvik
