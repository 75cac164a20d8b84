#pragma once
// The game side of the ad layer: advances the ad manager every frame, knows the rewarded
// offers of "Rewardvideo", decides whether an offer may be shown, claims an offer's reward
// from the game server after a watched video, and gates interstitials.
//
// A claim needs a rewarded show that has not been claimed yet: each reward the network
// reports opens one claim, so a repeated or forged request never reaches the server twice
// for one video. What the claim grants is the server's decision (its own table row); the
// client only mirrors a grant the server accepted.

#include "net/protocol/records/ItemRefs.h"
#include "platform/engine/Component.h"
#include "platform/framework/EventComponent.h"
#include "shop/ads/OrvikAdsTypes.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Orvik
{
class DRRewardvideo;

class AdvertisementComponent final : public Platform::Component
{
public:
    static constexpr const char* InterstitialCDKey = "ShowAdInterstitial";

    static std::vector<const DRRewardvideo*> GetDrRewards();
    static const DRRewardvideo* FindReward(int32_t id);

    void RequestAdvertReward(int32_t id, const std::string& adScene, std::function<void(bool)> callback,
                             std::optional<std::vector<Communication::RewardRef>> rewardRefs, bool isFly);
    bool GetShow(int32_t id) const;
    void ShowInterstitial(const std::string& adScene,
                          std::function<void(OrvikSDK::Runtime::Ad::OrvikAdsStatus)> callback);
    static int32_t GetInterstitialCD(int32_t level);

    // One rewarded show has reported its reward and may be claimed once.
    static void OpenClaim() { ++s_OpenClaims; }
    static int32_t OpenClaims() { return s_OpenClaims; }
    static void ResetClaims() { s_OpenClaims = 0; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnUserInitFinish(Platform::EventSender sender, const Platform::EventArgsBase& e);
    static inline int32_t s_OpenClaims = 0;
    bool m_Subscribed = false;
};
} // namespace Orvik
