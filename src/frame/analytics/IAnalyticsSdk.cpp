/*
 * Keeps analytics state in memory and sends nothing to a service. Track merges the super
 * properties, the provider's current values and the event's own properties into one record and
 * appends it to a bounded list. The user calls edit a single JSON object in place, and no call
 * checks that Start has run.
 */
#include "frame/analytics/IAnalyticsSdk.h"

#include "platform/core/Log.h"

namespace Orvik
{
namespace
{
constexpr size_t kKeptEvents = 256; // a long session must not grow without bound
}

void LocalAnalyticsSdk::Start(const std::string&, const std::string& serverUrl)
{
    started = true;
    Platform::Log::Debug("Analytics stand-in started for {0}", serverUrl);
}

void LocalAnalyticsSdk::Track(const std::string& eventName, const AnalyticsProperties& properties)
{
    // Later layers win: with "a" as 1 in the super properties, 2 from the provider and 3 in the
    // event, the record holds 3. Merging into a copy leaves the super properties untouched.
    AnalyticsProperties all = superProperties;
    if (m_Dynamic)
    {
        // Kept in a named value: items() of a temporary would outlive the properties it walks.
        const AnalyticsProperties dynamic = m_Dynamic();
        for (const auto& [k, v] : dynamic.items())
            all[k] = v;
    }
    for (const auto& [k, v] : properties.items())
        all[k] = v;
    Platform::Log::Debug("Analytics event {0} {1}", eventName, all.dump());
    // With 256 records kept, the oldest goes before the new one is added, so the count stays at
    // 256.
    if (events.size() >= kKeptEvents) events.erase(events.begin());
    events.push_back({eventName, std::move(all)});
}

void LocalAnalyticsSdk::UserSet(const AnalyticsProperties& p)
{
    for (const auto& [k, v] : p.items())
        userProperties[k] = v;
}
void LocalAnalyticsSdk::UserSetOnce(const AnalyticsProperties& p)
{
    for (const auto& [k, v] : p.items())
        if (!userProperties.contains(k)) userProperties[k] = v;
}
void LocalAnalyticsSdk::UserAdd(const AnalyticsProperties& p)
{
    for (const auto& [k, v] : p.items())
    {
        if (!v.is_number()) continue;
        // A missing property counts from 0, and the sum is stored as floating point: adding 3 to 2
        // leaves 5.0.
        const double old = userProperties.value(k, 0.0);
        userProperties[k] = old + v.get<double>();
    }
}
void LocalAnalyticsSdk::UserUnset(const std::vector<std::string>& names)
{
    for (const auto& n : names)
        userProperties.erase(n);
}
void LocalAnalyticsSdk::UserDelete()
{
    userProperties = AnalyticsProperties::object();
}
void LocalAnalyticsSdk::UserAppend(const AnalyticsProperties& p)
{
    for (const auto& [k, v] : p.items())
    {
        auto& list = userProperties[k];
        // A new key starts out as null and becomes an empty list here; an existing value that is
        // not a list is replaced as well.
        if (!list.is_array()) list = AnalyticsProperties::array();
        // A list is appended item by item, not nested: [1, 2] added to [0] gives [0, 1, 2].
        if (v.is_array())
            for (const auto& item : v)
                list.push_back(item);
        else
            list.push_back(v);
    }
}
void LocalAnalyticsSdk::SetSuperProperties(const AnalyticsProperties& p)
{
    for (const auto& [k, v] : p.items())
        superProperties[k] = v;
}
void LocalAnalyticsSdk::SetDynamicSuperProperties(std::function<AnalyticsProperties()> provider)
{
    m_Dynamic = std::move(provider);
}
void LocalAnalyticsSdk::EnableAutoTrack()
{
    autoTrack = true;
}
void LocalAnalyticsSdk::Login(const std::string& id)
{
    // The id is not stored and reaches the log only in masked form.
    Platform::Log::Debug("Analytics login {0}", Platform::MaskSecret(id));
}
void LocalAnalyticsSdk::Logout()
{
    Platform::Log::Debug("Analytics logout");
}

} // namespace Orvik
