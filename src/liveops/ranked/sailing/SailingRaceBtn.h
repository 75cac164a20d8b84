#pragma once
// The race's button in the town's left column: countdown, place and red point, and the panel
// that fits the race state. Lives as long as the town screen; Release drops its
// subscriptions and its countdown.

#include "hud/town/TownHudHooks.h"
#include "platform/framework/EventComponent.h"

#include <memory>

namespace Orvik
{
namespace GameMain::UGUI
{
class SailingRaceBtnPrefab;
}
class SailingMatchModel;

class SailingRaceBtn final : public Hud::TownHostedButton
{
public:
    // The boat skeleton on the button; its skins are named by the race levels' Skin_name.
    static constexpr const char* BoatSkeleton = "Assets/GameMain/Prefabs/SailingRace/SailingRaceBtn.prefab";

    ~SailingRaceBtn() override;
    void Init(Platform::SceneObject* node) override;
    void Release() override;

    void CheckSailingRaceBtn();
    void ShowSailingRank();
    void RefreshSailingRaceBtnState(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void OpenUguiSuccess(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void OnClientRefresh(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void SailingRaceBtnClick();
    // The repeating countdown's body (once a second).
    void Tick();

    bool Shown() const;
    bool RedShown() const;

private:
    void ShowClaimable();
    void ShowBoatSkin();
    void Subscribe(bool on);

    GameMain::UGUI::SailingRaceBtnPrefab* m_View = nullptr;
    SailingMatchModel* _sailingMatchModel = nullptr;
    uint64_t m_Countdown = 0;
    bool m_Subscribed = false;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};
} // namespace Orvik
