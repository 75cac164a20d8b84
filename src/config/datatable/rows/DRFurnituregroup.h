/*
 * Declares a row that describes a room item by its prefab name, its effect names and several
 * integer settings. Everything is held as read, so turning a name into a loaded asset is left to
 * the caller.
 */
#pragma once
// Row of the data table "Furnituregroup" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRFurnituregroup final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRFurnituregroup";

    int32_t Id() const override { return m_Id; }
    int32_t RoomType() const { return m_RoomType; }
    int32_t RoomEffectType() const { return m_RoomEffectType; }
    const std::string& PrefabName() const { return m_PrefabName; }
    const std::string& Born() const { return m_Born; }
    const std::string& ResBornEffectName() const { return m_ResBornEffectName; }
    const std::string& Death() const { return m_Death; }
    const std::string& ResDieEffectName() const { return m_ResDieEffectName; }
    // An int32_t in spite of its yes-or-no name, so a caller can receive values other than 0 and
    // 1.
    int32_t IsMaskLight() const { return m_IsMaskLight; }
    // A colour packed into, or referred to by, one signed integer; this class does not split it
    // into channels.
    int32_t MaskColor() const { return m_MaskColor; }
    int32_t Tap() const { return m_Tap; }
    int32_t Loop() const { return m_Loop; }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    // Numbers start at 0 and strings start empty, so reading an unparsed row is well defined but
    // tells nothing about the table.
    int32_t m_Id = 0;
    int32_t m_RoomType = 0;
    int32_t m_RoomEffectType = 0;
    std::string m_PrefabName;
    std::string m_Born;
    std::string m_ResBornEffectName;
    std::string m_Death;
    std::string m_ResDieEffectName;
    int32_t m_IsMaskLight = 0;
    int32_t m_MaskColor = 0;
    int32_t m_Tap = 0;
    int32_t m_Loop = 0;
};

} // namespace Orvik
