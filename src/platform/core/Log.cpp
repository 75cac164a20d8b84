/*
 * Filters messages by level and delivers those that pass to stderr, an optional file and the
 * registered sinks. Write and WriteColored each build a LogRecord and pass it to Dispatch, where
 * all three outputs are served. The level, the targets and the sink list live in one LogState
 * built on first use; its mutex is held while console and file are written, so lines from several
 * threads do not mix there.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <filesystem>
#include <vector>

namespace Platform
{
namespace
{
struct SinkEntry
{
    int id;
    LogSink sink;
};

struct LogState
{
    std::mutex mutex;
    std::vector<SinkEntry> sinks;
    // Ids count up and are not reused, so a stale id given to RemoveSink cannot hit another sink.
    int nextId = 1;
    bool console = true;
    std::FILE* file = nullptr;
    std::string filePath;
    LogLevel level = LogLevel::Info;
};

LogState& State()
{
    static LogState state;
    return state;
}

void Dispatch(const LogRecord& record)
{
    LogState& state = State();
    std::vector<SinkEntry> sinks;
    {
        std::lock_guard lock(state.mutex);
        if (state.console)
        {
            std::fprintf(stderr, "[%s] %s\n", LogLevelName(record.level), record.message.c_str());
        }
        if (state.file != nullptr)
        {
            std::fprintf(state.file, "[%s] %s\n", LogLevelName(record.level), record.message.c_str());
            // Flushed line by line, so the text has left the process buffer even if an abort
            // follows.
            std::fflush(state.file);
        }
        sinks = state.sinks;
    }
    // Sinks run outside the lock so one may log again without a dead-lock.
    for (const SinkEntry& entry : sinks)
    {
        entry.sink(record);
    }
}
} // namespace

void Log::SetLevel(LogLevel level)
{
    std::lock_guard lock(State().mutex);
    State().level = level;
}

LogLevel Log::Level()
{
    return State().level;
}

int Log::AddSink(LogSink sink)
{
    std::lock_guard lock(State().mutex);
    int id = State().nextId++;
    State().sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id)
{
    std::lock_guard lock(State().mutex);
    auto& sinks = State().sinks;
    // A Dispatch that copied the list before this ran still calls the sink, so whatever the sink
    // captures has to outlive that call.
    std::erase_if(sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void Log::SetConsoleEnabled(bool enabled)
{
    std::lock_guard lock(State().mutex);
    State().console = enabled;
}

bool Log::SetFile(const std::string& path)
{
    std::lock_guard lock(State().mutex);
    LogState& state = State();
    // The old file is closed before the new one is tried, so a failed open leaves no log file and
    // an empty FilePath.
    if (state.file != nullptr)
    {
        std::fclose(state.file);
        state.file = nullptr;
        state.filePath.clear();
    }
    if (path.empty()) return true;
    std::error_code ec;
    // The error is ignored because fopen decides the result; a bare file name has an empty parent
    // and needs no folder.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    state.file = std::fopen(path.c_str(), "a");
    if (state.file == nullptr) return false;
    state.filePath = path;
    return true;
}

std::string Log::FilePath()
{
    std::lock_guard lock(State().mutex);
    return State().filePath;
}

void Log::Write(LogLevel level, std::string message)
{
    // With the level at Warning (2), Info (1) stops here and Error (3) goes on; at None (5) even
    // Fatal (4) is dropped.
    if (!IsEnabled(level)) return;
    LogRecord record;
    record.level = level;
    record.message = std::move(message);
    Dispatch(record);
}

void Log::WriteColored(LogColor color, std::string message)
{
    if (!IsEnabled(LogLevel::Info)) return;
    LogRecord record;
    record.level = LogLevel::Info;
    record.message = std::move(message);
    record.hasColor = true;
    record.color = color;
    Dispatch(record);
}

std::string Log::FormatRuntime(std::string_view format, fmt::format_args args)
{
    try
    {
        return fmt::vformat(format, args);
    }
    catch (const fmt::format_error& e)
    {
        // The bad text is passed as an argument, so its braces are not parsed again.
        Write(LogLevel::Warning, fmt::format("bad format text \"{}\": {}", format, e.what()));
        return std::string(format);
    }
}

std::string MaskSecret(std::string_view secret)
{
    if (secret.empty()) return "<empty>";
    // FNV-1a, 64-bit: enough to tell two values apart in a log, not to recover one.
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : secret)
    {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return fmt::format("#{:016x}", hash);
}

const char* LogLevelName(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Debug:
        return "DEBUG";
    case LogLevel::Info:
        return "INFO";
    case LogLevel::Warning:
        return "WARNING";
    case LogLevel::Error:
        return "ERROR";
    case LogLevel::Fatal:
        return "FATAL";
    case LogLevel::None:
        return "NONE";
    }
    return "?";
}

} // namespace Platform
