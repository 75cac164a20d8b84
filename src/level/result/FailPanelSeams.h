#pragma once
// What the fail-chain panels need of the level helpers and the level configuration, filled
// by whoever owns them. Unfilled: no difficulty (normal) and nothing opens next.

#include "level/result/AddMovesPurchase.h"
#include "level/result/GiftPackChooser.h"
#include "level/result/LossPages.h"
#include "platform/core/SeamAudit.h"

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
#define GIFT_PACK_PURCHASE_STORE(X)                                                                                    \
    X(SendBuyRequestById, void(int shopId))                                                                            \
    X(TrackClickProduct, void(int shopId))                                                                             \
    X(FireBuyIceBags, void())                                                                                          \
    X(OpenPayFailedPanel, void())                                                                                      \
    X(OpenPurchaseFailedPanel, void())

struct GiftPackPurchaseStore
{
    SEAM_TABLE(GiftPackPurchaseStore, GIFT_PACK_PURCHASE_STORE)
};

#define FAIL_PANEL_SEAMS(X)                                                                                            \
    X(GetDifficultyByGameType, int()) /* 0 normal, 1 hard, 2 super hard */                                             \
    X(OpenAddStepPanel, void())       /* the level helper's next step of the chain */                                  \
    X(InGame, bool())                 /* the Game scene type: server requests */                                       \
    /* The end-level request (0 won, 1 failed, 2 no match); outside the game the action runs at once. */               \
    X(QuitAndSuccessGame, void(int state, int coin, std::function<void()> success))                                    \
    X(PublishEndLevelTrack, void(int result)) /* EndLevelTrackEventArgs, at once */                                    \
    X(OpenStartLevelPanel, void())            /* the normal level's start panel */                                     \
    X(LoadingToTown, void())                                                                                           \
    X(ChangeSceneToMenu, void())                                                                                       \
    /* What giving up would lose, and the figures of its lines, read when a panel is built. */                         \
    X(GetLosses, LevelLosses())                                                                                        \
    X(GetLossFigures, LossFigures())                                                                                   \
    X(FireFailLevel, void()) /* MatchGameEventArgs operation 4, queued */                                              \
    /* The +5 moves purchase (the goods rows and the requests of the level helpers). */                                \
    X(GetAddMovesGoods, std::vector<AddMovesGoods>())                                                                  \
    X(OpenTryAgainPanel, void()) /* resets the fail counters, opens the failed panel */                                \
    /* The add-moves offer. */                                                                                         \
    X(TryAgainCount, int())                                 /* the helper's out-of-moves count */                      \
    X(PushOffOpenId, int())                                 /* 0: no push-off event open */                            \
    X(AddMovesVideoGate, FailChainRules::VideoGate())       /* unfilled: no video */                                   \
    X(GetConditionData, std::vector<std::pair<int, int>>()) /* goal type, remaining */                                 \
    X(GoalIcon, std::string(int goalType))                  /* the goal's sprite, an asset path */                     \
    X(OwnedFiveMoves, int())                                /* the +5 token shows what the player holds */             \
    X(GetItemRows, std::vector<GiftItemRow>())                                                                         \
    X(ChooseGiftPack, std::optional<GiftPackChoice>())                                                                 \
    X(PackClaimItems, std::vector<SingleArrayItemInfoRef>(int shopId))                                                 \
    X(PackFace, std::optional<GiftPackFace>(int shopId)) /* its title key and price */                                 \
    X(BattlePassOffered, bool())                         /* no VIP pass and the battle pass event open */              \
    X(TrackPassPayWindow, void())                        /* the pass purchase screen opened from this offer */         \
    X(ShowRewardVideoAd, void(std::function<void()> rewarded, std::function<void()> failed))                           \
    X(AddMovesVideoWatched, void()) /* day counter, item analytics, reward claim */                                    \
    X(SetTryAgainADState, void(bool))                                                                                  \
    X(FireAddVideoStep, void()) /* MatchGameEventArgs operation 8, queued */                                           \
    X(ShowTip, void(const std::string& key))                                                                           \
    /* The level-failed panel. */                                                                                      \
    X(GetLevelShowUI, int())                                                                                           \
    X(Energy, int())                                                                                                   \
    X(HasUnlimitedLives, bool()) /* buff 2001 */                                                                       \
    X(OpenBalanceFail, void())                                                                                         \
    /* The begin request of the same level; on failure the helper shows the error. */                                  \
    X(SendEnterGameToService, void(std::function<void()> success, std::function<void()> failed))                       \
    X(UseFirstProp, void())                                                                                            \
    X(FireRefreshMatchGame, void())                                                                                    \
    X(SetLevelADState, void(int))                                                                                      \
    X(RestoreGuidesOnClose, bool()) /* the start panel opened while the full level ran */                              \
    X(EnableGuides, void())                                                                                            \
    X(CrabBarShown, bool()) /* streak open and not in review */

struct FailPanelSeams
{
    SEAM_TABLE(FailPanelSeams, FAIL_PANEL_SEAMS)

    AddMovesServices Purchase;
    GiftPackPurchaseStore PackStore;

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
