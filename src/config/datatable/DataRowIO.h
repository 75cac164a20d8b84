#pragma once
// Column readers and writers the generated row classes share. A reader remembers the
// first column that failed so the table can name it; later reads are then no-ops.

#include "config/datatable/SingleArrayItemRef.h"
#include "platform/framework/DataTableBinary.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Orvik
{

class DataRowTextReader
{
public:
    explicit DataRowTextReader(std::string_view line);

    void Skip() { ++m_Next; } // a text column the row does not read
    void Read(const char* column, int32_t& value);
    void Read(const char* column, float& value);
    void Read(const char* column, bool& value);
    void Read(const char* column, std::string& value);
    void Read(const char* column, SingleArrayItemInfoRefList& value);
    void Read(const char* column, SingleArrayItemIdRefList& value);

    bool Ok() const { return m_Error.empty(); }
    const std::string& Error() const { return m_Error; }

private:
    bool Next(const char* column, std::string_view& cell);
    void Fail(const char* column, std::string_view cell, const char* type);

    std::vector<std::string_view> m_Columns;
    size_t m_Next = 1; // text column 0 is never read
    std::string m_Error;
};

class DataRowBinaryReader
{
public:
    DataRowBinaryReader(const uint8_t* bytes, size_t startIndex, size_t length) : m_Reader(bytes + startIndex, length)
    {
    }

    void Skip() {} // the binary form has no skipped columns
    void Read(const char* column, int32_t& value);
    void Read(const char* column, float& value);
    void Read(const char* column, bool& value);
    void Read(const char* column, std::string& value);
    void Read(const char* column, SingleArrayItemInfoRefList& value);
    void Read(const char* column, SingleArrayItemIdRefList& value);

    bool Ok() const { return m_Error.empty(); }
    const std::string& Error() const { return m_Error; }

private:
    void Fail(const char* column);

    Platform::DataTableBinaryReader m_Reader;
    std::string m_Error;
};

class DataRowBinaryWriter
{
public:
    explicit DataRowBinaryWriter(Platform::DataTableBinaryWriter& writer) : m_Writer(writer) {}

    void Skip() {}
    void Write(int32_t value) { m_Writer.WriteInt32(value); }
    void Write(float value) { m_Writer.WriteFloat(value); }
    void Write(bool value) { m_Writer.WriteBool(value); }
    void Write(const std::string& value) { m_Writer.WriteString(value); }
    void Write(const SingleArrayItemInfoRefList& value);
    void Write(const SingleArrayItemIdRefList& value);

private:
    Platform::DataTableBinaryWriter& m_Writer;
};

// Numbered column group lookups; a bad id or index logs the group's error and gives a default.
template <typename V> struct NumberedColumn
{
    int number = 0;
    V value{};
};

void LogNumberedGroupIdError(const char* stem, int id);
void LogNumberedGroupIndexError(const char* stem, int index);

template <typename V> const V& GetNumberedColumn(const std::vector<NumberedColumn<V>>& group, const char* stem, int id)
{
    for (const auto& entry : group)
        if (entry.number == id) return entry.value;
    LogNumberedGroupIdError(stem, id);
    static const V empty{};
    return empty;
}

template <typename V>
const V& GetNumberedColumnAt(const std::vector<NumberedColumn<V>>& group, const char* stem, int index)
{
    if (index >= 0 && index < static_cast<int>(group.size())) return group[static_cast<size_t>(index)].value;
    LogNumberedGroupIndexError(stem, index);
    static const V empty{};
    return empty;
}

} // namespace Orvik
