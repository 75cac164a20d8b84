#pragma once
// The level-won panel: the wallet before the level's rewards, the rewards, the coin doubling
// for a video (credited only from the claim's answer), and the tap that flies the rewards
// home and leaves for the town once.

#include "level/result/PassLevelRules.h"
#include "level/result/WonPanelPresenter.h"

#include <memory>

namespace Orvik
{
namespace GameMain::UGUI
{
class PassLevelPanel;
}

namespace Level
{

class PassLevelPanelPresenter final : public WonPanelPresenter
{
public:
    PassLevelPanelPresenter();
    ~PassLevelPanelPresenter() override;

    void Init(const std::any& data) override;
    void OnClose() override;
    void InitClickEvent() override;

    // The exit button (the Continue under the rewards): one tap leaves, video offered or not.
    void ExitGameScene() override;
    void PlayVideo();
    bool isCanClickVideo = false;

protected:
    void BindView(ViewBase* view) override;
    Platform::Button* ExitButton() const override;
    void OnLeave() override;

private:
    bool checkAdvertisementOpen();
    void InitView();
    // Fits the reward pills round their figures (again once the doubled coins show).
    void FitPills() const;

    GameMain::UGUI::PassLevelPanel* uiView = nullptr;
    std::unique_ptr<PassLevelRules::CoinDoubling> m_Doubling;
};

} // namespace Level
} // namespace Orvik
