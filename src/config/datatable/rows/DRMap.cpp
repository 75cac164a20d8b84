/*
 * Loads a map row, an id followed by five strings, from text or bytes and writes it back to a
 * binary table in matching order.
 */
#include "config/datatable/rows/DRMap.h"

namespace Orvik
{

template <typename Reader>
bool DRMap::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("ResName", m_ResName);
    reader.Read("BornSpineName", m_BornSpineName);
    reader.Read("StaticSpineName", m_StaticSpineName);
    reader.Read("EffectsName", m_EffectsName);
    reader.Read("SkeletonNode", m_SkeletonNode);
    // A single check covers the six reads above; true is returned when the reader reports no error
    // after the last one.
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRMap::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRMap::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

// Leaves the row unchanged, so it can be written more than once.
void DRMap::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_ResName);
    out.Write(m_BornSpineName);
    out.Write(m_StaticSpineName);
    out.Write(m_EffectsName);
    out.Write(m_SkeletonNode);
}

} // namespace Orvik
