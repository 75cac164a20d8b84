/*
 * Captures log records through a sink that is registered for the lifetime of the object, and shows
 * them in a window. The sink appends to m_Lines under m_Mutex, and the methods that read or clear
 * the lines take the same lock, so a record can arrive while the window is being drawn.
 */
#include "devtools/LogConsole.h"

#include <imgui.h>

namespace Orvik
{

LogConsole::LogConsole()
{
    // The callback holds this, so the destructor has to remove the sink before the object goes
    // away.
    m_Sink = Platform::Log::AddSink([this](const Platform::LogRecord& record) { Add(record.level, record.message); });
}

LogConsole::~LogConsole()
{
    Platform::Log::RemoveSink(m_Sink);
}

void LogConsole::Add(Platform::LogLevel level, const std::string& message)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    // The oldest line goes before the new one is added, so the count stays within MaxLines.
    if (m_Lines.size() >= MaxLines) m_Lines.pop_front();
    m_Lines.push_back({level, message});
}

std::string LogConsole::AllText() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    std::string out;
    for (const Line& line : m_Lines)
    {
        out += '[';
        out += Platform::LogLevelName(line.level);
        out += "] ";
        out += line.text;
        out += '\n';
    }
    return out;
}

size_t LogConsole::LineCount() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Lines.size();
}

void LogConsole::Clear()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Lines.clear();
}

void LogConsole::Draw()
{
    if (!m_Active) return;
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos(ImVec2(0.0f, screen.y * 0.78f), ImGuiCond_Once);
    ImGui::SetNextWindowSize(ImVec2(screen.x, screen.y * 0.22f), ImGuiCond_Once);
    if (!ImGui::Begin("Console", nullptr, ImGuiWindowFlags_NoSavedSettings))
    {
        // ImGui wants End for each Begin, even when Begin returns false for a collapsed window.
        ImGui::End();
        return;
    }
    // Clear locks m_Mutex itself and the mutex is not recursive, so this call must stay outside
    // the locked block below.
    if (ImGui::SmallButton("Clear")) Clear();
    ImGui::SameLine();
    ImGui::Checkbox("Follow", &m_ScrollToEnd);
    ImGui::Separator();
    ImGui::BeginChild("lines");
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        // Only the rows in view are submitted, which keeps a frame cheap with thousands of lines.
        ImGuiListClipper clipper;
        clipper.Begin(static_cast<int>(m_Lines.size()));
        while (clipper.Step())
            for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i)
            {
                const Line& line = m_Lines[static_cast<size_t>(i)];
                const ImVec4 colour = line.level >= Platform::LogLevel::Error     ? ImVec4(1.0f, 0.4f, 0.4f, 1.0f)
                                      : line.level == Platform::LogLevel::Warning ? ImVec4(1.0f, 0.85f, 0.3f, 1.0f)
                                                                                  : ImVec4(0.9f, 0.9f, 0.9f, 1.0f);
                ImGui::PushStyleColor(ImGuiCol_Text, colour);
                ImGui::TextUnformatted(line.text.c_str(), line.text.c_str() + line.text.size());
                ImGui::PopStyleColor();
            }
    }
    // Follows new lines only while the view is already at the bottom, so scrolling up to read is
    // not interrupted.
    if (m_ScrollToEnd && ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
    ImGui::EndChild();
    ImGui::End();
}

} // namespace Orvik
