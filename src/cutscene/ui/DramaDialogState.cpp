/*
 * Passes the dialogue side's requests on to the cutscene runner through callbacks. Each one is
 * tested before the call because an empty std::function throws when called.
 */
#include "cutscene/ui/DramaDialogState.h"

namespace Orvik
{

DramaDialogState& DramaDialogState::Instance()
{
    // Built on the first call and shared by all callers from then on.
    static DramaDialogState s_Instance;
    return s_Instance;
}

void DramaDialogState::SetRunningTimeSpeed(float speed) const
{
    if (m_Runner.setRunSpeed) m_Runner.setRunSpeed(speed);
}

void DramaDialogState::DramaRunPause() const
{
    if (m_Runner.pause) m_Runner.pause();
}

void DramaDialogState::DramaContinue() const
{
    if (m_Runner.resume) m_Runner.resume();
}

void DramaDialogState::DramaSkip() const
{
    if (m_Runner.skip) m_Runner.skip();
}

float DramaDialogState::CaleNextDialogEventTime(float beginTime) const
{
    return m_Runner.nextDialogEventTime ? m_Runner.nextDialogEventTime(beginTime) : -1.0f;
}

void DramaDialogState::SpeedUp(float beginTime, float endTime) const
{
    if (m_Runner.speedUp) m_Runner.speedUp(beginTime, endTime);
}

std::pair<int, int> DramaDialogState::GetMarkData() const
{
    return m_Runner.markData ? m_Runner.markData() : std::pair<int, int>{-1, -1};
}

void DramaDialogState::Reset()
{
    // Clears the history, the flags and the pending action only. The runner callbacks and the
    // localizer stay in place, so the controls go on working after a reset.
    _dialogHistoryDataArray.clear();
    hasDialog = false;
    isEnd = false;
    isAddSpeed = false;
    DialogAc = nullptr;
}

} // namespace Orvik
