#pragma once
// Records log lines during a test; by default silences the console so expected
// errors do not clutter the output.

#include "platform/core/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace Testing
{
class LogCapture
{
public:
    explicit LogCapture(bool silenceConsole = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Platform::LogRecord>& Records() const { return m_Records; }
    bool Contains(std::string_view text) const;
    bool Contains(Platform::LogLevel level, std::string_view text) const;
    int Count(Platform::LogLevel level) const;
    void Clear() { m_Records.clear(); }

private:
    int m_SinkId = 0;
    bool m_Silenced = false;
    std::mutex m_Mutex; // sinks run on the thread that logs
    std::vector<Platform::LogRecord> m_Records;
};
} // namespace Testing
