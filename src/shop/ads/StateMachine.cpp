/*
 * Owns the states by id; m_Current is never null, as it falls back to m_Empty, so Update and
 * Change need no null check.
 */
#include "shop/ads/StateMachine.h"

#include "shop/ads/OrvikSDKLog.h"

namespace OrvikSDK::Runtime::FSM
{
void StateMachine::Add(const std::string& id, std::unique_ptr<IState> state)
{
    m_States[id] = std::move(state);
}

void StateMachine::Remove(const std::string& id)
{
    auto it = m_States.find(id);
    if (it == m_States.end()) return;
    // Moved to m_Empty before erase destroys the state; Exit is not called on this path.
    if (m_Current == it->second.get()) m_Current = &m_Empty;
    m_States.erase(it);
}

void StateMachine::Clear()
{
    // Set first, so the pointer does not outlast the states it may point to.
    m_Current = &m_Empty;
    m_States.clear();
}

bool StateMachine::Change(const std::string& id)
{
    auto it = m_States.find(id);
    if (it == m_States.end())
    {
        Core::OrvikSDKLog::E("StateMachine has no state {0}", id);
        return false;
    }
    m_Current->Exit();
    it->second->Enter();
    m_Current = it->second.get();
    return true;
}
} // namespace OrvikSDK::Runtime::FSM
