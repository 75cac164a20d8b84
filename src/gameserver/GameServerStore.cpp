#include "gameserver/GameServerStore.h"

#include "platform/core/Log.h"

#include "gameserver/SqliteLibrary.h"

#include <sys/stat.h>

#include <memory>

namespace Orvik::GameServer
{
namespace
{
// Player ids are handed out apart from user ids, so the two are never mixed up unnoticed.
constexpr int64_t PlayerIdOffset = 100000;

struct StatementDeleter
{
    void operator()(sqlite3_stmt* statement) const { Sqlite()->finalize(statement); } // only made once it opened
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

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
)sql";
} // namespace

GameServerStore::~GameServerStore()
{
    if (m_Db != nullptr) Sqlite()->close(m_Db);
}

bool GameServerStore::Open(const std::string& path, std::string* error)
{
    if (m_Db != nullptr) Sqlite()->close(m_Db);
    m_Db = nullptr;
    if (Sqlite() == nullptr)
    {
        if (error) *error = "libsqlite3 cannot be opened";
        return false;
    }
    sqlite3* db = nullptr;
    if (Sqlite()->open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                          nullptr) != SQLITE_OK)
    {
        if (error) *error = db != nullptr ? Sqlite()->errmsg(db) : "out of memory";
        Sqlite()->close(db);
        return false;
    }
    m_Db = db;
    // The accounts' secrets are in it: the owner's only. SQLite gives its WAL the same mode.
    if (path != ":memory:" && !path.empty()) ::chmod(path.c_str(), 0600);
    Sqlite()->busy_timeout(m_Db, 2000);
    // WAL with NORMAL sync: a commit survives a crash of the process; a power cut may lose the
    // last commits but never leaves a half-written one.
    if (!Exec("PRAGMA journal_mode=WAL;") || !Exec("PRAGMA synchronous=NORMAL;") || !Exec(Schema) || !AddDeviceColumn())
    {
        if (error) *error = Sqlite()->errmsg(m_Db);
        Sqlite()->close(m_Db);
        m_Db = nullptr;
        return false;
    }
    return true;
}

bool GameServerStore::AddDeviceColumn()
{
    // Stores made before account secrets: their key was the registered text itself.
    Statement statement(Prepare("SELECT COUNT(*) FROM pragma_table_info('account') WHERE name = 'device';"));
    if (!statement || Sqlite()->step(statement.get()) != SQLITE_ROW) return false;
    if (Sqlite()->column_int(statement.get(), 0) > 0) return true;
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

sqlite3_stmt* GameServerStore::Prepare(const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    if (m_Db == nullptr) return nullptr;
    if (Sqlite()->prepare_v2(m_Db, sql, -1, &statement, nullptr) != SQLITE_OK)
    {
        Platform::Log::Error("Game server store: {0}", Sqlite()->errmsg(m_Db));
        return nullptr;
    }
    return statement;
}

GameServerStore::Transaction::Transaction(GameServerStore& store) : m_Store(store)
{
    m_Open = store.m_Db != nullptr && store.Exec("BEGIN IMMEDIATE;");
}

GameServerStore::Transaction::~Transaction()
{
    if (m_Open) m_Store.Exec("ROLLBACK;");
}

bool GameServerStore::Transaction::Commit()
{
    if (!m_Open) return false;
    m_Open = false;
    if (m_Store.Exec("COMMIT;")) return true;
    m_Store.Exec("ROLLBACK;");
    return false;
}

std::optional<Account> GameServerStore::ReadAccount(sqlite3_stmt* statement)
{
    if (Sqlite()->step(statement) != SQLITE_ROW) return std::nullopt;
    Account account;
    account.uid = Sqlite()->column_int64(statement, 0);
    account.sk = ColumnText(statement, 1);
    account.playerId = Sqlite()->column_int64(statement, 2);
    account.uniqueKey = ColumnText(statement, 3);
    account.sequence = Sqlite()->column_int(statement, 4);
    account.device = ColumnText(statement, 5);
    return account;
}

std::optional<Account> GameServerStore::FindAccountBySk(const std::string& sk)
{
    Statement statement(Prepare("SELECT uid, sk, player_id, unique_key, sequence, device FROM account WHERE sk = ?1;"));
    if (!statement) return std::nullopt;
    BindText(statement.get(), 1, sk);
    return ReadAccount(statement.get());
}

std::optional<Account> GameServerStore::FindAccountByUid(int64_t uid)
{
    Statement statement(
        Prepare("SELECT uid, sk, player_id, unique_key, sequence, device FROM account WHERE uid = ?1;"));
    if (!statement) return std::nullopt;
    Sqlite()->bind_int64(statement.get(), 1, uid);
    return ReadAccount(statement.get());
}

std::optional<Account> GameServerStore::CreateAccount(const std::string& sk, const std::string& device)
{
    // Ids start above every bot and rival of the boards, so no player shares an id with one.
    Statement insert(
        Prepare("INSERT INTO account (uid, sk, player_id, device) "
                "SELECT n, ?1, n + ?2, ?4 FROM (SELECT MAX(COALESCE(MAX(uid), 0) + 1, ?3) AS n FROM account);"));
    if (!insert) return std::nullopt;
    BindText(insert.get(), 1, sk);
    BindText(insert.get(), 4, device.empty() ? sk : device);
    Sqlite()->bind_int64(insert.get(), 2, PlayerIdOffset);
    Sqlite()->bind_int64(insert.get(), 3, FirstUid);
    if (Sqlite()->step(insert.get()) != SQLITE_DONE)
    {
        Platform::Log::Error("Game server store: {0}", Sqlite()->errmsg(m_Db));
        return std::nullopt;
    }
    return FindAccountBySk(sk);
}

bool GameServerStore::SetSession(int64_t uid, const std::string& uniqueKey)
{
    Statement statement(Prepare("UPDATE account SET unique_key = ?2 WHERE uid = ?1;"));
    if (!statement) return false;
    Sqlite()->bind_int64(statement.get(), 1, uid);
    BindText(statement.get(), 2, uniqueKey);
    return Sqlite()->step(statement.get()) == SQLITE_DONE;
}

bool GameServerStore::SetSequence(int64_t uid, int32_t sequence)
{
    Statement statement(Prepare("UPDATE account SET sequence = MAX(sequence, ?2) WHERE uid = ?1;"));
    if (!statement) return false;
    Sqlite()->bind_int64(statement.get(), 1, uid);
    Sqlite()->bind_int(statement.get(), 2, sequence);
    return Sqlite()->step(statement.get()) == SQLITE_DONE;
}

std::optional<std::string> GameServerStore::LoadState(int64_t playerId)
{
    Statement statement(Prepare("SELECT state FROM player_state WHERE player_id = ?1;"));
    if (!statement) return std::nullopt;
    Sqlite()->bind_int64(statement.get(), 1, playerId);
    if (Sqlite()->step(statement.get()) != SQLITE_ROW) return std::nullopt;
    return ColumnText(statement.get(), 0);
}

bool GameServerStore::SaveState(int64_t playerId, const std::string& state)
{
    Statement statement(Prepare("INSERT INTO player_state (player_id, state) VALUES (?1, ?2) "
                                "ON CONFLICT(player_id) DO UPDATE SET state = excluded.state;"));
    if (!statement) return false;
    Sqlite()->bind_int64(statement.get(), 1, playerId);
    BindText(statement.get(), 2, state);
    return Sqlite()->step(statement.get()) == SQLITE_DONE;
}

std::optional<std::string> GameServerStore::LoadTeamState()
{
    Statement statement(Prepare("SELECT data FROM team_state WHERE id = 1;"));
    if (!statement) return std::nullopt;
    if (Sqlite()->step(statement.get()) != SQLITE_ROW) return std::nullopt;
    return ColumnText(statement.get(), 0);
}

bool GameServerStore::SaveTeamState(const std::string& data)
{
    Statement statement(Prepare("INSERT INTO team_state (id, data) VALUES (1, ?1) "
                                "ON CONFLICT(id) DO UPDATE SET data = excluded.data;"));
    if (!statement) return false;
    Sqlite()->bind_blob(statement.get(), 1, data.data(), static_cast<int>(data.size()), SQLITE_TRANSIENT);
    return Sqlite()->step(statement.get()) == SQLITE_DONE;
}

std::optional<StoredAnswer> GameServerStore::FindAnswer(int64_t playerId, int32_t sequence)
{
    Statement statement(Prepare("SELECT method, code, data FROM answered WHERE player_id = ?1 AND sequence = ?2;"));
    if (!statement) return std::nullopt;
    Sqlite()->bind_int64(statement.get(), 1, playerId);
    Sqlite()->bind_int(statement.get(), 2, sequence);
    if (Sqlite()->step(statement.get()) != SQLITE_ROW) return std::nullopt;
    StoredAnswer answer;
    answer.method = ColumnText(statement.get(), 0);
    answer.code = Sqlite()->column_int(statement.get(), 1);
    answer.data = ColumnText(statement.get(), 2);
    return answer;
}

bool GameServerStore::SaveAnswer(int64_t playerId, int32_t sequence, const StoredAnswer& answer)
{
    Statement statement(
        Prepare("INSERT INTO answered (player_id, sequence, method, code, data) VALUES (?1, ?2, ?3, ?4, ?5);"));
    if (!statement) return false;
    Sqlite()->bind_int64(statement.get(), 1, playerId);
    Sqlite()->bind_int(statement.get(), 2, sequence);
    BindText(statement.get(), 3, answer.method);
    Sqlite()->bind_int(statement.get(), 4, answer.code);
    Sqlite()->bind_blob(statement.get(), 5, answer.data.data(), static_cast<int>(answer.data.size()), SQLITE_TRANSIENT);
    return Sqlite()->step(statement.get()) == SQLITE_DONE;
}

int64_t GameServerStore::CountAnswers()
{
    Statement statement(Prepare("SELECT COUNT(*) FROM answered;"));
    if (!statement || Sqlite()->step(statement.get()) != SQLITE_ROW) return -1;
    return Sqlite()->column_int64(statement.get(), 0);
}
} // namespace Orvik::GameServer
