#pragma once
// The start menu phase as far as the game goes today: the start menu screen, the login
// graph and the level-configuration load are not built yet, so nothing here pretends
// they ran. A scene change requested while it is current is stored as "NextSceneId" on
// the next frame and handed to the download wait, as the start menu does.

#include "frame/procedure/ProcedureBase.h"
#include "platform/framework/EventComponent.h"

#include <functional>

namespace Orvik
{
class ProcedureMenu final : public ProcedureBase
{
public:
    bool UseNativeDialog() const override { return false; }
    static inline int EnterCount = 0;
    // Developer entry (--level / --replay in a window): runs once when the menu is entered.
    static inline std::function<void()> DeveloperEntry;

protected:
    void OnEnter(ProcedureOwner& fsm) override;
    void OnUpdate(ProcedureOwner& fsm, float elapsed, float realElapsed) override;
    void OnLeave(ProcedureOwner& fsm, bool isShutdown) override;

private:
    void OnChangeScene(Platform::EventSender sender, const Platform::EventArgsBase& e);
    int m_RequestedSceneId = 0;
};
} // namespace Orvik
