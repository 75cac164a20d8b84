#include "platform/core/Check.h"

#include <cstdlib>
#include <mutex>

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

std::string Where(const SourceLocation& where)
{
    std::string_view file = where.file_name();
    if (auto pos = file.rfind("/src/"); pos != std::string_view::npos) file = file.substr(pos + 1);
    return fmt::format("{}:{}", file, where.line());
}

} // namespace Platform
