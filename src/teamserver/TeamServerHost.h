#pragma once
// The team server beside a game server's store, as the game's offline runs and orvik-server
// both host it: its rules from the loaded tables, its state, a new team's price and a life
// gift's reward kept in that store (so the server, not the client, takes and pays them), its
// logins checked against the store's accounts, and the bag of lives that the game server's
// requests of this process exchange (LifeBagHooks).

#include "teamserver/TeamLoginCheck.h"
#include "teamserver/TeamServer.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Orvik::GameServer
{
class GameServerStore;
}

namespace Orvik::TeamServer
{
// An item and its amount, a Teamconfig "item,amount" value.
struct StoredPrice
{
    int32_t itemId = 0;
    int32_t amount = 0;
};

// What the tables say of teams: the server's address (Basic "socket_ip" and "socket_port"),
// the limits (Teamconfig, Teambadges), the blocked words (Sensitivewordenglish), the price of
// a team and the reward of a life given. A missing or unreadable price is none (logged).
struct TeamTableRules
{
    std::string address;
    std::string portText;    // as the table has it
    std::optional<int> port; // none when that is no port from 1 to 65535
    TeamRules rules;
    std::vector<std::string> blockedWords;
    std::optional<StoredPrice> createPrice;
    std::optional<StoredPrice> giftReward;
};
TeamTableRules TeamRulesFromTables();

struct TeamServerHostSettings
{
    std::string address = "127.0.0.1";
    int port = 0;                   // 0: the system chooses
    std::filesystem::path database; // the game server's store file
    TeamTableRules tables;
    // The store never registered the device's player (an offline run): that player, told
    // through LoginCheck, logs in and pays on the device only.
    bool trustUnknownAccounts = false;
    std::string seedFile; // a JSON fixture that replaces the stored teams; empty: none
    // No game beside the server tells it the players: their name, look and level are read
    // from their stored state at each login.
    bool profilesFromStore = false;
};

// The store holds no account of this player, by a lookup that succeeded (a failed one is no
// proof, so such a player is not paid on the device alone).
bool NeverRegistered(GameServer::GameServerStore& store, int64_t uid);

class TeamServerHost
{
public:
    TeamServerHost() = default;
    ~TeamServerHost(); // stops
    TeamServerHost(const TeamServerHost&) = delete;
    TeamServerHost& operator=(const TeamServerHost&) = delete;

    // Opens the store (teams live in memory when it does not open), starts the server and
    // fills this process's bag hooks. False (error filled) when the server did not start.
    bool Start(TeamServerHostSettings settings, std::string* error = nullptr);
    // Empties the bag hooks and stops the server.
    void Stop();

    TeamServer* Server() { return m_Server.get(); }
    TeamLoginCheck* LoginCheck() { return m_LoginCheck.get(); }
    int Port() const { return m_Server ? m_Server->Port() : 0; }

private:
    void InstallLifeBag();

    std::unique_ptr<GameServer::GameServerStore> m_Store;
    std::unique_ptr<TeamLoginCheck> m_LoginCheck;
    std::unique_ptr<TeamServer> m_Server;
    bool m_Hooked = false;
};
} // namespace Orvik::TeamServer
