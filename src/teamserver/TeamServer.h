#pragma once
// The team server stand-in: the team wire over plain TCP on a loopback address, one I/O
// thread of its own, the rules of TeamWorld. The game starts it for offline runs on the Basic
// table's "socket_ip"/"socket_port", orvik-server beside its game server (TeamServerHost);
// tests start it on a free port. The client code never uses it. It logs message ids, never the session key or payloads.

#include "teamserver/TeamWorld.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Orvik::TeamServer
{
struct TeamServerOptions
{
    std::string address = "127.0.0.1"; // only loopback addresses are served
    int port = 0;                      // 0: a free port, see Port()
    TeamRules rules;
    std::vector<std::string> blockedWords; // lower-cased by the word set
    // Whether a login's id and session key are accepted; without one every login is refused.
    std::function<bool(int64_t uid, const std::string& sessionKey)> checkLogin;
    // The player's name, look and level from the game server; none keeps what is known.
    std::function<std::optional<Profile>(int64_t uid)> profileOf;
    std::function<int64_t()> nowSeconds; // Unix seconds; default the system clock
    // Takes the price of a new team at the game server (called under the server's lock, on its
    // I/O thread); false refuses the creation. None: teams are free.
    std::function<bool(int64_t uid)> chargeCreate;
    // Pays the giver's reward of a life given to the request in that chat message at the game
    // server, once per message and giver (called under the server's lock, on its I/O thread);
    // false gives no life. None: no reward is paid by the server.
    std::function<bool(int64_t uid, uint64_t messageId)> payGift;
    // Where the state lives between runs; none keeps it in memory. saveState is called under
    // the server's lock; false (not stored) keeps the changes pending for the next save.
    std::function<std::optional<std::string>()> loadState;
    std::function<bool(const std::string& bytes)> saveState;
    // Changes are saved together, at most this often, and at the stop. A paid team, a life
    // given or taken and a change through WithWorld or SeedJson are saved at once. 0: every change.
    std::chrono::milliseconds saveEvery{200};
    // A connection whose unsent answers pass this many bytes does not read: it is closed.
    size_t maxQueuedBytes = 1u << 20;
    // A connection that has not logged in by then is closed, so idle sockets cannot pile up.
    std::chrono::milliseconds loginDeadline{20000};
    // Messages other than the login that are dropped before the connection is closed.
    int maxFramesBeforeLogin = 8;
    // The server's own share of the process's descriptors: connections past it are closed at
    // once, so a crowd never takes the descriptors the game's saves need. 0: a quarter of the
    // process's limit, at most 256.
    size_t maxConnections = 0;
    // Connections one player holds at once; a further login closes that player's oldest.
    size_t connectionsPerUid = 4;
    // A logged-in connection that sends nothing for this long (not even a keep-alive) is closed.
    std::chrono::milliseconds idleTimeout{60000};
    // Chat lines a player may send at once, and how many a minute come back after; a line
    // past them is answered TEAM_CHAT_TOO_FAST and not posted.
    double chatBurst = 5;
    double chatLinesPerMinute = 20;
};

class TeamServer
{
public:
    explicit TeamServer(TeamServerOptions options);
    ~TeamServer();
    TeamServer(const TeamServer&) = delete;
    TeamServer& operator=(const TeamServer&) = delete;

    bool Start(std::string* error = nullptr);
    void Stop();
    int Port() const { return m_Port; }

    // Replaces the state with a JSON fixture (the seed of `--team-seed` and of tests).
    bool SeedJson(const std::string& json, std::string* error = nullptr);
    // Reads or changes the state under the server's lock.
    void WithWorld(const std::function<void(TeamWorld&)>& action);
    // Tells every connected client that the server goes into maintenance.
    void BroadcastMaintain();
    // Tests: stop answering keep-alives (the client then reconnects).
    void SetAnswerLiveTicks(bool answer);
    size_t LoginCount() const;
    size_t SessionCount() const;
    // Accepts that failed (a full descriptor table and other passing errors); the loop goes on.
    size_t AcceptFailures() const;
    // The most connections kept at once (after Start), and the ones closed for being past it.
    size_t ConnectionBudget() const;
    size_t RefusedConnections() const;

    struct Impl; // the sessions reach it

private:
    std::unique_ptr<Impl> m_Impl;
    int m_Port = 0;
};
} // namespace Orvik::TeamServer
