#pragma once
// The calls the in-level HUD, the start, no-lives and won panels make into the level helpers,
// the player, the tutorial, adverts and the store, as slots that the level wiring fills. An
// empty slot gives the quiet answer: no tutorial, the board at rest, no advert, a purchase or
// request that fails, nothing opens.

#include "level/panels/PanelPress.h"
#include "level/panels/PanelSeams.h"
#include "level/panels/start/BalanceFailRules.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Orvik::Level
{

struct LevelScreenServices
{
    // The player and the level helpers' pre-level selection; none: quiet defaults.
    IPanelSeams* seams = nullptr;
    std::function<int64_t()> nowMs; // Unix milliseconds; none: the wall clock (--clock)

    // In-level HUD.
    std::function<bool()> guideRunning; // GuideMgr.IsGuide
    std::function<bool()> boardIdle;    // the level's period machine is in the idle period
    std::function<void()> openQuitLevelPanel;
    std::function<void(int itemId)> openBuyPropPanel;
    std::function<void(int itemId)> setGamePropId; // LevelHelperBridge.GamePropId
    std::function<int()> gamePropId;
    std::function<void(int itemId)> guideItemRealUse;      // GuideItemRealUseEventArgs, queued
    std::function<bool(const std::string& group)> isMuted; // "Music", "Sound"
    std::function<void(const std::string& group, bool muted)> setMuted;
    std::function<void(int musicId)> playMusic;
    std::function<void()> stopMusic;
    std::function<void(const std::string& action, bool clickQuit, bool closing, bool music, bool sound)>
        trackLevelSetting;
    std::function<bool()> showSeedButton; // editor resources or a desktop developer run
    std::function<void(const std::string& text)> copyToClipboard;

    // Level start panel.
    std::function<bool()> needWaitingLevel; // the level's resources are still downloading
    std::function<void()> openResourceUpdatePanel;
    std::function<void()> openBalanceFail;
    // SendEnterGameToService: isChangeScene, the success action, done(ok, code).
    std::function<void(bool isChangeScene, std::function<void()> successAction, PanelPress::Done done)> sendEnterGame;
    std::function<void()> refreshMatchGame; // restart the level in place
    std::function<void()> loadingToTown;
    std::function<void()> changeSceneToMenu;
    std::function<void(int)> setLevelADState;
    std::function<bool()> leagueGaming; // FullLevelModel.OpenStartLevelState is Gaming
    std::function<int()> leagueLevel;
    std::function<bool()> inReview;                                // ActivityHelper.IsInReview
    std::function<std::vector<std::string>()> collectIds;          // collectibles the multiplier applies to
    std::function<std::string(const std::string& key)> basicValue; // UIHelp.GetValueFromBasic
    std::function<std::optional<int>()> levelDifficulty;           // the current level's stored difficulty
    std::function<int()> displayedDifficulty;                      // LevelConfigModel.GetDifficultyByGameType
    // The goals of the level shown: goal type and count, in the level's order.
    std::function<std::vector<std::pair<int, int>>()> levelTargets;
    // The start panel's booster slots.
    std::function<bool()> checkAdvertisementOpen; // the slot video offer
    std::function<void(std::function<void(bool watched)>)> showRewardVideo;
    std::function<void(int rewardRow, std::function<void(bool ok)>)> requestAdvertReward;
    std::function<void(const std::string& key)> countVideoToday;

    // No-lives panel.
    std::function<int()> energyCap;
    std::function<int()> refillPrice;
    std::function<int64_t()> secondsSinceLifeTime;  // since UserInfoModel.UEnergyTime
    std::function<void(int kind)> sendChangeEnergy; // UserInfoModel.SendChangeEnergy
    // The coin refill's buy request (goods 11001); exactly one callback runs.
    std::function<void(std::function<void()> success, std::function<void(int code)> failed)> buyLifeRefill;
    std::function<void(const std::string& action, int result)> trackLife; // "g_life"
    std::function<void()> openShop;
    std::function<void(int code)> showError;
    // The team's lives: none when the team switch is not configured (no bag, no pack).
    std::function<std::optional<bool>()> teamLivesSwitch;
    std::function<int()> lifeBagCount;
    std::function<void()> useLifeBag; // claims lives from the bag
    std::function<bool(int conditionId)> checkTableCondition;
    std::function<std::vector<LifePackRow>()> lifePackRows;
    std::function<bool(int shopId)> isShopBought;
    struct LifePackShop
    {
        int id = 0; // the shop list's product key, also the pay result's id
        int shopId = 0;
        std::string description;                  // a text key
        std::string price;                        // the store's price text
        std::vector<std::pair<int, int>> rewards; // item id, number
    };
    std::function<std::optional<LifePackShop>(int shopId)> lifePackShop;
    // UserInfoModel.SendBuyRequestById; false when it refused (no network).
    std::function<bool(int id, int shopId)> sendBuyRequestById;

    // Won panels.
    std::function<int()> bonusCoin;     // LevelHelperBridge.BonusCoin
    std::function<int()> bonusTaskCoin; // LevelHelperBridge.BonusTaskCoin
    std::function<int64_t()> taskCoin;
    std::function<int()> configsCount;                             // LevelConfigModel.ConfigsCount
    std::function<std::string(const std::string& key)> constValue; // ConstantsMgr.GetConstValue
    std::function<bool()> wonVideoOpen;                            // the day's and level's video gates of the won panel
    std::function<bool()> hasRewardVideoAd;
    // The won panel's own video (its ad scene); none: showRewardVideo.
    std::function<void(std::function<void(bool watched)>)> showWonRewardVideo;
    // The doubling claim (reward row 7): the granted coins, or a failure.
    std::function<void(int base, std::function<void(int granted)> success, std::function<void()> failed)> claimDoubling;
    std::function<void(int coins)> creditCoins;
    std::function<void(const std::string& event, const std::string& key, const std::string& value)> trackPerUser;
    std::function<void()> clearTemp; // UserInfoModel.ClearTemp
    // The coins of the current mini-game's first reward; none without a mini-game or a reward.
    std::function<std::optional<int>()> miniGameReward;
    // The island-league won panel; none: no league level, no doubling, guides left as they are.
    std::function<std::optional<int>(int poolIndex)> leagueLevelDifficulty; // of the league pool's level
    std::function<bool()> leagueDouble;                                     // ActivityHelper.IsDouble
    std::function<void()> enableGuides;                                     // GuideMgr.DisableGuide = false
};

LevelScreenServices& GetLevelScreenServices();

namespace LevelPanels
{
// The seams of the slots, or quiet defaults.
IPanelSeams& Seams();
int64_t NowMs();
} // namespace LevelPanels

} // namespace Orvik::Level
