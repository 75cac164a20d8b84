/*
 * Loads a Furnituregroup row of twelve columns from text or bytes and writes it back in the same
 * order. The parse overloads differ only in the reader they create, so a new column needs one Read
 * for both of them and one matching Write.
 */
#include "config/datatable/rows/DRFurnituregroup.h"

namespace Orvik
{

template <typename Reader>
bool DRFurnituregroup::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("RoomType", m_RoomType);
    reader.Read("RoomEffectType", m_RoomEffectType);
    reader.Read("PrefabName", m_PrefabName);
    // Born and Death are each followed by their effect name, so the pairs are interleaved. Listing
    // both states first and both effects after them would no longer match the column order.
    reader.Read("Born", m_Born);
    reader.Read("ResBornEffectName", m_ResBornEffectName);
    reader.Read("Death", m_Death);
    reader.Read("ResDieEffectName", m_ResDieEffectName);
    // Read as an integer like the columns around it, not as a bool, and kept without narrowing it
    // to 0 or 1.
    reader.Read("IsMaskLight", m_IsMaskLight);
    reader.Read("MaskColor", m_MaskColor);
    reader.Read("Tap", m_Tap);
    reader.Read("Loop", m_Loop);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    return true;
}

bool DRFurnituregroup::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DRFurnituregroup::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DRFurnituregroup::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_RoomType);
    out.Write(m_RoomEffectType);
    out.Write(m_PrefabName);
    out.Write(m_Born);
    out.Write(m_ResBornEffectName);
    out.Write(m_Death);
    out.Write(m_ResDieEffectName);
    out.Write(m_IsMaskLight);
    out.Write(m_MaskColor);
    out.Write(m_Tap);
    out.Write(m_Loop);
}

} // namespace Orvik
