/*
 * Reads a mini-game row from text or bytes, including a reward list that passes through the same
 * Read and Write calls as the plain values, and writes the row back in binary.
 */
#include "config/datatable/rows/DRMinigame.h"

namespace Orvik
{

template <typename Reader>
bool DRMinigame::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("Type", m_Type);
    reader.Read("ConditionId", m_ConditionId);
    reader.Read("Icon", m_Icon);
    reader.Read("Name", m_Name);
    // The type of m_Reward is what sets this call apart from the string and integer reads; the
    // whole list is still taken as one column.
    reader.Read("Reward", m_Reward);
    reader.Read("LevelId", m_LevelId);
    reader.Read("Test_type", m_Test_type);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRMinigame::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRMinigame::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRMinigame::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_Type);
    out.Write(m_ConditionId);
    out.Write(m_Icon);
    out.Write(m_Name);
    out.Write(m_Reward);
    out.Write(m_LevelId);
    out.Write(m_Test_type);
}

} // namespace Orvik
