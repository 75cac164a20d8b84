#pragma once
// The untyped part of a finite-state machine: its name, its typed data slots and the
// per-frame entry the state-machine component calls. Fsm<TOwner> adds the states.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>

namespace Platform
{
// Short class name of a type ("IdlePeriod" for Orvik::Match::IdlePeriod).
std::string ShortTypeName(const std::type_info& type);
std::string ShortTypeName(std::type_index type);

class FsmBase
{
public:
    explicit FsmBase(std::string name) : m_Name(std::move(name)) {}
    FsmBase(const FsmBase&) = delete;
    FsmBase& operator=(const FsmBase&) = delete;
    virtual ~FsmBase() = default;

    const std::string& Name() const { return m_Name; }
    virtual bool IsRunning() const = 0;
    bool IsDestroyed() const { return m_IsDestroyed; }
    virtual std::string CurrentStateName() const = 0;
    // Seconds (scaled) spent in the current state.
    float CurrentStateTime() const { return m_CurrentStateTime; }

    virtual void Update(float elapsed, float realElapsed) = 0;
    // Leaves the current state (isShutdown true), destroys every state, drops the data.
    virtual void Shutdown() = 0;

    // Typed data slots. A read of a missing slot, or of a slot of another kind, gives the default.
    bool HasData(const std::string& name) const { return m_Data.count(name) != 0; }
    bool RemoveData(const std::string& name) { return m_Data.erase(name) != 0; }
    void SetInt(const std::string& name, int32_t value) { m_Data[name] = value; }
    void SetInt64(const std::string& name, int64_t value) { m_Data[name] = value; }
    void SetString(const std::string& name, std::string value) { m_Data[name] = std::move(value); }
    void SetBool(const std::string& name, bool value) { m_Data[name] = value; }
    int32_t GetInt(const std::string& name, int32_t defaultValue = 0) const { return Get(name, defaultValue); }
    int64_t GetInt64(const std::string& name, int64_t defaultValue = 0) const { return Get(name, defaultValue); }
    std::string GetString(const std::string& name, std::string defaultValue = {}) const
    {
        return Get(name, std::move(defaultValue));
    }
    bool GetBool(const std::string& name, bool defaultValue = false) const { return Get(name, defaultValue); }

protected:
    void ClearData() { m_Data.clear(); }
    bool m_IsDestroyed = false;
    float m_CurrentStateTime = 0.0f;

private:
    using Value = std::variant<int32_t, int64_t, std::string, bool>;
    template <class T> T Get(const std::string& name, T defaultValue) const
    {
        auto found = m_Data.find(name);
        if (found == m_Data.end()) return defaultValue;
        if (const T* value = std::get_if<T>(&found->second)) return *value;
        return defaultValue;
    }

    std::string m_Name;
    std::map<std::string, Value> m_Data;
};
} // namespace Platform
