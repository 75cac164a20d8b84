/*
 * Loads a row of display settings for an activity and gathers its three numbered chest columns
 * into a group for lookup by number. The group is derived data: it is rebuilt after each
 * successful parse and is not written out.
 */
#include "config/datatable/rows/DREventendlesstreasureassets.h"

namespace Orvik
{

template <typename Reader>
bool DREventendlesstreasureassets::ReadColumns(Reader& reader)
{
    reader.Read("Id", m_Id);
    reader.Read("ActivityID", m_ActivityID);
    reader.Read("Title", m_Title);
    reader.Read("Background", m_Background);
    reader.Read("Layout", m_Layout);
    reader.Read("Entrance", m_Entrance);
    reader.Read("Chest1", m_Chest1);
    reader.Read("Chest2", m_Chest2);
    reader.Read("Chest3", m_Chest3);
    reader.Read("Slogan", m_Slogan);
    if (!reader.Ok())
    {
        SetParseError(reader.Error());
        return false;
    }
    // Built only after the error check, so it never comes from a failed read. The strings are
    // copied, and assignment replaces the old entries, so a second parse still leaves three.
    // Number 2, for example, is paired with the text of Chest2.
    m_ChestGroup = {{1, m_Chest1}, {2, m_Chest2}, {3, m_Chest3}};
    return true;
}

bool DREventendlesstreasureassets::ParseDataRow(std::string_view dataRowString, const void* /*userData*/)
{
    DataRowTextReader reader(dataRowString);
    return ReadColumns(reader);
}

bool DREventendlesstreasureassets::ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* /*userData*/)
{
    DataRowBinaryReader reader(dataRowBytes, startIndex, length);
    return ReadColumns(reader);
}

void DREventendlesstreasureassets::WriteDataRow(::Platform::DataTableBinaryWriter& writer) const
{
    DataRowBinaryWriter out(writer);
    out.Write(m_Id);
    out.Write(m_ActivityID);
    out.Write(m_Title);
    out.Write(m_Background);
    out.Write(m_Layout);
    out.Write(m_Entrance);
    out.Write(m_Chest1);
    out.Write(m_Chest2);
    out.Write(m_Chest3);
    out.Write(m_Slogan);
}

} // namespace Orvik
