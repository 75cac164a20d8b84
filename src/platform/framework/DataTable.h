#pragma once
// One loaded data table: the rows of one row class (and optional variant name), kept in
// file order and found by Id. Filled once by a parse of the whole file; a failed row or a
// duplicate Id fails the whole table and leaves it empty.

#include "platform/framework/DataTableRow.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

using DataRowFactory = std::function<std::unique_ptr<DataRowBase>()>;

class DataTableBase
{
public:
    DataTableBase(std::string rowTypeName, std::string name, DataRowFactory factory);
    virtual ~DataTableBase() = default;

    const std::string& RowTypeName() const { return m_RowTypeName; }
    const std::string& Name() const { return m_Name; } // variant name, empty for none
    // Table name for messages: the row type's short name, with "_variant" when there is one.
    std::string FullName() const;

    int Count() const { return static_cast<int>(m_Rows.size()); }
    bool HasDataRow(int32_t id) const { return m_Index.count(id) != 0; }
    const DataRowBase* GetDataRowBase(int32_t id) const;
    const std::vector<std::unique_ptr<DataRowBase>>& Rows() const { return m_Rows; }

    // Parse a whole file; on failure the table is left empty and error names table, row and column.
    bool ParseBinary(const uint8_t* data, size_t size, const void* userData, std::string& error);
    bool ParseText(std::string_view text, const void* userData, std::string& error);
    // By asset name: names ending in ".bytes" are binary, any other is text.
    bool ParseData(std::string_view assetName, std::string_view data, const void* userData, std::string& error);

    // Set only by DataTable<T>: which typed table this object was created as (null: untyped).
    const void* RowTag() const { return m_RowTag; }

    // Changes whenever any table of the process is created or its rows are parsed anew, so
    // a reader may keep what it derived from rows until then.
    static uint64_t Revision() { return s_Revision.load(std::memory_order_acquire); }
    static void Touch() { s_Revision.fetch_add(1, std::memory_order_acq_rel); }

protected:
    DataTableBase(std::string rowTypeName, std::string name, DataRowFactory factory, const void* rowTag);

private:
    bool AddRow(std::unique_ptr<DataRowBase> row, int rowNumber, std::string& error);

    const void* m_RowTag = nullptr;
    std::string m_RowTypeName;
    std::string m_Name;
    DataRowFactory m_Factory;
    std::vector<std::unique_ptr<DataRowBase>> m_Rows;
    std::map<int32_t, size_t> m_Index;
    static inline std::atomic<uint64_t> s_Revision{0};
};

// Typed view of a table. T is a row class with a static TypeName. Only an object created
// as DataTable<T> may be used as one (IsTableOf tells).
template <typename T> class DataTable : public DataTableBase
{
public:
    DataTable(std::string rowTypeName, std::string name, DataRowFactory factory)
        : DataTableBase(std::move(rowTypeName), std::move(name), std::move(factory), &s_Tag)
    {
    }

    static bool IsTableOf(const DataTableBase& table) { return table.RowTag() == &s_Tag; }

    const T* GetDataRow(int32_t id) const { return static_cast<const T*>(GetDataRowBase(id)); }
    const T* operator[](int32_t id) const { return GetDataRow(id); }

    std::vector<const T*> GetAllDataRows() const
    {
        std::vector<const T*> out;
        out.reserve(Rows().size());
        for (const auto& row : Rows())
            out.push_back(static_cast<const T*>(row.get()));
        return out;
    }

    std::vector<const T*> GetDataRows(const std::function<bool(const T&)>& condition) const
    {
        std::vector<const T*> out;
        for (const auto& row : Rows())
            if (condition(static_cast<const T&>(*row))) out.push_back(static_cast<const T*>(row.get()));
        return out;
    }

    const T* GetDataRow(const std::function<bool(const T&)>& condition) const
    {
        for (const auto& row : Rows())
            if (condition(static_cast<const T&>(*row))) return static_cast<const T*>(row.get());
        return nullptr;
    }

private:
    static inline const char s_Tag = 0; // one address per row class
};

} // namespace Platform
