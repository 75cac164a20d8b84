#pragma once
// The level start panel: level number, goals, difficulty dress, the live-event multiplier
// strip, four pre-level booster slots, the win-streak strip, Play and close. Opened with the
// level id (or nothing: the current level).

#include "level/panels/start/GameStartFlow.h"
#include "level/panels/start/GameStartRules.h"
#include "platform/framework/EventComponent.h"
#include "ui/core/PresenterBase.h"

#include <memory>
#include <vector>

namespace Orvik
{
namespace GameMain::UGUI
{
class GameStartPanel;
}

namespace Level
{
class Booster;

class GameStartPanelPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnShow() override {}
    void OnClose() override;

    void StartLevel();
    void ClosePanel();
    // The multiplier's tip button: the collectibles it multiplies.
    void OpenMultipleTip();
    // One step of the multiplier buff's countdown; the strip loses its clock when it ends.
    void SetDoubleTime();

    const MultiplierStrip& Strip() const { return m_Strip; }
    const std::vector<Booster*>& BoosterList() const { return m_BoosterList; }
    int Difficulty() const { return difficulty; }
    int LevelId() const { return m_LevelId; }
    // The level its Play leads into: the league's while one is played, else the player's top level.
    static int LevelToPlay();

private:
    void InitUI();
    void InitClickEvent();
    void ShowMultipleTip();
    void InitPropItem(int index);
    void UpdataPropItem();
    void InitTaskItem();
    void InitCrab();
    void RefreshPropItemInfo(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void Close(Platform::EventSender sender, const Platform::EventArgsBase& e);

    GameMain::UGUI::GameStartPanel* uiView = nullptr;
    std::unique_ptr<GameStartFlow> m_Flow;
    std::vector<Booster*> m_BoosterList;
    MultiplierStrip m_Strip;
    int difficulty = 0;
    int m_LevelId = 0;
    bool m_DoubleTicking = false;
};

} // namespace Level
} // namespace Orvik
