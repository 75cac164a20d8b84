#pragma once
// The stand-in's database: accounts, the state of each player and the answers it gave, in one
// SQLite file (or in memory). Every handled request runs inside one Transaction, so a grant,
// the player's state and the record that de-duplicates its replay commit together or not at
// all. One connection, used by one thread at a time (the caller serialises).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace Orvik::GameServer
{
struct Account
{
    int64_t uid = 0;
    int64_t playerId = 0;
    std::string sk;        // the account secret the server handed out at registration
    std::string device;    // the key the registration sent; accounts made before secrets: sk
    std::string uniqueKey; // empty before the first login
    int32_t sequence = 0;  // the highest request sequence answered
};

// An answer kept for a player's request sequence.
struct StoredAnswer
{
    std::string method;
    int32_t code = 0;
    std::string data; // MessagePack bytes of the response record
};

class GameServerStore
{
public:
    // The first uid handed out: every bot and rival id of the boards lies below it.
    static constexpr int64_t FirstUid = 100'001;

    GameServerStore() = default;
    ~GameServerStore();
    GameServerStore(const GameServerStore&) = delete;
    GameServerStore& operator=(const GameServerStore&) = delete;

    // ":memory:" for a store that lives with the object. False (error filled) when the file
    // cannot be opened or its tables made.
    bool Open(const std::string& path, std::string* error = nullptr);
    bool IsOpen() const { return m_Db != nullptr; }

    // Begin, then Commit or Rollback; a transaction left open is rolled back by its end.
    class Transaction
    {
    public:
        explicit Transaction(GameServerStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        bool Ok() const { return m_Open; }
        bool Commit();

    private:
        GameServerStore& m_Store;
        bool m_Open = false;
    };

    // Each false/none on a database error (logged).
    std::optional<Account> FindAccountBySk(const std::string& sk);
    std::optional<Account> FindAccountByUid(int64_t uid);
    // device: the key the registration sent; empty for the same text as sk.
    std::optional<Account> CreateAccount(const std::string& sk, const std::string& device = {});
    bool SetSession(int64_t uid, const std::string& uniqueKey);
    bool SetSequence(int64_t uid, int32_t sequence);

    std::optional<std::string> LoadState(int64_t playerId);
    bool SaveState(int64_t playerId, const std::string& state);

    // The team server stand-in's state, one blob.
    std::optional<std::string> LoadTeamState();
    bool SaveTeamState(const std::string& data);

    std::optional<StoredAnswer> FindAnswer(int64_t playerId, int32_t sequence);
    bool SaveAnswer(int64_t playerId, int32_t sequence, const StoredAnswer& answer);

    int64_t CountAnswers(); // tests and the bench

private:
    bool Exec(const char* sql);
    bool AddDeviceColumn();
    sqlite3_stmt* Prepare(const char* sql);
    std::optional<Account> ReadAccount(sqlite3_stmt* statement);

    sqlite3* m_Db = nullptr;
};
} // namespace Orvik::GameServer
