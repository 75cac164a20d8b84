/*
 * Joins the ad manager and the ad analytics to the player's session and to the game server. When
 * the user's data has arrived, OnUserInitFinish hands both the server origin and the player's uid;
 * Update advances both by frame time. Offer rows come from one platform-filtered lookup that the
 * claims, the show check and the ad buttons share. RequestAdvertReward spends an open claim, asks
 * the server and mirrors an accepted grant in the local models. ShowInterstitial stands apart: it
 * checks a switch, a condition and a stored cooldown, then reports failure, as no interstitial is
 * played.
 */
#include "shop/ads/AdvertisementComponent.h"

#include "config/ErrorCodeDesc.h"
#include "config/constants/ConstantsMgr.h"
#include "config/constants/RemoteConfigEnvironment.h"
#include "config/datatable/rows/DRAdinterstitialcd.h"
#include "config/datatable/rows/DRRewardvideo.h"
#include "frame/condition/ConditionMgr.h"
#include "frame/core/Framework.h"
#include "frame/settings/PlayerSettingComponent.h"
#include "frame/util/HelpUtility.h"
#include "net/protocol/ProtocolFacade.h"
#include "platform/core/Log.h"
#include "platform/engine/Time.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/EventComponent.h"
#include "player/ItemModel.h"
#include "player/PlayerEvents.h"
#include "player/UserInfoModel.h"
#include "player/login/LoginModel.h"
#include "shop/PurchasePanels.h"
#include "shop/ads/AdAnalytics.h"
#include "shop/ads/OrvikAdsClock.h"
#include "shop/ads/OrvikAdsManager.h"
#include "shop/ads/OrvikAdsTrack.h"
#include "shop/ads/OrvikSDKAgentFactory.h"

#include <charconv>

namespace Orvik
{
using OrvikSDK::Runtime::Ad::OrvikAdsClock;
using OrvikSDK::Runtime::Ad::OrvikAdsManager;
using OrvikSDK::Runtime::Ad::OrvikAdsStatus;
using OrvikSDK::Runtime::Ad::OrvikAdsTrack;

// The pointers are borrowed from the data table. A row with an empty Plat suits every platform;
// the result is empty while the table is not loaded.
std::vector<const DRRewardvideo*> AdvertisementComponent::GetDrRewards()
{
    // Read at each call: the table may arrive after the first question.
    std::vector<const DRRewardvideo*> rows;
    Platform::DataTableComponent* store = Framework::HasDataTable();
    const auto* table = store ? store->GetDataTable<DRRewardvideo>() : nullptr;
    if (table == nullptr) return rows;
    const std::string platform = HelpUtility::GetAppPlatformToString();
    for (const DRRewardvideo* r : table->GetAllDataRows())
        if (r->Plat().empty() || HelpUtility::isPlat(platform, r->Plat())) rows.push_back(r);
    return rows;
}

// Null can mean more than an unknown id: the table may not be loaded yet, or the row may belong to
// another platform. Callers have to handle it.
const DRRewardvideo* AdvertisementComponent::FindReward(int32_t id)
{
    for (const DRRewardvideo* r : GetDrRewards())
        if (r->Id() == id) return r;
    return nullptr;
}

void AdvertisementComponent::Start()
{
    if (Platform::EventComponent* events = Framework::HasEvent())
    {
        events->Subscribe(UserInitFinishEventArgs::EventId, this, &AdvertisementComponent::OnUserInitFinish);
        m_Subscribed = true;
    }
}

void AdvertisementComponent::OnDestroy()
{
    if (m_Subscribed)
        if (Platform::EventComponent* events = Framework::HasEvent()) events->UnsubscribeAll(this);
    m_Subscribed = false;
}

void AdvertisementComponent::OnUserInitFinish(Platform::EventSender, const Platform::EventArgsBase&)
{
    const LoginModel& login = LoginModel::Instance();
    const std::string origin = UrlOrigin(RemoteConfigEnvironment::Current().ProtocolUrl());
    if (!origin.empty())
    {
        // Set ahead of StartUpdate, so the strategy knows its server when updates begin. With an
        // empty origin both keep what they had, while the uid and the updates are still set up.
        OrvikAdsManager::Instance().Strategy.SetServerURL(origin);
        OrvikSDK::Runtime::Ad::AdAnalytics::Instance().Init(origin);
    }
    OrvikSDK::Runtime::Ad::AdAnalytics::Instance().SetUid(login.GetUid());
    OrvikAdsTrack::InitAppsFlyerData(std::to_string(login.GetUid()), "", "");
    OrvikAdsManager::Instance().StartUpdate(std::to_string(login.GetUid()), login.area);
    Platform::Log::Info(
        "Ad strategy updates start ({0})",
        OrvikSDK::Runtime::Platforms::FakeAdsModeName(OrvikSDK::Runtime::Platforms::OrvikSDKAgentFactory::FakeMode()));
}

void AdvertisementComponent::Update()
{
    OrvikAdsManager::Instance().Update(Platform::Time::DeltaTime());
    OrvikSDK::Runtime::Ad::AdAnalytics::Instance().Update(Platform::Time::DeltaTime());
}

void AdvertisementComponent::RequestAdvertReward(int32_t id, const std::string& adScene,
                                                 std::function<void(bool)> callback,
                                                 std::optional<std::vector<Communication::RewardRef>> rewardRefs,
                                                 bool isFly)
{
    if (s_OpenClaims <= 0)
    {
        Platform::Log::Error("RequestAdvertReward: offer {0} has no watched video to claim; nothing is sent", id);
        if (callback) callback(false);
        return;
    }
    // Spent before the request leaves, and neither answer gives it back: with one open claim, 1
    // becomes 0 and a second call stops at the check above, even while the first is still waiting.
    --s_OpenClaims;
    Communication::AdvertRewardRequestBean request;
    request.Id = id;
    if (rewardRefs)
    {
        request.Rewards.emplace();
        for (const auto& r : *rewardRefs)
            request.Rewards->push_back(r);
    }
    // Both answer lambdas copy what they use and do not capture this, so an answer may arrive
    // after the component is destroyed.
    ProtocolFacade::AdvertReward(
        request,
        [id, adScene, callback, isFly](const Communication::AdvertRewardResponseBean&)
        {
            Platform::Log::Info("AdvertRewar Success -->>dev");
            // The server granted its own row; the local models mirror what it accepted.
            if (const DRRewardvideo* row = FindReward(id); row != nullptr && row->ServerItem() == 1)
            {
                UserInfoModel& user = UserInfoModel::Instance();
                for (const auto& cell : row->ClaimItem().value_or(std::vector<SingleArrayItemInfoRef>{}))
                {
                    user.AddResById(cell.itemId, cell.num);
                    ItemModel::Instance().AddItemById(cell.itemId, cell.num);
                    user.GetCoinTrack(cell.itemId, 5, cell.num);
                    if (isFly) user.AddTemp(cell.itemId, cell.num);
                }
            }
            if (isFly) PlayTownAnim();
            if (callback) callback(true);
            OrvikAdsTrack::TrackSDK(OrvikAdsTrack::Ad::AdRewardReceive, OrvikAdsTrack::Ad::AdTypeReward, adScene,
                                    OrvikAdsTrack::AdSource, OrvikAdsTrack::AdPrice, OrvikAdsTrack::AdCurrencyCode,
                                    OrvikAdsTrack::AdECPM, OrvikAdsTrack::AdUnitID);
        },
        [callback](int code)
        {
            Platform::Log::Info("AdvertRewar faild -->>dev");
            ErrorCodeDesc::Instance().ToString(code);
            if (callback) callback(false);
        });
}

bool AdvertisementComponent::GetShow(int32_t id) const
{
    const DRRewardvideo* row = FindReward(id);
    if (row == nullptr) return false;
    if (!row->LevelCondition() || row->LevelCondition()->empty()) return false;
    const auto& conditions = *row->LevelCondition();
    const std::string& group = UserInfoModel::Instance().levelTestGroup;
    size_t index = 0;
    // Picks the condition by test group: B takes the second, C the third, others the first. If the
    // row has too few, the first is used: group C with two conditions gives index 2, which falls
    // back to 0.
    if (group == "B") index = 1;
    if (group == "C") index = 2;
    if (index >= conditions.size()) index = 0;
    return ConditionMgr::Instance().CheckTableDataCondition(conditions[index].itemId);
}

void AdvertisementComponent::ShowInterstitial(const std::string& adScene, std::function<void(OrvikAdsStatus)> callback)
{
    Platform::Log::Info("ShowInterstitial");
    if (ConstantsMgr::Instance().GetConstBoolValue("closeInterstitial"))
    {
        Platform::Log::Warning("ShowInterstitial is not open");
        return;
    }
    if (!ConditionMgr::Instance().CheckTableDataCondition(24))
    {
        Platform::Log::Warning("ShowInterstitial condition not met");
        if (callback) callback(OrvikAdsStatus::Limited);
        return;
    }
    PlayerSettingComponent* settings = Framework::HasPlayerSetting();
    int64_t cd = 0;
    if (settings != nullptr)
    {
        const std::string text = settings->GetString(InterstitialCDKey, "0");
        // Text that is not a number leaves cd at 0, which lets the request through as if no
        // cooldown had been stored.
        std::from_chars(text.data(), text.data() + text.size(), cd);
    }
    const int64_t now = OrvikAdsClock::NowSeconds();
    // cd is the last second of the wait, itself included: with 1060 stored, 1060 is still limited
    // and 1061 passes.
    if (cd >= now)
    {
        Platform::Log::Warning("ShowInterstitial cdTime: {0} now: {1}", cd, now);
        if (callback) callback(OrvikAdsStatus::Limited);
        return;
    }
    if (settings != nullptr)
    {
        // The wait starts before the outcome is reported and so also follows a failure. At second
        // 1000 with a cooldown of 60, the stored value is 1060.
        settings->SetString(InterstitialCDKey,
                            std::to_string(now + GetInterstitialCD(UserInfoModel::Instance().TopLevel)));
        settings->Save();
    }
    // The processor path is not started in the game: the request is tracked and fails.
    OrvikAdsTrack::TrackSDK(OrvikAdsTrack::Ad::AdRequestUser, OrvikAdsTrack::Ad::AdTypeInterstitial, adScene, "", 0.0,
                            "", 0.0, "");
    if (callback) callback(OrvikAdsStatus::Failed);
}

int32_t AdvertisementComponent::GetInterstitialCD(int32_t level)
{
    Platform::DataTableComponent* store = Framework::HasDataTable();
    const auto* table = store ? store->GetDataTable<DRAdinterstitialcd>() : nullptr;
    if (table == nullptr) return 0;
    // The first matching row wins, with both bounds inclusive and a high of -1 meaning no upper
    // limit. Given rows 1 to 10 and 11 to -1, level 10 takes the first and level 25 the second.
    // With no match the result is 0, so the wait covers just the current second.
    for (const DRAdinterstitialcd* r : table->GetAllDataRows())
        if (r->Level_low() <= level && (r->Level_high() >= level || r->Level_high() == -1)) return r->Cd();
    return 0;
}
} // namespace Orvik
