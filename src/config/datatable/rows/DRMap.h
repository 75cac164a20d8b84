/*
 * Stores an id and five strings describing a map. The two ParseDataRow overloads fill them from
 * different formats, and callers then read them through references to the row's own strings.
 */
#pragma once
// Row of the data table "Map" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRMap final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRMap";

    // Overrides a base-class virtual and so can be called through a DataRowBase reference; the
    // string getters need the concrete type.
    int32_t Id() const override { return m_Id; }
    const std::string& ResName() const { return m_ResName; }
    const std::string& BornSpineName() const { return m_BornSpineName; }
    const std::string& StaticSpineName() const { return m_StaticSpineName; }
    const std::string& EffectsName() const { return m_EffectsName; }
    const std::string& SkeletonNode() const { return m_SkeletonNode; }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    // The strings start empty, so the getters work on a row that was not parsed yet.
    std::string m_ResName;
    std::string m_BornSpineName;
    std::string m_StaticSpineName;
    std::string m_EffectsName;
    std::string m_SkeletonNode;
};

} // namespace Orvik
