#pragma once
// The one logging facade of the process: levels debug, info, warning and error,
// positional "{0}" formats (fmt), an info overload with a display colour, and
// replaceable sinks (console, file, test capture). Thread-safe; nothing here
// allocates when a message is below the current level.

#include <fmt/format.h>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace Platform
{

enum class LogLevel : int32_t
{
    Debug = 0,
    Info = 1,
    Warning = 2,
    Error = 3,
    Fatal = 4,
    None = 5,
};

// A display colour for info lines, as RGBA; sinks that cannot show colour ignore it.
struct LogColor
{
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

struct LogRecord
{
    LogLevel level = LogLevel::Info;
    std::string message;
    bool hasColor = false;
    LogColor color;
};

using LogSink = std::function<void(const LogRecord&)>;

class Log
{
public:
    static void SetLevel(LogLevel level);
    static LogLevel Level();
    static bool IsEnabled(LogLevel level) { return static_cast<int>(level) >= static_cast<int>(Level()); }

    // Sinks receive every record at or above the level. Returns an id for RemoveSink.
    static int AddSink(LogSink sink);
    static void RemoveSink(int id);
    // Console sink on stderr is installed by default; tests may switch it off.
    static void SetConsoleEnabled(bool enabled);
    // Appends every line to a file (created with its folders); empty path closes it.
    static bool SetFile(const std::string& path);
    static std::string FilePath();

    static void Write(LogLevel level, std::string message);
    static void WriteColored(LogColor color, std::string message);

    template <typename... Args> static void Debug(fmt::format_string<Args...> format, Args&&... args)
    {
        if (IsEnabled(LogLevel::Debug)) Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args> static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        if (IsEnabled(LogLevel::Info)) Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args> static void Info(LogColor color, fmt::format_string<Args...> format, Args&&... args)
    {
        if (IsEnabled(LogLevel::Info)) WriteColored(color, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args> static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        if (IsEnabled(LogLevel::Warning)) Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args> static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        if (IsEnabled(LogLevel::Error)) Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    // Formats a text whose format comes at run time (data tables, dictionaries).
    // A bad format never throws: the raw format text is returned with a warning.
    static std::string FormatRuntime(std::string_view format, fmt::format_args args);
};

// A secret or device identifier as it may appear in a log: never the value itself,
// only a short one-way digest so two lines can still be matched up.
std::string MaskSecret(std::string_view secret);

const char* LogLevelName(LogLevel level);

} // namespace Platform
