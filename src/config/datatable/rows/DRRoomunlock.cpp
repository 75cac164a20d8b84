#include "config/datatable/rows/DRRoomunlock.h"

namespace Orvik
{

template <typename Reader>
bool DRRoomunlock::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("DefaultUnlock", m_DefaultUnlock);
    reader.Read("UnlockTaskId", m_UnlockTaskId);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRRoomunlock::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRRoomunlock::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRRoomunlock::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_DefaultUnlock);
    out.Write(m_UnlockTaskId);
}

} // namespace Orvik
