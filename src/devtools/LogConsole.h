#pragma once
// The in-game log console: every log line of the process, kept in a bounded ring (the oldest
// go first), shown in an ImGui window and handed over whole for the log upload. Lines may
// arrive from any thread; drawing and reading are main-thread.

#include "platform/core/Log.h"

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>

namespace Orvik
{

class LogConsole
{
public:
    static constexpr size_t MaxLines = 5000;

    LogConsole();
    ~LogConsole();
    LogConsole(const LogConsole&) = delete;
    LogConsole& operator=(const LogConsole&) = delete;

    void SetActive(bool active) { m_Active = active; }
    bool IsActive() const { return m_Active; }

    // Every captured line, "[LEVEL] message", one per line.
    std::string AllText() const;
    size_t LineCount() const;
    void Clear();
    void Add(Platform::LogLevel level, const std::string& message);

    // The console window (inside an ImGui frame).
    void Draw();

private:
    struct Line
    {
        Platform::LogLevel level;
        std::string text;
    };
    mutable std::mutex m_Mutex;
    std::deque<Line> m_Lines;
    int m_Sink = 0;
    bool m_Active = false;
    bool m_ScrollToEnd = true;
};

} // namespace Orvik
