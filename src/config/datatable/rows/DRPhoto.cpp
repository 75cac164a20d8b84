/*
 * Transfers a photo row, three integers and three strings, from text or bytes into the object and
 * from there to a binary writer.
 */
#include "config/datatable/rows/DRPhoto.h"

namespace Orvik
{

template <typename Reader>
bool DRPhoto::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("PhotoName", m_PhotoName);
    reader.Read("PhotoLang", m_PhotoLang);
    reader.Read("PhotoSpine", m_PhotoSpine);
    reader.Read("TaskId", m_TaskId);
    reader.Read("PhotoOrder", m_PhotoOrder);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRPhoto::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRPhoto::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

// Works from the members alone, so the row has to be parsed first; otherwise the defaults of zero
// and empty strings are written.
void DRPhoto::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_PhotoName);
    out.Write(m_PhotoLang);
    out.Write(m_PhotoSpine);
    out.Write(m_TaskId);
    out.Write(m_PhotoOrder);
}

} // namespace Orvik
