/*
 * Turns the start panel's Play and close buttons into hook calls. StartLevel asks DecideStartPlay
 * first, and only a Send decision can reach the begin request, which m_Press guards. The panel
 * closes later, when OnStartLevel hears of a success.
 */
#include "level/panels/start/GameStartFlow.h"

#include "platform/core/SeamAudit.h"

namespace Orvik::Level
{

StartPlayDecision GameStartFlow::StartLevel(bool needWaitingLevel, int64_t nowMs)
{
    const StartPlayDecision decision = DecideStartPlay(m_Seams, needWaitingLevel, nowMs);
    if (decision == StartPlayDecision::ResourceWait)
    {
        SEAM(m_Hooks, openResourceUpdatePanel)();
        return decision;
    }
    if (decision == StartPlayDecision::NoLives)
    {
        SEAM(m_Hooks, openBalanceFail)();
        return decision;
    }
    // A press during a pending request still returns Send, but plays no sound and sends nothing.
    if (m_Press.pending()) return decision;
    if (m_Seams.IsGameScene() && SEAM(m_Hooks, setLevelADState).Ready()) m_Hooks.setLevelADState(0);
    if (SEAM(m_Hooks, playSound).Ready()) m_Hooks.playSound(2);
    const bool isChangeScene = StartPlayChangesScene(m_Seams);
    const bool inLevel = m_Seams.IsEnterGame();
    GameStartHooks hooks = m_Hooks;
    m_Press.Press(
        [hooks, isChangeScene, inLevel](PanelPress::Done done)
        {
            auto success = [hooks, inLevel]
            {
                if (inLevel && SEAM(hooks, refreshMatchGame).Ready()) hooks.refreshMatchGame();
            };
            SEAM(hooks, sendEnterGame)(isChangeScene, success, std::move(done));
        },
        {}, {}); // the level helpers show a failure; the panel stays open with Play live
    return decision;
}

void GameStartFlow::OnStartLevel(bool isSuccess)
{
    if (!isSuccess) return;
    SEAM(m_Hooks, closePanel)();
}

void GameStartFlow::ClosePanel()
{
    // The hook may destroy the presenter, yet the members are read afterwards, so the caller must
    // keep this flow alive outside the presenter.
    SEAM(m_Hooks, closePanel)();
    if (m_Seams.IsEnterGame() && SEAM(m_Hooks, loadingToTown).Ready()) m_Hooks.loadingToTown();
    m_Seams.Clear();
}

} // namespace Orvik::Level
