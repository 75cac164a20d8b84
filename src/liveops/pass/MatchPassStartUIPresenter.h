#pragma once
// The season start panel (a new season with the time left in its cycle, leading to the main
// panel) and the pass's rules panel, plus the pop-up check that queues the start panel.

#include "frame/timer/TimerMgr.h"
#include "ui/core/PresenterBase.h"

#include <memory>

namespace Orvik
{
namespace GameMain::UGUI
{
class MatchPassStartUI;
class MatchPassGuideUI;
} // namespace GameMain::UGUI

class MatchPassStartUIPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;
    void RefreshTime();
    void ContinueClick();

private:
    GameMain::UGUI::MatchPassStartUI* uiView = nullptr;
    int activityId = 0;
    int64_t finishTime = 0; // Unix ms: the end of the cycle
    RoutineHandle TimeCoroutine = 0;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

class MatchPassGuideUIPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;

private:
    GameMain::UGUI::MatchPassGuideUI* uiView = nullptr;
};

// The per-player marker the season-end panel sets and the start panel clears.
std::string MatchPassCycleOpenKey(int activityId);
// Queues the start panel for an open, unfinished season the local server is not ahead of,
// once the season before was ended.
void CheckMatchPassStartUI();
void RegisterMatchPassStartPanels();
} // namespace Orvik
