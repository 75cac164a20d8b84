#pragma once
// The island league's town button: hidden until the intro has played, then the time face while
// a round runs and the claim face when its time is up. One one-second timer per button: a
// re-check restarts it, never adds one.

#include "frame/timer/CoreCoroutines.h"
#include "hud/town/TownHudHooks.h"
#include "platform/engine/Tween.h"
#include "platform/framework/EventComponent.h"
#include "ui/ViewHelp.h"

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
    // After the intro has landed: the button squashes and settles in 0.8 s, then its time face
    // starts.
    void PlayFullLevelBtnAnim();
    // The cups of a won league level have landed: a short bounce.
    void PlayCupBounce();
    void SetFullLevelTime();
    void ClaimClick();

    bool Shown() const { return m_Shown; }
    bool TimeShown() const { return m_TimeShown; }
    bool ClaimShown() const { return m_ClaimShown; }
    bool TimerRunning() const { return m_Timer != 0; }
    const std::string& TimeText() const { return m_TimeText; }
    bool Bouncing() const { return m_Bounce.IsValid(); }
    Platform::SceneObject* Node() const { return m_Node; }
    // The button's own animator (idle while the intro is still to come).
    static constexpr const char* AnimatorController = "Assets/GameMain/UI/Animator/Town/FullLevelBtn.controller";

    // The button on the town screen now, for the intro that flies into it; null when none.
    static FullLevelBtn* Current();

private:
    void OnOpenUI(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void CheckFullLevelOpen();
    void RefreshFullLevelState();
    void StopTimer();
    void Draw();
    void SetAnimator(bool enabled);
    void ShowEffect(bool shown);

    Platform::SceneObject* m_Node = nullptr;
    RoutineHandle m_Timer = 0;
    bool m_Subscribed = false;
    bool m_Shown = false;
    bool m_TimeShown = false;
    bool m_ClaimShown = false;
    std::string m_TimeText;
    Platform::Tween m_Bounce;
    ViewHelp m_Help;
};

void RegisterFullLevelBtn();
} // namespace Orvik
