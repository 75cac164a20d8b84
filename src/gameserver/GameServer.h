#pragma once
// The game-server stand-in: registration ("regist" with the form field "info", Base64 JSON),
// the protocol batches ("protocol?uid=", the real envelope and keys), the level-patch check
// and the environment's other addresses (A/B assignment, constants, shop and advert
// configuration), all answered from one entry that knows nothing of sockets. orvik-server
// puts it behind a loopback HTTP server; the game answers it in-process.
//
// Each handled protocol request runs in one store transaction: the state change, its grants
// and the record that answers a replay of the same player and sequence commit together; a
// request whose transaction does not commit is answered as failed. Handle may be called from
// several threads: one player's batches are handled one at a time; what a request reads first
// (its account, a kept answer, its state) comes through a reader connection of its own, or,
// for the session whose account and state this server committed last, from its kept copy; and
// only the writing transactions take the store one at a time, so other players' batches are
// decoded, read, ruled and encoded meanwhile (rules that lock what they share run at once).
// The writes of the requests that wait for the store meanwhile share one transaction, each in
// a savepoint of its own (one alone in its group needs none), so one commit stores many; a
// request is answered once it commits.

#include "gameserver/GameServerRules.h"
#include "gameserver/GameServerStore.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <semaphore.h>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Orvik
{
struct ProtocolRequestBody;
}

namespace Orvik::GameServer
{
struct HttpExchange
{
    bool post = false;
    std::string target; // path and query, such as "/protocol?uid=3"
    std::string body;
    std::string origin; // "scheme://host:port" the client used; the patch address is built on it
};

struct HttpReply
{
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

struct GameServerSettings
{
    std::string env = "pro";
    // Level patches: "<folder>/<app version>/<rv>.txt"; the highest rv is offered.
    std::filesystem::path patchFolder;
    // The shipped constants as "/config/constant" answers them (Base64 MessagePack) and their
    // version: a client whose cached version differs gets them; empty: every copy is current.
    std::string constantsBody;
    int32_t constantsVersion = 0;
};

class GameServer
{
public:
    static constexpr size_t MaxBodyBytes = 4u << 20; // far above any batch the client sends

    GameServer(std::unique_ptr<GameServerStore> store, std::unique_ptr<IGameServerRules> rules,
               GameServerSettings settings);

    HttpReply Handle(const HttpExchange& exchange);

    // Told of every answered method (protocol methods with their return code, the other
    // addresses with their HTTP status).
    std::function<void(const std::string& method, int code)> onAnswered;
    // Server time, Unix ms; the system clock unless set.
    std::function<int64_t()> clock;
    int64_t Now() const;

    // Not to be used while another thread handles requests.
    GameServerStore& Store() { return *m_Store; }

    // The group commits so far: how many, the requests they stored, and the time the writer
    // held the store for them (what no two requests do at once).
    struct CommitCounts
    {
        int64_t groups = 0;
        int64_t requests = 0;
        std::chrono::nanoseconds held{0};
    };
    CommitCounts Commits();
    const GameServerSettings& Settings() const { return m_Settings; }

private:
    struct BodyAnswer
    {
        int32_t code = 0;
        TypedResponse data;
    };
    HttpReply Register(const std::string& body);
    HttpReply Protocol(const std::map<std::string, std::string>& query, const std::string& body);
    HttpReply LevelPatchCheck(const std::map<std::string, std::string>& query, const std::string& origin);
    HttpReply Constants(const std::map<std::string, std::string>& query) const;
    HttpReply LevelPatchBody(std::string_view path);
    HttpReply AbTest(const std::string& body);
    // The rules applied to a copy of the stored state (none: a new player's).
    struct Applied
    {
        int32_t code = 0; // not 0: refused or failed, nothing to store
        std::string state;
        TypedResponse data;
    };
    Applied Apply(const std::string& method, const TypedRequest& request, const std::optional<std::string>& stored,
                  const RuleContext& context);
    class StoreRead;
    // read: the batch's reads so far (its account's), taken over and ended before the rules run.
    // kept: the account is this server's kept copy, read from no store.
    BodyAnswer HandleBody(const Account& account, bool kept, const ProtocolRequestBody& body, int64_t now,
                          std::optional<StoreRead>& read);
    // Runs one request's writes (0: keep them, else the failure code) in a transaction with
    // those of the requests that wait meanwhile, each in a savepoint of its own, so one commit
    // stores many players' requests; 0 once they are committed, else the code.
    // Each sleeps on a semaphore of its own, posted once: when its group is committed, or when
    // the group before hands it the lead. A woken request takes no lock; its job lives on its
    // stack, and the post is the leader's last touch of it (a POSIX semaphore may go right
    // after the wait it ends).
    struct WriteJob
    {
        explicit WriteJob(const std::function<int32_t(GameServerStore&)>& w);
        ~WriteJob();
        WriteJob(const WriteJob&) = delete;
        WriteJob& operator=(const WriteJob&) = delete;
        void Post(bool lead);
        void Wait();
        const std::function<int32_t(GameServerStore&)>* write;
        int32_t code = 0;   // the leader's, before the post
        bool leads = false; // the leader's, before the post
        sem_t woken;
    };
    int32_t Write(const std::function<int32_t(GameServerStore&)>& write);
    void CommitGroup(const std::vector<WriteJob*>& group);
    void Answered(const std::string& method, int code) const;

    // Holds one player's lock for a batch; entries live while someone holds or waits for them.
    class PlayerLock
    {
    public:
        PlayerLock(GameServer& server, int64_t uid);
        ~PlayerLock();
        PlayerLock(const PlayerLock&) = delete;
        PlayerLock& operator=(const PlayerLock&) = delete;

    private:
        struct Entry
        {
            std::mutex mutex;
            size_t users = 0;
        };
        friend class GameServer;
        GameServer& m_Server;
        int64_t m_Uid;
        Entry* m_Entry;
    };

    // A request's reads, on one snapshot of the store: a reader connection taken from the pool
    // (opened when none is free), or, for a store with no readers beside it (one in memory),
    // the writer under its lock.
    class StoreRead
    {
    public:
        explicit StoreRead(GameServer& server);
        ~StoreRead();
        StoreRead(const StoreRead&) = delete;
        StoreRead& operator=(const StoreRead&) = delete;
        GameServerStore* operator->() const { return m_Used; }

    private:
        GameServer& m_Server;
        std::unique_ptr<GameServerStore> m_Reader;
        std::unique_lock<std::mutex> m_WriterLock;
        GameServerStore* m_Used = nullptr;
        std::optional<GameServerStore::ReadSnapshot> m_Snapshot;
    };

    // What this server last committed of a player (the account and the state), so a batch of
    // the session it holds reads nothing before its writes. Each write checks what the copy
    // stood for: the stored number moves on from it under its session (else another connection
    // answered meanwhile: the copy goes and the body is read afresh), and the state is compared
    // with the stored one as any read state is. A refusal reaches no write: it is decided again
    // on a read state. A login or a failed write drops the copy.
    struct KeptPlayer
    {
        Account account;
        std::shared_ptr<const std::string> state;
    };
    static constexpr size_t KeptPlayers = 1024;
    std::optional<Account> KeptAccount(int64_t uid);
    std::shared_ptr<const std::string> KeptState(int64_t uid);
    void KeepPlayer(const Account& account, std::string state);
    void ForgetPlayer(int64_t uid);

    std::unique_ptr<GameServerStore> m_Store;
    std::unique_ptr<IGameServerRules> m_Rules;
    GameServerSettings m_Settings;
    std::mutex m_StoreMutex; // the writer; taken before m_RulesMutex when both are held
    std::mutex m_QueueMutex; // the writes that wait, and whether a group is being committed
    std::vector<WriteJob*> m_Queue;
    bool m_Writing = false;
    CommitCounts m_Commits; // under m_QueueMutex
    std::mutex m_ReadersMutex;
    std::vector<std::unique_ptr<GameServerStore>> m_Readers; // the free ones
    bool m_NoReaders = false;                                // under m_ReadersMutex
    std::mutex m_RulesMutex;                                 // for rules that do not lock themselves
    std::mutex m_PlayersMutex;
    std::unordered_map<int64_t, std::unique_ptr<PlayerLock::Entry>> m_Players;
    std::mutex m_KeptMutex;
    std::unordered_map<int64_t, KeptPlayer> m_Kept; // by uid
    mutable std::mutex m_AnsweredMutex;             // onAnswered is called by one thread at a time
};

// Helpers of the address and form parsing, shared with the tests and the fuzz target.
namespace Http
{
std::string PercentDecode(std::string_view text); // '+' is a space; a bad escape stays as it is
std::map<std::string, std::string> ParseQuery(std::string_view query);
} // namespace Http
} // namespace Orvik::GameServer
