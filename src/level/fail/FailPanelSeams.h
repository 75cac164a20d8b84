#pragma once
// What the fail-chain panels need of the level helpers and the level configuration, filled
// by whoever owns them. Unfilled: no difficulty (normal) and nothing opens next.

#include "level/fail/AddMovesPurchase.h"
#include "level/fail/GiftPackChooser.h"
#include "level/fail/LossPages.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// What the pack's frame shows of its product.
struct GiftPackFace
{
    std::string description; // a dictionary key
    std::string price;       // the price text the shop shows for the product
};

// The store side of the pack purchase; the reward list opens through the panel manager.
struct GiftPackPurchaseStore
{
    std::function<void(int shopId)> SendBuyRequestById;
    std::function<void(int shopId)> TrackClickProduct;
    std::function<void()> FireBuyIceBags;
    std::function<void()> OpenPayFailedPanel;
    std::function<void()> OpenPurchaseFailedPanel;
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
    // The add-moves offer.
    std::function<int()> TryAgainCount;                                 // the helper's out-of-moves count
    std::function<int()> PushOffOpenId;                                 // 0: no push-off event open
    std::function<FailChainRules::VideoGate()> AddMovesVideoGate;       // unfilled: no video
    std::function<std::vector<std::pair<int, int>>()> GetConditionData; // goal type, remaining
    std::function<std::string(int goalType)> GoalIcon;                  // the goal's sprite, an asset path
    std::function<int()> OwnedFiveMoves;                                // the +5 token shows what the player holds
    std::function<std::vector<GiftItemRow>()> GetItemRows;
    std::function<std::optional<GiftPackChoice>()> ChooseGiftPack;
    std::function<std::vector<SingleArrayItemInfoRef>(int shopId)> PackClaimItems;
    std::function<std::optional<GiftPackFace>(int shopId)> PackFace; // its title key and price
    GiftPackPurchaseStore PackStore;
    std::function<bool()> BattlePassOffered;  // no VIP pass and the battle pass event open
    std::function<void()> TrackPassPayWindow; // the pass purchase screen opened from this offer
    std::function<void(std::function<void()> rewarded, std::function<void()> failed)> ShowRewardVideoAd;
    std::function<void()> AddMovesVideoWatched; // day counter, item analytics, reward claim
    std::function<void(bool)> SetTryAgainADState;
    std::function<void()> FireAddVideoStep; // MatchGameEventArgs operation 8, queued
    std::function<void(const std::string& key)> ShowTip;
    // The level-failed panel.
    std::function<int()> GetLevelShowUI;
    std::function<int()> Energy;
    std::function<bool()> HasUnlimitedLives; // buff 2001
    std::function<void()> OpenBalanceFail;
    // The begin request of the same level; on failure the helper shows the error.
    std::function<void(std::function<void()> success, std::function<void()> failed)> SendEnterGameToService;
    std::function<void()> UseFirstProp;
    std::function<void()> FireRefreshMatchGame;
    std::function<void(int)> SetLevelADState;
    std::function<bool()> RestoreGuidesOnClose; // the start panel opened while the full level ran
    std::function<void()> EnableGuides;
    std::function<bool()> CrabBarShown; // streak open and not in review

    static FailPanelSeams& Current();
    static void Set(FailPanelSeams seams) { Current() = std::move(seams); }
};

// Helpers of the panels of this folder.
namespace FailPanels
{
std::string Localized(const std::string& key);
void PlaySound(int id);
// A track of the music table in place of the level's (a sting that plays once).
void PlayMusic(int id);
// The music table's sting of a lost level.
constexpr int LostLevelMusic = 4;
int Difficulty(); // 0 to 2; an unknown value logs and reads as 0
// The seams' purchase calls with their empty slots filled: not in a game, no coins, a buy or
// use that fails, nothing for the rest. The panel still sets Close.
AddMovesServices PurchaseServices(const FailPanelSeams& seams);
} // namespace FailPanels

// Registers the presenters of this folder's panels with the panel registry.
void RegisterFailPanels();

} // namespace Orvik::Level
