/*
 * Shows the shop's video offer and settles how the panel closes. Init looks up the offer row,
 * wires the two buttons and writes the amount; GetBtnClick then runs video, daily count, claim and
 * close in that order. The flag isAddCloseNum carries the outcome to Close, which counts a refusal
 * unless a claim answer cleared it. OnClose expires the weak flag, so late ad callbacks leave the
 * closed panel alone.
 */
#include "shop/ads/AdvertisingPanelPresenter.h"

#include "config/ErrorCodeDesc.h"
#include "config/datatable/rows/DRRewardvideo.h"
#include "frame/core/Framework.h"
#include "frame/sound/SoundExtension.h"
#include "platform/engine/Button.h"
#include "platform/engine/Render.h"
#include "platform/framework/LocalizationComponent.h"
#include "shop/ads/AdvertisementBtn.h"
#include "shop/ads/AdvertisementComponent.h"
#include "shop/ads/OrvikAdsManager.h"
#include "shop/ads/OrvikAdsTrack.h"
#include "ui/ViewHelp.h"
#include "ui/core/PresenterRegistry.h"
#include "ui/generated/UIViews.h"

#include <fmt/format.h>

namespace Orvik
{
using OrvikSDK::Runtime::Ad::OrvikAdsManager;
using OrvikSDK::Runtime::Ad::OrvikAdsTrack;

namespace
{
void PlayPanelSound(int id)
{
    if (Platform::SoundComponent* sound = Framework::HasSound()) SoundExtension::PlaySound(*sound, id);
}

std::string Localized(const std::string& key)
{
    return Framework::HasLocalization() != nullptr ? Framework::Localization().GetString(key) : key;
}
} // namespace

void RegisterAdPanels()
{
    PresenterRegistry::Register(UIName::AdvertisingPanel, [] { return std::make_unique<AdvertisingPanelPresenter>(); });
    RegisterAdvertisementBtn();
}

void AdvertisingPanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    // Null if the view is of another type; Init then skips the widgets but still sends the popup
    // event.
    uiView = dynamic_cast<GameMain::UGUI::AdvertisingPanel*>(view);
}

void AdvertisingPanelPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    isAddCloseNum = true;
    PlayPanelSound(6);
    drJilishiping = AdvertisementComponent::FindReward(OfferId);
    if (uiView != nullptr)
    {
        if (uiView->Title != nullptr) uiView->Title->SetText(Localized("Ad.Treat"));
        if (uiView->Close != nullptr)
        {
            // Old listeners go first: if Init runs again on the same view, a second listener would
            // make one click act twice.
            uiView->Close->RemoveAllListeners();
            uiView->Close->AddListener([this] { Close(); });
        }
        if (uiView->Btn != nullptr)
        {
            uiView->Btn->RemoveAllListeners();
            uiView->Btn->AddListener([this] { GetBtnClick(); });
        }
        if (drJilishiping != nullptr && drJilishiping->ClaimItem())
            for (const auto& cell : *drJilishiping->ClaimItem())
                if (cell.itemId == 1001 && uiView->GetBtn != nullptr)
                    uiView->GetBtn->SetText(fmt::format("+{0}", cell.num));
    }
    if (drJilishiping == nullptr)
        Platform::Log::Warning("AdvertisingPanel: offer row {0} is missing for this platform; the claim grants nothing",
                               OfferId);
    OrvikAdsTrack::TrackSDK(OrvikAdsTrack::Ad::AdPopup, OrvikAdsTrack::Ad::AdTypeReward,
                            OrvikAdsTrack::Ad::AdShopMysteriousgift, "", 0.0, "", 0.0, "");
}

void AdvertisingPanelPresenter::GetBtnClick()
{
    // A failed video clears this flag; after a reward it stays set, so the offer cannot be started
    // again while the claim is awaiting its answer.
    if (m_Showing) return;
    m_Showing = true;
    std::weak_ptr<bool> alive = m_Alive;
    OrvikAdsManager::Instance().ShowRewardVideoAd(
        OrvikAdsTrack::Ad::AdShopMysteriousgift,
        [this, alive]
        {
            // Counted and claimed even if the panel has closed meanwhile, since these steps do not
            // touch its members.
            ViewHelp::SetRefreshDayValue(ShopOpenAdTimes, ViewHelp::GetDayRefreshValue(ShopOpenAdTimes, 0) + 1);
            // The result is ignored: a refused claim closes the panel as a granted one does.
            // isAddCloseNum is cleared before Close, which reads it.
            auto done = [this, alive](bool)
            {
                if (alive.expired()) return;
                isAddCloseNum = false;
                Close();
            };
            if (AdvertisementComponent* ads = Framework::HasAdvertisementComponent())
                ads->RequestAdvertReward(OfferId, OrvikAdsTrack::Ad::AdShopMysteriousgift, done, std::nullopt, true);
            else
            {
                Platform::Log::Error("AdvertisingPanel: no advertisement component; the reward can not be claimed");
                done(false);
            }
        },
        [this, alive]
        {
            if (alive.expired()) return;
            m_Showing = false;
            ErrorCodeDesc::Instance().ShowTip("Ad.NoAds");
        });
}

void AdvertisingPanelPresenter::Close()
{
    if (isAddCloseNum)
        ViewHelp::SetRefreshDayValue(ClickCloseTimes, ViewHelp::GetDayRefreshValue(ClickCloseTimes, 0) + 1);
    PresenterBase::Close();
}

void AdvertisingPanelPresenter::OnClose()
{
    // Expired before the base class runs its close, so a callback arriving from then on finds the
    // panel gone.
    m_Alive.reset();
    PresenterBase::OnClose();
    PlayPanelSound(7);
}
} // namespace Orvik
