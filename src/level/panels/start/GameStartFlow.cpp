#include "level/panels/start/GameStartFlow.h"

namespace Orvik::Level
{

StartPlayDecision GameStartFlow::StartLevel(bool needWaitingLevel, int64_t nowMs)
{
    const StartPlayDecision decision = DecideStartPlay(m_Seams, needWaitingLevel, nowMs);
    if (decision == StartPlayDecision::ResourceWait)
    {
        if (m_Hooks.openResourceUpdatePanel) m_Hooks.openResourceUpdatePanel();
        return decision;
    }
    if (decision == StartPlayDecision::NoLives)
    {
        if (m_Hooks.openBalanceFail) m_Hooks.openBalanceFail();
        return decision;
    }
    if (m_Press.pending()) return decision;
    if (m_Seams.IsGameScene() && m_Hooks.setLevelADState) m_Hooks.setLevelADState(0);
    if (m_Hooks.playSound) m_Hooks.playSound(2);
    const bool isChangeScene = StartPlayChangesScene(m_Seams);
    const bool inLevel = m_Seams.IsEnterGame();
    GameStartHooks hooks = m_Hooks;
    m_Press.Press(
        [hooks, isChangeScene, inLevel](PanelPress::Done done)
        {
            auto success = [hooks, inLevel]
            {
                if (inLevel && hooks.refreshMatchGame) hooks.refreshMatchGame();
            };
            if (hooks.sendEnterGame) hooks.sendEnterGame(isChangeScene, success, std::move(done));
        },
        {}, {}); // the level helpers show a failure; the panel stays open with Play live
    return decision;
}

void GameStartFlow::OnStartLevel(bool isSuccess)
{
    if (!isSuccess) return;
    if (m_Hooks.closePanel) m_Hooks.closePanel();
}

void GameStartFlow::ClosePanel()
{
    if (m_Hooks.closePanel) m_Hooks.closePanel();
    if (m_Seams.IsEnterGame() && m_Hooks.loadingToTown) m_Hooks.loadingToTown();
    m_Seams.Clear();
}

} // namespace Orvik::Level
