#pragma once
// The start panel's Play and close buttons: the lives check, one begin request at a time
// (a failure leaves the panel open and Play live again), the close on a successful start,
// and the close button's way back.

#include "level/panels/PanelPress.h"
#include "level/panels/start/GameStartRules.h"
#include "platform/core/SeamAudit.h"

#include <functional>

namespace Orvik::Level
{

#define GAME_START_HOOKS(X)                                                                                            \
    X(openResourceUpdatePanel, void())                                                                                 \
    X(openBalanceFail, void())                                                                                         \
    X(setLevelADState, void(int))                                                                                      \
    X(playSound, void(int))                                                                                            \
    X(sendEnterGame,                                                                                                   \
      void(bool isChangeScene, std::function<void()> successAction,                                                    \
           PanelPress::Done done)) /* SendEnterGameToService: isChangeScene, the success action, done(ok, code). */    \
    X(refreshMatchGame, void())    /* RefreshMatchGameEventArgs: restart in place */                                   \
    X(closePanel, void())                                                                                              \
    X(loadingToTown, void())

struct GameStartHooks
{
    SEAM_TABLE(GameStartHooks, GAME_START_HOOKS)
};

class GameStartFlow
{
public:
    GameStartFlow(IPanelSeams& seams, GameStartHooks hooks) : m_Seams(seams), m_Hooks(std::move(hooks)) {}

    StartPlayDecision StartLevel(bool needWaitingLevel, int64_t nowMs);
    // StartLevelEventArgs.
    void OnStartLevel(bool isSuccess);
    // The close button.
    void ClosePanel();
    void OnClose() { m_Press.Cancel(); }
    bool pending() const { return m_Press.pending(); }

private:
    IPanelSeams& m_Seams;
    GameStartHooks m_Hooks;
    Platform::SeamInstance<GameStartHooks> m_Listed{m_Hooks, "GameStartFlow"};
    PanelPress m_Press;
};

} // namespace Orvik::Level
