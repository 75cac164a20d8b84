#pragma once
// DEBUG_ASSERT for invariants no input can break (aborts in asserting builds,
// logs and carries on in Release; the handler can be replaced so a test can observe it).
// CHECK_OR_RETURN for bad input: one error line with the place, then a safe value.

#include "platform/core/Log.h"
#include "platform/core/SourceLocation.h"

#include <functional>

namespace Platform
{
using AssertHandler = std::function<void(const char* expression, const SourceLocation& where)>;
void SetAssertHandler(AssertHandler handler); // empty restores the default (log and abort)
void AssertFailed(const char* expression, const SourceLocation& where);
void AssertLogged(const char* expression, const SourceLocation& where); // release builds
std::string Where(const SourceLocation& where);
} // namespace Platform

#if ORVIK_ASSERTS
#define DEBUG_ASSERT(cond)                                                                                             \
    do                                                                                                                 \
    {                                                                                                                  \
        if (!(cond)) ::Platform::AssertFailed(#cond, ::Platform::SourceLocation::current());                           \
    } while (false)
#else
// Release: the check still runs, but a failure logs one error per place and carries on.
#define DEBUG_ASSERT(cond)                                                                                             \
    do                                                                                                                 \
    {                                                                                                                  \
        if (!(cond)) ::Platform::AssertLogged(#cond, ::Platform::SourceLocation::current());                           \
    } while (false)
#endif

// CHECK_OR_RETURN(cond, value, "format {0}", args...): on a false condition logs an error
// naming the source place and returns value (use CHECK_OR_RETURN_VOID in void functions).
#define CHECK_OR_RETURN(cond, value, ...)                                                                              \
    do                                                                                                                 \
    {                                                                                                                  \
        if (!(cond))                                                                                                   \
        {                                                                                                              \
            ::Platform::Log::Error("{} ({})", fmt::format(__VA_ARGS__),                                                \
                                   ::Platform::Where(::Platform::SourceLocation::current()));                          \
            return value;                                                                                              \
        }                                                                                                              \
    } while (false)

#define CHECK_OR_RETURN_VOID(cond, ...)                                                                                \
    do                                                                                                                 \
    {                                                                                                                  \
        if (!(cond))                                                                                                   \
        {                                                                                                              \
            ::Platform::Log::Error("{} ({})", fmt::format(__VA_ARGS__),                                                \
                                   ::Platform::Where(::Platform::SourceLocation::current()));                          \
            return;                                                                                                    \
        }                                                                                                              \
    } while (false)
