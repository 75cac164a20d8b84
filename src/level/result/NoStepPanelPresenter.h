#pragma once
// The out-of-moves notice: shows for two seconds over the board with a see-through mask,
// then closes and asks the level helper for the add-moves offer.

#include "frame/timer/CoreCoroutines.h"
#include "platform/core/Lifetime.h"
#include "ui/core/PresenterBase.h"

namespace Orvik::GameMain::UGUI
{
class NoStepPanel;
}

namespace Orvik::Level
{

class NoStepPanelPresenter final : public PresenterBase
{
public:
    static constexpr float ShowSeconds = 2.0f;

    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void SetMaskType(Defines::UIMaskType type) override;
    void OnClose() override;

private:
    void InitUI();
    void PlayAni();

    GameMain::UGUI::NoStepPanel* uiView = nullptr;
    RoutineHandle animCoroutine = 0;
    Platform::Lifetime m_Lifetime;
};

} // namespace Orvik::Level
