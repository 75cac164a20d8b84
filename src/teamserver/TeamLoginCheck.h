#pragma once
// Who the team server beside the game lets in: an account the game server's store holds,
// with the key the store gave it. Where that store never registered this device's player (an
// offline run) or cannot be read, the one player the game is logged in as, with the key the
// game holds. Every other uid is refused, in every mode. Safe to call from the server's I/O
// thread while the game tells its player from its own.

#include <cstdint>
#include <mutex>
#include <string>

namespace Orvik::GameServer
{
class GameServerStore;
}

namespace Orvik::TeamServer
{
class TeamLoginCheck
{
public:
    // `store` may be null (it could not be opened); it outlives this. `devicePlayerUnregistered`:
    // the store never registered the device's player (offline runs).
    TeamLoginCheck(GameServer::GameServerStore* store, bool devicePlayerUnregistered)
        : m_Store(store), m_DevicePlayerUnregistered(devicePlayerUnregistered)
    {
    }

    void SetDevicePlayer(int64_t uid, std::string key);
    bool Accepts(int64_t uid, const std::string& key) const;

private:
    GameServer::GameServerStore* m_Store;
    bool m_DevicePlayerUnregistered;
    mutable std::mutex m_Mutex;
    int64_t m_Uid = 0;
    std::string m_Key;
};
} // namespace Orvik::TeamServer
