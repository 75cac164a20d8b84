/*
 * Reads and writes one row of ten columns. Each ParseDataRow overload wraps its input in a reader,
 * and ReadColumns then fills the members in table order. WriteDataRow mirrors that order, which
 * matters most where neighbouring columns share a type and a swap would still compile.
 */
#include "config/datatable/rows/DRIslandpass.h"

namespace Orvik
{

template <typename Reader>
bool DRIslandpass::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("Name", m_Name);
    reader.Read("Cycle_id", m_Cycle_id);
    reader.Read("Level", m_Level);
    reader.Read("Free_reward", m_Free_reward);
    reader.Read("Vip_reward", m_Vip_reward);
    reader.Read("Active_condition", m_Active_condition);
    // Free_resid and Vip_resid are both int32_t, so exchanging them here but not in WriteDataRow
    // would swap the two values after a write and a binary read.
    reader.Read("Free_resid", m_Free_resid);
    reader.Read("Vip_resid", m_Vip_resid);
    reader.Read("Com_reward", m_Com_reward);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRIslandpass::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRIslandpass::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRIslandpass::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_Name);
    out.Write(m_Cycle_id);
    out.Write(m_Level);
    out.Write(m_Free_reward);
    out.Write(m_Vip_reward);
    out.Write(m_Active_condition);
    out.Write(m_Free_resid);
    out.Write(m_Vip_resid);
    out.Write(m_Com_reward);
}

} // namespace Orvik
