#pragma once
// The server method names, one per facade operation.

namespace Orvik::Communication
{
struct ProtocolMethodNames
{
    static constexpr const char* AbTest = "abTest";
    static constexpr const char* AdvertReward = "advertReward";
    static constexpr const char* BattlePassEnd = "battlePassEnd";
    static constexpr const char* BattlePassReward = "battlePassReward";
    static constexpr const char* BeginLevel = "beginLevel";
    static constexpr const char* Buy = "buy";
    static constexpr const char* ChapterReward = "chapterReward";
    static constexpr const char* ClearBot = "clearBot";
    static constexpr const char* ClientRefresh = "clientRefresh";
    static constexpr const char* ConstantConfig = "constantConfig";
    static constexpr const char* EndLevel = "endLevel";
    static constexpr const char* EndlessTreasure = "endlessTreasure";
    static constexpr const char* EquipSkin = "equipSkin";
    static constexpr const char* ExchangeEnergy = "exchangeEnergy";
    static constexpr const char* FinishTask = "finishTask";
    static constexpr const char* GetEnergyBag = "getEnergyBag";
    static constexpr const char* GiftCode = "giftCode";
    static constexpr const char* GiftReward = "giftReward";
    static constexpr const char* Gm = "gm";
    static constexpr const char* GuideComplete = "guideComplete";
    static constexpr const char* Init = "init";
    static constexpr const char* IslandLeagueBegin = "islandLeagueBegin";
    static constexpr const char* IslandLeagueEnd = "islandLeagueEnd";
    static constexpr const char* IslandLeagueGetData = "islandLeagueGetData";
    static constexpr const char* Label = "label";
    static constexpr const char* Leaderboard = "leaderboard";
    static constexpr const char* LeaderboardReward = "leaderboardReward";
    static constexpr const char* Login = "login";
    static constexpr const char* MailDetail = "mailDetail";
    static constexpr const char* MailList = "mailList";
    static constexpr const char* MailRead = "mailRead";
    static constexpr const char* MiniGame = "miniGame";
    static constexpr const char* OneHourMatchBegin = "oneHourMatchBegin";
    static constexpr const char* OneHourMatchData = "oneHourMatchData";
    static constexpr const char* OneHourMatchEnd = "oneHourMatchEnd";
    static constexpr const char* OneHourMatchRank = "oneHourMatchRank";
    static constexpr const char* Order = "order";
    static constexpr const char* PayFailed = "payFailed";
    static constexpr const char* RebackItems = "rebackItems";
    static constexpr const char* RefreshBuff = "refreshBuff";
    static constexpr const char* RefreshLevelActivity = "refreshLevelActivity";
    static constexpr const char* Setting = "setting";
    static constexpr const char* ShopConfig = "shopConfig";
    static constexpr const char* Sign = "sign";
    static constexpr const char* SyncActivityData = "syncActivityData";
    static constexpr const char* SyncEnd = "syncEnd";
    static constexpr const char* UnlockChapter = "unlockChapter";
    static constexpr const char* UnlockHead = "unlockHead";
    static constexpr const char* UpdateBaseInfo = "updateBaseInfo";
    static constexpr const char* UpdateLeaderboard = "updateLeaderboard";
    static constexpr const char* UseItems = "useItems";
    static constexpr const char* VbChapterReward = "vbChapterReward";
    static constexpr const char* WheelSpin = "wheelSpin";
    static constexpr const char* WinStreakBegin = "winStreakBegin";
    static constexpr const char* WinStreakEnd = "winStreakEnd";
    static constexpr const char* WinStreakReward = "winStreakReward";
    static constexpr const char* WinStreakUsersGet = "winStreakUsersGet";
};
} // namespace Orvik::Communication
