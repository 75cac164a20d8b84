/*
 * Runs the town button that trades a rewarded video for an offer's reward. Init binds the click
 * and subscribes to video availability; each availability report, and each video watched while the
 * button lives, leads back to CheckAdvertisement, which recomputes visibility and the coin text. A
 * press runs BtnAdvertisement, whose reward callback raises today's count and then claims the
 * offer. Calls to the ad layer go through a shared table of replaceable functions, with the game's
 * own functions as fallback. Callbacks may outlive the button, so they hold a weak flag that
 * Release expires.
 */
#include "shop/ads/AdvertisementBtn.h"

#include "config/ErrorCodeDesc.h"
#include "config/datatable/rows/DRRewardvideo.h"
#include "frame/core/Framework.h"
#include "hud/mail/HudPanelHelp.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Button.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "shop/ads/AdvertisementComponent.h"
#include "shop/ads/OrvikAdsManager.h"
#include "shop/ads/OrvikAdsTrack.h"
#include "ui/ViewHelp.h"
#include "ui/generated/UIBinders.h"

#include <fmt/format.h>

namespace Orvik
{
using OrvikSDK::Runtime::Ad::OrvikAdsManager;
using OrvikSDK::Runtime::Ad::OrvikAdsTrack;

namespace
{
// A function-local static: the table is built at first use, so SetSources can be called early
// without meeting an unbuilt object.
AdvertisementBtnSources& Sources()
{
    static AdvertisementBtnSources s_Sources;
    return s_Sources;
}

bool GameCheckOpen()
{
    ViewHelp help;
    return help.CheckAdvertisementOpen("video_open", "video_open_level", "video_count",
                                       AdvertisementBtn::TownMainAdTimes);
}

void GameClaim(int offerId, const std::string& adScene)
{
    AdvertisementComponent* ads = Framework::HasAdvertisementComponent();
    if (ads == nullptr)
    {
        Platform::Log::Error("AdvertisementBtn: no advertisement component; offer {0} can not be claimed", offerId);
        return;
    }
    ads->RequestAdvertReward(offerId, adScene, nullptr, std::nullopt, true);
}
} // namespace

void AdvertisementBtn::SetSources(AdvertisementBtnSources sources)
{
    Sources() = std::move(sources);
}

const AdvertisementBtnSources& AdvertisementBtn::CurrentSources()
{
    return Sources();
}

AdvertisementBtnSources AdvertisementBtn::GameSources()
{
    AdvertisementBtnSources s;
    s.checkOpen = GameCheckOpen;
    s.showRewardVideo = [](const std::string& adScene, std::function<void()> onRewarded, std::function<void()> onFailed)
    { OrvikAdsManager::Instance().ShowRewardVideoAd(adScene, std::move(onRewarded), std::move(onFailed)); };
    s.subscribeHasRewardVideoAd = [](std::function<void(bool)> handler)
    { return OrvikAdsManager::Instance().SubscribeHasRewardVideoAd(std::move(handler)); };
    s.unsubscribeHasRewardVideoAd = [](int token)
    {
        // A button can be torn down after the ad manager; asking HasInstance first keeps Instance
        // from being called then.
        if (OrvikAdsManager::HasInstance()) OrvikAdsManager::Instance().UnsubscribeHasRewardVideoAd(token);
    };
    s.claim = GameClaim;
    return s;
}

AdvertisementBtn::AdvertisementBtn() = default;

AdvertisementBtn::~AdvertisementBtn()
{
    // The binder may already be gone with its view: drop only the subscriptions.
    m_Binder = nullptr;
    m_Node = nullptr;
    Release();
}

void AdvertisementBtn::Init(Platform::SceneObject* node)
{
    m_Node = node;
    m_Binder = node != nullptr ? node->GetComponent<GameMain::UGUI::AdvertisementBtnPrefab>() : nullptr;
    UIHelp = std::make_unique<ViewHelp>();
    // A fresh flag for this life of the button: callbacks left from before the last Release hold
    // the old, expired one and no longer touch the button. Init also overwrites the subscription
    // token, so Release has to come between two Inits.
    m_Alive = std::make_shared<bool>(true);
    if (m_Binder != nullptr) HudPanels::OnClick(m_Binder->AdtBtn, [this] { BtnAdvertisement(); });
    std::weak_ptr<bool> alive = m_Alive;
    auto handler = [this, alive](bool has)
    {
        if (!alive.expired()) OnHasRewardVideoAd(has);
    };
    const AdvertisementBtnSources& s = Sources();
    m_AvailabilityToken = s.subscribeHasRewardVideoAd
                              ? s.subscribeHasRewardVideoAd(std::move(handler))
                              : OrvikAdsManager::Instance().SubscribeHasRewardVideoAd(std::move(handler));
    CheckAdvertisement();
}

void AdvertisementBtn::CheckAdvertisement()
{
    const DRRewardvideo* row = AdvertisementComponent::FindReward(ShownOffer);
    const bool active = row != nullptr && CheckAdvertisementOpen();
    if (m_Node != nullptr) m_Node->SetActive(active);
    if (m_Binder != nullptr)
    {
        HudPanels::SetText(m_Binder->advertisementTitle, HudPanels::Localized("General.Tag.FREE"));
        // Item 1001 is the amount on the button: a cell with num 50 reads "X50". Without such a
        // cell the label keeps its text.
        if (row != nullptr && row->ClaimItem())
            for (const auto& cell : *row->ClaimItem())
                if (cell.itemId == 1001) HudPanels::SetText(m_Binder->adGoldNum, fmt::format("X{0}", cell.num));
    }
    if (active)
        OrvikAdsTrack::TrackSDK(OrvikAdsTrack::Ad::AdPopup, OrvikAdsTrack::Ad::AdTypeReward,
                                OrvikAdsTrack::Ad::AdSceneTest, "", 0.0, "", 0.0, "");
}

bool AdvertisementBtn::CheckAdvertisementOpen() const
{
    return SEAM(Sources(), checkOpen).Or(GameCheckOpen());
}

void AdvertisementBtn::BtnAdvertisement()
{
    // Cleared by the reward, by a failure or by Release; until then further presses are dropped,
    // not queued.
    if (m_Showing) return;
    m_Showing = true;
    HudPanels::PlaySound(HudPanels::ClickSound);
    std::weak_ptr<bool> alive = m_Alive;
    // The claim does not depend on the button: a video watched while the town closed is
    // still paid; only the redraw needs the button alive.
    auto onRewarded = [this, alive]
    {
        // Counted before CheckAdvertisement runs, as the open check is given this same daily key:
        // with a count of 2, the redraw already works from 3.
        ViewHelp::SetRefreshDayValue(TownMainAdTimes, ViewHelp::GetDayRefreshValue(TownMainAdTimes, 0) + 1);
        if (!alive.expired())
        {
            m_Showing = false;
            CheckAdvertisement();
        }
        if (SEAM(Sources(), claim).Ready())
            Sources().claim(ClaimedOffer, OrvikAdsTrack::Ad::AdSceneTest);
        else
            GameClaim(ClaimedOffer, OrvikAdsTrack::Ad::AdSceneTest);
    };
    auto onFailed = [this, alive]
    {
        // The tip appears even if the button is gone; just the flag belongs to the button.
        if (!alive.expired()) m_Showing = false;
        ErrorCodeDesc::Instance().ShowTip("Ad.NoAds");
    };
    if (SEAM(Sources(), showRewardVideo).Ready())
        Sources().showRewardVideo(OrvikAdsTrack::Ad::AdSceneTest, std::move(onRewarded), std::move(onFailed));
    else
        OrvikAdsManager::Instance().ShowRewardVideoAd(OrvikAdsTrack::Ad::AdSceneTest, std::move(onRewarded),
                                                      std::move(onFailed));
}

void AdvertisementBtn::OnHasRewardVideoAd(bool hasReward)
{
    Platform::Log::Info("OnHasRewardVideoAd:hasReward: {0}", hasReward);
    // The reported value is merely logged; visibility comes from a new check, which also weighs
    // the count and the level.
    CheckAdvertisement();
}

void AdvertisementBtn::Release()
{
    if (UIHelp) UIHelp->Release();
    // This is the sole strong reference, so pending callbacks see it expired from here on and
    // leave the members alone.
    m_Alive.reset();
    m_Showing = false;
    // Zero means not subscribed. The token is zeroed below, so the destructor's Release after the
    // host's does not unsubscribe twice.
    if (m_AvailabilityToken != 0)
    {
        if (SEAM(Sources(), unsubscribeHasRewardVideoAd).Ready())
            Sources().unsubscribeHasRewardVideoAd(m_AvailabilityToken);
        else if (OrvikAdsManager::HasInstance())
            OrvikAdsManager::Instance().UnsubscribeHasRewardVideoAd(m_AvailabilityToken);
    }
    m_AvailabilityToken = 0;
}

void RegisterAdvertisementBtn()
{
    Hud::TownHostedButtons::Register("AdvertisementBtn", [] { return std::make_unique<AdvertisementBtn>(); });
}
} // namespace Orvik
