/*
 * Converts a Chapter row from text or bytes into fields and back into binary. Each parse overload
 * picks a reader type, and the shared template then asks for the eleven columns in a fixed order.
 */
#include "config/datatable/rows/DRChapter.h"

namespace Orvik
{

template <typename Reader>
bool DRChapter::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("Chapter", m_Chapter);
    reader.Read("Split", m_Split);
    reader.Read("NameKey", m_NameKey);
    // The only list column, placed between strings. The reader picks its handling by the field's
    // type, so changing that type also changes how the column is read.
    reader.Read("Reward", m_Reward);
    reader.Read("RooConfig", m_RooConfig);
    reader.Read("ImgNull", m_ImgNull);
    reader.Read("ImgComplete", m_ImgComplete);
    reader.Read("ImgView", m_ImgView);
    reader.Read("MapName", m_MapName);
    reader.Read("RoomName", m_RoomName);
    if (!reader.Ok())
    {
        // The reader is local to the calling ParseDataRow, so its error is passed to the row
        // before the reader goes away.
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRChapter::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRChapter::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRChapter::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_Chapter);
    out.Write(m_Split);
    out.Write(m_NameKey);
    out.Write(m_Reward);
    out.Write(m_RooConfig);
    out.Write(m_ImgNull);
    out.Write(m_ImgComplete);
    out.Write(m_ImgView);
    out.Write(m_MapName);
    out.Write(m_RoomName);
}

} // namespace Orvik
