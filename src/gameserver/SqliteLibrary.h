#pragma once
// SQLite, opened on first use instead of being linked, as libcurl is: a game run that never
// reaches the stand-in never maps it. A library that cannot be opened is logged once; the
// store then cannot open.

#include <sqlite3.h>

namespace Orvik::GameServer
{
struct SqliteLibrary
{
    decltype(&sqlite3_backup_finish) backup_finish = nullptr;
    decltype(&sqlite3_backup_init) backup_init = nullptr;
    decltype(&sqlite3_backup_step) backup_step = nullptr;
    decltype(&sqlite3_bind_blob) bind_blob = nullptr;
    decltype(&sqlite3_bind_int) bind_int = nullptr;
    decltype(&sqlite3_bind_int64) bind_int64 = nullptr;
    decltype(&sqlite3_bind_text) bind_text = nullptr;
    decltype(&sqlite3_busy_timeout) busy_timeout = nullptr;
    decltype(&sqlite3_changes) changes = nullptr;
    decltype(&sqlite3_clear_bindings) clear_bindings = nullptr;
    decltype(&sqlite3_close) close = nullptr;
    decltype(&sqlite3_db_config) db_config = nullptr;
    decltype(&sqlite3_column_blob) column_blob = nullptr;
    decltype(&sqlite3_column_bytes) column_bytes = nullptr;
    decltype(&sqlite3_column_int) column_int = nullptr;
    decltype(&sqlite3_column_int64) column_int64 = nullptr;
    decltype(&sqlite3_errcode) errcode = nullptr;
    decltype(&sqlite3_errmsg) errmsg = nullptr;
    decltype(&sqlite3_exec) exec = nullptr;
    decltype(&sqlite3_finalize) finalize = nullptr;
    decltype(&sqlite3_free) free = nullptr;
    decltype(&sqlite3_get_autocommit) get_autocommit = nullptr;
    decltype(&sqlite3_open_v2) open_v2 = nullptr;
    decltype(&sqlite3_prepare_v2) prepare_v2 = nullptr;
    decltype(&sqlite3_reset) reset = nullptr;
    decltype(&sqlite3_step) step = nullptr;
    decltype(&sqlite3_vfs_find) vfs_find = nullptr;
    decltype(&sqlite3_vfs_register) vfs_register = nullptr;
    decltype(&sqlite3_wal_checkpoint_v2) wal_checkpoint_v2 = nullptr;
    decltype(&sqlite3_wal_hook) wal_hook = nullptr;
};

// The library; null when it cannot be opened or lacks a function.
const SqliteLibrary* Sqlite();
} // namespace Orvik::GameServer
