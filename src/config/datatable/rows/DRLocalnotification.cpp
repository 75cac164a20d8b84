/*
 * Moves a notification row of ten columns between its stored forms and the object: text or bytes
 * come in through ReadColumns, and WriteDataRow sends the same columns to a binary writer.
 */
#include "config/datatable/rows/DRLocalnotification.h"

namespace Orvik
{

// One template serves both formats, so a new column is added to reading in one place, plus a
// matching Write call at the same position in WriteDataRow.
template <typename Reader>
bool DRLocalnotification::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("Notification_title", m_Notification_title);
    reader.Read("Notification_content", m_Notification_content);
    reader.Read("Switch", m_Switch);
    reader.Read("Active_condition", m_Active_condition);
    reader.Read("Period", m_Period);
    reader.Read("Platform", m_Platform);
    reader.Read("Date", m_Date);
    reader.Read("Time", m_Time);
    reader.Read("Content", m_Content);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRLocalnotification::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

// startIndex and length go to the reader unchanged; no range check happens in this method.
bool DRLocalnotification::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRLocalnotification::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_Notification_title);
    out.Write(m_Notification_content);
    out.Write(m_Switch);
    out.Write(m_Active_condition);
    out.Write(m_Period);
    out.Write(m_Platform);
    out.Write(m_Date);
    out.Write(m_Time);
    out.Write(m_Content);
}

} // namespace Orvik
