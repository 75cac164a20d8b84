#include "net/protocol/ProtocolFacade.h"

#include "frame/core/Framework.h"
#include "net/protocol/CommunicationComponent.h"
#include "net/protocol/ProtocolCodes.h"
#include "net/protocol/ProtocolRegistry.h"
#include "platform/core/Log.h"

namespace Orvik::Communication
{
namespace
{
template <class Req, class Resp>
int Send(const char* method, const Req& requestBean, Success<Resp> success, Failed failed)
{
    CommunicationComponent* component = Framework::HasCommunication();
    if (component == nullptr)
    {
        Platform::Log::Error("ProtocolFacade {0}: no communication component", method);
        if (failed) failed(ProtocolCodes::NoAnswer);
        return 0;
    }
    TypedRequest request{std::make_shared<Req>(requestBean), typeid(Req)};
    ContentSuccess onSuccess = [method, success, failed](const TypedResponse& response)
    {
        if (response.data && response.type != typeid(Resp))
        {
            Platform::Log::Error("ProtocolFacade {0}: answer of another record type", method);
            if (failed) failed(ProtocolCodes::NoAnswer);
            return;
        }
        if (!success) return;
        if (response.data)
            success(*static_cast<const Resp*>(response.data.get()));
        else
            success(Resp{});
    };
    ContentFailed onFailed = [failed](int code, bool)
    {
        if (failed) failed(code);
    };
    return component->SendRequest(method, std::move(request), std::move(onSuccess), std::move(onFailed));
}
} // namespace

void ProtocolFacade::Initialize()
{
    static bool done = false;
    if (done) return;
    done = true;
    ProtocolRegistry& registry = ProtocolRegistry::Instance();
    registry.Register<AbTestRequestBean, AbTestResponseBean>(ProtocolMethodNames::AbTest);
    registry.Register<AdvertRewardRequestBean, AdvertRewardResponseBean>(ProtocolMethodNames::AdvertReward);
    registry.Register<BattlePassEndRequestBean, BattlePassEndResponseBean>(ProtocolMethodNames::BattlePassEnd);
    registry.Register<BattlePassRewardRequestBean, BattlePassRewardResponseBean>(ProtocolMethodNames::BattlePassReward);
    registry.Register<BeginLevelRequestBean, BeginLevelResponseBean>(ProtocolMethodNames::BeginLevel);
    registry.Register<BuyRequestBean, BuyResponseBean>(ProtocolMethodNames::Buy);
    registry.Register<ChapterRewardRequestBean, ChapterRewardResponseBean>(ProtocolMethodNames::ChapterReward);
    registry.Register<ClearBotRequestBean, ClearBotResponseBean>(ProtocolMethodNames::ClearBot);
    registry.Register<ClientRefreshRequestBean, ClientRefreshResponseBean>(ProtocolMethodNames::ClientRefresh);
    registry.Register<ConstantConfigRequestBean, ConstantConfigResponseBean>(ProtocolMethodNames::ConstantConfig);
    registry.Register<EndLevelRequestBean, EndLevelResponseBean>(ProtocolMethodNames::EndLevel);
    registry.Register<EndlessTreasureRequestBean, EndlessTreasureResponseBean>(ProtocolMethodNames::EndlessTreasure);
    registry.Register<EquipSkinRequestBean, EquipSkinResponseBean>(ProtocolMethodNames::EquipSkin);
    registry.Register<ExchangeEnergyRequestBean, ExchangeEnergyResponseBean>(ProtocolMethodNames::ExchangeEnergy);
    registry.Register<FinishTaskRequestBean, FinishTaskResponseBean>(ProtocolMethodNames::FinishTask);
    registry.Register<GetEnergyBagRequestBean, GetEnergyBagResponseBean>(ProtocolMethodNames::GetEnergyBag);
    registry.Register<GiftCodeRequestBean, GiftCodeResponseBean>(ProtocolMethodNames::GiftCode);
    registry.Register<GiftRewardRequestBean, GiftRewardResponseBean>(ProtocolMethodNames::GiftReward);
    registry.Register<GmRequestBean, GmResponseBean>(ProtocolMethodNames::Gm);
    registry.Register<GuideCompleteRequestBean, GuideCompleteResponseBean>(ProtocolMethodNames::GuideComplete);
    registry.Register<InitRequestBean, InitResponseBean>(ProtocolMethodNames::Init);
    registry.Register<IslandLeagueBeginRequestBean, IslandLeagueBeginResponseBean>(
        ProtocolMethodNames::IslandLeagueBegin);
    registry.Register<IslandLeagueEndRequestBean, IslandLeagueEndResponseBean>(ProtocolMethodNames::IslandLeagueEnd);
    registry.Register<IslandLeagueGetDataRequestBean, IslandLeagueGetDataResponseBean>(
        ProtocolMethodNames::IslandLeagueGetData);
    registry.Register<LabelRequestBean, LabelResponseBean>(ProtocolMethodNames::Label);
    registry.Register<LeaderboardRequestBean, LeaderboardResponseBean>(ProtocolMethodNames::Leaderboard);
    registry.Register<LeaderboardRewardRequestBean, LeaderboardRewardResponseBean>(
        ProtocolMethodNames::LeaderboardReward);
    registry.Register<LoginRequestBean, LoginResponseBean>(ProtocolMethodNames::Login);
    registry.Register<MailDetailRequestBean, MailDetailResponseBean>(ProtocolMethodNames::MailDetail);
    registry.Register<MailListRequestBean, MailListResponseBean>(ProtocolMethodNames::MailList);
    registry.Register<MailReadRequestBean, MailReadResponseBean>(ProtocolMethodNames::MailRead);
    registry.Register<MiniGameRequestBean, MiniGameResponseBean>(ProtocolMethodNames::MiniGame);
    registry.Register<OneHourMatchBeginRequestBean, OneHourMatchBeginResponseBean>(
        ProtocolMethodNames::OneHourMatchBegin);
    registry.Register<OneHourMatchDataRequestBean, OneHourMatchDataResponseBean>(ProtocolMethodNames::OneHourMatchData);
    registry.Register<OneHourMatchEndRequestBean, OneHourMatchEndResponseBean>(ProtocolMethodNames::OneHourMatchEnd);
    registry.Register<OneHourMatchRankRequestBean, OneHourMatchRankResponseBean>(ProtocolMethodNames::OneHourMatchRank);
    registry.Register<OrderRequestBean, OrderResponseBean>(ProtocolMethodNames::Order);
    registry.Register<PayFailedRequestBean, PayFailedResponseBean>(ProtocolMethodNames::PayFailed);
    registry.Register<RebackItemsRequestBean, RebackItemsResponseBean>(ProtocolMethodNames::RebackItems);
    registry.Register<RefreshBuffRequestBean, RefreshBuffResponseBean>(ProtocolMethodNames::RefreshBuff);
    registry.Register<RefreshLevelActivityRequestBean, RefreshLevelActivityResponseBean>(
        ProtocolMethodNames::RefreshLevelActivity);
    registry.Register<SettingRequestBean, SettingResponseBean>(ProtocolMethodNames::Setting);
    registry.Register<ShopConfigRequestBean, ShopConfigResponseBean>(ProtocolMethodNames::ShopConfig);
    registry.Register<SignRequestBean, SignResponseBean>(ProtocolMethodNames::Sign);
    registry.Register<SyncActivityDataRequestBean, SyncActivityDataResponseBean>(ProtocolMethodNames::SyncActivityData);
    registry.Register<SyncEndRequestBean, SyncEndResponseBean>(ProtocolMethodNames::SyncEnd);
    registry.Register<UnlockChapterRequestBean, UnlockChapterResponseBean>(ProtocolMethodNames::UnlockChapter);
    registry.Register<UnlockHeadRequestBean, UnlockHeadResponseBean>(ProtocolMethodNames::UnlockHead);
    registry.Register<UpdateBaseInfoRequestBean, UpdateBaseInfoResponseBean>(ProtocolMethodNames::UpdateBaseInfo);
    registry.Register<UpdateLeaderboardRequestBean, UpdateLeaderboardResponseBean>(
        ProtocolMethodNames::UpdateLeaderboard);
    registry.Register<UseItemsRequestBean, UseItemsResponseBean>(ProtocolMethodNames::UseItems);
    registry.Register<VbChapterRewardRequestBean, VbChapterRewardResponseBean>(ProtocolMethodNames::VbChapterReward);
    registry.Register<WheelSpinRequestBean, WheelSpinResponseBean>(ProtocolMethodNames::WheelSpin);
    registry.Register<WinStreakBeginRequestBean, WinStreakBeginResponseBean>(ProtocolMethodNames::WinStreakBegin);
    registry.Register<WinStreakEndRequestBean, WinStreakEndResponseBean>(ProtocolMethodNames::WinStreakEnd);
    registry.Register<WinStreakRewardRequestBean, WinStreakRewardResponseBean>(ProtocolMethodNames::WinStreakReward);
    registry.Register<WinStreakUsersGetRequestBean, WinStreakUsersGetResponseBean>(
        ProtocolMethodNames::WinStreakUsersGet);
}

int ProtocolFacade::AbTest(const AbTestRequestBean& requestBean, Success<AbTestResponseBean> success, Failed failed)
{
    return Send(ProtocolMethodNames::AbTest, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::AdvertReward(const AdvertRewardRequestBean& requestBean, Success<AdvertRewardResponseBean> success,
                                 Failed failed)
{
    return Send(ProtocolMethodNames::AdvertReward, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::BattlePassEnd(const BattlePassEndRequestBean& requestBean,
                                  Success<BattlePassEndResponseBean> success, Failed failed)
{
    return Send(ProtocolMethodNames::BattlePassEnd, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::BattlePassReward(const BattlePassRewardRequestBean& requestBean,
                                     Success<BattlePassRewardResponseBean> success, Failed failed)
{
    return Send(ProtocolMethodNames::BattlePassReward, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::BeginLevel(const BeginLevelRequestBean& requestBean, Success<BeginLevelResponseBean> success,
                               Failed failed)
{
    return Send(ProtocolMethodNames::BeginLevel, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::Buy(const BuyRequestBean& requestBean, Success<BuyResponseBean> success, Failed failed)
{
    return Send(ProtocolMethodNames::Buy, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::ChapterReward(const ChapterRewardRequestBean& requestBean,
                                  Success<ChapterRewardResponseBean> success, Failed failed)
{
    return Send(ProtocolMethodNames::ChapterReward, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::ClearBot(const ClearBotRequestBean& requestBean, Success<ClearBotResponseBean> success,
                             Failed failed)
{
    return Send(ProtocolMethodNames::ClearBot, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::ClientRefresh(const ClientRefreshRequestBean& requestBean,
                                  Success<ClientRefreshResponseBean> success, Failed failed)
{
    return Send(ProtocolMethodNames::ClientRefresh, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::ConstantConfig(const ConstantConfigRequestBean& requestBean,
                                   Success<ConstantConfigResponseBean> success, Failed failed)
{
    return Send(ProtocolMethodNames::ConstantConfig, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::EndLevel(const EndLevelRequestBean& requestBean, Success<EndLevelResponseBean> success,
                             Failed failed)
{
    return Send(ProtocolMethodNames::EndLevel, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::EndlessTreasure(const EndlessTreasureRequestBean& requestBean,
                                    Success<EndlessTreasureResponseBean> success, Failed failed)
{
    return Send(ProtocolMethodNames::EndlessTreasure, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::EquipSkin(const EquipSkinRequestBean& requestBean, Success<EquipSkinResponseBean> success,
                              Failed failed)
{
    return Send(ProtocolMethodNames::EquipSkin, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::ExchangeEnergy(const ExchangeEnergyRequestBean& requestBean,
                                   Success<ExchangeEnergyResponseBean> success, Failed failed)
{
    return Send(ProtocolMethodNames::ExchangeEnergy, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::FinishTask(const FinishTaskRequestBean& requestBean, Success<FinishTaskResponseBean> success,
                               Failed failed)
{
    return Send(ProtocolMethodNames::FinishTask, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::GetEnergyBag(const GetEnergyBagRequestBean& requestBean, Success<GetEnergyBagResponseBean> success,
                                 Failed failed)
{
    return Send(ProtocolMethodNames::GetEnergyBag, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::GiftCode(const GiftCodeRequestBean& requestBean, Success<GiftCodeResponseBean> success,
                             Failed failed)
{
    return Send(ProtocolMethodNames::GiftCode, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::GiftReward(const GiftRewardRequestBean& requestBean, Success<GiftRewardResponseBean> success,
                               Failed failed)
{
    return Send(ProtocolMethodNames::GiftReward, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::Gm(const GmRequestBean& requestBean, Success<GmResponseBean> success, Failed failed)
{
    return Send(ProtocolMethodNames::Gm, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::GuideComplete(const GuideCompleteRequestBean& requestBean,
                                  Success<GuideCompleteResponseBean> success, Failed failed)
{
    return Send(ProtocolMethodNames::GuideComplete, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::Init(const InitRequestBean& requestBean, Success<InitResponseBean> success, Failed failed)
{
    return Send(ProtocolMethodNames::Init, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::IslandLeagueBegin(const IslandLeagueBeginRequestBean& requestBean,
                                      Success<IslandLeagueBeginResponseBean> success, Failed failed)
{
    return Send(ProtocolMethodNames::IslandLeagueBegin, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::IslandLeagueEnd(const IslandLeagueEndRequestBean& requestBean,
                                    Success<IslandLeagueEndResponseBean> success, Failed failed)
{
    return Send(ProtocolMethodNames::IslandLeagueEnd, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::IslandLeagueGetData(const IslandLeagueGetDataRequestBean& requestBean,
                                        Success<IslandLeagueGetDataResponseBean> success, Failed failed)
{
    return Send(ProtocolMethodNames::IslandLeagueGetData, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::Label(const LabelRequestBean& requestBean, Success<LabelResponseBean> success, Failed failed)
{
    return Send(ProtocolMethodNames::Label, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::Leaderboard(const LeaderboardRequestBean& requestBean, Success<LeaderboardResponseBean> success,
                                Failed failed)
{
    return Send(ProtocolMethodNames::Leaderboard, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::LeaderboardReward(const LeaderboardRewardRequestBean& requestBean,
                                      Success<LeaderboardRewardResponseBean> success, Failed failed)
{
    return Send(ProtocolMethodNames::LeaderboardReward, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::Login(const LoginRequestBean& requestBean, Success<LoginResponseBean> success, Failed failed)
{
    return Send(ProtocolMethodNames::Login, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::MailDetail(const MailDetailRequestBean& requestBean, Success<MailDetailResponseBean> success,
                               Failed failed)
{
    return Send(ProtocolMethodNames::MailDetail, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::MailList(const MailListRequestBean& requestBean, Success<MailListResponseBean> success,
                             Failed failed)
{
    return Send(ProtocolMethodNames::MailList, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::MailRead(const MailReadRequestBean& requestBean, Success<MailReadResponseBean> success,
                             Failed failed)
{
    return Send(ProtocolMethodNames::MailRead, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::MiniGame(const MiniGameRequestBean& requestBean, Success<MiniGameResponseBean> success,
                             Failed failed)
{
    return Send(ProtocolMethodNames::MiniGame, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::OneHourMatchBegin(const OneHourMatchBeginRequestBean& requestBean,
                                      Success<OneHourMatchBeginResponseBean> success, Failed failed)
{
    return Send(ProtocolMethodNames::OneHourMatchBegin, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::OneHourMatchData(const OneHourMatchDataRequestBean& requestBean,
                                     Success<OneHourMatchDataResponseBean> success, Failed failed)
{
    return Send(ProtocolMethodNames::OneHourMatchData, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::OneHourMatchEnd(const OneHourMatchEndRequestBean& requestBean,
                                    Success<OneHourMatchEndResponseBean> success, Failed failed)
{
    return Send(ProtocolMethodNames::OneHourMatchEnd, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::OneHourMatchRank(const OneHourMatchRankRequestBean& requestBean,
                                     Success<OneHourMatchRankResponseBean> success, Failed failed)
{
    return Send(ProtocolMethodNames::OneHourMatchRank, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::Order(const OrderRequestBean& requestBean, Success<OrderResponseBean> success, Failed failed)
{
    return Send(ProtocolMethodNames::Order, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::PayFailed(const PayFailedRequestBean& requestBean, Success<PayFailedResponseBean> success,
                              Failed failed)
{
    return Send(ProtocolMethodNames::PayFailed, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::RebackItems(const RebackItemsRequestBean& requestBean, Success<RebackItemsResponseBean> success,
                                Failed failed)
{
    return Send(ProtocolMethodNames::RebackItems, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::RefreshBuff(const RefreshBuffRequestBean& requestBean, Success<RefreshBuffResponseBean> success,
                                Failed failed)
{
    return Send(ProtocolMethodNames::RefreshBuff, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::RefreshLevelActivity(const RefreshLevelActivityRequestBean& requestBean,
                                         Success<RefreshLevelActivityResponseBean> success, Failed failed)
{
    return Send(ProtocolMethodNames::RefreshLevelActivity, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::Setting(const SettingRequestBean& requestBean, Success<SettingResponseBean> success, Failed failed)
{
    return Send(ProtocolMethodNames::Setting, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::ShopConfig(const ShopConfigRequestBean& requestBean, Success<ShopConfigResponseBean> success,
                               Failed failed)
{
    return Send(ProtocolMethodNames::ShopConfig, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::Sign(const SignRequestBean& requestBean, Success<SignResponseBean> success, Failed failed)
{
    return Send(ProtocolMethodNames::Sign, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::SyncActivityData(const SyncActivityDataRequestBean& requestBean,
                                     Success<SyncActivityDataResponseBean> success, Failed failed)
{
    return Send(ProtocolMethodNames::SyncActivityData, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::SyncEnd(const SyncEndRequestBean& requestBean, Success<SyncEndResponseBean> success, Failed failed)
{
    return Send(ProtocolMethodNames::SyncEnd, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::UnlockChapter(const UnlockChapterRequestBean& requestBean,
                                  Success<UnlockChapterResponseBean> success, Failed failed)
{
    return Send(ProtocolMethodNames::UnlockChapter, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::UnlockHead(const UnlockHeadRequestBean& requestBean, Success<UnlockHeadResponseBean> success,
                               Failed failed)
{
    return Send(ProtocolMethodNames::UnlockHead, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::UpdateBaseInfo(const UpdateBaseInfoRequestBean& requestBean,
                                   Success<UpdateBaseInfoResponseBean> success, Failed failed)
{
    return Send(ProtocolMethodNames::UpdateBaseInfo, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::UpdateLeaderboard(const UpdateLeaderboardRequestBean& requestBean,
                                      Success<UpdateLeaderboardResponseBean> success, Failed failed)
{
    return Send(ProtocolMethodNames::UpdateLeaderboard, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::UseItems(const UseItemsRequestBean& requestBean, Success<UseItemsResponseBean> success,
                             Failed failed)
{
    return Send(ProtocolMethodNames::UseItems, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::VbChapterReward(const VbChapterRewardRequestBean& requestBean,
                                    Success<VbChapterRewardResponseBean> success, Failed failed)
{
    return Send(ProtocolMethodNames::VbChapterReward, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::WheelSpin(const WheelSpinRequestBean& requestBean, Success<WheelSpinResponseBean> success,
                              Failed failed)
{
    return Send(ProtocolMethodNames::WheelSpin, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::WinStreakBegin(const WinStreakBeginRequestBean& requestBean,
                                   Success<WinStreakBeginResponseBean> success, Failed failed)
{
    return Send(ProtocolMethodNames::WinStreakBegin, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::WinStreakEnd(const WinStreakEndRequestBean& requestBean, Success<WinStreakEndResponseBean> success,
                                 Failed failed)
{
    return Send(ProtocolMethodNames::WinStreakEnd, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::WinStreakReward(const WinStreakRewardRequestBean& requestBean,
                                    Success<WinStreakRewardResponseBean> success, Failed failed)
{
    return Send(ProtocolMethodNames::WinStreakReward, requestBean, std::move(success), std::move(failed));
}

int ProtocolFacade::WinStreakUsersGet(const WinStreakUsersGetRequestBean& requestBean,
                                      Success<WinStreakUsersGetResponseBean> success, Failed failed)
{
    return Send(ProtocolMethodNames::WinStreakUsersGet, requestBean, std::move(success), std::move(failed));
}
} // namespace Orvik::Communication
