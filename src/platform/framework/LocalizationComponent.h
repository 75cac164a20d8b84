#pragma once
// Localisation: the current language and the store of texts by key. Dictionaries are
// parsed by a pluggable helper (the app frame plugs in its XML parser); the helper adds
// entries through AddRawString, which refuses an empty key or a key already present.
// GetString of a missing key answers the key itself and warns once per key.

#include "platform/core/Log.h"
#include "platform/framework/FrameworkComponent.h"
#include "platform/framework/Language.h"
#include "platform/framework/ResourceTypes.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace Platform
{
class EventComponent;
class ResourceComponent;
class LocalizationComponent;

class ILocalizationHelper
{
public:
    virtual ~ILocalizationHelper() = default;
    // Adds the entries of the text to the store; false when the text was not read whole.
    virtual bool ParseData(LocalizationComponent& store, std::string_view dictionaryText, UserData userData) = 0;
};

class LocalizationComponent final : public FrameworkComponent
{
public:
    LocalizationComponent(EventComponent& events, ResourceComponent& resources);
    ~LocalizationComponent() override;

    Language GetLanguage() const { return m_Language; }
    void SetLanguage(Language language) { m_Language = language; }
    std::string_view LanguageName() const { return Platform::LanguageName(m_Language); }
    // The device language as the engine reports it; English when unknown.
    Language SystemLanguage() const { return m_SystemLanguage; }
    void SetSystemLanguage(Language language) { m_SystemLanguage = language; }

    void SetHelper(std::unique_ptr<ILocalizationHelper> helper) { m_Helper = std::move(helper); }
    ILocalizationHelper* Helper() const { return m_Helper.get(); }

    // Reads a dictionary asset through the resources (priority 0 by default); the result is
    // published as LoadDictionarySuccessEventArgs / LoadDictionaryFailureEventArgs.
    void ReadData(const std::string& dictionaryAssetName, UserData userData = nullptr, int priority = 0);
    // Hands a text to the helper directly (the built-in default dictionary).
    bool ParseData(std::string_view dictionaryText, UserData userData = nullptr);

    bool AddRawString(const std::string& key, std::string value);
    bool HasRawString(const std::string& key) const { return m_Strings.count(key) != 0; }
    // The stored text, or none.
    const std::string* GetRawString(const std::string& key) const;
    bool RemoveRawString(const std::string& key) { return m_Strings.erase(key) != 0; }
    void RemoveAllRawStrings() { m_Strings.clear(); }
    int DictionaryCount() const { return static_cast<int>(m_Strings.size()); }

    std::string GetString(const std::string& key) const;
    // The stored text used as a "{0}" format; a bad format answers the raw text with a warning.
    template <typename... Args> std::string GetString(const std::string& key, const Args&... args) const
    {
        const std::string* raw = GetRawString(key);
        if (raw == nullptr) return Missing(key);
        return Log::FormatRuntime(*raw, fmt::make_format_args(args...));
    }

private:
    std::string Missing(const std::string& key) const;

    EventComponent& m_Events;       // created before this component by the framework root
    ResourceComponent& m_Resources; // likewise
    std::unique_ptr<ILocalizationHelper> m_Helper;
    Language m_Language = Language::English;
    Language m_SystemLanguage = Language::English;
    std::map<std::string, std::string> m_Strings;
    mutable std::set<std::string> m_WarnedKeys;
};
} // namespace Platform
