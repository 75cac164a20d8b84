/*
 * Loads a Drama row from either input form through one template and writes its five columns back
 * in the same order.
 */
#include "config/datatable/rows/DRDrama.h"

namespace Orvik
{

template <typename Reader>
bool DRDrama::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("TaskNum", m_TaskNum);
    reader.Read("Chapter", m_Chapter);
    reader.Read("Texture", m_Texture);
    // Stored as read, with no lookup of the story it may refer to.
    reader.Read("StoryID", m_StoryID);
    if (!reader.Ok())
    {
        // Fields already filled by the reads above are not reset on this path, so a row whose
        // parse returned false should not be used.
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRDrama::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRDrama::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRDrama::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_TaskNum);
    out.Write(m_Chapter);
    out.Write(m_Texture);
    out.Write(m_StoryID);
}

} // namespace Orvik
