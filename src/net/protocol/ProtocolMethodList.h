#pragma once
// Every server method once: facade operation, method name, its entry in the send-type table
// (None: not in the table, so it travels offline) and whether the local server answers it.
// Expanded into the facade, the registry and the tables; the records are
// <Operation>RequestBean and <Operation>ResponseBean.

#define ORVIK_PROTOCOL_METHODS(X)                                                                                      \
    X(AbTest, "abTest", Online, false)                                                                                 \
    X(AdvertReward, "advertReward", Offline, true)                                                                     \
    X(BattlePassEnd, "battlePassEnd", Offline, true)                                                                   \
    X(BattlePassReward, "battlePassReward", Offline, true)                                                             \
    X(BeginLevel, "beginLevel", Offline, true)                                                                         \
    X(Buy, "buy", Offline, true)                                                                                       \
    X(ChapterReward, "chapterReward", Offline, true)                                                                   \
    X(ClearBot, "clearBot", Offline, true)                                                                             \
    X(ClientRefresh, "clientRefresh", OnlineSyncReconnect, false)                                                      \
    X(ConstantConfig, "constantConfig", None, false)                                                                   \
    X(EndLevel, "endLevel", Offline, true)                                                                             \
    X(EndlessTreasure, "endlessTreasure", Offline, true)                                                               \
    X(EquipSkin, "equipSkin", Offline, true)                                                                           \
    X(ExchangeEnergy, "exchangeEnergy", Offline, true)                                                                 \
    X(FinishTask, "finishTask", Offline, true)                                                                         \
    X(GetEnergyBag, "getEnergyBag", None, true)                                                                        \
    X(GiftCode, "giftCode", None, false)                                                                               \
    X(GiftReward, "giftReward", Offline, true)                                                                         \
    X(Gm, "gm", Online, false)                                                                                         \
    X(GuideComplete, "guideComplete", None, false)                                                                     \
    X(Init, "init", OnlineSync, true)                                                                                  \
    X(IslandLeagueBegin, "islandLeagueBegin", OnlineSyncReconnect, false)                                              \
    X(IslandLeagueEnd, "islandLeagueEnd", OnlineSyncReconnect, false)                                                  \
    X(IslandLeagueGetData, "islandLeagueGetData", OnlineSyncReconnect, false)                                          \
    X(Label, "label", Offline, true)                                                                                   \
    X(Leaderboard, "leaderboard", Online, true)                                                                        \
    X(LeaderboardReward, "leaderboardReward", Offline, true)                                                           \
    X(Login, "login", Online, false)                                                                                   \
    X(MailDetail, "mailDetail", Online, false)                                                                         \
    X(MailList, "mailList", Online, false)                                                                             \
    X(MailRead, "mailRead", Offline, true)                                                                             \
    X(MiniGame, "miniGame", Offline, true)                                                                             \
    X(OneHourMatchBegin, "oneHourMatchBegin", OnlineSyncReconnect, false)                                              \
    X(OneHourMatchData, "oneHourMatchData", OnlineSyncReconnect, false)                                                \
    X(OneHourMatchEnd, "oneHourMatchEnd", OnlineSyncReconnect, false)                                                  \
    X(OneHourMatchRank, "oneHourMatchRank", OnlineSyncReconnect, false)                                                \
    X(Order, "order", Online, false)                                                                                   \
    X(PayFailed, "payFailed", Online, false)                                                                           \
    X(RebackItems, "rebackItems", Offline, true)                                                                       \
    X(RefreshBuff, "refreshBuff", Offline, true)                                                                       \
    X(RefreshLevelActivity, "refreshLevelActivity", Offline, true)                                                     \
    X(Setting, "setting", Offline, true)                                                                               \
    X(ShopConfig, "shopConfig", None, false)                                                                           \
    X(Sign, "sign", None, true)                                                                                        \
    X(SyncActivityData, "syncActivityData", Offline, true)                                                             \
    X(SyncEnd, "syncEnd", None, false)                                                                                 \
    X(UnlockChapter, "unlockChapter", None, false)                                                                     \
    X(UnlockHead, "unlockHead", None, true)                                                                            \
    X(UpdateBaseInfo, "updateBaseInfo", None, false)                                                                   \
    X(UpdateLeaderboard, "updateLeaderboard", Offline, true)                                                           \
    X(UseItems, "useItems", Offline, true)                                                                             \
    X(VbChapterReward, "vbChapterReward", None, false)                                                                 \
    X(WheelSpin, "wheelSpin", Offline, true)                                                                           \
    X(WinStreakBegin, "winStreakBegin", OnlineSyncReconnect, false)                                                    \
    X(WinStreakEnd, "winStreakEnd", OnlineSyncReconnect, false)                                                        \
    X(WinStreakReward, "winStreakReward", OnlineSyncReconnect, false)                                                  \
    X(WinStreakUsersGet, "winStreakUsersGet", OnlineSyncReconnect, false)
