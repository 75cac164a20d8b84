/*
 * Reads the four integer columns of a row through one template that serves both text and binary
 * input, and writes them in the same order.
 */
#include "config/datatable/rows/DRAdinterstitialcd.h"

namespace Orvik
{

template <typename Reader>
bool DRAdinterstitialcd::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    // The two levels are stored just as read. They are not compared or ordered here, so whether
    // the ends count as inside the range is decided by whoever uses the row.
    reader.Read("Level_low", m_Level_low);
    reader.Read("Level_high", m_Level_high);
    reader.Read("Cd", m_Cd);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRAdinterstitialcd::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRAdinterstitialcd::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRAdinterstitialcd::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_Level_low);
    out.Write(m_Level_high);
    out.Write(m_Cd);
}

} // namespace Orvik
