/*
 * Loads the seven columns of a wheel spin row from text or bytes through one shared reader, and
 * writes them back in the same order.
 */
#include "config/datatable/rows/DRWheelspin.h"

namespace Orvik
{

template <typename Reader>
bool DRWheelspin::ReadColumns(Reader& reader)
{
    // Reads follow the column order of the row, and WriteDataRow repeats that order; keep both
    // lists in step when a column changes.
    reader.Read("Id", m_Id);
    reader.Read("Tag", m_Tag);
    reader.Read("SpinCount", m_SpinCount);
    reader.Read("LevelNums", m_LevelNums);
    reader.Read("VideoSpin", m_VideoSpin);
    reader.Read("LevelLimit", m_LevelLimit);
    reader.Read("VideoSpinCount", m_VideoSpinCount);
    // The reader's error is copied into the row here, because the reader is a local of
    // ParseDataRow and is gone once that returns.
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRWheelspin::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRWheelspin::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRWheelspin::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_Tag);
    out.Write(m_SpinCount);
    out.Write(m_LevelNums);
    out.Write(m_VideoSpin);
    out.Write(m_LevelLimit);
    out.Write(m_VideoSpinCount);
}

} // namespace Orvik
