/*
 * Loads a Giftbox row from text or bytes with one shared set of reads and writes its six columns
 * back in that order.
 */
#include "config/datatable/rows/DRGiftbox.h"

namespace Orvik
{

template <typename Reader>
bool DRGiftbox::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("Shopid", m_Shopid);
    reader.Read("Name", m_Name);
    // Only stored. The order of the gift boxes is not applied while loading, because a row knows
    // nothing of its neighbours.
    reader.Read("Order", m_Order);
    reader.Read("Abtest", m_Abtest);
    reader.Read("ConditionType", m_ConditionType);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

// The second parameter is left unnamed because it is not used, so the result depends on the row
// text alone.
bool DRGiftbox::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRGiftbox::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRGiftbox::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_Shopid);
    out.Write(m_Name);
    out.Write(m_Order);
    out.Write(m_Abtest);
    out.Write(m_ConditionType);
}

} // namespace Orvik
