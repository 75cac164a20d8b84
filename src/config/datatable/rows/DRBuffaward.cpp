/*
 * Loads and saves a row that holds an Id and one list column, using the same reads for text and
 * binary input.
 */
#include "config/datatable/rows/DRBuffaward.h"

namespace Orvik
{

template <typename Reader>
bool DRBuffaward::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    // One Read call fills the whole list, so splitting the column into entries is left to the
    // reader and the list type.
    reader.Read("Item", m_Item);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRBuffaward::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRBuffaward::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRBuffaward::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_Item);
}

} // namespace Orvik
