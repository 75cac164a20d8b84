#pragma once
// Shared by the fuzz targets: a quiet log (the decoders log every refusal), and a check
// that stops the run like a crash, so libFuzzer keeps the input.

#include "platform/core/Log.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace OrvikFuzz
{
inline void QuietLog()
{
    static const bool once = []
    {
        Platform::Log::SetConsoleEnabled(false);
        Platform::Log::SetLevel(Platform::LogLevel::None);
        return true;
    }();
    (void)once;
}

[[noreturn]] inline void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
    std::abort();
}

#define FUZZ_REQUIRE(cond)                                                                                             \
    do                                                                                                                 \
    {                                                                                                                  \
        if (!(cond)) ::OrvikFuzz::Fail(#cond);                                                                         \
    } while (false)

inline std::string_view AsText(const uint8_t* data, size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// "first line\nrest": the first line picks a variant (a table name, a language).
inline bool SplitFirstLine(std::string_view input, std::string_view& head, std::string_view& rest)
{
    const size_t newline = input.find('\n');
    if (newline == std::string_view::npos || newline > 64) return false;
    head = input.substr(0, newline);
    rest = input.substr(newline + 1);
    return true;
}
} // namespace OrvikFuzz
