#pragma once
// The framework's data-table store: creates a table for a registered row class (and
// optional variant), reads it from an asset asynchronously and reports the outcome, then
// answers queries for the life of the process. Main thread only.
//
// Reads go through the resource component when one is set (the asset completes in a
// resources update), otherwise through files under the asset roots, delivered in the
// store's next Update. The outcome is published as LoadDataTableSuccessEventArgs /
// LoadDataTableFailureEventArgs through the event pool when one is set, and is also
// handed to the listeners added here.

#include "platform/framework/DataTable.h"
#include "platform/framework/FrameworkComponent.h"
#include "platform/framework/ResourceTypes.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Platform
{
class EventComponent;
class ResourceComponent;

struct DataTableLoadSuccess
{
    std::string dataTableAssetName;
    float duration = 0.0f;
    UserData userData = nullptr;
};

struct DataTableLoadFailure
{
    std::string dataTableAssetName;
    std::string errorMessage;
    UserData userData = nullptr;
};

class DataTableComponent final : public FrameworkComponent
{
public:
    DataTableComponent();
    ~DataTableComponent() override;

    // Row classes by full name (e.g. "Orvik.DRItem"); filled once at start-up.
    static void RegisterDataRowType(const std::string& fullName, DataRowFactory factory);
    static bool HasDataRowType(const std::string& fullName);

    // Wiring by the framework root; both borrowed, they outlive this component.
    void SetEventComponent(EventComponent* events) { m_Events = events; }
    void SetResourceComponent(ResourceComponent* resources) { m_Resources = resources; }
    // Folders searched in order when no resource component is set (generated content first).
    void SetAssetRoots(std::vector<std::string> roots) { m_Roots = std::move(roots); }
    const std::vector<std::string>& AssetRoots() const { return m_Roots; }

    int AddLoadSuccessListener(std::function<void(const DataTableLoadSuccess&)> listener);
    int AddLoadFailureListener(std::function<void(const DataTableLoadFailure&)> listener);
    void RemoveListener(int id);

    // Creates (or returns the existing) table for a registered row class; null for an unknown class.
    DataTableBase* CreateDataTable(const std::string& rowTypeName, const std::string& name = "");
    bool HasDataTable(const std::string& rowTypeName, const std::string& name = "") const;
    DataTableBase* GetDataTable(const std::string& rowTypeName, const std::string& name = "") const;
    int Count() const { return static_cast<int>(m_Tables.size()); }

    // Null when the table is missing or was not created as a DataTable<T> (logged).
    template <typename T> DataTable<T>* GetDataTable(const std::string& name = "") const
    {
        DataTableBase* table = GetDataTable(T::TypeName, name);
        if (table == nullptr) return nullptr;
        if (!DataTable<T>::IsTableOf(*table))
        {
            LogUntypedTable(T::TypeName, name);
            return nullptr;
        }
        return static_cast<DataTable<T>*>(table);
    }

    // Starts reading a created table from an asset. The table is filled only on success.
    void ReadData(DataTableBase* dataTable, const std::string& assetName, int priority, UserData userData);

    // Parses bytes already in memory into a created table, at once (tools, tests, benchmarks).
    bool ParseData(DataTableBase* dataTable, const std::string& assetName, std::string_view data, std::string& error);

    // Delivers file reads finished before this call.
    void Update(float elapsed, float realElapsed) override;
    void Update() { Update(0.0f, 0.0f); }
    int PendingCount() const { return m_Pending; }

    // Reads a file under the roots at once; false when missing. Rejects unsafe asset names.
    bool ReadAssetFile(const std::string& assetName, std::string& bytes, std::string& error) const;

private:
    static void LogUntypedTable(const char* rowTypeName, const std::string& name);

    struct Finished
    {
        DataTableBase* table = nullptr;
        std::string assetName;
        UserData userData = nullptr;
        bool ok = false;
        std::string bytes;
        std::string error;
    };

    void Deliver(DataTableBase* table, const std::string& assetName, UserData userData, bool ok, std::string_view bytes,
                 std::string error, float duration);

    std::map<std::pair<std::string, std::string>, std::unique_ptr<DataTableBase>> m_Tables;
    std::vector<std::pair<int, std::function<void(const DataTableLoadSuccess&)>>> m_SuccessListeners;
    std::vector<std::pair<int, std::function<void(const DataTableLoadFailure&)>>> m_FailureListeners;
    std::deque<Finished> m_Finished;
    std::vector<std::string> m_Roots;
    EventComponent* m_Events = nullptr;
    ResourceComponent* m_Resources = nullptr;
    std::shared_ptr<char> m_Alive = std::make_shared<char>(0);
    int m_NextListenerId = 1;
    int m_Pending = 0;
};

} // namespace Platform
