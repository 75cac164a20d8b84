/*
 * Keeps one macro table of the protocol's methods and expands it here into a constexpr array. A
 * user passes the name of its own macro as X, and the table calls that macro once per row with the
 * same six arguments, of which each expansion uses what it needs. Since operations, registrations
 * and the array all come from the same rows, they cannot drift apart. The handler and rule columns
 * are bare tokens, so including this header needs none of those classes.
 */
#pragma once
// Every server method once: facade operation, method name, its entry in the send-type table
// (None: not in the table, so it travels offline), what the client does beyond sending it, the
// local server's handler class that answers it on the device (NoLocalHandler: none) and the
// game server's own rule for it (NoServerRule: the device's handler answers alone). The
// records are <Operation>RequestBean and <Operation>ResponseBean. Expanded into the facade's
// operations, the method names, the registry, the send-type table, the client's cache and
// error-panel choices, the local server's dispatch table and the game server's rules: a new
// method is one line here, its records and its handler class or rule.
//
// Beyond sending: Plain; NoCache, never kept in the request cache; NoErrorPanel, a failure
// opens no error panel; SyncsCache, once answered on the device the request cache is sent.

#include "net/protocol/ProtocolSendType.h"

#include <cstddef>
#include <iterator>
#include <string_view>

// The six columns are operation, wire name, send type, trait, handler and rule. Operation and
// handler names need not match: BeginLevel is answered by C2X_StartLevel, so neither can be
// derived from the other. Send type and handler are independent too: leaderboard is Online yet
// names a handler, while giftCode is None and names NoLocalHandler. A repeated operation fails to
// compile in the facade, but a repeated wire name compiles and is refused by the registry at run
// time, leaving the first row's records in force. Rows are joined by backslashes, so a row added
// at the end needs one on the row before it, and a line comment between rows would swallow the
// rest.
#define ORVIK_PROTOCOL_METHODS(X)                                                                                      \
    X(AbTest, "abTest", Online, NoCache, NoLocalHandler, AbTest)                                                       \
    X(AdvertReward, "advertReward", Offline, Plain, C2X_AdvertReward, NoServerRule)                                    \
    X(BattlePassEnd, "battlePassEnd", Offline, SyncsCache, C2X_BattlePassEnd, NoServerRule)                            \
    X(BattlePassReward, "battlePassReward", Offline, Plain, C2X_BattlePassReward, PassEntry)                           \
    X(BeginLevel, "beginLevel", Offline, SyncsCache, C2X_StartLevel, NoServerRule)                                     \
    X(Buy, "buy", Offline, Plain, C2X_BuyPropItem, NoServerRule)                                                       \
    X(ChapterReward, "chapterReward", Offline, Plain, C2X_ChapterReward, NoServerRule)                                 \
    X(ClearBot, "clearBot", Offline, Plain, C2X_ClearBot, NoServerRule)                                                \
    X(ClientRefresh, "clientRefresh", OnlineSyncReconnect, NoErrorPanel, NoLocalHandler, ClientRefresh)                \
    X(ConstantConfig, "constantConfig", None, Plain, NoLocalHandler, Unchanged)                                        \
    X(EndLevel, "endLevel", Offline, SyncsCache, C2X_EndLevel, CountedLevelEnd)                                        \
    X(EndlessTreasure, "endlessTreasure", Offline, Plain, C2X_EndlessTreasure, ChestOrder)                             \
    X(EquipSkin, "equipSkin", Offline, Plain, C2X_EquipSkin, NoServerRule)                                             \
    X(ExchangeEnergy, "exchangeEnergy", Offline, Plain, C2X_EnergyBag, NoServerRule)                                   \
    X(FinishTask, "finishTask", Offline, SyncsCache, C2X_TaskFinish, NoServerRule)                                     \
    X(GetEnergyBag, "getEnergyBag", None, Plain, C2X_GetEnergyBag, NoServerRule)                                       \
    X(GiftCode, "giftCode", None, Plain, NoLocalHandler, NotSold)                                                      \
    X(GiftReward, "giftReward", Offline, Plain, C2X_GiftReward, NoServerRule)                                          \
    X(Gm, "gm", Online, Plain, NoLocalHandler, Gm)                                                                     \
    X(GuideComplete, "guideComplete", None, Plain, NoLocalHandler, Unchanged)                                          \
    X(Init, "init", OnlineSync, NoCache, C2X_GetUserInfo, StoredMiniGames)                                             \
    X(IslandLeagueBegin, "islandLeagueBegin", OnlineSyncReconnect, Plain, NoLocalHandler, League)                      \
    X(IslandLeagueEnd, "islandLeagueEnd", OnlineSyncReconnect, Plain, NoLocalHandler, League)                          \
    X(IslandLeagueGetData, "islandLeagueGetData", OnlineSyncReconnect, Plain, NoLocalHandler, League)                  \
    X(Label, "label", Offline, Plain, C2X_Label, NoServerRule)                                                         \
    X(Leaderboard, "leaderboard", Online, Plain, C2X_LeaderBoard, NoServerRule)                                        \
    X(LeaderboardReward, "leaderboardReward", Offline, Plain, C2X_LeaderBoardReward, Leaderboard)                      \
    X(Login, "login", Online, Plain, NoLocalHandler, NoServerRule)                                                     \
    X(MailDetail, "mailDetail", Online, NoCache, NoLocalHandler, Mail)                                                 \
    X(MailList, "mailList", Online, NoCache, NoLocalHandler, Mail)                                                     \
    X(MailRead, "mailRead", Offline, Plain, C2X_ReadMail, NoServerRule)                                                \
    X(MiniGame, "miniGame", Offline, Plain, C2X_MiniGame, NoServerRule)                                                \
    X(OneHourMatchBegin, "oneHourMatchBegin", OnlineSyncReconnect, NoErrorPanel, NoLocalHandler, OneHour)              \
    X(OneHourMatchData, "oneHourMatchData", OnlineSyncReconnect, NoErrorPanel, NoLocalHandler, OneHour)                \
    X(OneHourMatchEnd, "oneHourMatchEnd", OnlineSyncReconnect, NoErrorPanel, NoLocalHandler, OneHour)                  \
    X(OneHourMatchRank, "oneHourMatchRank", OnlineSyncReconnect, NoErrorPanel, NoLocalHandler, OneHour)                \
    X(Order, "order", Online, Plain, NoLocalHandler, Order)                                                            \
    X(PayFailed, "payFailed", Online, Plain, NoLocalHandler, PayFailed)                                                \
    X(RebackItems, "rebackItems", Offline, Plain, C2X_ReBackItem, NoServerRule)                                        \
    X(RefreshBuff, "refreshBuff", Offline, Plain, C2X_RefreshBuff, NoServerRule)                                       \
    X(RefreshLevelActivity, "refreshLevelActivity", Offline, Plain, C2X_RefreshLevelActivity, NoServerRule)            \
    X(Setting, "setting", Offline, Plain, C2X_SetSetting, NoServerRule)                                                \
    X(ShopConfig, "shopConfig", None, Plain, NoLocalHandler, Unchanged)                                                \
    X(Sign, "sign", None, SyncsCache, C2X_SignReward, NoServerRule)                                                    \
    X(SyncActivityData, "syncActivityData", Offline, SyncsCache, C2X_SyncActivityData, ActivityCount)                  \
    X(SyncEnd, "syncEnd", None, Plain, NoLocalHandler, SyncEnd)                                                        \
    X(UnlockChapter, "unlockChapter", None, Plain, NoLocalHandler, NotSold)                                            \
    X(UnlockHead, "unlockHead", None, Plain, C2X_UnlockHead, NoServerRule)                                             \
    X(UpdateBaseInfo, "updateBaseInfo", None, Plain, NoLocalHandler, Unchanged)                                        \
    X(UpdateLeaderboard, "updateLeaderboard", Offline, Plain, C2X_UpdateLeaderBoard, Leaderboard)                      \
    X(UseItems, "useItems", Offline, Plain, C2X_UseItem, NoServerRule)                                                 \
    X(VbChapterReward, "vbChapterReward", None, Plain, NoLocalHandler, NotSold)                                        \
    X(WheelSpin, "wheelSpin", Offline, Plain, C2X_GetTurnPlateReward, NoServerRule)                                    \
    X(WinStreakBegin, "winStreakBegin", OnlineSyncReconnect, NoErrorPanel, NoLocalHandler, Race)                       \
    X(WinStreakEnd, "winStreakEnd", OnlineSyncReconnect, NoErrorPanel, NoLocalHandler, Race)                           \
    X(WinStreakReward, "winStreakReward", OnlineSyncReconnect, NoErrorPanel, NoLocalHandler, Race)                     \
    X(WinStreakUsersGet, "winStreakUsersGet", OnlineSyncReconnect, NoErrorPanel, NoLocalHandler, Race)

namespace Orvik::Communication
{
// The trait column as a value. A row holds exactly one of these, so a method cannot combine two:
// one that needed both NoCache and NoErrorPanel would need a new enumerator. The names are pasted
// after the enum's scope by the row macro, so renaming one means changing the rows that use it.
enum class ProtocolMethodTrait
{
    // Has the value 0, so a zero-initialised trait reads as no special treatment.
    Plain,
    // Used for init, abTest and the two mail queries, mailList and mailDetail; mailRead is Plain.
    NoCache,
    // Carried by clientRefresh and by the one-hour match and win-streak methods, all of them
    // OnlineSyncReconnect. The island league methods share that send type but are Plain, so the
    // trait does not follow from the send type.
    NoErrorPanel,
    // Not limited to Offline rows: sign has send type None and still carries it. Each row with
    // this trait names a handler, which it needs because the trait takes effect after an answer on
    // the device.
    SyncsCache,
};

// One row of the list in a form that can be looped over at run time. The operation and the server
// rule are left out, so code that needs those must expand the macro itself.
struct ProtocolMethod
{
    // Points at a string literal, so it is valid for the whole process and is never freed. Compare
    // it by content, not by address.
    const char* name;
    // None is a real value here and not an error: rows such as constantConfig and unlockHead carry
    // it.
    ProtocolSendType sendType;
    ProtocolMethodTrait trait;
    // True when the row names a handler class, false for NoLocalHandler. It says nothing about the
    // send type.
    bool localHandler;
};

// Stringising the handler lets the row be built without the class being declared. The text is
// compared through string_view because comparing two char pointers would compare addresses, and
// string_view also works in a constant expression. The buy row becomes {"buy", Offline, Plain,
// true}, and the mailList row {"mailList", Online, NoCache, false}. A misspelt NoLocalHandler
// would still compile here and give true.
#define ORVIK_PROTOCOL_METHOD_ROW(Op, name, type, trait, Handler, Rule)                                                \
    ProtocolMethod{name, ProtocolSendType::type, ProtocolMethodTrait::trait,                                           \
                   std::string_view(#Handler) != "NoLocalHandler"},
// The list as data, in its order.
inline constexpr ProtocolMethod ProtocolMethods[] = {ORVIK_PROTOCOL_METHODS(ORVIK_PROTOCOL_METHOD_ROW)};
#undef ORVIK_PROTOCOL_METHOD_ROW
// Taken from the array, so it follows the list when a row is added or removed.
inline constexpr size_t ProtocolMethodCount = std::size(ProtocolMethods);
} // namespace Orvik::Communication
