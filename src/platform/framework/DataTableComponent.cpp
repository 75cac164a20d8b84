/*
 * Owns the data tables, keyed by row class name and table name, and fills them from assets.
 * ReadData takes one of two paths: a resource load that ends in a callback, or a file read whose
 * result is queued for Update. Both paths meet in Deliver, which parses the bytes and then reports
 * success or failure. A table has to be created before it is read, and its row class registered
 * before that. m_Pending counts the reads started but not yet handed to Deliver.
 */
#include "platform/framework/DataTableComponent.h"

#include "platform/core/Log.h"
#include "platform/engine/Folders.h"
#include "platform/framework/DataTableEvents.h"
#include "platform/framework/DataTableRegistry.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ResourceComponent.h"

namespace Platform
{
DataTableComponent::DataTableComponent() = default;
DataTableComponent::~DataTableComponent() = default;

void DataTableComponent::RegisterDataRowType(const std::string& fullName, DataRowFactory factory)
{
    DataTableRegistry::Register(fullName, std::move(factory));
}

bool DataTableComponent::HasDataRowType(const std::string& fullName)
{
    return DataTableRegistry::Has(fullName);
}

int DataTableComponent::AddLoadSuccessListener(std::function<void(const DataTableLoadSuccess&)> listener)
{
    // Both listener lists draw ids from the same counter, so an id names one listener across the
    // two and RemoveListener needs no hint about the kind.
    m_SuccessListeners.emplace_back(m_NextListenerId, std::move(listener));
    return m_NextListenerId++;
}

int DataTableComponent::AddLoadFailureListener(std::function<void(const DataTableLoadFailure&)> listener)
{
    m_FailureListeners.emplace_back(m_NextListenerId, std::move(listener));
    return m_NextListenerId++;
}

void DataTableComponent::RemoveListener(int id)
{
    // An id that is in neither list changes nothing.
    std::erase_if(m_SuccessListeners, [id](const auto& entry) { return entry.first == id; });
    std::erase_if(m_FailureListeners, [id](const auto& entry) { return entry.first == id; });
}

DataTableBase* DataTableComponent::CreateDataTable(const std::string& rowTypeName, const std::string& name)
{
    auto key = std::make_pair(rowTypeName, name);
    auto it = m_Tables.find(key);
    // Asking again for the same pair returns the table already held, with its rows, and does not
    // consult the registry.
    if (it != m_Tables.end()) return it->second.get();
    std::unique_ptr<DataTableBase> table = DataTableRegistry::CreateTable(rowTypeName, name);
    if (!table)
    {
        Log::Warning("Can not get data row type with class name '{0}'.", rowTypeName);
        return nullptr;
    }
    // The raw pointer is taken before ownership moves into the map. It stays valid as the map
    // grows, because the map holds the table through a unique_ptr.
    DataTableBase* raw = table.get();
    m_Tables.emplace(std::move(key), std::move(table));
    DataTableBase::Touch();
    return raw;
}

void DataTableComponent::LogUntypedTable(const char* rowTypeName, const std::string& name)
{
    Log::Error("Data table '{0}' ('{1}') was not created as a typed table; its row class is registered by name "
               "only.",
               rowTypeName, name);
}

bool DataTableComponent::HasDataTable(const std::string& rowTypeName, const std::string& name) const
{
    return m_Tables.count(std::make_pair(rowTypeName, name)) != 0;
}

DataTableBase* DataTableComponent::GetDataTable(const std::string& rowTypeName, const std::string& name) const
{
    auto it = m_Tables.find(std::make_pair(rowTypeName, name));
    return it == m_Tables.end() ? nullptr : it->second.get();
}

bool DataTableComponent::ReadAssetFile(const std::string& assetName, std::string& bytes, std::string& error) const
{
    // Asset names come from data that may be hot-updated: the resolver keeps them under the roots.
    if (!AssetPathResolver::IsSafeAssetPath(assetName))
    {
        error = "Asset name is not allowed.";
        return false;
    }
    // The roots are converted on each call, so a later SetAssetRoots takes effect with the next
    // read.
    std::vector<std::filesystem::path> roots(m_Roots.begin(), m_Roots.end());
    if (!AssetPathResolver(std::move(roots)).ReadBytes(assetName, bytes))
    {
        error = "Asset is not found.";
        return false;
    }
    return true;
}

void DataTableComponent::ReadData(DataTableBase* dataTable, const std::string& assetName, int priority,
                                  UserData userData)
{
    if (dataTable == nullptr)
    {
        Log::Warning("Data table is invalid.");
        return;
    }
    // Counted before the load starts; each way of finishing takes it off again exactly once, just
    // before Deliver.
    ++m_Pending;
    if (m_Resources != nullptr)
    {
        // The callbacks hold a raw this, and a load may finish after the component is destroyed.
        // The weak pointer expires together with m_Alive, so a late callback returns before it
        // touches any member.
        std::weak_ptr<char> alive = m_Alive;
        LoadAssetCallbacks callbacks;
        callbacks.success =
            [this, alive, dataTable](const std::string& name, Asset* asset, float duration, UserData data)
        {
            if (alive.expired()) return;
            --m_Pending;
            const auto& bytes = asset->Bytes();
            // The view points into the asset's own bytes, so the asset may be unloaded only after
            // Deliver has parsed them.
            Deliver(dataTable, name, data, true,
                    std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), {}, duration);
            m_Resources->UnloadAsset(name); // the rows keep what they need
        };
        callbacks.failure = [this, alive, dataTable](const std::string& name, LoadResourceStatus status,
                                                     const std::string& message, UserData data)
        {
            if (alive.expired()) return;
            --m_Pending;
            Deliver(dataTable, name, data, false, {}, fmt::format("{0} ({1})", message, LoadResourceStatusName(status)),
                    0.0f);
        };
        m_Resources->LoadAsset(assetName, priority, AssetKind::Text, std::move(callbacks), userData);
        return;
    }
    // Without a resource component the file is read here, within the call, but the outcome waits
    // for Update. Listeners are therefore not called from inside ReadData on this path, even when
    // the file is missing.
    Finished item{dataTable, assetName, userData, false, {}, {}};
    item.ok = ReadAssetFile(assetName, item.bytes, item.error);
    m_Finished.push_back(std::move(item));
}

bool DataTableComponent::ParseData(DataTableBase* dataTable, const std::string& assetName, std::string_view data,
                                   std::string& error)
{
    if (dataTable == nullptr)
    {
        error = "Data table is invalid.";
        return false;
    }
    // The outcome goes back to the caller alone: no event is fired, no listener is called and the
    // pending count is unchanged.
    return dataTable->ParseData(assetName, data, nullptr, error);
}

void DataTableComponent::Deliver(DataTableBase* table, const std::string& assetName, UserData userData, bool ok,
                                 std::string_view bytes, std::string error, float duration)
{
    // Loaded bytes that do not parse turn ok to false, so a parse error is reported through the
    // same failure path as a missing asset, with the text the table left in error.
    if (ok) ok = table->ParseData(assetName, bytes, userData, error);
    if (ok)
    {
        // Fire only queues the event for the event component's update, while the listeners below
        // run before Deliver returns.
        if (m_Events != nullptr)
            m_Events->Fire(this, LoadDataTableSuccessEventArgs::Create(assetName, duration, userData));
        DataTableLoadSuccess notice{assetName, duration, userData};
        // Iterates over a copy, since a listener may add or remove listeners and so change the
        // member vector. One removed during the loop still gets this notice; one added gets the
        // next.
        auto listeners = m_SuccessListeners;
        for (auto& entry : listeners)
            entry.second(notice);
    }
    else
    {
        if (m_Events != nullptr)
            m_Events->Fire(this, LoadDataTableFailureEventArgs::Create(assetName, error, userData));
        DataTableLoadFailure notice{assetName, error, userData};
        auto listeners = m_FailureListeners;
        for (auto& entry : listeners)
            entry.second(notice);
    }
}

void DataTableComponent::Update(float /*elapsed*/, float /*realElapsed*/)
{
    // Only the reads finished before this update; reads started by listeners wait for the next.
    size_t count = m_Finished.size();
    // With two items queued, a third pushed by a listener stays for the next update. The empty
    // check covers a listener that calls Update itself and drains the queue during the loop.
    while (count-- > 0 && !m_Finished.empty())
    {
        // The item leaves the queue before Deliver, so listeners can start new reads that push to
        // the deque, and PendingCount no longer includes this one.
        Finished item = std::move(m_Finished.front());
        m_Finished.pop_front();
        --m_Pending;
        Deliver(item.table, item.assetName, item.userData, item.ok, item.bytes, std::move(item.error), 0.0f);
    }
}

} // namespace Platform
