/*
 * Fills the fields of one Activity row from text or from bytes, and writes them back out through
 * the binary writer. Both parse overloads only build a reader and hand it to one shared column
 * list, so the two input forms cannot differ in column order. WriteDataRow repeats that order in a
 * list of its own, which has to change together with the first.
 */
#include "config/datatable/rows/DRActivity.h"

namespace Orvik
{

template <typename Reader>
bool DRActivity::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("Activity_name", m_Activity_name);
    reader.Read("Linksheet", m_Linksheet);
    reader.Read("Switch", m_Switch);
    reader.Read("Active_condition", m_Active_condition);
    reader.Read("Order", m_Order);
    reader.Read("Type", m_Type);
    reader.Read("Start_time", m_Start_time);
    reader.Read("Activity_time", m_Activity_time);
    reader.Read("Period", m_Period);
    reader.Read("Test_type", m_Test_type);
    reader.Read("Plat", m_Plat);
    // Asked once after the last column, so this relies on the reader remembering a failure from an
    // earlier Read.
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRActivity::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRActivity::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRActivity::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_Activity_name);
    out.Write(m_Linksheet);
    out.Write(m_Switch);
    out.Write(m_Active_condition);
    out.Write(m_Order);
    out.Write(m_Type);
    out.Write(m_Start_time);
    out.Write(m_Activity_time);
    out.Write(m_Period);
    out.Write(m_Test_type);
    out.Write(m_Plat);
}

} // namespace Orvik
