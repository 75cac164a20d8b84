/*
 * Declares the calls made on an analytics backend and an in-memory implementation of them. Event
 * properties come in three layers: super properties that stay set, values a provider supplies on
 * demand, and those passed with the event. User properties are kept apart and do not enter the
 * local event records.
 */
#pragma once
// The analytics SDK as the facade sees it, and a local stand-in that only logs (at debug
// level, so an idle frame writes nothing). Property dictionaries are JSON objects.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Orvik
{

using AnalyticsProperties = nlohmann::json; // object: name -> text, int, int64 or list

class IAnalyticsSdk
{
public:
    // The facade is handed its backend as a unique_ptr to this interface, so deleting it through
    // the base needs a virtual destructor.
    virtual ~IAnalyticsSdk() = default;
    virtual void Start(const std::string& appId, const std::string& serverUrl) = 0;
    virtual void Track(const std::string& eventName, const AnalyticsProperties& properties) = 0;
    virtual void UserSet(const AnalyticsProperties& properties) = 0;
    virtual void UserSetOnce(const AnalyticsProperties& properties) = 0;
    virtual void UserAdd(const AnalyticsProperties& properties) = 0;
    virtual void UserUnset(const std::vector<std::string>& names) = 0;
    virtual void UserDelete() = 0;
    virtual void UserAppend(const AnalyticsProperties& properties) = 0;
    virtual void SetSuperProperties(const AnalyticsProperties& properties) = 0;
    // The provider is kept and called later, in the local class on each Track, so whatever it
    // captures must stay valid until it is replaced or the backend is gone.
    virtual void SetDynamicSuperProperties(std::function<AnalyticsProperties()> provider) = 0;
    virtual void EnableAutoTrack() = 0;
    virtual void Login(const std::string& id) = 0;
    virtual void Logout() = 0;
};

class LocalAnalyticsSdk final : public IAnalyticsSdk
{
public:
    void Start(const std::string& appId, const std::string& serverUrl) override;
    void Track(const std::string& eventName, const AnalyticsProperties& properties) override;
    void UserSet(const AnalyticsProperties& properties) override;
    void UserSetOnce(const AnalyticsProperties& properties) override;
    void UserAdd(const AnalyticsProperties& properties) override;
    void UserUnset(const std::vector<std::string>& names) override;
    void UserDelete() override;
    void UserAppend(const AnalyticsProperties& properties) override;
    void SetSuperProperties(const AnalyticsProperties& properties) override;
    void SetDynamicSuperProperties(std::function<AnalyticsProperties()> provider) override;
    void EnableAutoTrack() override;
    void Login(const std::string& id) override;
    void Logout() override;

    // What a test can look at.
    struct Sent
    {
        std::string eventName;
        AnalyticsProperties properties;
    };
    // Oldest first. The properties are the merged result, not just what the caller passed.
    std::vector<Sent> events;
    // Must start as an object: UserAdd reads it with value(), which throws on a null JSON value.
    AnalyticsProperties userProperties = AnalyticsProperties::object();
    AnalyticsProperties superProperties = AnalyticsProperties::object();
    bool autoTrack = false;
    bool started = false;

private:
    // Empty until a provider is set; Track tests it before calling.
    std::function<AnalyticsProperties()> m_Dynamic;
};

} // namespace Orvik
