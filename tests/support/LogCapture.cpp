/*
 * Collects the log records written while the object lives and searches them by text or level.
 */
#include "support/LogCapture.h"

namespace Testing
{
LogCapture::LogCapture(bool silenceConsole) : m_Silenced(silenceConsole)
{
    if (m_Silenced) Platform::Log::SetConsoleEnabled(false);
    m_SinkId = Platform::Log::AddSink(
        [this](const Platform::LogRecord& r)
        {
            std::lock_guard lock(m_Mutex);
            m_Records.push_back(r);
        });
}

LogCapture::~LogCapture()
{
    // The sink holds this, so it is removed before the record list is destroyed.
    Platform::Log::RemoveSink(m_SinkId);
    if (m_Silenced) Platform::Log::SetConsoleEnabled(true);
}

// Matches any part of a message, with upper and lower case kept apart.
bool LogCapture::Contains(std::string_view text) const
{
    for (const auto& r : m_Records)
        if (r.message.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(Platform::LogLevel level, std::string_view text) const
{
    for (const auto& r : m_Records)
        if (r.level == level && r.message.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(Platform::LogLevel level) const
{
    int n = 0;
    for (const auto& r : m_Records)
        if (r.level == level) ++n;
    return n;
}
} // namespace Testing
