#pragma once
// The battle pass's button in the town's right column: the key progress of the current level
// as a slider, the rewards waiting (green point and count), a red point once the season is
// over, and a countdown to the season's show end; a tap opens the pass's main panel. It
// follows the pass model through the pass's events and animates its slider when the flying
// keys have arrived. The town screen creates it with its view and releases it when it closes.

#include "frame/timer/TimerMgr.h"
#include "hud/town/TownHudHooks.h"
#include "platform/engine/SceneObjectId.h"
#include "platform/framework/EventComponent.h"

#include <cstdint>

namespace Platform
{
class Slider;
}

namespace Orvik
{
class MatchPassModel;
namespace GameMain::UGUI
{
class MatchPassBtnPrefab;
}

class MatchPassBtn final : public Hud::TownHostedButton
{
public:
    static constexpr const char* BtnController = "Assets/GameMain/UI/Animator/Town/MatchPassBtn.controller";
    static constexpr const char* FullState = "Ani_yaoshi_anniu";
    static constexpr const char* TailingEffect = "Effect_shouji_common/Effect_shouji_common";

    ~MatchPassBtn() override;
    void Init(Platform::SceneObject* node) override;
    void Release() override;

    // What the button shows, for the screen and the tests.
    bool IsShown() const;
    bool IsSubscribed() const { return m_Subscribed; }
    float SliderValue() const;
    bool GreenPointShown() const;
    bool RedPointShown() const;
    std::string CountText() const;
    std::string TimeText() const;

    void CheckMatchPass();
    void SetMatchPassTime();
    void PlayMatchPassSliderAnim();

private:
    void InitMatchPassView(int id);
    void Subscribe();
    void StartCountdown(bool keepHandle);
    void RefreshUnClaimed();
    void SetSliderToCurrent();
    void SetSlider(float value);
    void SliderAni(float end, int d);
    void OnSliderTweenDone(float end, int d, int count);
    void PlayFull();

    void OnResetState(Platform::EventSender, const Platform::EventArgsBase& e);
    void OnResetTime(Platform::EventSender, const Platform::EventArgsBase& e);
    void OnSliderEvent(Platform::EventSender, const Platform::EventArgsBase& e);
    void OnSliderAnim(Platform::EventSender, const Platform::EventArgsBase& e);
    void OnUnClaimed(Platform::EventSender, const Platform::EventArgsBase& e);

    GameMain::UGUI::MatchPassBtnPrefab* Binder() const; // none once the view is gone
    static MatchPassModel* Model();

    GameMain::UGUI::MatchPassBtnPrefab* m_Binder = nullptr; // the town view's, while m_Root lives
    Platform::SceneObjectId m_Root;
    Platform::Slider* m_Slider = nullptr; // on the slider node, with the binder
    int64_t matchPassTime = 0;            // Unix ms: the show end the countdown runs to
    RoutineHandle m_Countdown = 0;
    std::vector<RoutineHandle> m_ExtraCountdowns; // restarts by the season-end panel
    bool m_Subscribed = false;
    uint64_t m_Generation = 0; // bumped by Release, so a tween finishing later finds no button
};

// Puts the button into the town's right column.
void RegisterMatchPassBtn();
} // namespace Orvik
