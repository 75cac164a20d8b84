/*
 * Moves an Axis row between its serialised forms and its fields, with one column list for both
 * kinds of input.
 */
#include "config/datatable/rows/DRAxis.h"

namespace Orvik
{

template <typename Reader>
bool DRAxis::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("PointX", m_PointX);
    reader.Read("PointY", m_PointY);
    reader.Read("Type", m_Type);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRAxis::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRAxis::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRAxis::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    // Values are passed without their column names, so position alone tells them apart here.
    // Swapping PointX and PointY in this list but not in ReadColumns would exchange them.
    out.Write(m_Id);
    out.Write(m_PointX);
    out.Write(m_PointY);
    out.Write(m_Type);
}

} // namespace Orvik
