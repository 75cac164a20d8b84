#pragma once
// The island-league won panel: the coins and cups of the league level just won, five coins
// flying home, and a single exit to the town that gives the guides back to the player.

#include "level/result/PassLevelPanelPresenter.h"
#include "level/result/PassLevelRules.h"
#include "platform/framework/EventComponent.h"
#include "ui/core/PassLevelPresenterBase.h"

#include <memory>

namespace Orvik
{
namespace GameMain::UGUI
{
class MaxPassLevelPanel;
}

namespace Level
{

class MaxPassLevelPanelPresenter final : public PassLevelPresenterBase
{
public:
    MaxPassLevelPanelPresenter();
    ~MaxPassLevelPanelPresenter() override;

    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnShow() override {}
    void OnClose() override;
    void TrackGame() override;
    void InitClickEvent() override;
    void InitEvent() override;

    void ExitGameScene();
    // One coin landed; the second landing starts the exit.
    void Land();
    bool Leaving() const { return quiteScene; }
    Platform::SceneObject* Girl() const { return WinnerIn(m_Girl); }

private:
    void InitView();
    void CheckQuitGameScene();
    void Close(Platform::EventSender sender, const Platform::EventArgsBase& e);

    GameMain::UGUI::MaxPassLevelPanel* uiView = nullptr;
    int count = 2;
    bool coinQuite = false;
    bool quiteScene = false;
    Platform::SceneObjectId m_Girl{};
    WonShow m_Show;
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

} // namespace Level
} // namespace Orvik
