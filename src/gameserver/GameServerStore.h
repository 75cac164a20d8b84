#pragma once
// The stand-in's database: accounts, the state of each player and the answers it gave, in one
// SQLite file (or in memory). Every handled request runs inside one Transaction, so a grant,
// the player's state and the record that de-duplicates its replay commit together or not at
// all. One connection, used by one thread at a time (the caller serialises). Its statements
// are prepared once and kept. Readers beside it (OpenReader) are connections of their own that
// only read, so requests read without waiting for the writer's transaction. The log is copied into the database file
// (and synced) by a thread of the store's own, on a connection of its own, so no request waits for the disk: when it
// has grown, and at the latest UpkeepWindow after a commit. The log itself is synced by the frame loop's durable commit
// (one sync for the frame's requests) or at close, where it is also copied whole and cut, so after a clean close the
// database file alone holds the store. The game server's own store is copied to its backup (BackupPath) in the same
// window and at a clean close: the backup is never more than UpkeepWindow of commits older than the store. Every
// transaction counts itself in the store, so a store that opens with fewer commits or accounts than its backup is
// known to have lost some. A write that fails (a full disk, a read-only folder) is logged with the file's path and
// counted as a failed save.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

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
    int32_t sequence = 0;  // the newest request sequence answered (serial order: it wraps)
};

// Lives a stored request took out of the team server's bag, kept until the bag has let them go:
// the request commits them with its grant, the bag applies them after (once per id).
struct LifeTake
{
    int64_t id = 0;
    int64_t uid = 0;
    std::vector<int32_t> indexes;
};

// What a read found: a row, none, or nothing because the read failed (logged). A failed read is
// no missing row: a caller that would start afresh or run a request anew on none asks Failed().
// Compare it to another optional as Row(): the base's comparison with a value is picked otherwise.
template <class T> class Found : public std::optional<T>
{
public:
    Found() = default;
    Found(std::nullopt_t) {}
    Found(T value) : std::optional<T>(std::move(value)) {}
    static Found Failure()
    {
        Found failed;
        failed.m_Failed = true;
        return failed;
    }
    bool Failed() const { return m_Failed; }
    const std::optional<T>& Row() const { return *this; }

private:
    bool m_Failed = false;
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

    GameServerStore();
    ~GameServerStore();
    GameServerStore(const GameServerStore&) = delete;
    GameServerStore& operator=(const GameServerStore&) = delete;

    // ":memory:" for a store that lives with the object. The game server opens its own store
    // as `owner`: a file that does not read (damaged, cut off, not a database), or one that
    // holds fewer commits or accounts than its backup (its log lost, cut or overwritten, the
    // file emptied or gone), is then set aside as AsidePath with a logged error naming it, and
    // its last backup comes back (or, without one, an empty store), logged with the accounts it
    // holds; backups are taken in each window and at a clean close. Other connections to the
    // same file (the team server's, readers beside) do neither. False (error filled) when the
    // file cannot be opened or its tables made.
    bool Open(const std::string& path, std::string* error = nullptr, bool owner = false);
    // The log's longest length in 4 kB pages, and the size its file keeps (set before Open).
    // Past it a commit copies the log into the database itself, syncs included, while every
    // other request waits: a device's requests never come near it, a busy server's filled the
    // device's ceiling many times a second.
    static constexpr int DeviceLogCeilingPages = 2048;  // 8 MB
    static constexpr int ServerLogCeilingPages = 16384; // 64 MB
    // The longest a commit stays only in the log, and the owner's backup older than the store.
    static constexpr std::chrono::seconds UpkeepWindow{30};
    void SetLogCeiling(int pages);
    // A connection that only reads the store another opened at path: no tables made, no log
    // copied or synced, no backup; a write through it fails. False for a store in memory.
    bool OpenReader(const std::string& path, std::string* error = nullptr);
    bool IsOpen() const { return m_Db != nullptr; }
    const std::string& Path() const { return m_Path; }
    bool IsFile() const;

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

    // Inside a Transaction: one request's writes among others', undone alone (by its end)
    // unless released.
    class Savepoint
    {
    public:
        explicit Savepoint(GameServerStore& store);
        ~Savepoint();
        Savepoint(const Savepoint&) = delete;
        Savepoint& operator=(const Savepoint&) = delete;
        bool Ok() const { return m_Open; }
        bool Release();
        // False when the writes could not be undone: the whole transaction must then go.
        bool Undo();

    private:
        GameServerStore& m_Store;
        bool m_Open = false;
    };
    // False once a failed write (a full disk does this) has ended the open transaction.
    bool InTransaction() const;

    // The reads until its end see one state of the store and find it once: a read on its own
    // begins and ends a read of its own, and each begin after another connection's commit
    // takes the log's locks and reads the changed pages again. Inside an open transaction it
    // does nothing.
    class ReadSnapshot
    {
    public:
        explicit ReadSnapshot(GameServerStore& store);
        ~ReadSnapshot();
        ReadSnapshot(const ReadSnapshot&) = delete;
        ReadSnapshot& operator=(const ReadSnapshot&) = delete;

    private:
        GameServerStore& m_Store;
        bool m_Open = false;
    };

    // Each false/none on a database error (logged); the reads tell a failure from a missing row.
    Found<Account> FindAccountBySk(const std::string& sk);
    Found<Account> FindAccountByUid(int64_t uid);
    Found<Account> FindAccountByPlayerId(int64_t playerId);
    // device: the key the registration sent; empty for the same text as sk.
    Found<Account> CreateAccount(const std::string& sk, const std::string& device = {});
    bool SetSession(int64_t uid, const std::string& uniqueKey);
    bool SetSequence(int64_t uid, int32_t sequence);
    // SetSequence for a request of the session uniqueKey: true when the stored number moved,
    // false when the row holds another session or a number not older (another connection
    // answered meanwhile); none on a database error.
    std::optional<bool> MoveSequence(int64_t uid, int32_t sequence, const std::string& uniqueKey);

    Found<std::string> LoadState(int64_t playerId);
    // Whether the stored state is `expected` (none: no row), compared where SQLite holds it.
    Found<bool> StateIs(int64_t playerId, const std::optional<std::string>& expected);
    bool SaveState(int64_t playerId, const std::string& state);

    // The team server stand-in's state, one blob.
    std::optional<std::string> LoadTeamState();
    bool SaveTeamState(const std::string& data);

    // The takes from the bag of lives not yet applied, oldest first.
    std::optional<int64_t> AddLifeTake(int64_t uid, const std::vector<int32_t>& indexes);
    std::vector<LifeTake> PendingLifeTakes();
    bool RemoveLifeTake(int64_t id);

    // The giver's reward of one life gift (a chat message), paid once: true when it was not
    // recorded before, false when it was; none on a database error.
    std::optional<bool> MarkGiftPaid(int64_t messageId, int64_t uid);

    Found<StoredAnswer> FindAnswer(int64_t playerId, int32_t sequence);
    bool SaveAnswer(int64_t playerId, int32_t sequence, const StoredAnswer& answer);
    // A player's answers are kept for the numbers less than KeptAnswers behind the newest (in
    // the wrapping order): a client repeats only what its cache still holds, all of it sent
    // after the newest answered before. An older number finds no answer and is refused.
    static constexpr uint32_t KeptAnswers = 1024;
    static bool KeepsAnswer(int32_t sequence, int32_t newest)
    {
        return static_cast<uint32_t>(newest) - static_cast<uint32_t>(sequence) < KeptAnswers;
    }
    // Drops the answers that the move of the newest number from newestBefore to newest leaves
    // behind: the one row that falls out when it moves by one, else every row outside the
    // window (the numbers jumped, or newest is newestBefore: a login's tidy-up of older stores).
    bool DropOldAnswers(int64_t playerId, int32_t newest, int32_t newestBefore);

    int64_t CountAnswers(); // tests and the bench

    // Copies the open store whole to its backup (replaced only by a whole copy); the owner's
    // store also does this itself each window and at a clean close. False (logged) when none
    // was taken.
    bool BackUp();
    // "<store>.backup": the copy that comes back when the store does not read.
    static std::string BackupPath(const std::string& path);
    // "<store>.bad": where a store that does not read is kept.
    static std::string AsidePath(const std::string& path);

private:
    // A kept statement for one use: reset and unbound when the use ends.
    class Use
    {
    public:
        explicit Use(sqlite3_stmt* statement) : m_Statement(statement) {}
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;
        sqlite3_stmt* get() const { return m_Statement; }
        explicit operator bool() const { return m_Statement != nullptr; }

    private:
        sqlite3_stmt* m_Statement;
    };

    bool OpenFile(const std::string& path, std::string& why, bool& damaged, bool owner);
    // problem: what is wrong with it, as the log line says it after the file's name
    void SetAside(const std::string& path, const std::string& problem);
    bool QuickCheck(std::string& why);
    bool Exec(const char* sql);
    bool AddDeviceColumn();
    bool KeyAnswersByRequest();
    // upkeep false: a store closed as found, to be set aside (no copy of its log, no backup)
    void Close(bool upkeep = true);
    void StartCheckpoints(const std::string& path);
    // sql is one of this file's constant texts: the kept statement is found by its address.
    Use Prepared(const char* sql);
    // Steps a statement that writes; false (logged, counted as a failed save) unless it ran.
    bool Wrote(const Use& statement, const char* what);
    bool Run(const char* sql, const char* what); // a kept statement without bindings that writes
    void WriteFailed(const char* what);
    void RollBack();
    // Logs a read that failed: what was read, for whom (never a key), and SQLite's message.
    void ReadFailed(const std::string& what);
    // uid: the one looked up (none: found by its key)
    Found<Account> ReadAccount(const Use& statement, std::optional<int64_t> uid);

    class Checkpointer;
    class LogSync;
    void CopyLogAtClose();

    sqlite3* m_Db = nullptr;
    std::string m_Path;
    bool m_BackupDue = false;
    int m_CeilingPages = DeviceLogCeilingPages;
    std::unique_ptr<Checkpointer> m_Checkpointer;
    std::unique_ptr<LogSync> m_LogSync;
    std::unordered_map<const char*, sqlite3_stmt*> m_Statements;
};
} // namespace Orvik::GameServer
