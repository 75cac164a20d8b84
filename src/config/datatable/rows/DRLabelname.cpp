/*
 * Reads a two-column row from text or bytes and writes it back in binary, with ReadColumns shared
 * by both parse overloads.
 */
#include "config/datatable/rows/DRLabelname.h"

namespace Orvik
{

template <typename Reader>
bool DRLabelname::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("LabelName", m_LabelName);
    // With either column in error, the message is stored through SetParseError and the caller gets
    // false; m_Id may by then have changed.
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRLabelname::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRLabelname::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRLabelname::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_LabelName);
}

} // namespace Orvik
