/*
 * Stores settings per player by building a prefixed key and handing it to the shared settings
 * store, which this class points to but does not own. Each store access first passes Ready, so
 * without a store the getters return the caller's default and the setters do nothing. SetPlayerId
 * picks the player for all later keys and moves old unprefixed settings under that player. The
 * store therefore has to be set before the id, and the id before any per-player read or write.
 */
#include "frame/settings/PlayerSettingComponent.h"

#include "platform/core/Log.h"
#include "platform/framework/SettingComponent.h"

#include <fmt/format.h>
#include <utility>

namespace Orvik
{

// Logs an error on every call while no store is set, so frequent reads without one fill the log.
bool PlayerSettingComponent::Ready() const
{
    if (m_SettingManager != nullptr) return true;
    Platform::Log::Error("PlayerSettingComponent: no settings store");
    return false;
}

// Player 42 and "SoundTest" give "PlayerSetting_42_SoundTest". Id 0 only warns and still yields a
// key, so values written before the id is set stay under "PlayerSetting_0_" and are not found for
// the real player.
std::string PlayerSettingComponent::GetPlayerSettingName(const std::string& name) const
{
    if (_playerId == 0)
        Platform::Log::Warning("PlayerSettingComponent: PlayerId is 0 when GetPlayerSettingName {0}", name);
    return fmt::format("PlayerSetting_{0}_{1}", _playerId, name);
}

bool PlayerSettingComponent::HasSetting(const std::string& name) const
{
    return Ready() && m_SettingManager->HasSetting(GetPlayerSettingName(name));
}
void PlayerSettingComponent::RemoveSetting(const std::string& name)
{
    if (Ready()) m_SettingManager->RemoveSetting(GetPlayerSettingName(name));
}
bool PlayerSettingComponent::GetBool(const std::string& name, bool defaultValue) const
{
    return Ready() ? m_SettingManager->GetBool(GetPlayerSettingName(name), defaultValue) : defaultValue;
}
void PlayerSettingComponent::SetBool(const std::string& name, bool value)
{
    if (Ready()) m_SettingManager->SetBool(GetPlayerSettingName(name), value);
}
int32_t PlayerSettingComponent::GetInt(const std::string& name, int32_t defaultValue) const
{
    return Ready() ? m_SettingManager->GetInt(GetPlayerSettingName(name), defaultValue) : defaultValue;
}
void PlayerSettingComponent::SetInt(const std::string& name, int32_t value)
{
    if (Ready()) m_SettingManager->SetInt(GetPlayerSettingName(name), value);
}
float PlayerSettingComponent::GetFloat(const std::string& name, float defaultValue) const
{
    return Ready() ? m_SettingManager->GetFloat(GetPlayerSettingName(name), defaultValue) : defaultValue;
}
void PlayerSettingComponent::SetFloat(const std::string& name, float value)
{
    if (Ready()) m_SettingManager->SetFloat(GetPlayerSettingName(name), value);
}
std::string PlayerSettingComponent::GetString(const std::string& name, std::string defaultValue) const
{
    // Only one side of the conditional runs, so defaultValue is moved from only when the store
    // takes it and is still intact when returned directly.
    return Ready() ? m_SettingManager->GetString(GetPlayerSettingName(name), std::move(defaultValue)) : defaultValue;
}
void PlayerSettingComponent::SetString(const std::string& name, std::string value)
{
    if (Ready()) m_SettingManager->SetString(GetPlayerSettingName(name), std::move(value));
}
nlohmann::json PlayerSettingComponent::GetObject(const std::string& name, nlohmann::json defaultValue) const
{
    return Ready() ? m_SettingManager->GetObject(GetPlayerSettingName(name), std::move(defaultValue)) : defaultValue;
}
void PlayerSettingComponent::SetObject(const std::string& name, const nlohmann::json& value)
{
    if (Ready()) m_SettingManager->SetObject(GetPlayerSettingName(name), value);
}

int PlayerSettingComponent::Count() const
{
    return Ready() ? m_SettingManager->Count() : 0;
}
std::vector<std::string> PlayerSettingComponent::GetAllSettingNames() const
{
    return Ready() ? m_SettingManager->GetAllSettingNames() : std::vector<std::string>{};
}
void PlayerSettingComponent::GetAllSettingNames(std::vector<std::string>& results) const
{
    // Cleared before the store is tested, so a caller without a store gets an empty list and not
    // its old contents.
    results.clear();
    if (Ready()) m_SettingManager->GetAllSettingNames(results);
}
// The version marker goes with the rest, so the next SetPlayerId runs MigrateV2 again.
void PlayerSettingComponent::RemoveAllSettings()
{
    if (Ready()) m_SettingManager->RemoveAllSettings();
}
bool PlayerSettingComponent::Save()
{
    return Ready() && m_SettingManager->Save();
}

void PlayerSettingComponent::SetPlayerId(int64_t playerId)
{
    // Set before the migrations because MoveKey builds the new keys from it.
    _playerId = playerId;
    if (!Ready()) return;
    // Each result is kept in a variable first; calling the steps inside the || test would skip the
    // later ones as soon as one returned true.
    const bool v2 = MigrateV2();
    const bool v3 = MigrateV3();
    const bool v4 = MigrateV4();
    if (v2 || v3 || v4) m_SettingManager->Save();
}

// Copies one global value to the current player's key with the getter and setter of its kind, then
// drops the old key. A missing old key is passed over, so no defaults are written for it. The
// store has to be set, which SetPlayerId checks beforehand.
void PlayerSettingComponent::MoveKey(const std::string& oldKey, const std::string& newName, Kind kind)
{
    Platform::SettingComponent& store = *m_SettingManager;
    if (!store.HasSetting(oldKey)) return;
    const std::string newKey = GetPlayerSettingName(newName);
    switch (kind)
    {
    case Kind::Bool:
        store.SetBool(newKey, store.GetBool(oldKey));
        break;
    case Kind::Int:
        store.SetInt(newKey, store.GetInt(oldKey));
        break;
    case Kind::Float:
        store.SetFloat(newKey, store.GetFloat(oldKey));
        break;
    case Kind::String:
        store.SetString(newKey, store.GetString(oldKey));
        break;
    case Kind::IntList:
        store.SetObject(newKey, store.GetObject(oldKey, nlohmann::json::array()));
        break;
    }
    // Comes after the copy so the value is read first. The new key starts with "PlayerSetting_",
    // which none of the old names do, so this does not delete what was just written.
    store.RemoveSetting(oldKey);
}

void PlayerSettingComponent::MoveByPrefix(const std::string& oldPrefix, const std::string& newPrefix, Kind kind)
{
    // Works on a list of names taken beforehand, because MoveKey adds and removes keys during the
    // loop.
    const std::vector<std::string> names = m_SettingManager->GetAllSettingNames();
    for (const std::string& name : names)
    {
        // Only a match at position 0 counts. The rest of the name is kept: for player 42, the old
        // "Active" prefix followed by 7 becomes "PlayerSetting_42_Active_7".
        if (name.rfind(oldPrefix, 0) != 0) continue;
        MoveKey(name, newPrefix + name.substr(oldPrefix.size()), kind);
    }
}

bool PlayerSettingComponent::MigrateV2()
{
    // The marker key has no player prefix, so the first player set on a device receives the old
    // global values and later players find nothing to move.
    if (m_SettingManager->HasSetting(PlayerSettingVersion)) return false;
    static const std::pair<const char*, Kind> kKeys[] = {
        {"Setting.CG", Kind::Bool},
        {"Setting.UserInitOnline", Kind::Bool},
        {"clientGroupVersion", Kind::String},
        {"clientAbTestVersion", Kind::String},
        {"regionVersion", Kind::Int},
        {"groupVersion", Kind::String},
        {"abTestVersion", Kind::String},
        {"GuideTrigger", Kind::String},
        {"WinBuff_CrabNumber", Kind::Int},
        {"TaskPoint", Kind::IntList},
        {"SoundTest", Kind::String},
        {"ServerUserInfo", Kind::String},
        {"ServerBaseInfo", Kind::String},
        {"ServerItemInfo", Kind::String},
        {"ServerTaskInfo", Kind::String},
        {"strServerHeadInfoKey", Kind::String},
        {"strServerMiniGameInfoKey", Kind::String},
        {"strServerSkinInfoKey", Kind::String},
        {"strSign", Kind::String},
        {"ServerUserActionInfo", Kind::String},
    };
    for (const auto& [key, kind] : kKeys)
        MoveKey(key, key, kind);
    MoveByPrefix("MasterChef______________Rule", "MasterChef_Rule_", Kind::Int);
    MoveByPrefix("Active______________", "Active_", Kind::Int);
    MoveByPrefix("-------------ContinuousBoxes_", "ContinuousBoxes_", Kind::String);
    MoveByPrefix("head", "head", Kind::Bool);
    // Written after the moves: if one of them throws, the marker is still absent and the next call
    // tries again, passing over keys already moved.
    m_SettingManager->SetString(PlayerSettingVersion, PlayerSettingVersionV2);
    return true;
}

bool PlayerSettingComponent::MigrateV3()
{
    return m_SettingManager->HasSetting(PlayerSettingVersion) &&
           m_SettingManager->GetString(PlayerSettingVersion) == PlayerSettingVersionV2;
}

bool PlayerSettingComponent::MigrateV4()
{
    return m_SettingManager->HasSetting(PlayerSettingVersion) &&
           m_SettingManager->GetString(PlayerSettingVersion) == PlayerSettingVersionV3;
}

} // namespace Orvik
