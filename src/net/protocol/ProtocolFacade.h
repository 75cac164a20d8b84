#pragma once
// Every feature reaches the game server only through these operations: one per server
// method, each taking the method's request record, a success callback receiving its
// response record and a failure callback receiving an integer code (ProtocolCodes.h).
// Exactly one of the two runs, once, on the main thread, never before the call returns.
// A nil answer reaches success as a record at its defaults (nested absent parts stay absent).
// The result is the serial id of the web request the call started, or 0 (offline, reconnect,
// or joined a batch being assembled). Stateless; forwards to Framework::Communication().

#include "net/protocol/ProtocolMethodNames.h"
#include "net/protocol/ProtocolRecords.h"

#include <functional>

namespace Orvik::Communication
{
template <class Response> using Success = std::function<void(const Response&)>;
using Failed = std::function<void(int code)>;

class ProtocolFacade
{
public:
    // Registers the 57 methods with their records; once per process, later calls do nothing.
    static void Initialize();

    static int AbTest(const Communication::AbTestRequestBean& requestBean,
                      Success<Communication::AbTestResponseBean> success, Failed failed);
    static int AdvertReward(const Communication::AdvertRewardRequestBean& requestBean,
                            Success<Communication::AdvertRewardResponseBean> success, Failed failed);
    static int BattlePassEnd(const Communication::BattlePassEndRequestBean& requestBean,
                             Success<Communication::BattlePassEndResponseBean> success, Failed failed);
    static int BattlePassReward(const Communication::BattlePassRewardRequestBean& requestBean,
                                Success<Communication::BattlePassRewardResponseBean> success, Failed failed);
    static int BeginLevel(const Communication::BeginLevelRequestBean& requestBean,
                          Success<Communication::BeginLevelResponseBean> success, Failed failed);
    static int Buy(const Communication::BuyRequestBean& requestBean, Success<Communication::BuyResponseBean> success,
                   Failed failed);
    static int ChapterReward(const Communication::ChapterRewardRequestBean& requestBean,
                             Success<Communication::ChapterRewardResponseBean> success, Failed failed);
    static int ClearBot(const Communication::ClearBotRequestBean& requestBean,
                        Success<Communication::ClearBotResponseBean> success, Failed failed);
    static int ClientRefresh(const Communication::ClientRefreshRequestBean& requestBean,
                             Success<Communication::ClientRefreshResponseBean> success, Failed failed);
    static int ConstantConfig(const Communication::ConstantConfigRequestBean& requestBean,
                              Success<Communication::ConstantConfigResponseBean> success, Failed failed);
    static int EndLevel(const Communication::EndLevelRequestBean& requestBean,
                        Success<Communication::EndLevelResponseBean> success, Failed failed);
    static int EndlessTreasure(const Communication::EndlessTreasureRequestBean& requestBean,
                               Success<Communication::EndlessTreasureResponseBean> success, Failed failed);
    static int EquipSkin(const Communication::EquipSkinRequestBean& requestBean,
                         Success<Communication::EquipSkinResponseBean> success, Failed failed);
    static int ExchangeEnergy(const Communication::ExchangeEnergyRequestBean& requestBean,
                              Success<Communication::ExchangeEnergyResponseBean> success, Failed failed);
    static int FinishTask(const Communication::FinishTaskRequestBean& requestBean,
                          Success<Communication::FinishTaskResponseBean> success, Failed failed);
    static int GetEnergyBag(const Communication::GetEnergyBagRequestBean& requestBean,
                            Success<Communication::GetEnergyBagResponseBean> success, Failed failed);
    static int GiftCode(const Communication::GiftCodeRequestBean& requestBean,
                        Success<Communication::GiftCodeResponseBean> success, Failed failed);
    static int GiftReward(const Communication::GiftRewardRequestBean& requestBean,
                          Success<Communication::GiftRewardResponseBean> success, Failed failed);
    static int Gm(const Communication::GmRequestBean& requestBean, Success<Communication::GmResponseBean> success,
                  Failed failed);
    static int GuideComplete(const Communication::GuideCompleteRequestBean& requestBean,
                             Success<Communication::GuideCompleteResponseBean> success, Failed failed);
    static int Init(const Communication::InitRequestBean& requestBean, Success<Communication::InitResponseBean> success,
                    Failed failed);
    static int IslandLeagueBegin(const Communication::IslandLeagueBeginRequestBean& requestBean,
                                 Success<Communication::IslandLeagueBeginResponseBean> success, Failed failed);
    static int IslandLeagueEnd(const Communication::IslandLeagueEndRequestBean& requestBean,
                               Success<Communication::IslandLeagueEndResponseBean> success, Failed failed);
    static int IslandLeagueGetData(const Communication::IslandLeagueGetDataRequestBean& requestBean,
                                   Success<Communication::IslandLeagueGetDataResponseBean> success, Failed failed);
    static int Label(const Communication::LabelRequestBean& requestBean,
                     Success<Communication::LabelResponseBean> success, Failed failed);
    static int Leaderboard(const Communication::LeaderboardRequestBean& requestBean,
                           Success<Communication::LeaderboardResponseBean> success, Failed failed);
    static int LeaderboardReward(const Communication::LeaderboardRewardRequestBean& requestBean,
                                 Success<Communication::LeaderboardRewardResponseBean> success, Failed failed);
    static int Login(const Communication::LoginRequestBean& requestBean,
                     Success<Communication::LoginResponseBean> success, Failed failed);
    static int MailDetail(const Communication::MailDetailRequestBean& requestBean,
                          Success<Communication::MailDetailResponseBean> success, Failed failed);
    static int MailList(const Communication::MailListRequestBean& requestBean,
                        Success<Communication::MailListResponseBean> success, Failed failed);
    static int MailRead(const Communication::MailReadRequestBean& requestBean,
                        Success<Communication::MailReadResponseBean> success, Failed failed);
    static int MiniGame(const Communication::MiniGameRequestBean& requestBean,
                        Success<Communication::MiniGameResponseBean> success, Failed failed);
    static int OneHourMatchBegin(const Communication::OneHourMatchBeginRequestBean& requestBean,
                                 Success<Communication::OneHourMatchBeginResponseBean> success, Failed failed);
    static int OneHourMatchData(const Communication::OneHourMatchDataRequestBean& requestBean,
                                Success<Communication::OneHourMatchDataResponseBean> success, Failed failed);
    static int OneHourMatchEnd(const Communication::OneHourMatchEndRequestBean& requestBean,
                               Success<Communication::OneHourMatchEndResponseBean> success, Failed failed);
    static int OneHourMatchRank(const Communication::OneHourMatchRankRequestBean& requestBean,
                                Success<Communication::OneHourMatchRankResponseBean> success, Failed failed);
    static int Order(const Communication::OrderRequestBean& requestBean,
                     Success<Communication::OrderResponseBean> success, Failed failed);
    static int PayFailed(const Communication::PayFailedRequestBean& requestBean,
                         Success<Communication::PayFailedResponseBean> success, Failed failed);
    static int RebackItems(const Communication::RebackItemsRequestBean& requestBean,
                           Success<Communication::RebackItemsResponseBean> success, Failed failed);
    static int RefreshBuff(const Communication::RefreshBuffRequestBean& requestBean,
                           Success<Communication::RefreshBuffResponseBean> success, Failed failed);
    static int RefreshLevelActivity(const Communication::RefreshLevelActivityRequestBean& requestBean,
                                    Success<Communication::RefreshLevelActivityResponseBean> success, Failed failed);
    static int Setting(const Communication::SettingRequestBean& requestBean,
                       Success<Communication::SettingResponseBean> success, Failed failed);
    static int ShopConfig(const Communication::ShopConfigRequestBean& requestBean,
                          Success<Communication::ShopConfigResponseBean> success, Failed failed);
    static int Sign(const Communication::SignRequestBean& requestBean, Success<Communication::SignResponseBean> success,
                    Failed failed);
    static int SyncActivityData(const Communication::SyncActivityDataRequestBean& requestBean,
                                Success<Communication::SyncActivityDataResponseBean> success, Failed failed);
    static int SyncEnd(const Communication::SyncEndRequestBean& requestBean,
                       Success<Communication::SyncEndResponseBean> success, Failed failed);
    static int UnlockChapter(const Communication::UnlockChapterRequestBean& requestBean,
                             Success<Communication::UnlockChapterResponseBean> success, Failed failed);
    static int UnlockHead(const Communication::UnlockHeadRequestBean& requestBean,
                          Success<Communication::UnlockHeadResponseBean> success, Failed failed);
    static int UpdateBaseInfo(const Communication::UpdateBaseInfoRequestBean& requestBean,
                              Success<Communication::UpdateBaseInfoResponseBean> success, Failed failed);
    static int UpdateLeaderboard(const Communication::UpdateLeaderboardRequestBean& requestBean,
                                 Success<Communication::UpdateLeaderboardResponseBean> success, Failed failed);
    static int UseItems(const Communication::UseItemsRequestBean& requestBean,
                        Success<Communication::UseItemsResponseBean> success, Failed failed);
    static int VbChapterReward(const Communication::VbChapterRewardRequestBean& requestBean,
                               Success<Communication::VbChapterRewardResponseBean> success, Failed failed);
    static int WheelSpin(const Communication::WheelSpinRequestBean& requestBean,
                         Success<Communication::WheelSpinResponseBean> success, Failed failed);
    static int WinStreakBegin(const Communication::WinStreakBeginRequestBean& requestBean,
                              Success<Communication::WinStreakBeginResponseBean> success, Failed failed);
    static int WinStreakEnd(const Communication::WinStreakEndRequestBean& requestBean,
                            Success<Communication::WinStreakEndResponseBean> success, Failed failed);
    static int WinStreakReward(const Communication::WinStreakRewardRequestBean& requestBean,
                               Success<Communication::WinStreakRewardResponseBean> success, Failed failed);
    static int WinStreakUsersGet(const Communication::WinStreakUsersGetRequestBean& requestBean,
                                 Success<Communication::WinStreakUsersGetResponseBean> success, Failed failed);
};
} // namespace Orvik::Communication

namespace Orvik
{
using Communication::ProtocolFacade;
}
