/*
 * Loads SQLite at run time and fills one table of function pointers that the whole process shares.
 * The first call to Sqlite opens the library, applies the memory setting and then binds each
 * function by name; later calls return the same result. A failure is kept as well, so a null
 * result is not retried until the process restarts.
 */
#include "gameserver/SqliteLibrary.h"

#include "platform/core/Log.h"

#include <dlfcn.h>

namespace Orvik::GameServer
{
namespace
{
// Collects the outcome in ok instead of stopping at the first gap, so one run logs every missing
// function.
template <class Fn> void Bind(void* library, const char* name, Fn& fn, bool& ok)
{
    fn = reinterpret_cast<Fn>(dlsym(library, name));
    if (!fn) Platform::Log::Error("libsqlite3 has no {0}; the game-server store cannot open", name);
    ok = ok && fn != nullptr;
}
} // namespace

const SqliteLibrary* Sqlite()
{
    // A local static is initialised once even when several threads arrive together; the others
    // wait until the lambda has finished.
    static const SqliteLibrary* loaded = []() -> const SqliteLibrary*
    {
        // Static because the returned pointer must outlive the lambda.
        static SqliteLibrary lib;
        // The handle is never closed, since the bound pointers are valid only while the library
        // stays loaded. RTLD_LOCAL keeps its symbols from resolving references in libraries loaded
        // later.
        void* so = dlopen("libsqlite3.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!so)
        {
            // dlerror clears its message when read, so it is fetched once and kept.
            const char* why = dlerror();
            Platform::Log::Error("libsqlite3 cannot be opened ({0}); the game-server store cannot open",
                                 why ? why : "unknown");
            return nullptr;
        }
        // Before the library's first use: its count of memory in use takes one lock of the whole
        // process at every allocation, so the readers and the writer queued on it for each row.
        // A library already set up by another user refuses the setting and keeps counting.
        if (auto config = reinterpret_cast<decltype(&sqlite3_config)>(dlsym(so, "sqlite3_config")))
            if (config(SQLITE_CONFIG_MEMSTATUS, 0) != SQLITE_OK)
                Platform::Log::Info("libsqlite3 was set up before the game-server store; it keeps counting its memory");
        bool ok = true;
        Bind(so, "sqlite3_backup_finish", lib.backup_finish, ok);
        Bind(so, "sqlite3_backup_init", lib.backup_init, ok);
        Bind(so, "sqlite3_backup_step", lib.backup_step, ok);
        Bind(so, "sqlite3_bind_blob", lib.bind_blob, ok);
        Bind(so, "sqlite3_bind_int", lib.bind_int, ok);
        Bind(so, "sqlite3_bind_int64", lib.bind_int64, ok);
        Bind(so, "sqlite3_bind_text", lib.bind_text, ok);
        Bind(so, "sqlite3_busy_timeout", lib.busy_timeout, ok);
        Bind(so, "sqlite3_changes", lib.changes, ok);
        Bind(so, "sqlite3_clear_bindings", lib.clear_bindings, ok);
        Bind(so, "sqlite3_close", lib.close, ok);
        Bind(so, "sqlite3_db_config", lib.db_config, ok);
        Bind(so, "sqlite3_column_blob", lib.column_blob, ok);
        Bind(so, "sqlite3_column_bytes", lib.column_bytes, ok);
        Bind(so, "sqlite3_column_int", lib.column_int, ok);
        Bind(so, "sqlite3_column_int64", lib.column_int64, ok);
        Bind(so, "sqlite3_errcode", lib.errcode, ok);
        Bind(so, "sqlite3_errmsg", lib.errmsg, ok);
        Bind(so, "sqlite3_exec", lib.exec, ok);
        Bind(so, "sqlite3_finalize", lib.finalize, ok);
        Bind(so, "sqlite3_free", lib.free, ok);
        Bind(so, "sqlite3_get_autocommit", lib.get_autocommit, ok);
        Bind(so, "sqlite3_open_v2", lib.open_v2, ok);
        Bind(so, "sqlite3_prepare_v2", lib.prepare_v2, ok);
        Bind(so, "sqlite3_reset", lib.reset, ok);
        Bind(so, "sqlite3_step", lib.step, ok);
        Bind(so, "sqlite3_vfs_find", lib.vfs_find, ok);
        Bind(so, "sqlite3_vfs_register", lib.vfs_register, ok);
        Bind(so, "sqlite3_wal_checkpoint_v2", lib.wal_checkpoint_v2, ok);
        Bind(so, "sqlite3_wal_hook", lib.wal_hook, ok);
        // One missing function makes the whole table unavailable, so a caller holding a non-null
        // pointer can use each member without testing it.
        return ok ? &lib : nullptr;
    }();
    return loaded;
}
} // namespace Orvik::GameServer
