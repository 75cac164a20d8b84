/*
 * Loads name and value pairs from a text asset and serves them as typed values. ReadData starts a
 * load whose callback runs ParseData, which stores lines through AddConfig, and then fires a
 * success or failure event. Values stay text in m_Values; each typed getter converts on every call
 * and falls back to the caller's default.
 */
#include "platform/framework/ConfigComponent.h"

#include "platform/framework/EventComponent.h"
#include "platform/framework/ResourceComponent.h"

#include <charconv>
#include <sstream>

namespace Platform
{
ConfigComponent::ConfigComponent(EventComponent& events, ResourceComponent& resources)
    : m_Events(events), m_Resources(resources)
{
}

void ConfigComponent::ReadData(const std::string& configAssetName, UserData userData, int priority)
{
    LoadAssetCallbacks callbacks;
    // Both callbacks capture this, so the component must still exist when a load finishes.
    callbacks.success = [this](const std::string& assetName, Asset* asset, float duration, UserData data)
    {
        const bool parsed = ParseData(asset->Text());
        // Parsing copies what it needs into m_Values, so the asset can be released before the
        // event fires, whether or not the text was good.
        m_Resources.UnloadAsset(asset);
        if (parsed)
            m_Events.Fire(this, LoadConfigSuccessEventArgs::Create(assetName, duration, data));
        else
            m_Events.Fire(this, LoadConfigFailureEventArgs::Create(assetName, "config text is broken", data));
    };
    callbacks.failure =
        [this](const std::string& assetName, LoadResourceStatus, const std::string& message, UserData data)
    { m_Events.Fire(this, LoadConfigFailureEventArgs::Create(assetName, message, data)); };
    m_Resources.LoadAsset(configAssetName, priority, AssetKind::Text, std::move(callbacks), userData);
}

// Stops at the first bad line but keeps the pairs added before it, so a failed parse can leave
// part of a file in m_Values.
bool ConfigComponent::ParseData(std::string_view text)
{
    std::istringstream in{std::string(text)};
    std::string line;
    while (std::getline(in, line))
    {
        // getline strips only the newline; without this, text with CRLF line ends would keep a
        // carriage return in each value.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const size_t tab = line.find('\t');
        // Only the first tab separates: "a<TAB>b<TAB>c" stores "b<TAB>c" under "a". A line without
        // a tab, even one of spaces, fails.
        if (tab == std::string::npos || !AddConfig(line.substr(0, tab), line.substr(tab + 1))) return false;
    }
    return true;
}

bool ConfigComponent::AddConfig(const std::string& name, std::string value)
{
    if (name.empty()) return false;
    // emplace never overwrites, so a repeated name keeps its first value and returns false.
    return m_Values.emplace(name, std::move(value)).second;
}

std::string ConfigComponent::GetString(const std::string& name, std::string defaultValue) const
{
    auto found = m_Values.find(name);
    return found == m_Values.end() ? defaultValue : found->second;
}

int ConfigComponent::GetInt(const std::string& name, int defaultValue) const
{
    auto found = m_Values.find(name);
    if (found == m_Values.end()) return defaultValue;
    int value = 0;
    const std::string& text = found->second;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number within range: "12" gives 12, while "12px", "+12", " 12" and
    // an empty value give the default.
    return ec == std::errc() && end == text.data() + text.size() ? value : defaultValue;
}

float ConfigComponent::GetFloat(const std::string& name, float defaultValue) const
{
    auto found = m_Values.find(name);
    if (found == m_Values.end()) return defaultValue;
    float value = 0.0f;
    const std::string& text = found->second;
    // from_chars ignores the locale, so the decimal separator is always a point.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : defaultValue;
}

bool ConfigComponent::GetBool(const std::string& name, bool defaultValue) const
{
    auto found = m_Values.find(name);
    if (found == m_Values.end()) return defaultValue;
    // Only these exact spellings count; "TRUE" or "yes" gives the default.
    if (found->second == "true" || found->second == "True" || found->second == "1") return true;
    if (found->second == "false" || found->second == "False" || found->second == "0") return false;
    return defaultValue;
}
} // namespace Platform
