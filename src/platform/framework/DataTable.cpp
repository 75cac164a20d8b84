/*
 * Fills a table from a binary or text file and finds its rows by Id. ParseData picks the format;
 * both parsers empty the table, have the factory make a row per record, let the row parse itself
 * and pass it to AddRow. Any failure leaves a message in error, which then empties the table
 * again. m_Rows owns the rows in file order, and m_Index maps each Id to a position in it.
 */
#include "platform/framework/DataTable.h"

#include "platform/framework/DataTableText.h"

#include <fmt/format.h>

namespace Platform
{

DataTableBase::DataTableBase(std::string rowTypeName, std::string name, DataRowFactory factory)
    : DataTableBase(std::move(rowTypeName), std::move(name), std::move(factory), nullptr)
{
}

DataTableBase::DataTableBase(std::string rowTypeName, std::string name, DataRowFactory factory, const void* rowTag)
    : m_RowTag(rowTag), m_RowTypeName(std::move(rowTypeName)), m_Name(std::move(name)), m_Factory(std::move(factory))
{
}

// Drops everything up to the last dot and then a leading "DR": "Game.DRItem" with variant "B"
// gives "Item_B".
std::string DataTableBase::FullName() const
{
    std::string shortName = m_RowTypeName;
    const size_t dot = shortName.rfind('.');
    if (dot != std::string::npos) shortName = shortName.substr(dot + 1);
    if (shortName.rfind("DR", 0) == 0) shortName = shortName.substr(2);
    return m_Name.empty() ? shortName : shortName + "_" + m_Name;
}

const DataRowBase* DataTableBase::GetDataRowBase(int32_t id) const
{
    auto it = m_Index.find(id);
    // Positions stay valid because rows are only appended between clears, and both containers are
    // cleared together.
    return it == m_Index.end() ? nullptr : m_Rows[it->second].get();
}

bool DataTableBase::AddRow(std::unique_ptr<DataRowBase> row, int rowNumber, std::string& error)
{
    const int32_t id = row->Id();
    if (m_Index.count(id) != 0)
    {
        error = fmt::format("Data table '{0}' row {1}: duplicate Id {2}.", FullName(), rowNumber, id);
        return false;
    }
    // The size before the push is the position the new row is about to take.
    m_Index.emplace(id, m_Rows.size());
    m_Rows.push_back(std::move(row));
    return true;
}

bool DataTableBase::ParseBinary(const uint8_t* data, size_t size, const void* userData, std::string& error)
{
    // Moves the revision before the old rows are destroyed, so readers can tell that what they
    // kept from them is stale.
    Touch();
    m_Rows.clear();
    m_Index.clear();
    size_t offset = 0;
    int rowNumber = 0;
    while (offset < size)
    {
        ++rowNumber;
        int32_t length = 0;
        // Compared with the bytes left, not by adding to offset, so a huge length cannot wrap
        // round and pass.
        if (!Read7BitEncodedInt32(data, size, offset, length) || length < 0 ||
            static_cast<size_t>(length) > size - offset)
        {
            error = fmt::format("Data table '{0}' row {1}: bad record length.", FullName(), rowNumber);
            break;
        }
        auto row = m_Factory();
        if (!row->ParseDataRow(data, offset, static_cast<size_t>(length), userData))
        {
            error = fmt::format("Data table '{0}' row {1}: {2}", FullName(), rowNumber, row->ParseError());
            break;
        }
        if (!AddRow(std::move(row), rowNumber, error)) break;
        // Advances by the stated length: a record with length byte 5 at offset 0 has its data at 1
        // to 5, and the next begins at 6.
        offset += static_cast<size_t>(length); // bytes the row did not read are skipped
    }
    // Moved again so that anything derived while the table was half filled is also out of date.
    Touch();
    // error doubles as the failure flag, so it must be empty on entry. ParseData clears it; a
    // direct caller of either parser has to do so itself.
    if (!error.empty())
    {
        m_Rows.clear();
        m_Index.clear();
        return false;
    }
    return true;
}

bool DataTableBase::ParseText(std::string_view text, const void* userData, std::string& error)
{
    Touch();
    m_Rows.clear();
    m_Index.clear();
    ForEachDataTableLine(text,
                         [&](int lineNumber, std::string_view line)
                         {
                             auto row = m_Factory();
                             if (!row->ParseDataRow(line, userData))
                             {
                                 error = fmt::format("Data table '{0}' row {1}: {2}", FullName(), lineNumber,
                                                     row->ParseError());
                                 return false;
                             }
                             return AddRow(std::move(row), lineNumber, error);
                         });
    Touch();
    if (!error.empty())
    {
        m_Rows.clear();
        m_Index.clear();
        return false;
    }
    return true;
}

bool DataTableBase::ParseData(std::string_view assetName, std::string_view data, const void* userData,
                              std::string& error)
{
    error.clear();
    const std::string_view binarySuffix = ".bytes";
    // The size test comes first because a shorter name would make the subtraction wrap. The match
    // is case-sensitive.
    if (assetName.size() >= binarySuffix.size() &&
        assetName.substr(assetName.size() - binarySuffix.size()) == binarySuffix)
        return ParseBinary(reinterpret_cast<const uint8_t*>(data.data()), data.size(), userData, error);
    return ParseText(data, userData, error);
}

} // namespace Platform
