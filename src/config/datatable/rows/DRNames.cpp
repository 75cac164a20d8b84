/*
 * Reads an id with its English names from text or bytes and writes the two values back in the same
 * order.
 */
#include "config/datatable/rows/DRNames.h"

namespace Orvik
{

template <typename Reader>
bool DRNames::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("EnglishNames", m_EnglishNames);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRNames::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRNames::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

// Id goes first and EnglishNames second, as in ReadColumns; swapping them here alone would break
// the match between writing and reading.
void DRNames::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_EnglishNames);
}

} // namespace Orvik
