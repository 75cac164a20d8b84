#pragma once
// What the fail-chain panels need of the level helpers and the level configuration, filled
// by whoever owns them. Unfilled: no difficulty (normal) and nothing opens next.

#include "level/fail/AddMovesPurchase.h"
#include "level/fail/LossPages.h"

#include <functional>
#include <string>

namespace Orvik::Level
{

struct LossFigures
{
    int CrabNum = 0;
    std::string PushOffIcon; // sprite of the push-off goal
    int PushOffCount = 0;
    std::string ShipIcon; // empty: the template's sprite stays
    std::string ShipText = "1";
    int ChefCount = 0;
};

struct FailPanelSeams
{
    std::function<int()> GetDifficultyByGameType; // 0 normal, 1 hard, 2 super hard
    std::function<void()> OpenAddStepPanel;       // the level helper's next step of the chain
    std::function<bool()> InGame;                 // the Game scene type: server requests
    // The end-level request (0 won, 1 failed, 2 no match); outside the game the action runs at once.
    std::function<void(int state, int coin, std::function<void()> success)> QuitAndSuccessGame;
    std::function<void(int result)> PublishEndLevelTrack; // EndLevelTrackEventArgs, at once
    std::function<void()> OpenStartLevelPanel;            // the normal level's start panel
    std::function<void()> LoadingToTown;
    std::function<void()> ChangeSceneToMenu;
    // What giving up would lose, and the figures of its lines, read when a panel is built.
    std::function<LevelLosses()> GetLosses;
    std::function<LossFigures()> GetLossFigures;
    std::function<void()> FireFailLevel; // MatchGameEventArgs operation 4, queued
    // The +5 moves purchase (the goods rows and the requests of the level helpers).
    std::function<std::vector<AddMovesGoods>()> GetAddMovesGoods;
    AddMovesServices Purchase;
    std::function<void()> OpenTryAgainPanel; // resets the fail counters, opens the failed panel

    static FailPanelSeams& Current();
    static void Set(FailPanelSeams seams) { Current() = std::move(seams); }
};

// Helpers of the panels of this folder.
namespace FailPanels
{
std::string Localized(const std::string& key);
void PlaySound(int id);
int Difficulty(); // 0 to 2; an unknown value logs and reads as 0
} // namespace FailPanels

// Registers the presenters of this folder's panels with the panel registry.
void RegisterFailPanels();

} // namespace Orvik::Level
