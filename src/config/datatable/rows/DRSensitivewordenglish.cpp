#include "config/datatable/rows/DRSensitivewordenglish.h"

namespace Orvik
{

template <typename Reader>
bool DRSensitivewordenglish::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("English", m_English);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRSensitivewordenglish::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRSensitivewordenglish::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRSensitivewordenglish::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_English);
}

} // namespace Orvik
