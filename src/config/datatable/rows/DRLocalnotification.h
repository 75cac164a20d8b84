/*
 * Keeps a notification's texts, switch, condition, period, platform, date and time as raw column
 * values. Nothing here interprets them: the parse methods store what the reader delivers, and the
 * getters return it as is.
 */
#pragma once
// Row of the data table "Localnotification" (generated from tools/tablegen/rows.py).

#include "config/datatable/DataRowIO.h"
#include "platform/framework/DataTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvik
{

class DRLocalnotification final : public ::Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Orvik.DRLocalnotification";

    int32_t Id() const override { return m_Id; }
    // Returns a reference into the row, so it lasts no longer than the row, and its text can
    // change when the row is parsed again.
    const std::string& Notification_title() const { return m_Notification_title; }
    const std::string& Notification_content() const { return m_Notification_content; }
    int32_t Switch() const { return m_Switch; }
    int32_t Active_condition() const { return m_Active_condition; }
    int32_t Period() const { return m_Period; }
    int32_t Platform() const { return m_Platform; }
    // Date is an integer while Time is a string, so the two cannot be combined without converting
    // one of them.
    int32_t Date() const { return m_Date; }
    const std::string& Time() const { return m_Time; }
    const std::string& Content() const { return m_Content; }

    bool ParseDataRow(std::string_view dataRowString, const void* userData) override;
    bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) override;
    void WriteDataRow(::Platform::DataTableBinaryWriter& writer) const override;

private:
    template <typename Reader>
    bool ReadColumns(Reader& reader);

    int32_t m_Id = 0;
    std::string m_Notification_title;
    std::string m_Notification_content;
    int32_t m_Switch = 0;
    int32_t m_Active_condition = 0;
    int32_t m_Period = 0;
    int32_t m_Platform = 0;
    int32_t m_Date = 0;
    std::string m_Time;
    std::string m_Content;
};

} // namespace Orvik
