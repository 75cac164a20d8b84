/*
 * Decides whether a uid and key may log in, from the store first and then from the device's
 * player.
 */
#include "teamserver/TeamLoginCheck.h"

#include "gameserver/GameServerStore.h"

namespace Orvik::TeamServer
{
void TeamLoginCheck::SetDevicePlayer(int64_t uid, std::string key)
{
    std::lock_guard lock(m_Mutex);
    m_Uid = uid;
    m_Key = std::move(key);
}

bool TeamLoginCheck::Accepts(int64_t uid, const std::string& key) const
{
    if (uid == 0 || key.empty()) return false;
    if (m_Store != nullptr)
    {
        // A uid found in the store is settled here; a wrong key does not fall through to the
        // device's player.
        if (const auto account = m_Store->FindAccountByUid(uid)) return account->sk == key;
        if (!m_DevicePlayerUnregistered) return false;
    }
    std::lock_guard lock(m_Mutex);
    return uid == m_Uid && key == m_Key;
}
} // namespace Orvik::TeamServer
