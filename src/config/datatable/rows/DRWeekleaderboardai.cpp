/*
 * Reads an id and three string columns from text or bytes along one path, and writes them back in
 * the same order.
 */
#include "config/datatable/rows/DRWeekleaderboardai.h"

namespace Orvik
{

template <typename Reader>
bool DRWeekleaderboardai::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    // The three Ai_ columns are stored as text, so any number or list inside them is left for the
    // code that uses the row to interpret.
    reader.Read("Ai_initial", m_Ai_initial);
    reader.Read("Ai_change", m_Ai_change);
    reader.Read("Ai_peak", m_Ai_peak);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRWeekleaderboardai::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRWeekleaderboardai::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRWeekleaderboardai::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_Ai_initial);
    out.Write(m_Ai_change);
    out.Write(m_Ai_peak);
}

} // namespace Orvik
