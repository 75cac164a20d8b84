#pragma once
// Row of the data table "Roletaskinfo" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRRoletaskinfo final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRRoletaskinfo";

    int32_t Id() const override { return m_Id; }
    const std::string& Job() const { return m_Job; }
    const std::string& Profile() const { return m_Profile; }
    int32_t TaskId() const { return m_TaskId; }
    int32_t TaskOrder() const { return m_TaskOrder; }
    const std::string& Lang() const { return m_Lang; }
    const std::string& Icon() const { return m_Icon; }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    std::string m_Job;
    std::string m_Profile;
    int32_t m_TaskId = 0;
    int32_t m_TaskOrder = 0;
    std::string m_Lang;
    std::string m_Icon;
};

} // namespace Orvik
