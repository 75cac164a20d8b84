#pragma once
// Wires the ad layer into the game: the per-frame component, its start at launch, the ad
// screens, the rewarded-video answers of the offer checks and the level screens.

namespace Platform
{
class SceneObject;
}

namespace Orvik
{
struct CustomComponents;
}

namespace Orvik::App
{
void AddAdComponent(Platform::SceneObject& root, CustomComponents& custom);
// The launch step's start of the ad layer (before the first frame of the component).
void InitAds();
// --offline: the ad layer asks no server for its strategy.
void SetAdsOffline(bool offline);
// Offer checks of the UI framework and the level screens' advert slots.
void WireAdSeams();
} // namespace Orvik::App
