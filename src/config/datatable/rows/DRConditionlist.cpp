/*
 * Loads and saves a row that groups a condition list with a logic type, without working out the
 * combined result.
 */
#include "config/datatable/rows/DRConditionlist.h"

namespace Orvik
{

template <typename Reader>
bool DRConditionlist::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    // The list is stored as read. No lookup confirms that its entries exist in another table, so
    // loading this row does not depend on other tables being loaded first.
    reader.Read("ConditionList", m_ConditionList);
    reader.Read("LogicType", m_LogicType);
    reader.Read("Description", m_Description);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRConditionlist::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRConditionlist::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRConditionlist::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_ConditionList);
    out.Write(m_LogicType);
    out.Write(m_Description);
}

} // namespace Orvik
