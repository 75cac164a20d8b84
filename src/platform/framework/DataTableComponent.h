#pragma once
// The framework's data-table store: creates a table for a registered row class (and
// optional variant), reads it from an asset asynchronously and reports the outcome as a
// load-success or load-failure notice, then answers queries for the life of the process.
// Main thread only. Loads complete in a later Update (never inside ReadData).

#include "platform/framework/DataTable.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Platform
{

struct DataTableLoadSuccess
{
    std::string dataTableAssetName;
    float duration = 0.0f;
    void* userData = nullptr;
};

struct DataTableLoadFailure
{
    std::string dataTableAssetName;
    std::string errorMessage;
    void* userData = nullptr;
};

class DataTableComponent
{
public:
    // Reads an asset's bytes; calls done exactly once, possibly later (ok, bytes, error).
    using AssetDone = std::function<void(bool ok, std::string bytes, std::string error)>;
    using AssetReader = std::function<void(const std::string& assetName, int priority, AssetDone done)>;

    DataTableComponent();
    ~DataTableComponent();
    DataTableComponent(const DataTableComponent&) = delete;
    DataTableComponent& operator=(const DataTableComponent&) = delete;

    // Row classes by full name (e.g. "Orvik.DRItem"); filled once at start-up.
    static void RegisterDataRowType(const std::string& fullName, DataRowFactory factory);
    static bool HasDataRowType(const std::string& fullName);

    // Where asset bytes come from. The default reads files under the asset roots.
    void SetAssetReader(AssetReader reader) { m_Reader = std::move(reader); }
    // Folders searched in order by the default reader (generated content first).
    void SetAssetRoots(std::vector<std::string> roots) { m_Roots = std::move(roots); }
    const std::vector<std::string>& AssetRoots() const { return m_Roots; }

    // Outcome listeners; called from Update on the main thread.
    int AddLoadSuccessListener(std::function<void(const DataTableLoadSuccess&)> listener);
    int AddLoadFailureListener(std::function<void(const DataTableLoadFailure&)> listener);
    void RemoveListener(int id);

    // Creates (or returns the existing) table for a registered row class; null for an unknown class.
    DataTableBase* CreateDataTable(const std::string& rowTypeName, const std::string& name = "");
    bool HasDataTable(const std::string& rowTypeName, const std::string& name = "") const;
    DataTableBase* GetDataTable(const std::string& rowTypeName, const std::string& name = "") const;

    template <typename T>
    DataTable<T>* GetDataTable(const std::string& name = "") const
    {
        return static_cast<DataTable<T>*>(GetDataTable(T::TypeName, name));
    }

    // Starts reading a created table from an asset. The table is filled only on success.
    void ReadData(DataTableBase* dataTable, const std::string& assetName, int priority, void* userData);

    // Parses bytes already in memory into a created table, at once (tools, tests, benchmarks).
    bool ParseData(DataTableBase* dataTable, const std::string& assetName, std::string_view data,
                   std::string& error);

    // Delivers finished reads: parses them and notifies listeners, in completion order.
    void Update();
    int PendingCount() const { return m_Pending; }

    // Reads a file under the roots at once; false when missing. Rejects unsafe asset names.
    bool ReadAssetFile(const std::string& assetName, std::string& bytes, std::string& error) const;

private:
    struct Finished
    {
        DataTableBase* table = nullptr;
        std::string assetName;
        void* userData = nullptr;
        bool ok = false;
        std::string bytes;
        std::string error;
    };

    std::map<std::pair<std::string, std::string>, std::unique_ptr<DataTableBase>> m_Tables;
    std::vector<std::pair<int, std::function<void(const DataTableLoadSuccess&)>>> m_SuccessListeners;
    std::vector<std::pair<int, std::function<void(const DataTableLoadFailure&)>>> m_FailureListeners;
    std::deque<Finished> m_Finished;
    std::vector<std::string> m_Roots;
    AssetReader m_Reader;
    std::shared_ptr<char> m_Alive = std::make_shared<char>(0);
    int m_NextListenerId = 1;
    int m_Pending = 0;
};

} // namespace Platform
