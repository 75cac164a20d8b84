#pragma once
// Row of the data table "Rolereloading" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRRolereloading final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRRolereloading";

    int32_t Id() const override { return m_Id; }
    int32_t RoleId() const { return m_RoleId; }
    const std::string& AnimationName() const { return m_AnimationName; }
    const std::string& ReloadingPrefabName() const { return m_ReloadingPrefabName; }
    const std::string& BoneName() const { return m_BoneName; }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    int32_t m_RoleId = 0;
    std::string m_AnimationName;
    std::string m_ReloadingPrefabName;
    std::string m_BoneName;
};

} // namespace Orvik
