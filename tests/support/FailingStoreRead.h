// A test's stand-in for a store whose reads fail: the runs of one kept SQLite statement fail
// as a database error does, on every connection of the process.
#pragma once

#include "gameserver/SqliteLibrary.h"

#include <dlfcn.h>
#include <string>
#include <string_view>

namespace Testing
{
using Orvik::GameServer::Sqlite;
using Orvik::GameServer::SqliteLibrary;

// While it lives, the runs of one kept statement (found by a piece of its text) fail as a
// database error does, on every connection: `times` runs after the first `skip`.
class FailingRead
{
public:
    FailingRead(const char* text, int skip, int times)
    {
        s_Text = text;
        s_Skip = skip;
        s_Times = times;
        s_Failed = 0;
        void* library = dlopen("libsqlite3.so.0", RTLD_NOW | RTLD_NOLOAD);
        s_Sql = library != nullptr ? reinterpret_cast<decltype(&sqlite3_sql)>(dlsym(library, "sqlite3_sql")) : nullptr;
        if (library != nullptr) dlclose(library);
        // The library's table is the process's one (not const itself): its step is swapped.
        m_Library = const_cast<SqliteLibrary*>(Sqlite());
        if (m_Library == nullptr || s_Sql == nullptr) return;
        s_Step = m_Library->step;
        m_Library->step = &Step;
    }
    ~FailingRead()
    {
        if (m_Library != nullptr && s_Step != nullptr) m_Library->step = s_Step;
    }
    FailingRead(const FailingRead&) = delete;
    FailingRead& operator=(const FailingRead&) = delete;

    bool Ready() const { return m_Library != nullptr && s_Sql != nullptr; }
    static int Failed() { return s_Failed; }

private:
    static int Step(sqlite3_stmt* statement)
    {
        const char* sql = s_Sql(statement);
        if (sql != nullptr && std::string_view(sql).find(s_Text) != std::string_view::npos)
        {
            if (s_Skip > 0)
                --s_Skip;
            else if (s_Times > 0)
            {
                --s_Times;
                ++s_Failed;
                return SQLITE_IOERR;
            }
        }
        return s_Step(statement);
    }

    SqliteLibrary* m_Library = nullptr;
    static inline const char* s_Text = "";
    static inline int s_Skip = 0;
    static inline int s_Times = 0;
    static inline int s_Failed = 0;
    static inline decltype(&sqlite3_step) s_Step = nullptr;
    static inline decltype(&sqlite3_sql) s_Sql = nullptr;
};
} // namespace Testing
