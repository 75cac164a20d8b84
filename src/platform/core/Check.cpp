/*
 * Handles failed assertions: AssertFailed passes them to the installed handler, or logs and aborts
 * when there is none, while AssertLogged logs each source place once and returns. One mutex guards
 * both the handler and the set of places already logged.
 */
#include "platform/core/Check.h"

#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace Platform
{
namespace
{
std::mutex g_Mutex;
AssertHandler g_Handler;
} // namespace

void SetAssertHandler(AssertHandler handler)
{
    std::lock_guard lock(g_Mutex);
    g_Handler = std::move(handler);
}

void AssertFailed(const char* expression, const SourceLocation& where)
{
    AssertHandler handler;
    {
        std::lock_guard lock(g_Mutex);
        // The copy is called after the lock is released, so a handler may itself call
        // SetAssertHandler without deadlock.
        handler = g_Handler;
    }
    if (handler)
    {
        handler(expression, where);
        return;
    }
    Log::Write(LogLevel::Fatal, fmt::format("assertion failed: {} ({})", expression, Where(where)));
    std::abort();
}

void AssertLogged(const char* expression, const SourceLocation& where)
{
    // Once per place: a check that fails every frame must not flood the log.
    static std::set<std::pair<std::string, uint32_t>> s_Logged;
    {
        std::lock_guard lock(g_Mutex);
        if (!s_Logged.emplace(where.file_name(), where.line()).second) return;
    }
    Log::Error("assertion failed: {} ({})", expression, Where(where));
}

std::string Where(const SourceLocation& where)
{
    std::string_view file = where.file_name();
    if (auto pos = file.rfind("/src/"); pos != std::string_view::npos) file = file.substr(pos + 1);
    return fmt::format("{}:{}", file, where.line());
}

} // namespace Platform
