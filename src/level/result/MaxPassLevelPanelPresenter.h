#pragma once
// The island-league won panel: the coins and cups of the league level just won, five coins
// flying home, and a single exit to the town that gives the guides back to the player.

#include "level/result/WonPanelPresenter.h"

namespace Orvik
{
namespace GameMain::UGUI
{
class MaxPassLevelPanel;
}

namespace Level
{

class MaxPassLevelPanelPresenter final : public WonPanelPresenter
{
public:
    MaxPassLevelPanelPresenter();
    ~MaxPassLevelPanelPresenter() override;

    void Init(const std::any& data) override;
    void ExitGameScene() override;

protected:
    void BindView(ViewBase* view) override;
    Platform::Button* ExitButton() const override;
    void OnLeave() override;

private:
    void InitView();

    GameMain::UGUI::MaxPassLevelPanel* uiView = nullptr;
};

} // namespace Level
} // namespace Orvik
