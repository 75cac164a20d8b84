/*
 * Moves one row between its members and its text or binary form. Both ParseDataRow overloads build
 * a reader over their input and hand it to ReadColumns, so the two formats share one column list.
 * WriteDataRow emits the same six values in the same order.
 */
#include "config/datatable/rows/DRGiftreward.h"

namespace Orvik
{

template <typename Reader>
bool DRGiftreward::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("Name", m_Name);
    reader.Read("Reward", m_Reward);
    reader.Read("Active_condition", m_Active_condition);
    reader.Read("Description", m_Description);
    reader.Read("Title", m_Title);
    // One check covers all the reads above, so a failed Read must still show in Ok() here.
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRGiftreward::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRGiftreward::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRGiftreward::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_Name);
    out.Write(m_Reward);
    out.Write(m_Active_condition);
    out.Write(m_Description);
    out.Write(m_Title);
}

} // namespace Orvik
