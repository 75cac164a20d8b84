#pragma once
// The mini-game won panel: the wallet before the mini-game's coins, the coins, and the tap
// that flies them home and leaves for the town once.

#include "level/result/PassLevelRules.h"
#include "level/result/WonShow.h"
#include "platform/framework/EventComponent.h"
#include "ui/core/PresenterBase.h"

#include <memory>

namespace Orvik
{
namespace GameMain::UGUI
{
class PassMiniGame;
}

namespace Level
{

class PassMiniGamePresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnShow() override {}
    void OnClose() override;

    void ExitBtnClick();
    bool Leaving() const { return m_Leaving; }

private:
    void InitUI();
    void CheckQuitGameScene();
    void Close(Platform::EventSender sender, const Platform::EventArgsBase& e);

    GameMain::UGUI::PassMiniGame* uiView = nullptr;
    PassLevelRules::ExitGuard m_Exit;
    WonShow m_Show;
    bool m_Leaving = false;
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

} // namespace Level
} // namespace Orvik
