#include "config/datatable/rows/DRRolereloading.h"

namespace Orvik
{

template <typename Reader>
bool DRRolereloading::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("RoleId", m_RoleId);
    reader.Read("AnimationName", m_AnimationName);
    reader.Read("ReloadingPrefabName", m_ReloadingPrefabName);
    reader.Read("BoneName", m_BoneName);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRRolereloading::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRRolereloading::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRRolereloading::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_RoleId);
    out.Write(m_AnimationName);
    out.Write(m_ReloadingPrefabName);
    out.Write(m_BoneName);
}

} // namespace Orvik
