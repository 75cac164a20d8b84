/*
 * Reads a wheel reward row from text or bytes, then gathers its three numbered sets of columns
 * into groups that can be looked up by number; writing uses the single columns and not the groups.
 */
#include "config/datatable/rows/DRWheelreward.h"

namespace Orvik
{

template <typename Reader>
bool DRWheelreward::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("Tag", m_Tag);
    reader.Read("Index", m_Index);
    reader.Read("Type", m_Type);
    reader.Read("Tier1", m_Tier1);
    reader.Read("IsDouble1", m_IsDouble1);
    reader.Read("Weight1", m_Weight1);
    reader.Read("Tier2", m_Tier2);
    reader.Read("IsDouble2", m_IsDouble2);
    reader.Read("Weight2", m_Weight2);
    reader.Read("Tier3", m_Tier3);
    reader.Read("IsDouble3", m_IsDouble3);
    reader.Read("Weight3", m_Weight3);
    reader.Read("AbandonReward", m_AbandonReward);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    // The groups are built from the members just read, so this must follow the reads. On failure
    // the method has already returned, leaving the groups as they were: empty on a new row.
    // Numbering starts at 1 to match the column names, so Tier2 is stored under id 2.
    m_TierGroup = {{1, m_Tier1}, {2, m_Tier2}, {3, m_Tier3}};
    m_IsDoubleGroup = {{1, m_IsDouble1}, {2, m_IsDouble2}, {3, m_IsDouble3}};
    m_WeightGroup = {{1, m_Weight1}, {2, m_Weight2}, {3, m_Weight3}};
    return true;
}

bool DRWheelreward::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRWheelreward::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRWheelreward::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_Tag);
    out.Write(m_Index);
    out.Write(m_Type);
    out.Write(m_Tier1);
    out.Write(m_IsDouble1);
    out.Write(m_Weight1);
    out.Write(m_Tier2);
    out.Write(m_IsDouble2);
    out.Write(m_Weight2);
    out.Write(m_Tier3);
    out.Write(m_IsDouble3);
    out.Write(m_Weight3);
    out.Write(m_AbandonReward);
}

} // namespace Orvik
