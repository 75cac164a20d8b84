#pragma once
// The mini-game start panel's two choices. Play starts the level with no lives check and no
// booster and closes the panel at once; Skip tells the server and closes only when it agrees.

#include "level/minigame/MiniGameModel.h"
#include "platform/core/SeamAudit.h"

#include <functional>
#include <memory>
#include <optional>

namespace Orvik::Level
{

class MiniGameStartRules
{
public:
#define MINI_GAME_START_HOOKS(X)                                                                                       \
    X(needWaitingDownload, bool())     /* the resources still downloading */                                           \
    X(openResourceUpdatePanel, void()) /* UIName 85 */                                                                 \
    X(clearAdvertState, void())        /* the bridge's SetLevelADState(0) */                                           \
    X(playSound, void(int))                                                                                            \
    X(isEnterGame, bool()) /* a level scene already runs */                                                            \
    X(sendEnterGame,                                                                                                   \
      void(bool isChangeScene,                                                                                         \
           std::function<void()> action)) /* The bridge's begin request; the action runs on its success. */            \
    X(refreshMatchGame, void())           /* RefreshMatchGameEventArgs */                                              \
    X(track, void(const char* action))                                                                                 \
    X(close, void()) /* the panel's own close */

    struct Hooks
    {
        SEAM_TABLE(MiniGameStartRules::Hooks, MINI_GAME_START_HOOKS)
    };

    MiniGameStartRules(std::optional<MiniGameRow> row, Hooks hooks);
    MiniGameStartRules(const MiniGameStartRules&) = delete;
    MiniGameStartRules& operator=(const MiniGameStartRules&) = delete;

    void PlayGame();
    void SkipGame();
    // Sends "closeMain" and closes.
    void Close();

    const std::optional<MiniGameRow>& Row() const
    {
        return m_MiniGame;
    }

private:
    std::optional<MiniGameRow> m_MiniGame;
    Hooks m_Hooks;
    Platform::SeamInstance<MiniGameStartRules::Hooks> m_Listed{m_Hooks, "MiniGameStartRules"};
    // An answer that arrives after the panel is gone is dropped.
    std::shared_ptr<char> m_Alive = std::make_shared<char>(0);
};

} // namespace Orvik::Level
