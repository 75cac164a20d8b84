#pragma once
// The panel of a board without a possible move: play the level again through the start
// panel, or leave for the town. Either way the level ends with one state-2 end request,
// which gives the spent life back.

#include "level/result/NoMatchEnd.h"
#include "ui/core/PresenterBase.h"

#include <memory>

namespace Orvik::GameMain::UGUI
{
class NoMatchFailLevelPanel;
}

namespace Orvik::Level
{

class NoMatchFailLevelPanelPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void MaskClick(Platform::SceneObject* clicked) override;
    void OnClose() override;

private:
    void InitView();
    void InitClickEvent();
    void OpenStartGamePanel();
    void SetPanlediffState(int difficulty);

    GameMain::UGUI::NoMatchFailLevelPanel* uiView = nullptr;
    std::unique_ptr<NoMatchEnd> m_End;
    bool m_ClosingForPlay = false;
};

} // namespace Orvik::Level
