#pragma once
// The island league's town button: hidden until the intro has played, then the time face while
// a round runs and the claim face when its time is up. One one-second timer per button: a
// re-check restarts it, never adds one.

#include "frame/timer/CoreCoroutines.h"
#include "hud/town/TownHudHooks.h"
#include "platform/framework/EventComponent.h"

#include <string>

namespace Orvik
{
class FullLevelBtn final : public Hud::TownHostedButton
{
public:
    ~FullLevelBtn() override;
    void Init(Platform::SceneObject* node) override;
    void Release() override;
    bool HoldsPlaySlot() const override { return m_Shown; }

    void CheckFullLevelBtn();
    void RestoreBtn();
    void PlayFullLevelBtnAnim();
    void SetFullLevelTime();
    void ClaimClick();

    bool Shown() const { return m_Shown; }
    bool TimeShown() const { return m_TimeShown; }
    bool ClaimShown() const { return m_ClaimShown; }
    bool TimerRunning() const { return m_Timer != 0; }
    const std::string& TimeText() const { return m_TimeText; }

    // The button on the town screen now, for the intro that flies into it; null when none.
    static FullLevelBtn* Current();

private:
    void OnOpenUI(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void CheckFullLevelOpen();
    void RefreshFullLevelState();
    void StopTimer();
    void Draw();

    Platform::SceneObject* m_Node = nullptr;
    RoutineHandle m_Timer = 0;
    bool m_Subscribed = false;
    bool m_Shown = false;
    bool m_TimeShown = false;
    bool m_ClaimShown = false;
    std::string m_TimeText;
};

void RegisterFullLevelBtn();
} // namespace Orvik
