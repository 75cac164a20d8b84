/*
 * Looks up, counts, steps and destroys the state machines held in m_Fsms. Destroying one shuts it
 * down at once, but while Update runs its entry stays in the vector until RemoveDestroyed is
 * called at the end. GetFsm and Count skip such entries.
 */
#include "platform/framework/FsmComponent.h"

#include <algorithm>

namespace Platform
{
FsmBase* FsmComponent::GetFsm(const std::string& name) const
{
    for (const auto& fsm : m_Fsms)
        if (!fsm->IsDestroyed() && fsm->Name() == name) return fsm.get();
    return nullptr;
}

int FsmComponent::Count() const
{
    return static_cast<int>(
        std::count_if(m_Fsms.begin(), m_Fsms.end(), [](const auto& fsm) { return !fsm->IsDestroyed(); }));
}

bool FsmComponent::DestroyFsm(const std::string& name)
{
    return DestroyFsm(GetFsm(name));
}

bool FsmComponent::DestroyFsm(FsmBase* fsm)
{
    // A null from a failed name lookup and a second destroy both end here with false.
    if (fsm == nullptr || fsm->IsDestroyed()) return false;
    fsm->Shutdown();
    if (!m_Updating) RemoveDestroyed();
    return true;
}

void FsmComponent::Update(float elapsed, float realElapsed)
{
    // While this is set nothing is erased, so indexes below count stay valid even when a step
    // destroys machines.
    m_Updating = true;
    // By index: a state may create a machine during its step (it is updated from the next frame).
    const size_t count = m_Fsms.size();
    for (size_t i = 0; i < count; ++i)
    {
        if (!m_Fsms[i]->IsDestroyed()) m_Fsms[i]->Update(elapsed, realElapsed);
    }
    m_Updating = false;
    RemoveDestroyed();
}

void FsmComponent::RemoveDestroyed()
{
    m_Fsms.erase(std::remove_if(m_Fsms.begin(), m_Fsms.end(), [](const auto& fsm) { return fsm->IsDestroyed(); }),
                 m_Fsms.end());
}

void FsmComponent::Shutdown()
{
    // Youngest first, the reverse of creation.
    for (auto it = m_Fsms.rbegin(); it != m_Fsms.rend(); ++it)
        (*it)->Shutdown();
    if (!m_Updating) m_Fsms.clear();
}
} // namespace Platform
