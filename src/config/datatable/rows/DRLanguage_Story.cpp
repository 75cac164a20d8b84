/*
 * Reads a four-column row through one template for both input formats and writes it back in the
 * same order. ReadColumns fills the members and passes any reader error to the row. The three
 * strings after Id share a type, so the compiler would not catch a swapped pair.
 */
#include "config/datatable/rows/DRLanguage_Story.h"

namespace Orvik
{

template <typename Reader>
bool DRLanguage_Story::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("LanguageID", m_LanguageID);
    reader.Read("Chinese", m_Chinese);
    reader.Read("English", m_English);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRLanguage_Story::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    // The view does not own its text, so the caller's buffer must stay alive until this call
    // returns.
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRLanguage_Story::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRLanguage_Story::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_LanguageID);
    out.Write(m_Chinese);
    out.Write(m_English);
}

} // namespace Orvik
