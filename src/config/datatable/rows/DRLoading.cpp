/*
 * Fills a loading row from text or from a slice of bytes through one shared column reader, and
 * writes the same four columns back out in the order they were read.
 */
#include "config/datatable/rows/DRLoading.h"

namespace Orvik
{

template <typename Reader>
bool DRLoading::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("BeginLevelId", m_BeginLevelId);
    reader.Read("EndLevelId", m_EndLevelId);
    reader.Read("LoadingName", m_LoadingName);
    // Checked once after the last read, so a failing column does not stop the later Read calls.
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRLoading::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRLoading::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRLoading::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_BeginLevelId);
    out.Write(m_EndLevelId);
    out.Write(m_LoadingName);
}

} // namespace Orvik
