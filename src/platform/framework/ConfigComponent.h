/*
 * Declares a store of named text values and the two events that report how a load ended. ReadData
 * answers through one of the events, carrying back the asset name and the caller's userData so
 * that a handler can match the answer to its request. ParseData and AddConfig fill the same store
 * directly and report only by their return value.
 */
#pragma once
// Configuration values read from a text asset of "name<TAB>value" lines ("#" starts a
// comment line). Loads are answered through LoadConfigSuccessEventArgs and
// LoadConfigFailureEventArgs. The game requests no configs; the slot and events exist
// for the preload's handlers.

#include "platform/framework/EventArgsBase.h"
#include "platform/framework/FrameworkComponent.h"
#include "platform/framework/ResourceTypes.h"

#include <map>
#include <string>

namespace Platform
{
class EventComponent;
class ResourceComponent;

class LoadConfigSuccessEventArgs final : public EventArgsBase
{
public:
    // Drawn from the counter that the failure event also uses, so the two kinds have different ids
    // to subscribe to.
    static inline const int EventId = NextEventTypeId();
    int Id() const override { return EventId; }
    static Pooled<LoadConfigSuccessEventArgs> Create(std::string configAssetName, float duration, UserData userData)
    {
        auto e = ReferencePool::Take<LoadConfigSuccessEventArgs>();
        e->ConfigAssetName = std::move(configAssetName);
        e->Duration = duration;
        e->UserData = userData;
        return e;
    }
    // Puts each field back to its declared default so that a reused object carries nothing over
    // from an earlier load. A field added to the class needs a line here and in Create.
    void Clear() override
    {
        ConfigAssetName.clear();
        Duration = 0.0f;
        UserData = nullptr;
    }
    std::string ConfigAssetName;
    float Duration = 0.0f;
    // Qualified because the member has the same name as the type and hides it inside the class.
    Platform::UserData UserData = nullptr;
};

class LoadConfigFailureEventArgs final : public EventArgsBase
{
public:
    static inline const int EventId = NextEventTypeId();
    int Id() const override { return EventId; }
    static Pooled<LoadConfigFailureEventArgs> Create(std::string configAssetName, std::string errorMessage,
                                                     UserData userData)
    {
        auto e = ReferencePool::Take<LoadConfigFailureEventArgs>();
        e->ConfigAssetName = std::move(configAssetName);
        e->ErrorMessage = std::move(errorMessage);
        e->UserData = userData;
        return e;
    }
    void Clear() override
    {
        ConfigAssetName.clear();
        ErrorMessage.clear();
        UserData = nullptr;
    }
    std::string ConfigAssetName;
    // Either the resource loader's own message or the fixed text ReadData gives when the asset
    // loaded but did not parse.
    std::string ErrorMessage;
    Platform::UserData UserData = nullptr;
};

class ConfigComponent final : public FrameworkComponent
{
public:
    ConfigComponent(EventComponent& events, ResourceComponent& resources);

    void ReadData(const std::string& configAssetName, UserData userData = nullptr, int priority = 0);
    // Adds the lines of a text; false at the first malformed or duplicate line.
    bool ParseData(std::string_view text);

    bool HasConfig(const std::string& name) const { return m_Values.count(name) != 0; }
    // False for an empty name or one already present; to replace a value, call RemoveConfig first.
    bool AddConfig(const std::string& name, std::string value);
    bool RemoveConfig(const std::string& name) { return m_Values.erase(name) != 0; }
    void RemoveAllConfigs() { m_Values.clear(); }
    int Count() const { return static_cast<int>(m_Values.size()); }
    // The default stands in only for a missing name; a name stored with an empty value returns the
    // empty text.
    std::string GetString(const std::string& name, std::string defaultValue = {}) const;
    int GetInt(const std::string& name, int defaultValue = 0) const;
    float GetFloat(const std::string& name, float defaultValue = 0.0f) const;
    bool GetBool(const std::string& name, bool defaultValue = false) const;

private:
    EventComponent& m_Events;       // created before this component
    ResourceComponent& m_Resources; // likewise
    // Filled only by AddConfig, which keeps names unique and not empty.
    std::map<std::string, std::string> m_Values;
};
} // namespace Platform
