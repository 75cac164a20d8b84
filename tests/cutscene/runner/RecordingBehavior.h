/*
 * Turns behaviour calls into text entries in a log that the test owns; several behaviours can
 * share it, so their relative order stays visible. Joined gives that order as one string for
 * comparison.
 */
#pragma once
// A behaviour that writes every call it gets into a shared log, for command and runner tests.

#include "cutscene/format/BehaviorDataBase.h"
#include "cutscene/runner/BehaviorBase.h"

#include <fmt/format.h>
#include <functional>
#include <string>
#include <vector>

namespace Testing
{
struct BehaviorLog
{
    std::vector<std::string> calls;
    std::string Joined() const
    {
        std::string out;
        for (const std::string& c : calls)
            out += (out.empty() ? "" : " ") + c;
        return out;
    }
};

class RecordingBehavior final : public Drama::BehaviorBase
{
public:
    RecordingBehavior(BehaviorLog& log, std::string tag, float refresh = -1.0f)
        : m_Log(log), m_Tag(std::move(tag)), m_Refresh(refresh)
    {
    }
    void Init(Drama::BehaviorDataBase&) override { Note("Init"); }
    // Two decimals keep float noise out of the entry; the second argument is not recorded.
    void UpdateTime(float time, float) override { Note(fmt::format("Update({:.2f})", time)); }
    void Stop() override { Note("Stop"); }
    void End() override { Note("End"); }
    void Trigger() override { Note("Trigger"); }
    void Jump() override { Note("Jump"); }
    void SpeedUp() override { Note("SpeedUp"); }
    // Kept without a log entry. FinishOnItsOwn calls it later, so a test can end the command from
    // the behaviour's side; with none set, that does nothing.
    void GameRunEnd(std::function<void()> callback) override { m_EndCallback = std::move(callback); }
    float RefreshDuration() override { return m_Refresh; }
    void FinishOnItsOwn()
    {
        if (m_EndCallback) m_EndCallback();
    }

private:
    void Note(const std::string& what) { m_Log.calls.push_back(m_Tag.empty() ? what : m_Tag + "." + what); }
    BehaviorLog& m_Log;
    std::string m_Tag;
    float m_Refresh;
    std::function<void()> m_EndCallback;
};
} // namespace Testing
