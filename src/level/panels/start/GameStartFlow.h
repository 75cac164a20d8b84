#pragma once
// The start panel's Play and close buttons: the lives check, one begin request at a time
// (a failure leaves the panel open and Play live again), the close on a successful start,
// and the close button's way back.

#include "level/panels/PanelPress.h"
#include "level/panels/start/GameStartRules.h"

#include <functional>

namespace Orvik::Level
{

struct GameStartHooks
{
    std::function<void()> openResourceUpdatePanel;
    std::function<void()> openBalanceFail;
    std::function<void(int)> setLevelADState;
    std::function<void(int)> playSound;
    // SendEnterGameToService: isChangeScene, the success action, done(ok, code).
    std::function<void(bool isChangeScene, std::function<void()> successAction, PanelPress::Done done)> sendEnterGame;
    std::function<void()> refreshMatchGame; // RefreshMatchGameEventArgs: restart in place
    std::function<void()> closePanel;
    std::function<void()> loadingToTown;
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
    PanelPress m_Press;
};

} // namespace Orvik::Level
