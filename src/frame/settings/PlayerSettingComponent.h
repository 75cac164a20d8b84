#pragma once
// Per-player settings: every name is prefixed with the current player id
// ("PlayerSetting_{0}_{1}") and passed to the framework's settings store. SetPlayerId
// also moves the settings that older versions kept globally, once per device.
// The per-player setters do not save; callers that must keep a change call Save.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Platform
{
class SettingComponent;
}

namespace Orvik
{

class PlayerSettingComponent
{
public:
    static constexpr const char* PlayerSettingVersion = "PlayerSettingVersion";
    static constexpr const char* PlayerSettingVersionV2 = "v2";
    static constexpr const char* PlayerSettingVersionV3 = "v3";

    void SetSettingManager(Platform::SettingComponent* store) { m_SettingManager = store; }
    Platform::SettingComponent* SettingManager() const { return m_SettingManager; }
    void SetPlayerId(int64_t playerId);
    int64_t PlayerId() const { return _playerId; }

    // The store key of a per-player name (warns while the player id is 0).
    std::string GetPlayerSettingName(const std::string& name) const;

    bool HasSetting(const std::string& name) const;
    void RemoveSetting(const std::string& name);
    bool GetBool(const std::string& name, bool defaultValue = false) const;
    void SetBool(const std::string& name, bool value);
    int32_t GetInt(const std::string& name, int32_t defaultValue = 0) const;
    void SetInt(const std::string& name, int32_t value);
    float GetFloat(const std::string& name, float defaultValue = 0.0f) const;
    void SetFloat(const std::string& name, float value);
    std::string GetString(const std::string& name, std::string defaultValue = {}) const;
    void SetString(const std::string& name, std::string value);
    nlohmann::json GetObject(const std::string& name, nlohmann::json defaultValue = nullptr) const;
    void SetObject(const std::string& name, const nlohmann::json& value);
    template <class T> T GetObject(const std::string& name, T defaultValue) const
    {
        const nlohmann::json j = GetObject(name, nlohmann::json());
        if (j.is_null()) return defaultValue;
        try
        {
            return j.get<T>();
        }
        catch (const std::exception&)
        {
            return defaultValue;
        }
    }

    // Whole store (no prefix): every player's and every global setting.
    int Count() const;
    std::vector<std::string> GetAllSettingNames() const;
    void GetAllSettingNames(std::vector<std::string>& results) const;
    void RemoveAllSettings();
    bool Save();

private:
    enum class Kind : int32_t
    {
        Bool = 0,
        Int = 1,
        Float = 2,
        String = 3,
        IntList = 4,
    };
    bool MigrateV2();
    bool MigrateV3();
    bool MigrateV4();
    void MoveKey(const std::string& oldKey, const std::string& newName, Kind kind);
    void MoveByPrefix(const std::string& oldPrefix, const std::string& newPrefix, Kind kind);
    bool Ready() const;

    Platform::SettingComponent* m_SettingManager = nullptr;
    int64_t _playerId = 0;
};

} // namespace Orvik
