#include "platform/framework/DataTableComponent.h"

#include "platform/core/Log.h"

#include <fstream>
#include <sstream>

namespace Platform
{
namespace
{
std::map<std::string, DataRowFactory>& RowTypes()
{
    static std::map<std::string, DataRowFactory> types;
    return types;
}

// Asset names come from data that may be hot-updated: keep them under the roots.
bool IsSafeAssetName(const std::string& name)
{
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find(':') != std::string::npos)
        return false;
    size_t start = 0;
    while (start <= name.size())
    {
        size_t slash = name.find('/', start);
        std::string part = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part == ".." || part == "." || part.empty()) return false;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return true;
}
} // namespace

DataTableComponent::DataTableComponent() = default;
DataTableComponent::~DataTableComponent() = default;

void DataTableComponent::RegisterDataRowType(const std::string& fullName, DataRowFactory factory)
{
    RowTypes()[fullName] = std::move(factory);
}

bool DataTableComponent::HasDataRowType(const std::string& fullName) { return RowTypes().count(fullName) != 0; }

int DataTableComponent::AddLoadSuccessListener(std::function<void(const DataTableLoadSuccess&)> listener)
{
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
    std::erase_if(m_SuccessListeners, [id](const auto& entry) { return entry.first == id; });
    std::erase_if(m_FailureListeners, [id](const auto& entry) { return entry.first == id; });
}

DataTableBase* DataTableComponent::CreateDataTable(const std::string& rowTypeName, const std::string& name)
{
    auto key = std::make_pair(rowTypeName, name);
    auto it = m_Tables.find(key);
    if (it != m_Tables.end()) return it->second.get();
    auto type = RowTypes().find(rowTypeName);
    if (type == RowTypes().end())
    {
        Log::Warning("Can not get data row type with class name '{0}'.", rowTypeName);
        return nullptr;
    }
    auto table = std::make_unique<DataTableBase>(rowTypeName, name, type->second);
    DataTableBase* raw = table.get();
    m_Tables.emplace(std::move(key), std::move(table));
    return raw;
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
    if (!IsSafeAssetName(assetName))
    {
        error = "Asset name is not allowed.";
        return false;
    }
    for (const auto& root : m_Roots)
    {
        std::ifstream file(root + "/" + assetName, std::ios::binary);
        if (!file) continue;
        std::ostringstream content;
        content << file.rdbuf();
        bytes = content.str();
        return true;
    }
    error = "Asset is not found.";
    return false;
}

void DataTableComponent::ReadData(DataTableBase* dataTable, const std::string& assetName, int priority, void* userData)
{
    if (dataTable == nullptr)
    {
        Log::Warning("Data table is invalid.");
        return;
    }
    ++m_Pending;
    std::weak_ptr<char> alive = m_Alive;
    auto done = [this, alive, dataTable, assetName, userData](bool ok, std::string bytes, std::string error) {
        if (alive.expired()) return;
        m_Finished.push_back(Finished{dataTable, assetName, userData, ok, std::move(bytes), std::move(error)});
    };
    if (m_Reader)
    {
        m_Reader(assetName, priority, std::move(done));
        return;
    }
    std::string bytes;
    std::string error;
    const bool ok = ReadAssetFile(assetName, bytes, error);
    done(ok, std::move(bytes), std::move(error));
}

bool DataTableComponent::ParseData(DataTableBase* dataTable, const std::string& assetName, std::string_view data,
                                   std::string& error)
{
    if (dataTable == nullptr)
    {
        error = "Data table is invalid.";
        return false;
    }
    return dataTable->ParseData(assetName, data, nullptr, error);
}

void DataTableComponent::Update()
{
    // Only the reads finished before this update; later ones wait for the next.
    size_t count = m_Finished.size();
    while (count-- > 0 && !m_Finished.empty())
    {
        Finished item = std::move(m_Finished.front());
        m_Finished.pop_front();
        --m_Pending;
        std::string error = item.error;
        bool ok = item.ok && item.table->ParseData(item.assetName, item.bytes, item.userData, error);
        if (ok)
        {
            DataTableLoadSuccess notice{item.assetName, 0.0f, item.userData};
            auto listeners = m_SuccessListeners;
            for (auto& [id, listener] : listeners) listener(notice);
        }
        else
        {
            DataTableLoadFailure notice{item.assetName, error, item.userData};
            auto listeners = m_FailureListeners;
            for (auto& [id, listener] : listeners) listener(notice);
        }
    }
}

} // namespace Platform
