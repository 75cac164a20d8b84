#pragma once
// The mini-game start panel's two choices. Play starts the level with no lives check and no
// booster and closes the panel at once; Skip tells the server and closes only when it agrees.

#include "level/minigame/MiniGameModel.h"

#include <functional>
#include <memory>
#include <optional>

namespace Orvik::Level
{

class MiniGameStartRules
{
public:
    struct Hooks
    {
        std::function<bool()> needWaitingDownload;     // the resources still downloading
        std::function<void()> openResourceUpdatePanel; // UIName 85
        std::function<void()> clearAdvertState;        // the bridge's SetLevelADState(0)
        std::function<void(int)> playSound;
        std::function<bool()> isEnterGame; // a level scene already runs
        // The bridge's begin request; the action runs on its success.
        std::function<void(bool isChangeScene, std::function<void()> action)> sendEnterGame;
        std::function<void()> refreshMatchGame; // RefreshMatchGameEventArgs
        std::function<void(const char* action)> track;
        std::function<void()> close; // the panel's own close
    };

    MiniGameStartRules(std::optional<MiniGameRow> row, Hooks hooks);
    MiniGameStartRules(const MiniGameStartRules&) = delete;
    MiniGameStartRules& operator=(const MiniGameStartRules&) = delete;

    void PlayGame();
    void SkipGame();
    // Sends "closeMain" and closes.
    void Close();

    const std::optional<MiniGameRow>& Row() const { return m_MiniGame; }

private:
    std::optional<MiniGameRow> m_MiniGame;
    Hooks m_Hooks;
    // An answer that arrives after the panel is gone is dropped.
    std::shared_ptr<char> m_Alive = std::make_shared<char>(0);
};

} // namespace Orvik::Level
