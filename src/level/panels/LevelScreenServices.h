#pragma once
// The calls the in-level HUD, the start, no-lives and won panels make into the level helpers,
// the player, the tutorial, adverts and the store, as slots that the level wiring fills. An
// empty slot gives the quiet answer: no tutorial, the board at rest, no advert, a purchase or
// request that fails, nothing opens.

#include "level/panels/PanelPress.h"
#include "level/panels/PanelSeams.h"
#include "level/panels/start/BalanceFailRules.h"
#include "platform/core/SeamAudit.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Orvik::Level
{

#define LEVEL_SCREEN_SERVICES(X)                                                                                       \
    /* The player and the level helpers' pre-level selection; none: quiet defaults. */                                 \
    X(seams, IPanelSeams*)                                                                                             \
    X(nowMs, int64_t()) /* Unix milliseconds; none: the wall clock (--clock) */                                        \
    /* In-level HUD. */                                                                                                \
    X(guideRunning, bool()) /* GuideMgr.IsGuide */                                                                     \
    X(boardIdle, bool())    /* the level's period machine is in the idle period */                                     \
    X(openQuitLevelPanel, void())                                                                                      \
    X(openBuyPropPanel, void(int itemId))                                                                              \
    X(setGamePropId, void(int itemId)) /* LevelHelperBridge.GamePropId */                                              \
    X(gamePropId, int())                                                                                               \
    X(guideItemRealUse, void(int itemId))      /* GuideItemRealUseEventArgs, queued */                                 \
    X(isMuted, bool(const std::string& group)) /* "Music", "Sound" */                                                  \
    X(setMuted, void(const std::string& group, bool muted))                                                            \
    X(playMusic, void(int musicId))                                                                                    \
    X(stopMusic, void())                                                                                               \
    X(trackLevelSetting, void(const std::string& action, bool clickQuit, bool closing, bool music, bool sound))        \
    X(showSeedButton, bool()) /* editor resources or a desktop developer run */                                        \
    X(copyToClipboard, void(const std::string& text))                                                                  \
    /* Level start panel. */                                                                                           \
    X(needWaitingLevel, bool()) /* the level's resources are still downloading */                                      \
    X(openResourceUpdatePanel, void())                                                                                 \
    X(openBalanceFail, void())                                                                                         \
    /* SendEnterGameToService: isChangeScene, the success action, done(ok, code). */                                   \
    X(sendEnterGame, void(bool isChangeScene, std::function<void()> successAction, PanelPress::Done done))             \
    X(refreshMatchGame, void()) /* restart the level in place */                                                       \
    X(loadingToTown, void())                                                                                           \
    X(changeSceneToMenu, void())                                                                                       \
    X(setLevelADState, void(int))                                                                                      \
    X(leagueGaming, bool()) /* FullLevelModel.OpenStartLevelState is Gaming */                                         \
    X(leagueLevel, int())                                                                                              \
    X(inReview, bool())                                /* ActivityHelper.IsInReview */                                 \
    X(collectIds, std::vector<std::string>())          /* collectibles the multiplier applies to */                    \
    X(basicValue, std::string(const std::string& key)) /* UIHelp.GetValueFromBasic */                                  \
    X(levelDifficulty, std::optional<int>())           /* the current level's stored difficulty */                     \
    X(displayedDifficulty, int())                      /* LevelConfigModel.GetDifficultyByGameType */                  \
    /* The goals of the level shown: goal type and count, in the level's order. */                                     \
    X(levelTargets, std::vector<std::pair<int, int>>())                                                                \
    /* The start panel's booster slots. */                                                                             \
    X(checkAdvertisementOpen, bool()) /* the slot video offer */                                                       \
    X(showRewardVideo, void(std::function<void(bool watched)>))                                                        \
    X(requestAdvertReward, void(int rewardRow, std::function<void(bool ok)>))                                          \
    X(countVideoToday, void(const std::string& key))                                                                   \
    /* No-lives panel. */                                                                                              \
    X(energyCap, int())                                                                                                \
    X(refillPrice, int())                                                                                              \
    X(nextLifeRemainingMs, int64_t())   /* the lives clock (player/LivesClock.h) */                                    \
    X(sendChangeEnergy, void(int kind)) /* UserInfoModel.SendChangeEnergy */                                           \
    /* The coin refill's buy request (goods 11001); exactly one callback runs. */                                      \
    X(buyLifeRefill, void(std::function<void()> success, std::function<void(int code)> failed))                        \
    X(trackLife, void(const std::string& action, int result)) /* "g_life" */                                           \
    X(openShop, void())                                                                                                \
    X(showError, void(int code))                                                                                       \
    /* The team's lives: none when the team switch is not configured (no bag, no pack). */                             \
    X(teamLivesSwitch, std::optional<bool>())                                                                          \
    X(lifeBagCount, int())                                                                                             \
    X(useLifeBag, void()) /* claims lives from the bag */                                                              \
    X(checkTableCondition, bool(int conditionId))                                                                      \
    X(lifePackRows, std::vector<LifePackRow>())                                                                        \
    X(isShopBought, bool(int shopId))                                                                                  \
    X(lifePackShop, std::optional<LifePackShop>(int shopId))                                                           \
    /* UserInfoModel.SendBuyRequestById; false when it refused (no network). */                                        \
    X(sendBuyRequestById, bool(int id, int shopId))                                                                    \
    /* Won panels. */                                                                                                  \
    X(bonusCoin, int())     /* LevelHelperBridge.BonusCoin */                                                          \
    X(bonusTaskCoin, int()) /* LevelHelperBridge.BonusTaskCoin */                                                      \
    X(taskCoin, int64_t())                                                                                             \
    X(configsCount, int())                             /* LevelConfigModel.ConfigsCount */                             \
    X(constValue, std::string(const std::string& key)) /* ConstantsMgr.GetConstValue */                                \
    X(wonVideoOpen, bool())                            /* the day's and level's video gates of the won panel */        \
    X(hasRewardVideoAd, bool())                                                                                        \
    /* The won panel's own video (its ad scene); none: showRewardVideo. */                                             \
    X(showWonRewardVideo, void(std::function<void(bool watched)>))                                                     \
    /* The doubling claim (reward row 7): the granted coins, or a failure. */                                          \
    X(claimDoubling, void(int base, std::function<void(int granted)> success, std::function<void()> failed))           \
    X(creditCoins, void(int coins))                                                                                    \
    X(trackPerUser, void(const std::string& event, const std::string& key, const std::string& value))                  \
    X(clearTemp, void()) /* UserInfoModel.ClearTemp */                                                                 \
    /* The coins of the current mini-game's first reward; none without a mini-game or a reward. */                     \
    X(miniGameReward, std::optional<int>())                                                                            \
    /* The island-league won panel; none: no league level, no doubling, guides left as they are. */                    \
    X(leagueLevelDifficulty, std::optional<int>(int poolIndex)) /* of the league pool's level */                       \
    X(leagueDouble, bool())                                     /* ActivityHelper.IsDouble */                          \
    X(enableGuides, void())                                     /* GuideMgr.DisableGuide = false */

struct LevelScreenServices
{
    struct LifePackShop
    {
        int id = 0; // the shop list's product key, also the pay result's id
        int shopId = 0;
        std::string description;                  // a text key
        std::string price;                        // the store's price text
        std::vector<std::pair<int, int>> rewards; // item id, number
    };
    SEAM_TABLE(LevelScreenServices, LEVEL_SCREEN_SERVICES)
};

LevelScreenServices& GetLevelScreenServices();

namespace LevelPanels
{
// The seams of the slots, or quiet defaults.
IPanelSeams& Seams();
int64_t NowMs();
} // namespace LevelPanels

} // namespace Orvik::Level
