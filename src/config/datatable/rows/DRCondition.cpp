/*
 * Reads and writes one condition row as data; the condition itself is not evaluated here.
 */
#include "config/datatable/rows/DRCondition.h"

namespace Orvik
{

template <typename Reader>
bool DRCondition::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("ConditionType", m_ConditionType);
    // The field carries the same spelling as the column name passed to the reader, so search for
    // this form when tracing the column.
    reader.Read("Pperation", m_Pperation);
    reader.Read("Param", m_Param);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRCondition::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

// The start offset and length go to the reader unchanged, and the pointer is not advanced here.
bool DRCondition::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRCondition::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_ConditionType);
    out.Write(m_Pperation);
    out.Write(m_Param);
}

} // namespace Orvik
