#pragma once
// The level-won panel: the wallet before the level's rewards, the rewards, the coin doubling
// for a video (credited only from the claim's answer), and the tap that flies the rewards
// home and leaves for the town once.

#include "level/result/PassLevelRules.h"
#include "level/result/WonShow.h"
#include "platform/engine/SceneObjectId.h"
#include "platform/framework/EventComponent.h"
#include "ui/core/PassLevelPresenterBase.h"

#include <memory>
#include <string>

namespace Platform
{
class SceneObject;
}

namespace Orvik
{
namespace GameMain::UGUI
{
class PassLevelPanel;
}

namespace Level
{

// The won panels' character: a copy of the template "Level/<name>" at the holder's centre,
// drawn just above the panel, in the given skin, playing its appearance once and then idling.
// A missing template is logged and gives null: the panel works on without it. The slot holds
// the copy; a reopened panel may reuse its view, so a copy already there leaves first.
struct WinnerLook
{
    std::string name, skin, appear, idle;
};
Platform::SceneObject* PlaceWinner(Platform::SceneObjectId& slot, Platform::SceneObject* holder, const WinnerLook& look,
                                   int panelOrder);
Platform::SceneObject* WinnerIn(Platform::SceneObjectId slot);
void DropWinner(Platform::SceneObjectId& slot);
// The panel's own sorting order, 0 without a canvas.
int PanelOrder(const Platform::SceneObject* panel);

class PassLevelPanelPresenter final : public PassLevelPresenterBase
{
public:
    PassLevelPanelPresenter();
    ~PassLevelPanelPresenter() override;

    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnShow() override {}
    void OnClose() override;
    void TrackGame() override;
    void InitClickEvent() override;
    void InitEvent() override;

    // The exit button: the first tap after a video offer only brings the tap text back.
    void ExitGameScene();
    void PlayVideo();
    // One reward icon landed; the second landing of any kind starts the exit.
    void Land();
    bool isCanClickVideo = false;
    bool Leaving() const { return m_Leaving; }
    Platform::SceneObject* Girl() const { return WinnerIn(m_Girl); }

private:
    bool checkAdvertisementOpen();
    void InitView();
    void CheckQuitGameScene();
    void Close(Platform::EventSender sender, const Platform::EventArgsBase& e);

    GameMain::UGUI::PassLevelPanel* uiView = nullptr;
    PassLevelRules::ExitGuard m_Exit;
    std::unique_ptr<PassLevelRules::CoinDoubling> m_Doubling;
    WonShow m_Show;
    bool m_Leaving = false;
    Platform::SceneObjectId m_Girl{};
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

} // namespace Level
} // namespace Orvik
