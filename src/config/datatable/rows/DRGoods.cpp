/*
 * Reads and writes one row of twelve stored columns. ReadColumns is the single column list for
 * both text and binary input; each ParseDataRow overload only picks the reader type. WriteDataRow
 * follows the same order, so a column added to one has to be added at the same place in the other.
 */
#include "config/datatable/rows/DRGoods.h"

namespace Orvik
{

template <typename Reader>
bool DRGoods::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("IsOpen", m_IsOpen);
    reader.Read("Item", m_Item);
    reader.Read("Coin", m_Coin);
    reader.Read("Diamond", m_Diamond);
    reader.Read("Limit", m_Limit);
    reader.Read("LifeLimit", m_LifeLimit);
    reader.Read("Channel", m_Channel);
    reader.Read("Client", m_Client);
    reader.Read("Start", m_Start);
    reader.Read("End", m_End);
    // Nothing is stored at this step: it has no member, and WriteDataRow emits m_Type directly
    // after m_End.
    reader.Skip();
    reader.Read("Type", m_Type);
    if (!reader.Ok())
    {
        // The reader is local to ParseDataRow, so its error is handed to the row before it goes
        // away.
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRGoods::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRGoods::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRGoods::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_IsOpen);
    out.Write(m_Item);
    out.Write(m_Coin);
    out.Write(m_Diamond);
    out.Write(m_Limit);
    out.Write(m_LifeLimit);
    out.Write(m_Channel);
    out.Write(m_Client);
    out.Write(m_Start);
    out.Write(m_End);
    out.Write(m_Type);
}

} // namespace Orvik
