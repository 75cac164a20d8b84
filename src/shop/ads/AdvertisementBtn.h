#pragma once
// The town's advert button (left column): coins for a rewarded video. It shows the coins of
// offer row 2 and claims offer row 4 after a watched video; it is visible while the offer's
// switch, a loaded video, today's count and the player's level allow it. Hosted by the town
// screen, which calls Init when its view is built and Release when it closes.

#include "hud/town/TownHudHooks.h"
#include "platform/core/SeamAudit.h"

#include <functional>
#include <memory>
#include <string>

namespace Orvik
{
class ViewHelp;
namespace GameMain::UGUI
{
class AdvertisementBtnPrefab;
}

#define ADVERTISEMENT_BTN_SOURCES(X)                                                                                   \
    X(checkOpen, bool()) /* the "video_open" triple and today's "town_main_ad_times" */                                \
    X(showRewardVideo,                                                                                                 \
      void(const std::string& adScene, std::function<void()> onRewarded, std::function<void()> onFailed))              \
    X(subscribeHasRewardVideoAd, int(std::function<void(bool)> handler)) /* a token */                                 \
    X(unsubscribeHasRewardVideoAd, void(int token))                                                                    \
    X(claim, void(int offerId, const std::string& adScene)) /* with fly-in, no reward list */
// What the button asks of the ad layer; the app root fills every slot (GameSources).
struct AdvertisementBtnSources
{
    SEAM_TABLE(AdvertisementBtnSources, ADVERTISEMENT_BTN_SOURCES)
};

class AdvertisementBtn final : public Hud::TownHostedButton
{
public:
    static constexpr const char* TownMainAdTimes = "town_main_ad_times";
    static constexpr int ShownOffer = 2;   // the coins the button shows
    static constexpr int ClaimedOffer = 4; // the offer the watched video claims

    static void SetSources(AdvertisementBtnSources sources);
    static const AdvertisementBtnSources& CurrentSources();
    // The ad layer's own answers for every slot (the app root installs them).
    static AdvertisementBtnSources GameSources();

    AdvertisementBtn();
    ~AdvertisementBtn() override;

    void Init(Platform::SceneObject* node) override;
    void Release() override;

    void CheckAdvertisement();
    bool CheckAdvertisementOpen() const;
    void BtnAdvertisement();
    void OnHasRewardVideoAd(bool hasReward);

private:
    Platform::SceneObject* m_Node = nullptr;
    GameMain::UGUI::AdvertisementBtnPrefab* m_Binder = nullptr; // borrowed from the town view until Release
    std::unique_ptr<ViewHelp> UIHelp;
    int m_AvailabilityToken = 0;
    bool m_Showing = false;                                       // a video is on screen; a second press waits
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true); // dropped by Release
};

// Registers the button with the town screen's hosted buttons.
void RegisterAdvertisementBtn();
} // namespace Orvik
