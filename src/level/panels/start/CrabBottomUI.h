#pragma once
// The win-streak strip of the start and try-again panels: crab, bar, caption, prizes and the
// first-streak hint, drawn from CrabModel.

#include "ui/generated/UIBinders.h"

namespace Platform
{
class SceneObject;
class SkeletonAnimation;
class Slider;
} // namespace Platform

namespace Orvik::Level
{

// Makes a bar node a read-only slider from 0 to `max` whose fill (anchored from the bar's
// left edge) is the value's share of the bar. None without a bar.
Platform::Slider* StreakSlider(Platform::Component* bar, Platform::SceneObject* fill, float max, float value);

class CrabBottomUI final : public GameMain::UGUI::CrabBottomUIPrefab
{
public:
    void Init() override;
    void InitView();
    // The prize pictures: the item sprites "icon8", "icon9" and "icon7".
    void SetPropImage();
    // The prize pictures for a tier (0 to 3); other values change nothing.
    void SetPropState(int index);
    // The loss: the prizes go at once, the two-step bar drains after a second and the
    // streak is reset. Asked for before the strip is set up, it plays at the set-up.
    void SetAnim();
    // The try-again panel hides the information buttons.
    void ReflushUI();
    void GuideClose();
    void OpenCrabPanel();

    Platform::Slider* Slider1() const { return m_Slider1; }
    Platform::Slider* Slider2() const { return m_Slider2; }

    static constexpr float PosLeft[2] = {-251.4f, -35.2f};
    static constexpr float PosMiddle[2] = {-180.3f, -47.6f};
    static constexpr float PosRight[2] = {-112.1f, -31.0f};
    static constexpr float DrainDelay = 1.0f;
    static constexpr float DrainSeconds = 0.2f;
    static constexpr int DrainSound = 69;

private:
    Platform::Slider* m_Slider1 = nullptr;
    Platform::Slider* m_Slider2 = nullptr;
    Platform::SkeletonAnimation* skeletonAnimation = nullptr;
    bool m_SetUp = false;
    bool isShow = false;
};

} // namespace Orvik::Level
