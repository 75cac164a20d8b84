/*
 * Loads one UI form row from text or bytes through a single shared column reader, and writes the
 * same members back in the order they are read.
 */
#include "config/datatable/rows/DRUIForm.h"

namespace Orvik
{

template <typename Reader>
bool DRUIForm::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    // The column after Id is stepped over so AssetName lines up with its own; no member holds it,
    // and WriteDataRow puts out nothing for it.
    reader.Skip();
    reader.Read("AssetName", m_AssetName);
    reader.Read("UIGroupName", m_UIGroupName);
    reader.Read("AllowMultiInstance", m_AllowMultiInstance);
    reader.Read("PauseCoveredUIForm", m_PauseCoveredUIForm);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRUIForm::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRUIForm::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRUIForm::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_AssetName);
    out.Write(m_UIGroupName);
    out.Write(m_AllowMultiInstance);
    out.Write(m_PauseCoveredUIForm);
}

} // namespace Orvik
