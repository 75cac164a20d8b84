#pragma once
// The season screen of the battle pass: title, the countdown to the key window's end, the
// key progress of the current level, the bank figure, and a paged track of the 31 reward
// rows whose reached, unpaid rewards are claimed with a tap. A claim is sent once per tap
// and the row is redrawn from the model's answer, so a refused claim stays claimable.

#include "frame/timer/TimerMgr.h"
#include "platform/engine/Tween.h"
#include "ui/core/PresenterBase.h"

#include <memory>
#include <vector>

namespace Orvik
{
namespace GameMain::UGUI
{
class MatchPassMainUI;
}
class MatchPassModel;

class MatchPassMainUIPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;

    void Refresh();
    void SetFinishTime();
    void Claim(int rowIndex, bool free);
    void Page(int step);
    int FirstRow() const { return m_FirstRow; }
    bool IsClaiming() const { return m_Claiming; }
    // The bar filling level by level from the keys last seen to the keys now; once per opening.
    void LevelUpAni();
    bool IsAnimating() const { return !m_CoroutineList.empty(); }

private:
    GameMain::UGUI::MatchPassMainUI* uiView = nullptr;
    MatchPassModel* _matchPassModel = nullptr;
    int activityId = 0;
    int m_FirstRow = 0;
    bool m_Claiming = false;
    RoutineHandle TimeCoroutine = 0;
    std::vector<RoutineHandle> m_CoroutineList;
    std::vector<Platform::Tween> m_Tweens;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

// Puts the pass's panels into the presenter registry.
void RegisterMatchPassPanels();
// Hands the pass model to the event registry; before ActivityMgr::Init.
void InstallMatchPassModel();
// Developer preview: the pass model in the registry holding a record of that many keys.
void PrepareMatchPassPreview(int keys, bool vip);
} // namespace Orvik
