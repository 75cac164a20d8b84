#include "level/minigame/MiniGameStartRules.h"

#include "platform/core/Log.h"

namespace Orvik::Level
{

MiniGameStartRules::MiniGameStartRules(std::optional<MiniGameRow> row, Hooks hooks)
    : m_MiniGame(std::move(row)), m_Hooks(std::move(hooks))
{
    if (m_Hooks.track) m_Hooks.track("enterMain");
}

void MiniGameStartRules::PlayGame()
{
    if (m_Hooks.needWaitingDownload && m_Hooks.needWaitingDownload())
    {
        if (m_Hooks.openResourceUpdatePanel) m_Hooks.openResourceUpdatePanel();
        return;
    }
    if (m_Hooks.clearAdvertState) m_Hooks.clearAdvertState();
    if (m_Hooks.playSound) m_Hooks.playSound(2);
    const bool inLevel = m_Hooks.isEnterGame && m_Hooks.isEnterGame();
    if (m_Hooks.sendEnterGame)
    {
        Hooks hooks = m_Hooks;
        m_Hooks.sendEnterGame(!inLevel,
                              [hooks]
                              {
                                  if (hooks.track) hooks.track("clickMainPlay");
                                  if (hooks.isEnterGame && hooks.isEnterGame() && hooks.refreshMatchGame)
                                      hooks.refreshMatchGame();
                              });
    }
    Close();
}

void MiniGameStartRules::SkipGame()
{
    if (m_Hooks.track) m_Hooks.track("clickMainSkip");
    if (!m_MiniGame)
    {
        Platform::Log::Error("mini-game start panel: no mini-game to skip");
        return;
    }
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
    if (m_Hooks.track) m_Hooks.track("closeMain");
    if (m_Hooks.close) m_Hooks.close();
}

} // namespace Orvik::Level
