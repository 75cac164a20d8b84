// The game server's store on SQLite. Sections, in order (search for the first name):
//   BindText                         statement helpers; damage checks; the store's facts
//   CopyToBackup                     the backup copy and its checks
//   GameServerStore::Checkpointer    copying the log into the database off the requests' thread
//   GameServerStore::LogSync         the log file's durability
//   GameServerStore::Open            opening, setting a file that does not read aside, closing
//   GameServerStore::Exec            statements, transactions, savepoints and read snapshots
//   GameServerStore::ReadAccount     accounts, sessions and the players' and team's states
//   GameServerStore::AddLifeTake     life takes, paid gifts and stored answers
#include "gameserver/GameServerStore.h"

#include "gameserver/JoinedLogWrites.h"
#include "gameserver/SqliteLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/SaveFailures.h"
#include "platform/engine/Folders.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <pthread.h>
#include <signal.h>
#include <string_view>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace Orvik::GameServer
{
namespace
{
// Player ids are handed out apart from user ids, so the two are never mixed up unnoticed.
constexpr int64_t PlayerIdOffset = 100000;

void BindText(sqlite3_stmt* statement, int index, const std::string& text)
{
    Sqlite()->bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Bound without SQLite's copy: for a text that outlives the statement's `Use`, which resets
// it and clears its bindings (a player's state or an answer, a few KiB, at every request).
void BindBorrowed(sqlite3_stmt* statement, int index, std::string_view bytes, bool blob = false)
{
    const int size = static_cast<int>(bytes.size());
    if (blob)
        Sqlite()->bind_blob(statement, index, bytes.data(), size, SQLITE_STATIC);
    else
        Sqlite()->bind_text(statement, index, bytes.data(), size, SQLITE_STATIC);
}

std::string ColumnText(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(Sqlite()->column_blob(statement, column));
    const int size = Sqlite()->column_bytes(statement, column);
    return text != nullptr ? std::string(text, static_cast<size_t>(size)) : std::string();
}

const char* const Schema = R"sql(
CREATE TABLE IF NOT EXISTS account (
  uid INTEGER PRIMARY KEY AUTOINCREMENT,
  sk TEXT NOT NULL UNIQUE,
  player_id INTEGER NOT NULL UNIQUE,
  unique_key TEXT NOT NULL DEFAULT '',
  sequence INTEGER NOT NULL DEFAULT 0,
  device TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS player_state (
  player_id INTEGER PRIMARY KEY,
  state TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS answered (
  player_id INTEGER NOT NULL,
  sequence INTEGER NOT NULL,
  method TEXT NOT NULL,
  code INTEGER NOT NULL,
  data BLOB NOT NULL,
  PRIMARY KEY (player_id, sequence)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS team_state (
  id INTEGER PRIMARY KEY CHECK (id = 1),
  data BLOB NOT NULL);
CREATE TABLE IF NOT EXISTS life_take (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  uid INTEGER NOT NULL,
  indexes TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS gift_paid (
  message_id INTEGER NOT NULL,
  uid INTEGER NOT NULL,
  PRIMARY KEY (message_id, uid));
CREATE TABLE IF NOT EXISTS store_mark (
  id INTEGER PRIMARY KEY CHECK (id = 1),
  generation INTEGER NOT NULL);
INSERT OR IGNORE INTO store_mark (id, generation) VALUES (1, 0);
)sql";
// The statements every request runs, prepared once per connection.
const char* const SelectAccountBySk =
    "SELECT uid, sk, player_id, unique_key, sequence, device FROM account WHERE sk = ?1;";
const char* const SelectAccountByUid =
    "SELECT uid, sk, player_id, unique_key, sequence, device FROM account WHERE uid = ?1;";
const char* const SelectAccountByPlayer =
    "SELECT uid, sk, player_id, unique_key, sequence, device FROM account WHERE player_id = ?1;";
// Ids start above every bot and rival of the boards, so no player shares an id with one.
const char* const InsertAccount =
    "INSERT INTO account (uid, sk, player_id, device) "
    "SELECT n, ?1, n + ?2, ?4 FROM (SELECT MAX(COALESCE(MAX(uid), 0) + 1, ?3) AS n FROM account);";
const char* const UpdateSession = "UPDATE account SET unique_key = ?2 WHERE uid = ?1;";
// The number moves only forward in serial order (it wraps): ahead by less than half of 2^32.
const char* const UpdateSequence = "UPDATE account SET sequence = ?2 WHERE uid = ?1 AND ?2 != 0 AND "
                                   "(sequence = 0 OR ((?2 - sequence) & 4294967295) BETWEEN 1 AND 2147483647);";
const char* const MoveSessionSequence =
    "UPDATE account SET sequence = ?2 WHERE uid = ?1 AND unique_key = ?3 AND ?2 != 0 AND "
    "(sequence = 0 OR ((?2 - sequence) & 4294967295) BETWEEN 1 AND 2147483647);";
const char* const SelectState = "SELECT state FROM player_state WHERE player_id = ?1;";
const char* const UpsertState = "INSERT INTO player_state (player_id, state) VALUES (?1, ?2) "
                                "ON CONFLICT(player_id) DO UPDATE SET state = excluded.state;";
const char* const SelectTeamState = "SELECT data FROM team_state WHERE id = 1;";
const char* const UpsertTeamState = "INSERT INTO team_state (id, data) VALUES (1, ?1) "
                                    "ON CONFLICT(id) DO UPDATE SET data = excluded.data;";
const char* const InsertLifeTake = "INSERT INTO life_take (uid, indexes) VALUES (?1, ?2) RETURNING id;";
const char* const SelectLifeTakes = "SELECT id, uid, indexes FROM life_take ORDER BY id;";
const char* const DeleteLifeTake = "DELETE FROM life_take WHERE id = ?1;";
const char* const InsertGiftPaid = "INSERT OR IGNORE INTO gift_paid (message_id, uid) VALUES (?1, ?2) RETURNING uid;";
const char* const SelectAnswer = "SELECT method, code, data FROM answered WHERE player_id = ?1 AND sequence = ?2;";
// A row of the same number left from the numbers' lap before is replaced.
const char* const InsertAnswer =
    "INSERT OR REPLACE INTO answered (player_id, sequence, method, code, data) VALUES (?1, ?2, ?3, ?4, ?5);";
const char* const DeleteAnswer = "DELETE FROM answered WHERE player_id = ?1 AND sequence = ?2;";
const char* const DeleteAnswersOutside =
    "DELETE FROM answered WHERE player_id = ?1 AND ((?2 - sequence) & 4294967295) >= ?3;";
const char* const CountAnswered = "SELECT COUNT(*) FROM answered;";
const char* const Begin = "BEGIN IMMEDIATE;";
const char* const BeginRead = "BEGIN DEFERRED;";
const char* const CommitAll = "COMMIT;";
// Every transaction counts itself, so a store and its backup tell which holds more commits.
const char* const CountCommit = "UPDATE store_mark SET generation = generation + 1 WHERE id = 1;";
const char* const RollbackAll = "ROLLBACK;";
const char* const BeginRequest = "SAVEPOINT request;";
const char* const ReleaseRequest = "RELEASE request;";
const char* const UndoRequest = "ROLLBACK TO request;";

// A long session copies the log off the requests' thread from 1 MB of 4 kB pages (a dozen
// levels' requests) times four, asked again only as it grows by as much again (SQLite's own
// copy: the log, its folder once a process, the database, the new log's header); a longer
// ceiling is asked again every eighth of it instead (a busy server's copies, a hundred a second,
// were mostly their syncs, and each copies a page once however often it changed); a window
// after a commit and at close it is copied whatever its size. An open reads only the log's
// valid frames, however long the file; the file is kept up to its ceiling's size when it
// starts over, so steady writes go to pages the system already holds instead of growing the
// file again (which cost a busy server a third of each commit). At the ceiling the writer
// copies the log itself, with its syncs, while every request waits (see SetLogCeiling).
constexpr int CheckpointPages = 256;
constexpr int BackgroundPages = 4 * CheckpointPages;
static_assert(GameServerStore::DeviceLogCeilingPages == 8 * CheckpointPages);
static_assert(GameServerStore::ServerLogCeilingPages > GameServerStore::DeviceLogCeilingPages);

// The log's file at its ceiling: the frames and the header.
long long CeilingBytes(int pages)
{
    return pages * (4096LL + 24) + 32;
}

bool IsDamage(int code)
{
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

// True (the reason in why) for a database file whose size is not a whole number of the pages
// its header names. A file too short for the header, or one that is not a database, is left to
// SQLite's own reading.
bool CutInsideAPage(const std::string& path, std::string& why)
{
    std::ifstream in(path, std::ios::binary);
    char header[100] = {};
    if (!in.read(header, sizeof header)) return false;
    if (std::string_view(header, 16) != std::string_view("SQLite format 3\0", 16)) return false;
    const unsigned raw = (static_cast<unsigned char>(header[16]) << 8) | static_cast<unsigned char>(header[17]);
    const uintmax_t page = raw == 1 ? 65536 : raw;
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || page < 512 || size % page == 0) return false;
    why = "the file is cut inside a page (" + std::to_string(size) + " bytes, pages of " + std::to_string(page) + ")";
    return true;
}

// The last connection to close leaves the log as it is (see Close).
void KeepLogAtClose(sqlite3* db)
{
    if (Sqlite()->db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr) != SQLITE_OK)
        Platform::Log::Warning("Game server store: the log is copied at close ({0})", Sqlite()->errmsg(db));
}

std::string WithSuffix(const std::string& path, const char* suffix)
{
    return path + suffix;
}

// The first column of a query's first row; none when it does not run.
std::optional<int64_t> QueryInt(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    if (Sqlite()->prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
    {
        Sqlite()->finalize(statement);
        return std::nullopt;
    }
    std::optional<int64_t> value;
    if (Sqlite()->step(statement) == SQLITE_ROW) value = Sqlite()->column_int64(statement, 0);
    Sqlite()->finalize(statement);
    return value;
}

// What a copy of the store holds, enough to tell which of two copies is the newer.
struct StoreFacts
{
    std::optional<int64_t> generation; // none: a store written before commits were counted
    int64_t accounts = 0;
    int64_t highestUid = 0;
    int64_t highestLevel = 0; // the rules' state keeps the player's top level here
};

std::optional<StoreFacts> ReadFacts(sqlite3* db)
{
    StoreFacts facts;
    const std::optional<int64_t> marked =
        QueryInt(db, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'store_mark';");
    if (!marked) return std::nullopt;
    if (*marked > 0) facts.generation = QueryInt(db, "SELECT generation FROM store_mark WHERE id = 1;");
    const std::optional<int64_t> accounts = QueryInt(db, "SELECT COUNT(*) FROM account;");
    const std::optional<int64_t> uid = QueryInt(db, "SELECT COALESCE(MAX(uid), 0) FROM account;");
    const std::optional<int64_t> level =
        QueryInt(db, "SELECT COALESCE(MAX(CASE WHEN json_valid(state) THEN "
                     "json_extract(state, '$.ServerBaseInfo.TopLevel') END), 0) FROM player_state;");
    if (!accounts || !uid || !level) return std::nullopt;
    facts.accounts = *accounts;
    facts.highestUid = *uid;
    facts.highestLevel = *level;
    return facts;
}

std::string Describe(const StoreFacts& facts)
{
    std::string text = std::to_string(facts.accounts) + (facts.accounts == 1 ? " account" : " accounts") +
                       ", highest level " + std::to_string(facts.highestLevel);
    if (facts.generation) text += ", commit " + std::to_string(*facts.generation);
    return text;
}

// Why the store holds less than its backup (empty when it does not): fewer accounts, or fewer
// commits (or, for copies that do not count them, a lower top level).
std::string OlderThan(const StoreFacts& store, const StoreFacts& backup)
{
    const bool counted = store.generation && backup.generation;
    if (backup.accounts <= store.accounts && backup.highestUid <= store.highestUid &&
        (counted ? *backup.generation <= *store.generation : backup.highestLevel <= store.highestLevel))
        return {};
    return "it holds " + Describe(store) + " where its backup holds " + Describe(backup);
}

// A path as an SQLite file name (URI).
std::string FileUri(const std::string& path)
{
    std::string uri = "file:";
    for (const char c : path)
    {
        if (c == '%' || c == '?' || c == '#')
        {
            static const char* const hex = "0123456789abcdef";
            uri += '%';
            uri += hex[static_cast<unsigned char>(c) >> 4];
            uri += hex[c & 0x0F];
        }
        else
            uri += c;
    }
    return uri;
}

// A backup's facts, read without writing beside it (no log, no lock file); none when it is
// missing or does not read.
std::optional<StoreFacts> ReadBackupFacts(const std::string& backup)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(backup, ec)) return std::nullopt;
    sqlite3* db = nullptr;
    const std::string uri = FileUri(backup) + "?immutable=1";
    std::optional<StoreFacts> facts;
    if (Sqlite()->open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr) ==
        SQLITE_OK)
        facts = ReadFacts(db);
    Sqlite()->close(db);
    return facts;
}

bool QuickCheckOf(sqlite3* db, std::string& why)
{
    sqlite3_stmt* statement = nullptr;
    bool ok = false;
    if (Sqlite()->prepare_v2(db, "PRAGMA quick_check(1);", -1, &statement, nullptr) != SQLITE_OK)
        why = Sqlite()->errmsg(db);
    else if (Sqlite()->step(statement) != SQLITE_ROW)
        why = Sqlite()->errmsg(db);
    else
    {
        why = ColumnText(statement, 0);
        ok = why == "ok";
    }
    Sqlite()->finalize(statement);
    return ok;
}

// Copies the store that `source` reads whole to its backup: into a file of its own, synced,
// then put in the backup's place, so the backup is always one whole copy. Only a store that
// reads is copied. False (logged) when none was taken.
bool CopyToBackup(sqlite3* source, const std::string& storePath)
{
    const std::string backup = storePath + ".backup";
    const std::string part = backup + ".part";
    std::error_code ec;
    std::filesystem::remove(part, ec);
    std::string why;
    if (!QuickCheckOf(source, why))
    {
        Platform::Log::Error("Game server store: {0} does not read ({1}); the backup {2} is kept as it was", storePath,
                             why, backup);
        return false;
    }
    sqlite3* target = nullptr;
    bool ok =
        Sqlite()->open_v2(part.c_str(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
    // The copy needs no journal and no syncs of its own: a copy cut off is never renamed, and
    // the one sync below makes it whole on the disk before it takes the old backup's place.
    ok = ok && Sqlite()->exec(target, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;", nullptr, nullptr, nullptr) ==
                   SQLITE_OK;
    if (ok)
    {
        sqlite3_backup* copy = Sqlite()->backup_init(target, "main", source, "main");
        ok = copy != nullptr && Sqlite()->backup_step(copy, -1) == SQLITE_DONE;
        if (copy != nullptr) ok = Sqlite()->backup_finish(copy) == SQLITE_OK && ok;
        if (!ok) why = Sqlite()->errmsg(target);
    }
    else
        why = target != nullptr ? Sqlite()->errmsg(target) : "out of memory";
    Sqlite()->close(target);
    if (ok)
    {
        ::chmod(part.c_str(), 0600); // the accounts' secrets are in it
        // The copy is whole on the disk before it takes the old backup's place.
        const int fd = ::open(part.c_str(), O_RDONLY | O_CLOEXEC);
        ok = fd >= 0 && ::fsync(fd) == 0;
        if (fd >= 0) ::close(fd);
        if (!ok) why = "the copy cannot be synced";
    }
    if (ok) std::filesystem::rename(part, backup, ec);
    if (!ok || ec)
    {
        Platform::Log::Error("Game server store: no backup of {0} is taken: {1}", storePath, ec ? ec.message() : why);
        std::filesystem::remove(part, ec);
        return false;
    }
    return true;
}
} // namespace

// Copies the log into the database when it has grown, and at the latest a window after a
// commit, off the requests' thread; the owner's store is then also copied to its backup. A
// passive checkpoint never blocks a writer; the log starts over once it is copied whole.
class GameServerStore::Checkpointer
{
public:
    // backupOf: the store whose backup is taken each window (empty: none is).
    Checkpointer(sqlite3* db, int ceilingPages, std::string backupOf)
        : m_Db(db), m_CeilingPages(ceilingPages), m_StepPages(std::max(CheckpointPages, ceilingPages / 8)),
          m_BackupOf(std::move(backupOf))
    {
        // The thread takes no signal: a process that waits for its signals on a thread of its
        // own (orvik-server) still gets them there.
        sigset_t all;
        sigset_t was;
        sigfillset(&all);
        pthread_sigmask(SIG_SETMASK, &all, &was);
        m_Thread = std::thread([this] { Run(); });
        pthread_sigmask(SIG_SETMASK, &was, nullptr);
    }
    ~Checkpointer()
    {
        {
            std::lock_guard lock(m_Mutex);
            m_Stop = true;
        }
        m_Wake.notify_one();
        m_Thread.join();
        Sqlite()->close(m_Db);
    }
    // Told the log's size after each commit. Requests that come faster than a copy ends would
    // grow the log without end (it starts over only once copied whole, when the next write
    // begins): past its ceiling this waits for the copy that runs to end and answers true, and
    // the writer copies the log itself and starts it over.
    bool Committed(int pages)
    {
        m_Unkept.store(true, std::memory_order_relaxed);
        // Asked again only once the log has grown by as much again: under steady writes the
        // log does not start over, and a copy asked after every commit kept the disk busy.
        if (pages < m_AskAt - m_StepPages) m_AskAt = BackgroundPages; // it started over
        if (pages < m_AskAt) return false;
        {
            std::unique_lock lock(m_Mutex);
            if (pages >= m_CeilingPages)
            {
                m_Idle.wait(lock, [this] { return !m_Running; });
                m_Due = false;
                m_AskAt = BackgroundPages;
                return true;
            }
            m_Due = true;
            // The last copy before the ceiling comes just short of it, so that the writer's own
            // copy there, which every request waits for, finds little left.
            m_AskAt =
                std::min(pages + m_StepPages, std::max(pages + CheckpointPages, m_CeilingPages - CheckpointPages));
        }
        m_Wake.notify_one();
        return false;
    }

private:
    void Run()
    {
        std::unique_lock lock(m_Mutex);
        auto window = std::chrono::steady_clock::now() + GameServerStore::UpkeepWindow;
        for (;;)
        {
            const bool asked = m_Wake.wait_until(lock, window, [this] { return m_Due || m_Stop; });
            if (m_Stop) return;
            // The window's end: what was committed in it reaches the database and the backup.
            const bool upkeep = !asked && m_Unkept.exchange(false, std::memory_order_relaxed);
            if (!asked) window = std::chrono::steady_clock::now() + GameServerStore::UpkeepWindow;
            if (!m_Due && !upkeep) continue;
            m_Due = false;
            m_Running = true;
            lock.unlock();
            // Busy: another connection's checkpoint runs; the next commit asks again.
            const int result = Sqlite()->wal_checkpoint_v2(m_Db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            if (result != SQLITE_OK && result != SQLITE_BUSY)
                Platform::Log::Warning("Game server store: a checkpoint failed: {0}", Sqlite()->errmsg(m_Db));
            if (upkeep && !m_BackupOf.empty()) CopyToBackup(m_Db, m_BackupOf);
            lock.lock();
            m_Running = false;
            m_Idle.notify_all();
        }
    }

    sqlite3* m_Db;
    const int m_CeilingPages;
    const int m_StepPages; // the growth that asks for the next copy
    const std::string m_BackupOf;
    std::atomic<bool> m_Unkept{false}; // a commit since the last window's upkeep
    int m_AskAt = BackgroundPages;     // the writer's own
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::condition_variable m_Idle;
    bool m_Due = false;
    bool m_Stop = false;
    bool m_Running = false;
    std::thread m_Thread;
};

// The log file's durability. With synchronous=NORMAL a commit is in the log (a killed process
// keeps it) but not yet on the disk; the frame loop's durable commit, or the store's close,
// syncs the log once for everything committed since, so a power cut cannot keep the device's
// files of a frame while losing the grants they show.
class GameServerStore::LogSync
{
public:
    explicit LogSync(std::string path) : m_LogPath(std::move(path) + "-wal")
    {
        m_Registration = Platform::DurableSaves::Register([this] { return Sync(); });
    }
    ~LogSync() { Platform::DurableSaves::Unregister(m_Registration); }
    LogSync(const LogSync&) = delete;
    LogSync& operator=(const LogSync&) = delete;

    void SetCheckpointer(Checkpointer* checkpointer) { m_Checkpointer = checkpointer; }

    // The writer's log hook: after each commit.
    static int Committed(void* self, sqlite3* db, const char*, int pages)
    {
        auto* log = static_cast<LogSync*>(self);
        log->m_Unsynced.store(true, std::memory_order_release);
        log->m_Changed.store(true, std::memory_order_relaxed);
        const bool copyHere =
            log->m_Checkpointer != nullptr ? log->m_Checkpointer->Committed(pages) : pages >= CheckpointPages;
        // Started over in place: the file keeps its size (see journal_size_limit at the open).
        if (copyHere &&
            Sqlite()->wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr) != SQLITE_OK)
            Platform::Log::Warning("Game server store: the log could not be copied: {0}", Sqlite()->errmsg(db));
        return SQLITE_OK;
    }

    bool Sync()
    {
        if (!m_Unsynced.exchange(false, std::memory_order_acq_rel)) return true;
        const int fd = ::open(m_LogPath.c_str(), O_RDONLY | O_CLOEXEC);
        // No log: a checkpoint copied it whole and synced the database itself.
        if (fd < 0) return errno == ENOENT;
        const bool ok = ::fdatasync(fd) == 0;
        const int why = errno;
        ::close(fd);
        if (!ok)
        {
            m_Unsynced.store(true, std::memory_order_release);
            Platform::SaveFailures::Report(m_LogPath, "the store's log could not be synced: " +
                                                          std::error_code(why, std::generic_category()).message());
        }
        return ok;
    }

    // True once a commit of this session reached the log.
    bool Changed() const { return m_Changed.load(std::memory_order_relaxed); }

private:
    std::string m_LogPath;
    std::atomic<bool> m_Unsynced{false};
    std::atomic<bool> m_Changed{false};
    Checkpointer* m_Checkpointer = nullptr;
    int m_Registration = 0;
};

GameServerStore::Use::~Use()
{
    if (m_Statement == nullptr) return;
    Sqlite()->reset(m_Statement);
    Sqlite()->clear_bindings(m_Statement);
}

GameServerStore::GameServerStore() = default;

GameServerStore::~GameServerStore()
{
    Close();
}

void GameServerStore::Close(bool upkeep)
{
    if (m_Db != nullptr && m_LogSync) Sqlite()->wal_hook(m_Db, nullptr, nullptr);
    // Synced here unless a commit of the frames has done it; then copied into the database,
    // so the database file alone holds every commit after a clean close.
    const bool logSynced = upkeep && m_LogSync && m_LogSync->Sync();
    // A session that changed nothing leaves the last backup as it is (it holds the same rows).
    std::error_code ec;
    const bool changed = !m_LogSync || m_LogSync->Changed() || !std::filesystem::exists(BackupPath(m_Path), ec);
    m_LogSync.reset();
    m_Checkpointer.reset();
    if (m_Db != nullptr && logSynced) CopyLogAtClose();
    if (m_Db != nullptr && upkeep && m_BackupDue && changed) BackUp();
    m_BackupDue = false;
    for (const auto& [sql, statement] : m_Statements)
        Sqlite()->finalize(statement);
    m_Statements.clear();
    if (m_Db != nullptr) Sqlite()->close(m_Db);
    m_Db = nullptr;
}

bool GameServerStore::IsFile() const
{
    return !m_Path.empty() && m_Path != ":memory:";
}

std::string GameServerStore::BackupPath(const std::string& path)
{
    return WithSuffix(path, ".backup");
}

std::string GameServerStore::AsidePath(const std::string& path)
{
    return WithSuffix(path, ".bad");
}

bool GameServerStore::Open(const std::string& path, std::string* error, bool owner)
{
    Close();
    m_Path = path;
    if (Sqlite() == nullptr)
    {
        if (error) *error = "libsqlite3 cannot be opened";
        return false;
    }
    std::string why;
    bool damaged = false;
    const std::string backup = BackupPath(path);
    if (OpenFile(path, why, damaged, owner))
    {
        // A store that holds less than its backup lost commits (its log cut or gone, its file
        // emptied or gone): the backup is the newer whole copy.
        const std::optional<StoreFacts> kept = owner && IsFile() ? ReadBackupFacts(backup) : std::nullopt;
        const std::optional<StoreFacts> found = kept ? ReadFacts(m_Db) : std::nullopt;
        const std::string older = found ? OlderThan(*found, *kept) : std::string();
        if (older.empty()) return true;
        Close(false); // as found: neither its log copied nor a backup taken of it
        SetAside(path, "is older than its backup " + backup + " (" + older + ")");
    }
    else if (!damaged || !owner)
    {
        if (error) *error = why;
        return false;
    }
    else
        SetAside(path, "does not read (" + why + ")");
    // A store set aside: the last backup takes its place.
    std::error_code ec;
    if (std::filesystem::is_regular_file(backup, ec))
    {
        std::filesystem::copy_file(backup, path, std::filesystem::copy_options::overwrite_existing, ec);
        if (ec)
            Platform::Log::Error("Game server store: the backup {0} cannot be copied to {1}: {2}", backup, path,
                                 ec.message());
        else if (OpenFile(path, why, damaged, owner))
        {
            const std::optional<StoreFacts> restored = ReadFacts(m_Db);
            Platform::Log::Error("Game server store: {0} is back from its last backup {1} ({2})", path, backup,
                                 restored ? Describe(*restored) : std::string("its facts do not read"));
            return true;
        }
        else
        {
            Platform::Log::Error("Game server store: the backup {0} does not read either ({1})", backup, why);
            if (damaged) SetAside(path, "does not read (" + why + ")");
        }
    }
    else
        Platform::Log::Error("Game server store: {0} has no backup {1}; the store starts empty", path, backup);
    std::filesystem::remove(path, ec);
    if (OpenFile(path, why, damaged, owner)) return true;
    if (error) *error = why;
    return false;
}

void GameServerStore::SetAside(const std::string& path, const std::string& problem)
{
    const std::string aside = AsidePath(path);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec)
        Platform::Log::Error("Game server store: {0} {1} and cannot be set aside: {2}", path, problem, ec.message());
    else
        Platform::Log::Error("Game server store: {0} {1}; it is kept as {2}", path, problem, aside);
    // Its log belongs to it: laid over another database it would damage that one.
    std::error_code ignored;
    std::filesystem::rename(WithSuffix(path, "-wal"), WithSuffix(aside, "-wal"), ignored);
    std::filesystem::remove(WithSuffix(path, "-shm"), ignored);
}

bool GameServerStore::OpenFile(const std::string& path, std::string& why, bool& damaged, bool owner)
{
    damaged = false;
    std::error_code ec;
    const bool file = path != ":memory:" && !path.empty();
    const bool checked = file && owner;
    // An empty file where a store was kept (its backup shows one was), with no log that holds
    // its pages, is a store cut off.
    const std::string log = WithSuffix(path, "-wal");
    if (checked && std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) == 0 &&
        std::filesystem::is_regular_file(BackupPath(path), ec) &&
        (!std::filesystem::exists(log, ec) || std::filesystem::file_size(log, ec) == 0))
    {
        why = "the file is empty";
        damaged = true;
        return false;
    }
    // A database is whole pages: a file cut inside one is damaged, though SQLite would read
    // what is left of it (with the log beside it holding the rest, or as a store of no rows).
    if (checked && CutInsideAPage(path, why))
    {
        damaged = true;
        return false;
    }
    sqlite3* db = nullptr;
    if (Sqlite()->open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                          JoinedLogWritesVfs()) != SQLITE_OK)
    {
        why = db != nullptr ? Sqlite()->errmsg(db) : "out of memory";
        damaged = db != nullptr && IsDamage(Sqlite()->errcode(db));
        Sqlite()->close(db);
        return false;
    }
    m_Db = db;
    // The accounts' secrets are in it: the owner's only. SQLite gives its WAL the same mode.
    if (file) ::chmod(path.c_str(), 0600);
    Sqlite()->busy_timeout(m_Db, 2000);
    // WAL with NORMAL sync: a commit survives a crash of the process; a power cut may lose the
    // last commits but never leaves a half-written one.
    const std::string sizeLimit = "PRAGMA journal_size_limit=" + std::to_string(CeilingBytes(m_CeilingPages)) + ";";
    if (!Exec("PRAGMA journal_mode=WAL;") || !Exec("PRAGMA synchronous=NORMAL;") || !Exec(sizeLimit.c_str()) ||
        !Exec(Schema) || !AddDeviceColumn() || !KeyAnswersByRequest())
    {
        why = Sqlite()->errmsg(m_Db);
        damaged = IsDamage(Sqlite()->errcode(m_Db));
        Close();
        return false;
    }
    if (checked && !QuickCheck(why))
    {
        damaged = true;
        Close();
        return false;
    }
    // At most one backup a session, taken at a clean close of a store that read.
    m_BackupDue = checked;
    if (file) KeepLogAtClose(m_Db);
    if (file) StartCheckpoints(path);
    return true;
}

void GameServerStore::SetLogCeiling(int pages)
{
    m_CeilingPages = std::max(pages, BackgroundPages + CheckpointPages);
}

bool GameServerStore::OpenReader(const std::string& path, std::string* error)
{
    Close();
    m_Path = path;
    const auto fail = [&](const std::string& why)
    {
        if (error) *error = why;
        Close();
        return false;
    };
    if (Sqlite() == nullptr) return fail("libsqlite3 cannot be opened");
    if (!IsFile()) return fail("a store in memory has no readers beside it");
    sqlite3* db = nullptr;
    if (Sqlite()->open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, JoinedLogWritesVfs()) !=
        SQLITE_OK)
    {
        const std::string why = db != nullptr ? Sqlite()->errmsg(db) : "out of memory";
        Sqlite()->close(db);
        return fail(why);
    }
    m_Db = db;
    Sqlite()->busy_timeout(m_Db, 2000);
    // Its reads see the writer's commits through the log; it never copies the log itself.
    if (!Exec("PRAGMA query_only=1;")) return fail(Sqlite()->errmsg(m_Db));
    KeepLogAtClose(m_Db);
    return true;
}

bool GameServerStore::QuickCheck(std::string& why)
{
    return QuickCheckOf(m_Db, why);
}

bool GameServerStore::BackUp()
{
    if (m_Db == nullptr || !IsFile()) return false;
    return CopyToBackup(m_Db, m_Path);
}

void GameServerStore::CopyLogAtClose()
{
    // The log is synced whole (Close), so the copy needs no sync of it; the database is synced
    // here, and only then is the log cut to nothing (the next session starts it afresh). A power
    // cut before that finds the whole log again and copies it again.
    if (!Exec("PRAGMA synchronous=OFF;")) return;
    int logPages = 0;
    int copied = 0;
    int result = Sqlite()->wal_checkpoint_v2(m_Db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logPages, &copied);
    bool synced = false;
    int why = 0;
    if (result == SQLITE_OK && copied == logPages)
    {
        const int fd = ::open(m_Path.c_str(), O_RDONLY | O_CLOEXEC);
        synced = fd >= 0 && ::fsync(fd) == 0;
        why = errno;
        if (fd >= 0) ::close(fd);
    }
    // Everything is in the database already: this only cuts the log. Busy: another connection
    // reads it still, and the last to close cuts it.
    if (synced &&
        Sqlite()->wal_checkpoint_v2(m_Db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_ERROR)
        result = SQLITE_ERROR;
    Exec("PRAGMA synchronous=NORMAL;");
    if (result != SQLITE_OK)
        Platform::Log::Warning("Game server store: the log could not be copied at close: {0}", Sqlite()->errmsg(m_Db));
    else if (copied == logPages && !synced)
        Platform::SaveFailures::Report(m_Path, "the store's database could not be synced after its log's copy (the "
                                               "log stays): " +
                                                   std::error_code(why, std::generic_category()).message());
}

void GameServerStore::StartCheckpoints(const std::string& path)
{
    m_LogSync = std::make_unique<LogSync>(path);
    // Replaces SQLite's automatic checkpoint on this connection.
    Sqlite()->wal_hook(m_Db, &LogSync::Committed, m_LogSync.get());
    sqlite3* db = nullptr;
    if (Sqlite()->open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, JoinedLogWritesVfs()) !=
        SQLITE_OK)
    {
        // SQLite's own checkpoints, on the requests' thread, stay in place.
        Platform::Log::Warning("Game server store: no checkpoint connection ({0}); requests copy the log themselves",
                               db != nullptr ? Sqlite()->errmsg(db) : "out of memory");
        Sqlite()->close(db);
        return;
    }
    // A connection that has read nothing does not know the database is in WAL mode, and its
    // checkpoints would copy nothing.
    if (Sqlite()->exec(db, "PRAGMA journal_mode=WAL;", nullptr, nullptr, nullptr) != SQLITE_OK)
        Platform::Log::Warning("Game server store: the checkpoint connection cannot read the store ({0})",
                               Sqlite()->errmsg(db));
    KeepLogAtClose(db);
    m_Checkpointer = std::make_unique<Checkpointer>(db, m_CeilingPages, m_BackupDue ? path : std::string());
    m_LogSync->SetCheckpointer(m_Checkpointer.get());
}

bool GameServerStore::AddDeviceColumn()
{
    // Stores made before account secrets: their key was the registered text itself.
    bool has = false;
    {
        Use statement(Prepared("SELECT COUNT(*) FROM pragma_table_info('account') WHERE name = 'device';"));
        if (!statement || Sqlite()->step(statement.get()) != SQLITE_ROW) return false;
        has = Sqlite()->column_int(statement.get(), 0) > 0;
    }
    if (has) return true;
    return Exec("ALTER TABLE account ADD COLUMN device TEXT NOT NULL DEFAULT '';"
                "UPDATE account SET device = sk;");
}

bool GameServerStore::KeyAnswersByRequest()
{
    // Stores made before kept each answer under a row id and its key beside it: two trees to
    // change for every answer kept and every one dropped. Their answers move to a table that
    // keeps them by the key alone; one that cannot be moved keeps the old table, which serves.
    bool keyed = false;
    {
        Use statement(Prepared("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'answered';"));
        if (!statement || Sqlite()->step(statement.get()) != SQLITE_ROW) return false;
        keyed = ColumnText(statement.get(), 0).find("WITHOUT ROWID") != std::string::npos;
    }
    if (keyed) return true;
    // The schema makes the new table where the old one stood.
    const bool moved = Exec("BEGIN IMMEDIATE; ALTER TABLE answered RENAME TO answered_before;") && Exec(Schema) &&
                       Exec("INSERT INTO answered (player_id, sequence, method, code, data) "
                            "SELECT player_id, sequence, method, code, data FROM answered_before;"
                            "DROP TABLE answered_before; COMMIT;");
    if (moved) return true;
    if (Sqlite()->get_autocommit(m_Db) == 0) Sqlite()->exec(m_Db, "ROLLBACK;", nullptr, nullptr, nullptr);
    Platform::Log::Warning("Game server store: the kept answers of {0} stay in their table of row ids", m_Path);
    return true;
}

bool GameServerStore::Exec(const char* sql)
{
    char* message = nullptr;
    if (Sqlite()->exec(m_Db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    Platform::Log::Error("Game server store: {0}", message != nullptr ? message : "unknown error");
    Sqlite()->free(message);
    return false;
}

GameServerStore::Use GameServerStore::Prepared(const char* sql)
{
    if (m_Db == nullptr) return Use(nullptr);
    if (auto found = m_Statements.find(sql); found != m_Statements.end()) return Use(found->second);
    sqlite3_stmt* statement = nullptr;
    if (Sqlite()->prepare_v2(m_Db, sql, -1, &statement, nullptr) != SQLITE_OK)
    {
        Platform::Log::Error("Game server store: {0}", Sqlite()->errmsg(m_Db));
        return Use(nullptr);
    }
    m_Statements.emplace(sql, statement);
    return Use(statement);
}

void GameServerStore::WriteFailed(const char* what)
{
    Platform::SaveFailures::Report(m_Path, std::string(what) + ": " +
                                               (m_Db != nullptr ? Sqlite()->errmsg(m_Db) : "the store is not open"));
}

bool GameServerStore::Wrote(const Use& statement, const char* what)
{
    if (statement && Sqlite()->step(statement.get()) == SQLITE_DONE) return true;
    WriteFailed(what);
    return false;
}

bool GameServerStore::Run(const char* sql, const char* what)
{
    Use statement(Prepared(sql));
    return Wrote(statement, what);
}

GameServerStore::Transaction::Transaction(GameServerStore& store) : m_Store(store)
{
    m_Open = store.m_Db != nullptr && store.Run(Begin, "begin a transaction");
}

GameServerStore::Transaction::~Transaction()
{
    if (m_Open) m_Store.RollBack();
}

bool GameServerStore::Transaction::Commit()
{
    if (!m_Open) return false;
    m_Open = false;
    if (m_Store.Run(CountCommit, "count a commit") && m_Store.Run(CommitAll, "commit")) return true;
    m_Store.RollBack();
    return false;
}

GameServerStore::Savepoint::Savepoint(GameServerStore& store) : m_Store(store)
{
    m_Open = store.InTransaction() && store.Run(BeginRequest, "begin a request's writes");
}

GameServerStore::Savepoint::~Savepoint()
{
    Undo();
}

bool GameServerStore::Savepoint::Undo()
{
    if (!m_Open) return true;
    m_Open = false;
    // Undone, then closed: the transaction goes on without this request's writes.
    return m_Store.InTransaction() && m_Store.Run(UndoRequest, "undo a request's writes") &&
           m_Store.Run(ReleaseRequest, "end a request's writes");
}

bool GameServerStore::Savepoint::Release()
{
    if (!m_Open) return false;
    m_Open = false;
    return m_Store.InTransaction() && m_Store.Run(ReleaseRequest, "end a request's writes");
}

GameServerStore::ReadSnapshot::ReadSnapshot(GameServerStore& store) : m_Store(store)
{
    if (store.m_Db == nullptr || store.InTransaction()) return;
    const Use begin(store.Prepared(BeginRead));
    m_Open = begin && Sqlite()->step(begin.get()) == SQLITE_DONE;
}

GameServerStore::ReadSnapshot::~ReadSnapshot()
{
    if (!m_Open) return;
    {
        const Use end(m_Store.Prepared(CommitAll));
        if (end && Sqlite()->step(end.get()) == SQLITE_DONE) return;
    }
    // A reader left inside its read would see this state for good.
    Platform::Log::Warning("Game server store: a read did not end ({0}); undone", Sqlite()->errmsg(m_Store.m_Db));
    const Use undo(m_Store.Prepared(RollbackAll));
    if (undo) Sqlite()->step(undo.get());
    if (m_Store.InTransaction())
        Platform::Log::Error("Game server store: a read could not be ended: {0}", Sqlite()->errmsg(m_Store.m_Db));
}

bool GameServerStore::InTransaction() const
{
    return m_Db != nullptr && Sqlite()->get_autocommit(m_Db) == 0;
}

void GameServerStore::RollBack()
{
    // A failed write may have ended the transaction already (a full disk does).
    if (InTransaction()) Run(RollbackAll, "roll back");
}

void GameServerStore::ReadFailed(const std::string& what)
{
    Platform::Log::Error("Game server store: {0} could not be read: {1}", what,
                         m_Db != nullptr ? Sqlite()->errmsg(m_Db) : "the store is not open");
}

Found<Account> GameServerStore::ReadAccount(const Use& statement, std::optional<int64_t> uid)
{
    const int result = statement ? Sqlite()->step(statement.get()) : SQLITE_ERROR;
    if (result == SQLITE_DONE) return std::nullopt;
    if (result != SQLITE_ROW)
    {
        // a key is a secret: the log names the account by its uid only
        ReadFailed(uid ? "the account of user " + std::to_string(*uid) : std::string("the account of a sent key"));
        return Found<Account>::Failure();
    }
    Account account;
    account.uid = Sqlite()->column_int64(statement.get(), 0);
    account.sk = ColumnText(statement.get(), 1);
    account.playerId = Sqlite()->column_int64(statement.get(), 2);
    account.uniqueKey = ColumnText(statement.get(), 3);
    account.sequence = Sqlite()->column_int(statement.get(), 4);
    account.device = ColumnText(statement.get(), 5);
    return account;
}

Found<Account> GameServerStore::FindAccountBySk(const std::string& sk)
{
    Use statement(Prepared(SelectAccountBySk));
    if (statement) BindText(statement.get(), 1, sk);
    return ReadAccount(statement, std::nullopt);
}

Found<Account> GameServerStore::FindAccountByUid(int64_t uid)
{
    Use statement(Prepared(SelectAccountByUid));
    if (statement) Sqlite()->bind_int64(statement.get(), 1, uid);
    return ReadAccount(statement, uid);
}

Found<Account> GameServerStore::FindAccountByPlayerId(int64_t playerId)
{
    Use statement(Prepared(SelectAccountByPlayer));
    if (statement) Sqlite()->bind_int64(statement.get(), 1, playerId);
    return ReadAccount(statement, std::nullopt);
}

Found<Account> GameServerStore::CreateAccount(const std::string& sk, const std::string& device)
{
    {
        Use insert(Prepared(InsertAccount));
        if (insert)
        {
            BindText(insert.get(), 1, sk);
            BindText(insert.get(), 4, device.empty() ? sk : device);
            Sqlite()->bind_int64(insert.get(), 2, PlayerIdOffset);
            Sqlite()->bind_int64(insert.get(), 3, FirstUid);
        }
        if (!Wrote(insert, "store a new account")) return Found<Account>::Failure();
    }
    return FindAccountBySk(sk);
}

bool GameServerStore::SetSession(int64_t uid, const std::string& uniqueKey)
{
    Use statement(Prepared(UpdateSession));
    if (statement)
    {
        Sqlite()->bind_int64(statement.get(), 1, uid);
        BindText(statement.get(), 2, uniqueKey);
    }
    return Wrote(statement, "store a session");
}

bool GameServerStore::SetSequence(int64_t uid, int32_t sequence)
{
    Use statement(Prepared(UpdateSequence));
    if (statement)
    {
        Sqlite()->bind_int64(statement.get(), 1, uid);
        Sqlite()->bind_int(statement.get(), 2, sequence);
    }
    return Wrote(statement, "store a request number");
}

std::optional<bool> GameServerStore::MoveSequence(int64_t uid, int32_t sequence, const std::string& uniqueKey)
{
    Use statement(Prepared(MoveSessionSequence));
    if (statement)
    {
        Sqlite()->bind_int64(statement.get(), 1, uid);
        Sqlite()->bind_int(statement.get(), 2, sequence);
        BindText(statement.get(), 3, uniqueKey);
    }
    // counted rather than returned: a statement that returns rows keeps a journal of its own
    if (!Wrote(statement, "store a request number")) return std::nullopt;
    return Sqlite()->changes(m_Db) == 1;
}

Found<std::string> GameServerStore::LoadState(int64_t playerId)
{
    Use statement(Prepared(SelectState));
    if (statement) Sqlite()->bind_int64(statement.get(), 1, playerId);
    const int result = statement ? Sqlite()->step(statement.get()) : SQLITE_ERROR;
    if (result == SQLITE_DONE) return std::nullopt;
    if (result != SQLITE_ROW)
    {
        ReadFailed("the state of player " + std::to_string(playerId));
        return Found<std::string>::Failure();
    }
    return ColumnText(statement.get(), 0);
}

Found<bool> GameServerStore::StateIs(int64_t playerId, const std::optional<std::string>& expected)
{
    Use statement(Prepared(SelectState));
    if (statement) Sqlite()->bind_int64(statement.get(), 1, playerId);
    const int result = statement ? Sqlite()->step(statement.get()) : SQLITE_ERROR;
    if (result == SQLITE_DONE) return !expected.has_value();
    if (result != SQLITE_ROW)
    {
        ReadFailed("the state of player " + std::to_string(playerId));
        return Found<bool>::Failure();
    }
    if (!expected) return false;
    const void* text = Sqlite()->column_blob(statement.get(), 0);
    const auto size = static_cast<size_t>(Sqlite()->column_bytes(statement.get(), 0));
    return size == expected->size() && (size == 0 || std::memcmp(text, expected->data(), size) == 0);
}

bool GameServerStore::SaveState(int64_t playerId, const std::string& state)
{
    Use statement(Prepared(UpsertState));
    if (statement)
    {
        Sqlite()->bind_int64(statement.get(), 1, playerId);
        BindBorrowed(statement.get(), 2, state);
    }
    return Wrote(statement, "store a player's state");
}

std::optional<std::string> GameServerStore::LoadTeamState()
{
    Use statement(Prepared(SelectTeamState));
    if (!statement) return std::nullopt;
    if (Sqlite()->step(statement.get()) != SQLITE_ROW) return std::nullopt;
    return ColumnText(statement.get(), 0);
}

bool GameServerStore::SaveTeamState(const std::string& data)
{
    Use statement(Prepared(UpsertTeamState));
    if (statement)
        Sqlite()->bind_blob(statement.get(), 1, data.data(), static_cast<int>(data.size()), SQLITE_TRANSIENT);
    return Wrote(statement, "store the team state");
}

std::optional<int64_t> GameServerStore::AddLifeTake(int64_t uid, const std::vector<int32_t>& indexes)
{
    std::string text;
    for (int32_t index : indexes)
        text += (text.empty() ? "" : ",") + std::to_string(index);
    Use statement(Prepared(InsertLifeTake));
    if (!statement)
    {
        WriteFailed("store a take from the bag of lives");
        return std::nullopt;
    }
    Sqlite()->bind_int64(statement.get(), 1, uid);
    BindText(statement.get(), 2, text);
    if (Sqlite()->step(statement.get()) != SQLITE_ROW)
    {
        WriteFailed("store a take from the bag of lives");
        return std::nullopt;
    }
    const int64_t id = Sqlite()->column_int64(statement.get(), 0);
    if (Sqlite()->step(statement.get()) != SQLITE_DONE)
    {
        WriteFailed("store a take from the bag of lives");
        return std::nullopt;
    }
    return id;
}

std::vector<LifeTake> GameServerStore::PendingLifeTakes()
{
    std::vector<LifeTake> takes;
    Use statement(Prepared(SelectLifeTakes));
    if (!statement) return takes;
    while (Sqlite()->step(statement.get()) == SQLITE_ROW)
    {
        LifeTake take;
        take.id = Sqlite()->column_int64(statement.get(), 0);
        take.uid = Sqlite()->column_int64(statement.get(), 1);
        const std::string text = ColumnText(statement.get(), 2);
        bool readable = true;
        for (size_t start = 0; start < text.size() && readable;)
        {
            const size_t comma = std::min(text.find(',', start), text.size());
            int32_t index = 0;
            const auto parsed = std::from_chars(text.data() + start, text.data() + comma, index);
            readable = parsed.ec == std::errc() && parsed.ptr == text.data() + comma;
            take.indexes.push_back(index);
            start = comma + 1;
        }
        if (!readable)
        {
            // kept as it is: what it names cannot be taken, and nothing else is lost
            Platform::Log::Error("Game server: the stored take {0} from the bag of lives does not read", take.id);
            continue;
        }
        takes.push_back(std::move(take));
    }
    return takes;
}

bool GameServerStore::RemoveLifeTake(int64_t id)
{
    Use statement(Prepared(DeleteLifeTake));
    if (statement) Sqlite()->bind_int64(statement.get(), 1, id);
    return Wrote(statement, "remove an applied take from the bag of lives");
}

std::optional<bool> GameServerStore::MarkGiftPaid(int64_t messageId, int64_t uid)
{
    Use statement(Prepared(InsertGiftPaid));
    if (statement)
    {
        Sqlite()->bind_int64(statement.get(), 1, messageId);
        Sqlite()->bind_int64(statement.get(), 2, uid);
    }
    // a row comes back only when it was new
    const int first = statement ? Sqlite()->step(statement.get()) : SQLITE_ERROR;
    const bool added = first == SQLITE_ROW;
    if ((first != SQLITE_ROW && first != SQLITE_DONE) || (added && Sqlite()->step(statement.get()) != SQLITE_DONE))
    {
        WriteFailed("store a paid life gift");
        return std::nullopt;
    }
    return added;
}

Found<StoredAnswer> GameServerStore::FindAnswer(int64_t playerId, int32_t sequence)
{
    Use statement(Prepared(SelectAnswer));
    if (statement)
    {
        Sqlite()->bind_int64(statement.get(), 1, playerId);
        Sqlite()->bind_int(statement.get(), 2, sequence);
    }
    const int result = statement ? Sqlite()->step(statement.get()) : SQLITE_ERROR;
    if (result == SQLITE_DONE) return std::nullopt;
    if (result != SQLITE_ROW)
    {
        ReadFailed("the kept answer of player " + std::to_string(playerId) + " to request " + std::to_string(sequence));
        return Found<StoredAnswer>::Failure();
    }
    StoredAnswer answer;
    answer.method = ColumnText(statement.get(), 0);
    answer.code = Sqlite()->column_int(statement.get(), 1);
    answer.data = ColumnText(statement.get(), 2);
    return answer;
}

bool GameServerStore::SaveAnswer(int64_t playerId, int32_t sequence, const StoredAnswer& answer)
{
    Use statement(Prepared(InsertAnswer));
    if (statement)
    {
        Sqlite()->bind_int64(statement.get(), 1, playerId);
        Sqlite()->bind_int(statement.get(), 2, sequence);
        BindText(statement.get(), 3, answer.method);
        Sqlite()->bind_int(statement.get(), 4, answer.code);
        BindBorrowed(statement.get(), 5, answer.data, true);
    }
    return Wrote(statement, "store an answer");
}

bool GameServerStore::DropOldAnswers(int64_t playerId, int32_t newest, int32_t newestBefore)
{
    const uint32_t moved = static_cast<uint32_t>(newest) - static_cast<uint32_t>(newestBefore);
    if (newestBefore != 0 && moved >= 0x80000000u) return true; // an older number's row stays inside
    if (newestBefore != 0 && moved == 1)
    {
        Use statement(Prepared(DeleteAnswer));
        if (statement)
        {
            Sqlite()->bind_int64(statement.get(), 1, playerId);
            Sqlite()->bind_int(statement.get(), 2, static_cast<int32_t>(static_cast<uint32_t>(newest) - KeptAnswers));
        }
        return Wrote(statement, "drop an old answer");
    }
    Use statement(Prepared(DeleteAnswersOutside));
    if (statement)
    {
        Sqlite()->bind_int64(statement.get(), 1, playerId);
        Sqlite()->bind_int(statement.get(), 2, newest);
        Sqlite()->bind_int64(statement.get(), 3, KeptAnswers);
    }
    return Wrote(statement, "drop old answers");
}

int64_t GameServerStore::CountAnswers()
{
    Use statement(Prepared(CountAnswered));
    if (!statement || Sqlite()->step(statement.get()) != SQLITE_ROW) return -1;
    return Sqlite()->column_int64(statement.get(), 0);
}
} // namespace Orvik::GameServer
