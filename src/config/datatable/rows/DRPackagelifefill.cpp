/*
 * Fills a row of shop id, discount tag and order from text or bytes, and writes its four columns
 * in the same order.
 */
#include "config/datatable/rows/DRPackagelifefill.h"

namespace Orvik
{

template <typename Reader>
bool DRPackagelifefill::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("ShopId", m_ShopId);
    reader.Read("DiscountTag", m_DiscountTag);
    reader.Read("Order", m_Order);
    // The reads above run through to the last column whatever happens in between, and the outcome
    // of the row is settled here.
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRPackagelifefill::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRPackagelifefill::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRPackagelifefill::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_ShopId);
    out.Write(m_DiscountTag);
    out.Write(m_Order);
}

} // namespace Orvik
