#include "app/ProcedureMenu.h"

#include "frame/core/Framework.h"
#include "frame/events/SceneChangeEvents.h"
#include "frame/procedure/UpdateProcedures.h"
#include "platform/core/Log.h"

namespace Orvik
{
void ProcedureMenu::OnEnter(ProcedureOwner& fsm)
{
    ProcedureBase::OnEnter(fsm);
    ++EnterCount;
    m_RequestedSceneId = 0;
    Platform::Log::Info("Start menu reached; login and the menu screen are not part of this build yet");
    Framework::Event().Subscribe(ChangeSceneEventArgs::EventId, this, &ProcedureMenu::OnChangeScene);
    if (DeveloperEntry)
    {
        auto entry = std::move(DeveloperEntry);
        DeveloperEntry = nullptr;
        entry();
    }
}

void ProcedureMenu::OnUpdate(ProcedureOwner& fsm, float, float)
{
    if (m_RequestedSceneId == 0) return;
    fsm.SetInt("NextSceneId", m_RequestedSceneId);
    ChangeState<ProcedureUpdateDownload>(fsm);
}

void ProcedureMenu::OnLeave(ProcedureOwner&, bool)
{
    if (Platform::EventComponent* events = Framework::HasEvent())
        if (events->Check(ChangeSceneEventArgs::EventId, this, &ProcedureMenu::OnChangeScene))
            events->Unsubscribe(ChangeSceneEventArgs::EventId, this, &ProcedureMenu::OnChangeScene);
}

void ProcedureMenu::OnChangeScene(Platform::EventSender, const Platform::EventArgsBase& base)
{
    const auto& e = static_cast<const ChangeSceneEventArgs&>(base);
    m_RequestedSceneId = static_cast<int>(e.SceneId);
}
} // namespace Orvik
