/*
 * Decides what Play, Skip and closing do on the start panel, reaching everything outside through
 * hooks. Play sends its begin request and closes without waiting, while Skip stays open until the
 * model answers with success.
 */
#include "level/minigame/MiniGameStartRules.h"

#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"

namespace Orvik::Level
{

// The row may be empty: only SkipGame needs it, PlayGame never reads it.
MiniGameStartRules::MiniGameStartRules(std::optional<MiniGameRow> row, Hooks hooks)
    : m_MiniGame(std::move(row)), m_Hooks(std::move(hooks))
{
    SEAM(m_Hooks, track)("enterMain");
}

void MiniGameStartRules::PlayGame()
{
    // While resources are still downloading the tap only opens the update panel; nothing is
    // requested and this panel stays open. An unfilled hook counts as no download.
    if (SEAM(m_Hooks, needWaitingDownload).Or(false))
    {
        SEAM(m_Hooks, openResourceUpdatePanel)();
        return;
    }
    SEAM(m_Hooks, clearAdvertState)();
    if (SEAM(m_Hooks, playSound).Ready()) m_Hooks.playSound(2);
    const bool inLevel = SEAM(m_Hooks, isEnterGame).Or(false);
    if (SEAM(m_Hooks, sendEnterGame).Ready())
    {
        // The answer may come after Close has taken the panel away, so the callback owns a copy of
        // the hooks and does not capture this.
        Hooks hooks = m_Hooks;
        // A scene change is asked for only when no level runs: inLevel true passes false, and on
        // success the running match is refreshed instead.
        m_Hooks.sendEnterGame(!inLevel,
                              [hooks]
                              {
                                  SEAM(hooks, track)("clickMainPlay");
                                  if (SEAM(hooks, isEnterGame).Or(false) && SEAM(hooks, refreshMatchGame).Ready())
                                      hooks.refreshMatchGame();
                              });
    }
    Close();
}

void MiniGameStartRules::SkipGame()
{
    SEAM(m_Hooks, track)("clickMainSkip");
    if (!m_MiniGame)
    {
        Platform::Log::Error("mini-game start panel: no mini-game to skip");
        return;
    }
    // A refused skip leaves the panel open. The weak pointer is tested before any member is used,
    // because m_Alive ends with this object.
    MiniGameModel::Instance().MiniGame(m_MiniGame->Id, static_cast<int>(MiniGameModel::MiniGameState::Skip), {},
                                       [this, alive = std::weak_ptr<char>(m_Alive)](bool ok)
                                       {
                                           if (!ok || alive.expired()) return;
                                           Platform::Log::Debug("Skip Scuess");
                                           Close();
                                       });
}

void MiniGameStartRules::Close()
{
    SEAM(m_Hooks, track)("closeMain");
    SEAM(m_Hooks, close)();
}

} // namespace Orvik::Level
