/*
 * Fills a row describing one chest from text or bytes, and writes it back through the binary
 * writer. A single column list serves both inputs, with five plain columns followed by the chest's
 * contents.
 */
#include "config/datatable/rows/DREventendlesstreasure.h"

namespace Orvik
{

template <typename Reader>
bool DREventendlesstreasure::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("ChestOrder", m_ChestOrder);
    reader.Read("ChestType", m_ChestType);
    reader.Read("ChestShopId", m_ChestShopId);
    // Read after ChestShopId although it names the wider group. The order of the calls has to
    // follow the order of the columns, not their meaning.
    reader.Read("ActivityId", m_ActivityId);
    reader.Read("ChestContent", m_ChestContent);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DREventendlesstreasure::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DREventendlesstreasure::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DREventendlesstreasure::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_ChestOrder);
    out.Write(m_ChestType);
    out.Write(m_ChestShopId);
    out.Write(m_ActivityId);
    // The list goes out last, as it is read last.
    out.Write(m_ChestContent);
}

} // namespace Orvik
