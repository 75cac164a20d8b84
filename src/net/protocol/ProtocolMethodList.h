#pragma once
// Every server method once: facade operation, method name, its entry in the send-type table
// (None: not in the table, so it travels offline) and the local server's handler class that
// answers it on the device (NoLocalHandler: none). The records are <Operation>RequestBean and
// <Operation>ResponseBean. Expanded into the facade's operations, the method names, the
// registry, the send-type table and the local server's dispatch table: a new method is one
// line here, its records and (when the device answers it) its handler class.

#include "net/protocol/ProtocolSendType.h"

#include <cstddef>
#include <iterator>
#include <string_view>

#define ORVIK_PROTOCOL_METHODS(X)                                                                                      \
    X(AbTest, "abTest", Online, NoLocalHandler)                                                                        \
    X(AdvertReward, "advertReward", Offline, C2X_AdvertReward)                                                         \
    X(BattlePassEnd, "battlePassEnd", Offline, C2X_BattlePassEnd)                                                      \
    X(BattlePassReward, "battlePassReward", Offline, C2X_BattlePassReward)                                             \
    X(BeginLevel, "beginLevel", Offline, C2X_StartLevel)                                                               \
    X(Buy, "buy", Offline, C2X_BuyPropItem)                                                                            \
    X(ChapterReward, "chapterReward", Offline, C2X_ChapterReward)                                                      \
    X(ClearBot, "clearBot", Offline, C2X_ClearBot)                                                                     \
    X(ClientRefresh, "clientRefresh", OnlineSyncReconnect, NoLocalHandler)                                             \
    X(ConstantConfig, "constantConfig", None, NoLocalHandler)                                                          \
    X(EndLevel, "endLevel", Offline, C2X_EndLevel)                                                                     \
    X(EndlessTreasure, "endlessTreasure", Offline, C2X_EndlessTreasure)                                                \
    X(EquipSkin, "equipSkin", Offline, C2X_EquipSkin)                                                                  \
    X(ExchangeEnergy, "exchangeEnergy", Offline, C2X_EnergyBag)                                                        \
    X(FinishTask, "finishTask", Offline, C2X_TaskFinish)                                                               \
    X(GetEnergyBag, "getEnergyBag", None, C2X_GetEnergyBag)                                                            \
    X(GiftCode, "giftCode", None, NoLocalHandler)                                                                      \
    X(GiftReward, "giftReward", Offline, C2X_GiftReward)                                                               \
    X(Gm, "gm", Online, NoLocalHandler)                                                                                \
    X(GuideComplete, "guideComplete", None, NoLocalHandler)                                                            \
    X(Init, "init", OnlineSync, C2X_GetUserInfo)                                                                       \
    X(IslandLeagueBegin, "islandLeagueBegin", OnlineSyncReconnect, NoLocalHandler)                                     \
    X(IslandLeagueEnd, "islandLeagueEnd", OnlineSyncReconnect, NoLocalHandler)                                         \
    X(IslandLeagueGetData, "islandLeagueGetData", OnlineSyncReconnect, NoLocalHandler)                                 \
    X(Label, "label", Offline, C2X_Label)                                                                              \
    X(Leaderboard, "leaderboard", Online, C2X_LeaderBoard)                                                             \
    X(LeaderboardReward, "leaderboardReward", Offline, C2X_LeaderBoardReward)                                          \
    X(Login, "login", Online, NoLocalHandler)                                                                          \
    X(MailDetail, "mailDetail", Online, NoLocalHandler)                                                                \
    X(MailList, "mailList", Online, NoLocalHandler)                                                                    \
    X(MailRead, "mailRead", Offline, C2X_ReadMail)                                                                     \
    X(MiniGame, "miniGame", Offline, C2X_MiniGame)                                                                     \
    X(OneHourMatchBegin, "oneHourMatchBegin", OnlineSyncReconnect, NoLocalHandler)                                     \
    X(OneHourMatchData, "oneHourMatchData", OnlineSyncReconnect, NoLocalHandler)                                       \
    X(OneHourMatchEnd, "oneHourMatchEnd", OnlineSyncReconnect, NoLocalHandler)                                         \
    X(OneHourMatchRank, "oneHourMatchRank", OnlineSyncReconnect, NoLocalHandler)                                       \
    X(Order, "order", Online, NoLocalHandler)                                                                          \
    X(PayFailed, "payFailed", Online, NoLocalHandler)                                                                  \
    X(RebackItems, "rebackItems", Offline, C2X_ReBackItem)                                                             \
    X(RefreshBuff, "refreshBuff", Offline, C2X_RefreshBuff)                                                            \
    X(RefreshLevelActivity, "refreshLevelActivity", Offline, C2X_RefreshLevelActivity)                                 \
    X(Setting, "setting", Offline, C2X_SetSetting)                                                                     \
    X(ShopConfig, "shopConfig", None, NoLocalHandler)                                                                  \
    X(Sign, "sign", None, C2X_SignReward)                                                                              \
    X(SyncActivityData, "syncActivityData", Offline, C2X_SyncActivityData)                                             \
    X(SyncEnd, "syncEnd", None, NoLocalHandler)                                                                        \
    X(UnlockChapter, "unlockChapter", None, NoLocalHandler)                                                            \
    X(UnlockHead, "unlockHead", None, C2X_UnlockHead)                                                                  \
    X(UpdateBaseInfo, "updateBaseInfo", None, NoLocalHandler)                                                          \
    X(UpdateLeaderboard, "updateLeaderboard", Offline, C2X_UpdateLeaderBoard)                                          \
    X(UseItems, "useItems", Offline, C2X_UseItem)                                                                      \
    X(VbChapterReward, "vbChapterReward", None, NoLocalHandler)                                                        \
    X(WheelSpin, "wheelSpin", Offline, C2X_GetTurnPlateReward)                                                         \
    X(WinStreakBegin, "winStreakBegin", OnlineSyncReconnect, NoLocalHandler)                                           \
    X(WinStreakEnd, "winStreakEnd", OnlineSyncReconnect, NoLocalHandler)                                               \
    X(WinStreakReward, "winStreakReward", OnlineSyncReconnect, NoLocalHandler)                                         \
    X(WinStreakUsersGet, "winStreakUsersGet", OnlineSyncReconnect, NoLocalHandler)

namespace Orvik::Communication
{
struct ProtocolMethod
{
    const char* name;
    ProtocolSendType sendType;
    bool localHandler;
};

#define ORVIK_PROTOCOL_METHOD_ROW(Op, name, type, Handler)                                                             \
    ProtocolMethod{name, ProtocolSendType::type, std::string_view(#Handler) != "NoLocalHandler"},
// The list as data, in its order.
inline constexpr ProtocolMethod ProtocolMethods[] = {ORVIK_PROTOCOL_METHODS(ORVIK_PROTOCOL_METHOD_ROW)};
#undef ORVIK_PROTOCOL_METHOD_ROW
inline constexpr size_t ProtocolMethodCount = std::size(ProtocolMethods);
} // namespace Orvik::Communication
