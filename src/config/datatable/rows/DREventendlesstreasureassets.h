/*
 * Declares a row whose three chest columns can be reached either by their own accessors or through
 * a numbered group. The group holds copies made at the end of a successful parse, so both routes
 * give the same text from then on.
 */
#pragma once
// Row of the data table "Eventendlesstreasureassets" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DREventendlesstreasureassets final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DREventendlesstreasureassets";

    int32_t Id() const override { return m_Id; }
    int32_t ActivityID() const { return m_ActivityID; }
    const std::string& Title() const { return m_Title; }
    const std::string& Background() const { return m_Background; }
    int32_t Layout() const { return m_Layout; }
    const std::string& Entrance() const { return m_Entrance; }
    const std::string& Chest1() const { return m_Chest1; }
    const std::string& Chest2() const { return m_Chest2; }
    const std::string& Chest3() const { return m_Chest3; }
    const std::string& Slogan() const { return m_Slogan; }

    // 0 before the first successful parse and 3 after it, since the group always gets all three
    // columns, even those with empty text.
    int ChestCount() const { return static_cast<int>(m_ChestGroup.size()); }
    // Takes the number from the column name, so the stored numbers are 1, 2 and 3. GetChestAt
    // takes a position in the group instead; the two arguments are not interchangeable.
    const std::string& GetChest(int id) const { return GetNumberedColumn(m_ChestGroup, "Chest", id); }
    const std::string& GetChestAt(int index) const { return GetNumberedColumnAt(m_ChestGroup, "Chest", index); }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    int32_t m_ActivityID = 0;
    std::string m_Title;
    std::string m_Background;
    int32_t m_Layout = 0;
    std::string m_Entrance;
    std::string m_Chest1;
    std::string m_Chest2;
    std::string m_Chest3;
    std::string m_Slogan;
    std::vector<NumberedColumn<std::string>> m_ChestGroup;
};

} // namespace Orvik
