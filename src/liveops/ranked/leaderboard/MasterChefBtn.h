#pragma once
// The weekly leaderboard's town button: shown while the event is open, with the time left and
// the player's rank; a tap opens the main panel (past the top-level threshold) or the rules
// panel. One one-second countdown per button: a new season restarts it, never adds one.

#include "frame/timer/CoreCoroutines.h"
#include "hud/town/TownHudHooks.h"
#include "platform/framework/EventComponent.h"

#include <memory>
#include <string>

namespace Orvik
{
class MasterChefBtn final : public Hud::TownHostedButton
{
public:
    ~MasterChefBtn() override;
    void Init(Platform::SceneObject* node) override;
    void Release() override;

    void CheckMasterChef();
    void SetMasterChefTime();
    void Click();
    void RefreshMasterChefRank(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void ResetMasterTimeHandle(Platform::EventSender sender, const Platform::EventArgsBase& e);
    const std::string& Text() const { return m_Text; }
    bool RedPoint() const { return m_Red; }

private:
    void StartCountdown();
    void StopCountdown();
    void Draw();

    Platform::SceneObject* m_Node = nullptr;
    RoutineHandle m_Countdown = 0;
    bool m_Subscribed = false;
    bool m_Red = false;
    std::string m_Time;
    std::string m_Rank;
    std::string m_Text;
};

void RegisterMasterChefBtn();
} // namespace Orvik
