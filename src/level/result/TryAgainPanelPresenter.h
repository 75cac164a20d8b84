#pragma once
// The level-failed panel: the goals reached and not, a hint by difficulty, and the two ways
// on: try the same level again (a new begin request, or the no-lives panel without lives)
// or go back. Neither sends an end request. One begin request per press: the button is
// ignored while one is out and works again when it failed.

#include "platform/core/Lifetime.h"
#include "platform/framework/EventComponent.h"
#include "ui/core/PresenterBase.h"

#include <utility>
#include <vector>

namespace Orvik::GameMain::UGUI
{
class TryAgainPanel;
}

namespace Orvik::Level
{

class Booster;
class CrabBottomUI;

class TryAgainPanelPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void OnClose() override;

    bool RequestPending() const { return m_Pending; }
    // The four booster slots of the next attempt (the start panel's slot widget).
    const std::vector<Booster*>& BoosterList() const { return m_BoosterList; }
    CrabBottomUI* CrabStrip() const { return m_Crab; }

private:
    void InitClickEvent();
    void InitView();
    void SetConditionItem();
    void InitPropItem(int count);
    void UpdataPropItem();
    void RefreshPropItemInfo(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void InitCrab();
    void AgainStartLevel();
    void ReturnToTown();
    void CloseEveryPanel();

    GameMain::UGUI::TryAgainPanel* uiView = nullptr;
    std::vector<std::pair<int, int>> m_ConditionDic;
    std::vector<Booster*> m_BoosterList;
    CrabBottomUI* m_Crab = nullptr;
    bool m_Pending = false;
    bool m_Closed = false;
    Platform::Lifetime m_Lifetime;
};

} // namespace Orvik::Level
