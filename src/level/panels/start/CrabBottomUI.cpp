/*
 * Draws the streak strip from CrabModel's count and plays the loss over it. Init wires the buttons
 * once and calls InitView, which takes the bar values from CrabBarFor, builds both sliders and
 * marks the strip as set up. SetAnim needs those sliders and the skeleton, so a call that comes
 * earlier only leaves isShow set, and InitView replays it at its end. Nodes are tested for null
 * before use, so a layout lacking some of them still works with the rest.
 */
#include "level/panels/start/CrabBottomUI.h"

#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "level/panels/LevelPanelServices.h"
#include "level/panels/start/CrabModel.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/Tween.h"
#include "platform/engine/ui/Slider.h"
#include "platform/framework/LocalizationComponent.h"
#include "ui/core/UGUIComponent.h"

#include <algorithm>

namespace Orvik::Level
{
namespace
{
void Show(Platform::Component* c, bool shown)
{
    if (c != nullptr) c->Object()->SetActive(shown);
}

// A space hides the picture and leaves its position alone; 'L' and 'R' pick the sides and any
// other letter the middle.
void Place(Platform::SpriteRenderer* prop, char where)
{
    if (prop == nullptr) return;
    Show(prop, where != ' ');
    const float* pos = where == 'L'   ? CrabBottomUI::PosLeft
                       : where == 'R' ? CrabBottomUI::PosRight
                                      : CrabBottomUI::PosMiddle;
    if (where != ' ')
        if (auto* rect = prop->Object()->GetComponent<Platform::RectTransform>())
            rect->SetAnchoredPosition({pos[0], pos[1]});
}

Platform::SceneObject* FillOf(Platform::Component* bar)
{
    return bar != nullptr ? bar->Object()->Find("Fill Area/Fill") : nullptr;
}
} // namespace

// An existing slider on the node is reused, so repeated set-ups do not stack components. The range
// is set before the value, and a null fill leaves the fill rectangle as it is.
Platform::Slider* StreakSlider(Platform::Component* bar, Platform::SceneObject* fill, float max, float value)
{
    if (bar == nullptr) return nullptr;
    auto* slider = bar->Object()->GetOrAddComponent<Platform::Slider>();
    slider->SetInteractable(false);
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(max);
    if (fill != nullptr) slider->SetFillRect(fill->Id());
    slider->SetValue(value);
    return slider;
}

void CrabBottomUI::Init()
{
    CrabBottomUIPrefab::Init();
    InitView();
    auto open = [this] { OpenCrabPanel(); };
    if (athBtn != nullptr) athBtn->AddListener(open);
    if (CrabBtn != nullptr) CrabBtn->AddListener(open);
    if (GuideMask != nullptr) GuideMask->AddListener([this] { GuideClose(); });
    SetPropImage();
}

void CrabBottomUI::SetPropImage()
{
    if (prop2 != nullptr) prop2->SetSprite(AssetUtility::GetItemSpriteAsset("icon8"));
    if (prop3 != nullptr) prop3->SetSprite(AssetUtility::GetItemSpriteAsset("icon9"));
    if (prop4 != nullptr) prop4->SetSprite(AssetUtility::GetItemSpriteAsset("icon7"));
}

// While the streak feature is closed, the crab is hidden and nothing else is touched, m_SetUp
// included. With a count of 2 the first slider is hidden, the second is full at 2 of 2 and the
// caption reads "2/3".
void CrabBottomUI::InitView()
{
    CrabModel& model = CrabModel::Instance();
    const bool open = model.GetCrabOpen();
    Show(Crab, open);
    if (!open) return;
    const int count = model.CrabNum();
    const CrabBar bar = CrabBarFor(count, model.GetCrabGuide());
    // Forgotten first, so that a crab without children does not leave the pointer from an earlier
    // call in use.
    skeletonAnimation = nullptr;
    if (Crab != nullptr && !Crab->Object()->Children().empty())
        skeletonAnimation = Crab->Object()->Children().front()->GetComponent<Platform::SkeletonAnimation>();
    if (skeletonAnimation != nullptr) skeletonAnimation->SetAnimation(0, bar.crabAnimation, true);
    Show(CrabEffect, bar.effectShown);
    if (GitInfo != nullptr) GitInfo->SetText(LevelPanels::Localized("WinBuff_Logo"));
    Show(CrabSlider1, bar.slider1Shown);
    m_Slider1 = StreakSlider(CrabSlider1, FillOf(CrabSlider1), 3.0f, static_cast<float>(bar.slider1Value));
    m_Slider2 = StreakSlider(CrabSlider2, FillOf(CrabSlider2), 2.0f, static_cast<float>(bar.slider2Value));
    if (Percent != nullptr) Percent->SetText(bar.percent);
    Show(GuideMask, bar.guideShown);
    // Tiers end at 3 and CrabPropStateFor rejects higher ones, so a streak of 5 is capped to show
    // all three prizes.
    SetPropState(std::min(count, 3));
    if (GuideTip != nullptr) GuideTip->SetText(LevelPanels::Localized("WinBuff_Tip2"));
    m_SetUp = true;
    // A loss asked for before the set-up plays over the bar as it was.
    if (isShow) SetAnim();
}

// Reads the count before resetting it, so a second call for the same loss finds 0 and does
// nothing. CrabNum is also 0 while the feature is closed.
void CrabBottomUI::SetAnim()
{
    CrabModel& model = CrabModel::Instance();
    if (model.CrabNum() == 0) return;
    // Set before the set-up test so that an early request is remembered, then cleared once it can
    // play, or a later InitView would replay it.
    isShow = true;
    if (!m_SetUp) return;
    isShow = false;
    // The loss ended the streak: the hint speaks of a new one.
    if (GuideTip != nullptr) GuideTip->SetText(LevelPanels::Localized("WinBuff_TipAfterLoss"));
    auto& tweens = Object()->GetEngine().Tweens();
    if (m_Slider2 != nullptr)
    {
        Platform::Slider* slider = m_Slider2;
        // Aimed at the strip itself, so a strip gone with its panel ends the drain.
        tweens.To([slider] { return slider->Value(); }, [slider](float v) { slider->SetValue(v); }, 0.0f, DrainSeconds)
            .SetDelay(DrainDelay)
            .SetTarget(Object()->Id())
            .OnStart(
                [this]
                {
                    // The caption and the three-step bar change when the drain starts, not at the
                    // call, so the old streak stays readable during the delay.
                    if (Percent != nullptr) Percent->SetText("0/3");
                    Show(CrabSlider1, false);
                    auto& fades = Object()->GetEngine().Tweens();
                    for (Platform::SpriteRenderer* prop : {prop2, prop3, prop4})
                        if (prop != nullptr) fades.Fade(prop, 0.0f, DrainSeconds);
                    LevelPanels::PlaySound(DrainSound);
                });
    }
    if (skeletonAnimation != nullptr)
    {
        skeletonAnimation->SetAnimation(0, "idle_2", false);
        // Queued behind the single "idle_2", leaving the crab looping the same animation
        // CrabBarFor gives for a count of 0.
        skeletonAnimation->AddAnimation(0, "idle_0", true);
    }
    SetPropState(0);
    // The drain works on the slider's value, not on the count, so the streak can be reset at once
    // while the bar is still waiting to move.
    model.ResetNum();
}

// Tier 1 shows prop3 alone in the middle, tier 2 moves it left and adds prop4 on the right, and
// tier 3 swaps prop4 to the left to make room for prop2.
void CrabBottomUI::SetPropState(int index)
{
    CrabPropState state;
    if (!CrabPropStateFor(index, state)) return;
    Place(prop2, state.prop2);
    Place(prop3, state.prop3);
    Place(prop4, state.prop4);
}

void CrabBottomUI::ReflushUI()
{
    Show(athBtn, false);
    Show(CrabBtn, false);
}

void CrabBottomUI::GuideClose()
{
    Show(GuideMask, false);
}

// Both information buttons lead here; without a UI component the tap does nothing.
void CrabBottomUI::OpenCrabPanel()
{
    if (UGUIComponent* ui = Framework::HasUGUI()) ui->OpenUI(UIName::CrabPanel, UIConfig::UILayer::Panel);
}

} // namespace Orvik::Level
