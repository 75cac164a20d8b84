/*
 * Loads dictionaries into the text store and looks texts up by key. ReadData asks the resources
 * for a text asset; its callbacks pass the text to ParseData, which calls the helper, and then
 * fire a success or failure event. The helper has to be set before any text is parsed.
 */
#include "platform/framework/LocalizationComponent.h"

#include "platform/framework/EventComponent.h"
#include "platform/framework/LocalizationEvents.h"
#include "platform/framework/ResourceComponent.h"

namespace Platform
{
LocalizationComponent::LocalizationComponent(EventComponent& events, ResourceComponent& resources)
    : m_Events(events), m_Resources(resources)
{
}

LocalizationComponent::~LocalizationComponent() = default;

void LocalizationComponent::ReadData(const std::string& dictionaryAssetName, UserData userData, int priority)
{
    LoadAssetCallbacks callbacks;
    // Both callbacks capture this, so the component must still exist when the load ends.
    callbacks.success = [this](const std::string& assetName, Asset* asset, float duration, UserData data)
    {
        const bool parsed = ParseData(asset->Text(), data);
        // Unloaded only after parsing, because the helper reads the asset's own text, and on
        // failure as well as success.
        m_Resources.UnloadAsset(asset);
        if (parsed)
            m_Events.Fire(this, LoadDictionarySuccessEventArgs::Create(assetName, duration, data));
        else
            m_Events.Fire(this, LoadDictionaryFailureEventArgs::Create(
                                    assetName, fmt::format("Parse dictionary '{0}' failure.", assetName), data));
    };
    callbacks.failure =
        [this](const std::string& assetName, LoadResourceStatus status, const std::string& message, UserData data)
    {
        m_Events.Fire(this, LoadDictionaryFailureEventArgs::Create(
                                assetName,
                                fmt::format("Can not load dictionary '{0}' with status '{1}' and error message '{2}'.",
                                            assetName, LoadResourceStatusName(status), message),
                                data));
    };
    m_Resources.LoadAsset(dictionaryAssetName, priority, AssetKind::Text, std::move(callbacks), userData);
}

bool LocalizationComponent::ParseData(std::string_view dictionaryText, UserData userData)
{
    if (m_Helper == nullptr)
    {
        Log::Error("You must set localization helper first.");
        return false;
    }
    // An exception from the helper becomes a warning and false, so ReadData reports it as a failed
    // parse. Entries added before the failure are not taken back here.
    try
    {
        return m_Helper->ParseData(*this, dictionaryText, userData);
    }
    catch (const std::exception& ex)
    {
        Log::Warning("Can not parse dictionary data with exception '{0}'.", ex.what());
        return false;
    }
}

bool LocalizationComponent::AddRawString(const std::string& key, std::string value)
{
    // The first text for a key wins; replacing one takes a RemoveRawString first.
    if (key.empty() || m_Strings.count(key) != 0) return false;
    m_Strings.emplace(key, std::move(value));
    return true;
}

// The pointer leads into the map: adding other keys leaves it valid, removing this key or clearing
// the store does not.
const std::string* LocalizationComponent::GetRawString(const std::string& key) const
{
    auto found = m_Strings.find(key);
    return found == m_Strings.end() ? nullptr : &found->second;
}

std::string LocalizationComponent::GetString(const std::string& key) const
{
    const std::string* raw = GetRawString(key);
    return raw != nullptr ? *raw : Missing(key);
}

std::string LocalizationComponent::Missing(const std::string& key) const
{
    // insert reports true only for a key not yet in the set, which limits the warning to the first
    // miss.
    if (m_WarnedKeys.insert(key).second) Log::Warning("Localization key '{0}' is not found.", key);
    return key;
}
} // namespace Platform
