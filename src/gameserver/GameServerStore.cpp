#include "gameserver/GameServerStore.h"

#include "gameserver/SqliteLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/SaveFailures.h"
#include "platform/engine/Folders.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <condition_variable>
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
  PRIMARY KEY (player_id, sequence));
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
)sql";
// The statements every request runs, prepared once per connection.
const char* const SelectAccountBySk =
    "SELECT uid, sk, player_id, unique_key, sequence, device FROM account WHERE sk = ?1;";
const char* const SelectAccountByUid =
    "SELECT uid, sk, player_id, unique_key, sequence, device FROM account WHERE uid = ?1;";
// Ids start above every bot and rival of the boards, so no player shares an id with one.
const char* const InsertAccount =
    "INSERT INTO account (uid, sk, player_id, device) "
    "SELECT n, ?1, n + ?2, ?4 FROM (SELECT MAX(COALESCE(MAX(uid), 0) + 1, ?3) AS n FROM account);";
const char* const UpdateSession = "UPDATE account SET unique_key = ?2 WHERE uid = ?1;";
// The number moves only forward in serial order (it wraps): ahead by less than half of 2^32.
const char* const UpdateSequence = "UPDATE account SET sequence = ?2 WHERE uid = ?1 AND ?2 != 0 AND "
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
const char* const CountAnswered = "SELECT COUNT(*) FROM answered;";
const char* const Begin = "BEGIN IMMEDIATE;";
const char* const BeginRead = "BEGIN DEFERRED;";
const char* const CommitAll = "COMMIT;";
const char* const RollbackAll = "ROLLBACK;";
const char* const BeginRequest = "SAVEPOINT request;";
const char* const ReleaseRequest = "RELEASE request;";
const char* const UndoRequest = "ROLLBACK TO request;";

// Once the log holds this many pages (1 MB of 4 kB pages, a dozen levels' requests) it is
// copied into the database at the store's close: one sync (the database; the log is synced
// already), and the next session's first write one more (the new log's header) and its folder.
// A long session copies it off the requests' thread from four times that size, asked again
// only as it grows by as much again (SQLite's own copy: the log, its folder once a process,
// the database, the new log's header). An open reads only the log's valid frames, however
// long the file; the file is kept up to its ceiling's size when it starts over, so steady
// writes go to pages the system already holds instead of growing the file again (which cost a
// busy server a third of each commit). At the ceiling the writer copies the log itself, with
// its syncs, while every request waits (see SetLogCeiling).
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
} // namespace

// Copies the log into the database when it has grown, off the requests' thread. A passive
// checkpoint never blocks a writer; the log starts over once it is copied whole.
class GameServerStore::Checkpointer
{
public:
    Checkpointer(sqlite3* db, int ceilingPages) : m_Db(db), m_CeilingPages(ceilingPages)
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
        // Asked again only once the log has grown by as much again: under steady writes the
        // log does not start over, and a copy asked after every commit kept the disk busy.
        if (pages < m_AskAt - CheckpointPages) m_AskAt = BackgroundPages; // it started over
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
            m_AskAt = pages + CheckpointPages;
        }
        m_Wake.notify_one();
        return false;
    }

private:
    void Run()
    {
        std::unique_lock lock(m_Mutex);
        for (;;)
        {
            m_Wake.wait(lock, [this] { return m_Due || m_Stop; });
            if (m_Stop) return;
            m_Due = false;
            m_Running = true;
            lock.unlock();
            // Busy: another connection's checkpoint runs; the next commit asks again.
            const int result = Sqlite()->wal_checkpoint_v2(m_Db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            if (result != SQLITE_OK && result != SQLITE_BUSY)
                Platform::Log::Warning("Game server store: a checkpoint failed: {0}", Sqlite()->errmsg(m_Db));
            lock.lock();
            m_Running = false;
            m_Idle.notify_all();
        }
    }

    sqlite3* m_Db;
    const int m_CeilingPages;
    int m_AskAt = BackgroundPages; // the writer's own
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
        log->m_Pages.store(pages, std::memory_order_relaxed);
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
    // The log's pages after this session's last commit (0: none).
    int Pages() const { return m_Pages.load(std::memory_order_relaxed); }

private:
    std::string m_LogPath;
    std::atomic<bool> m_Unsynced{false};
    std::atomic<bool> m_Changed{false};
    std::atomic<int> m_Pages{0};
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

void GameServerStore::Close()
{
    if (m_Db != nullptr && m_LogSync) Sqlite()->wal_hook(m_Db, nullptr, nullptr);
    // Synced here unless a commit of the frames has done it. The log stays: copying it at
    // close would sync it and the database again, and a new log's first write syncs its
    // header and its folder; the checkpoints keep it short for the next open to read.
    const bool logSynced = m_LogSync && m_LogSync->Sync();
    // A session that changed nothing leaves the last backup as it is (it holds the same rows).
    std::error_code ec;
    const bool changed = !m_LogSync || m_LogSync->Changed() || !std::filesystem::exists(BackupPath(m_Path), ec);
    const bool copyLog = logSynced && m_LogSync->Pages() >= CheckpointPages;
    m_LogSync.reset();
    m_Checkpointer.reset();
    if (m_Db != nullptr && copyLog) CopyLogAtClose();
    if (m_Db != nullptr && m_BackupDue && changed) BackUp();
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
    if (OpenFile(path, why, damaged, owner)) return true;
    if (!damaged || !owner)
    {
        if (error) *error = why;
        return false;
    }
    // A store that does not read is kept beside itself, and the last backup takes its place.
    SetAside(path, why);
    const std::string backup = BackupPath(path);
    std::error_code ec;
    if (std::filesystem::is_regular_file(backup, ec))
    {
        std::filesystem::copy_file(backup, path, std::filesystem::copy_options::overwrite_existing, ec);
        if (ec)
            Platform::Log::Error("Game server store: the backup {0} cannot be copied to {1}: {2}", backup, path,
                                 ec.message());
        else if (OpenFile(path, why, damaged, owner))
        {
            Platform::Log::Error("Game server store: {0} is back from its last backup {1}", path, backup);
            return true;
        }
        else
        {
            Platform::Log::Error("Game server store: the backup {0} does not read either ({1})", backup, why);
            if (damaged) SetAside(path, why);
        }
    }
    else
        Platform::Log::Error("Game server store: {0} has no backup {1}; the store starts empty", path, backup);
    std::filesystem::remove(path, ec);
    if (OpenFile(path, why, damaged, owner)) return true;
    if (error) *error = why;
    return false;
}

void GameServerStore::SetAside(const std::string& path, const std::string& why)
{
    const std::string aside = AsidePath(path);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec)
        Platform::Log::Error("Game server store: {0} does not read ({1}) and cannot be set aside: {2}", path, why,
                             ec.message());
    else
        Platform::Log::Error("Game server store: {0} does not read ({1}); it is kept as {2}", path, why, aside);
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
    // An empty file where a store was kept (its backup shows one was) is a store cut off.
    if (checked && std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) == 0 &&
        std::filesystem::is_regular_file(BackupPath(path), ec) &&
        !std::filesystem::exists(WithSuffix(path, "-wal"), ec))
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
                          nullptr) != SQLITE_OK)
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
        !Exec(Schema) || !AddDeviceColumn())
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
    if (Sqlite()->open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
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
    Use statement(Prepared("PRAGMA quick_check(1);"));
    if (!statement)
    {
        why = Sqlite()->errmsg(m_Db);
        return false;
    }
    const int step = Sqlite()->step(statement.get());
    if (step != SQLITE_ROW)
    {
        why = Sqlite()->errmsg(m_Db);
        return false;
    }
    const std::string result = ColumnText(statement.get(), 0);
    if (result == "ok") return true;
    why = result;
    return false;
}

bool GameServerStore::BackUp()
{
    if (m_Db == nullptr || !IsFile()) return false;
    const std::string backup = BackupPath(m_Path);
    const std::string part = WithSuffix(backup, ".part");
    std::error_code ec;
    std::filesystem::remove(part, ec);
    std::string why;
    // Only a store that reads is kept: a backup is what comes back when the store breaks.
    if (!QuickCheck(why))
    {
        Platform::Log::Error("Game server store: {0} does not read ({1}); the backup {2} is kept as it was", m_Path,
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
        sqlite3_backup* copy = Sqlite()->backup_init(target, "main", m_Db, "main");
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
        Platform::Log::Error("Game server store: no backup of {0} is taken: {1}", m_Path, ec ? ec.message() : why);
        std::filesystem::remove(part, ec);
        return false;
    }
    return true;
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
    // Everything is in the database already: this only cuts the log.
    if (synced) result = Sqlite()->wal_checkpoint_v2(m_Db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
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
    if (Sqlite()->open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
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
    m_Checkpointer = std::make_unique<Checkpointer>(db, m_CeilingPages);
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
    if (m_Store.Run(CommitAll, "commit")) return true;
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

bool GameServerStore::SaveState(int64_t playerId, const std::string& state)
{
    Use statement(Prepared(UpsertState));
    if (statement)
    {
        Sqlite()->bind_int64(statement.get(), 1, playerId);
        BindText(statement.get(), 2, state);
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
        Sqlite()->bind_blob(statement.get(), 5, answer.data.data(), static_cast<int>(answer.data.size()),
                            SQLITE_TRANSIENT);
    }
    return Wrote(statement, "store an answer");
}

int64_t GameServerStore::CountAnswers()
{
    Use statement(Prepared(CountAnswered));
    if (!statement || Sqlite()->step(statement.get()) != SQLITE_ROW) return -1;
    return Sqlite()->column_int64(statement.get(), 0);
}
} // namespace Orvik::GameServer
