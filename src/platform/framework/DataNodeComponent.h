#pragma once
// The data-node tree: values under text keys (bool, int, int64, text), handed from one
// start-up step to the next. Keys are whole paths such as "NeedUpdateResources".

#include "platform/framework/FrameworkComponent.h"

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace Platform
{
class DataNodeComponent final : public FrameworkComponent
{
public:
    bool HasNode(const std::string& path) const { return m_Nodes.count(path) != 0; }
    bool RemoveNode(const std::string& path) { return m_Nodes.erase(path) != 0; }
    void Clear() { m_Nodes.clear(); }
    int Count() const { return static_cast<int>(m_Nodes.size()); }

    void SetBool(const std::string& path, bool value) { m_Nodes[path] = value; }
    void SetInt(const std::string& path, int32_t value) { m_Nodes[path] = value; }
    void SetInt64(const std::string& path, int64_t value) { m_Nodes[path] = value; }
    void SetString(const std::string& path, std::string value) { m_Nodes[path] = std::move(value); }
    // A missing node, or one of another kind, gives the default.
    bool GetBool(const std::string& path, bool defaultValue = false) const { return Get(path, defaultValue); }
    int32_t GetInt(const std::string& path, int32_t defaultValue = 0) const { return Get(path, defaultValue); }
    int64_t GetInt64(const std::string& path, int64_t defaultValue = 0) const
    {
        auto found = m_Nodes.find(path);
        if (found != m_Nodes.end())
            if (auto v = std::get_if<int32_t>(&found->second)) return *v;
        return Get(path, defaultValue);
    }
    std::string GetString(const std::string& path, std::string defaultValue = {}) const
    {
        return Get(path, std::move(defaultValue));
    }

private:
    using Value = std::variant<bool, int32_t, int64_t, std::string>;
    template <class T> T Get(const std::string& path, T defaultValue) const
    {
        auto found = m_Nodes.find(path);
        if (found == m_Nodes.end()) return defaultValue;
        if (const T* v = std::get_if<T>(&found->second)) return *v;
        return defaultValue;
    }
    std::map<std::string, Value> m_Nodes;
};
} // namespace Platform
