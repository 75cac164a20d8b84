#pragma once
// Fills the loss lines of a page on the continue and quit panels, which bind the same
// children under the same names.

#include "level/panels/start/CrabBottomUI.h"
#include "level/result/FailChainRules.h"
#include "level/result/FailPanelSeams.h"
#include "level/result/LossPages.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Tween.h"
#include "platform/engine/ui/CanvasGroup.h"

#include <string>

namespace Orvik::Level::FailPanels
{

inline void Show(Platform::Component* c, bool shown)
{
    if (c != nullptr) c->Object()->SetActive(shown);
}

inline constexpr float FillPulseSeconds = 1.0f;

// A streak fill fades out and back for as long as its panel lives; filling the page again
// restarts the pulse instead of stacking a second one.
inline void PulseFill(Platform::SpriteRenderer* fill)
{
    if (fill == nullptr) return;
    Platform::SceneObject* object = fill->Object();
    auto* group = object->GetOrAddComponent<Platform::CanvasGroup>();
    auto& tweens = object->GetEngine().Tweens();
    tweens.Kill(object->Id());
    group->SetAlpha(1.0f);
    tweens.To([group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, 0.0f, FillPulseSeconds)
        .SetEase(Platform::Ease::Linear)
        .SetLoops(-1, Platform::LoopType::Yoyo)
        .SetTarget(object->Id());
}

// A count the level has collected, with the word that says so: a bare number beside
// an icon reads as a goal.
inline std::string CollectedCount(int count)
{
    std::string text = Localized("Level.Loss_Collected");
    const auto at = text.find("{0}");
    if (at == std::string::npos) return std::to_string(count);
    return text.replace(at, 3, std::to_string(count));
}

template <class View> void FillLossPage(View& view, const LossPage& page, const LossFigures& figures)
{
    if (view.Tip != nullptr) view.Tip->SetText(Localized(page.TipKey));
    if (page.ShowsStreak)
    {
        const auto bar = FailChainRules::ComputeStreakBar(figures.CrabNum);
        Show(view.CrabSlider1, bar.Slider1Shown);
        Show(view.CrabSlider2, bar.Slider2Shown);
        StreakSlider(view.CrabSlider1, view.Fill1 != nullptr ? view.Fill1->Object() : nullptr, 3.0f,
                     static_cast<float>(bar.Slider1Value));
        StreakSlider(view.CrabSlider2, view.Fill2 != nullptr ? view.Fill2->Object() : nullptr, 2.0f,
                     static_cast<float>(bar.Slider2Value));
        PulseFill(view.Fill1);
        PulseFill(view.Fill2);
        if (view.Percent != nullptr) view.Percent->SetText(bar.Percent);
    }
    if (page.ShowsPushOff)
    {
        if (view.LossGold != nullptr && !figures.PushOffIcon.empty()) view.LossGold->SetSprite(figures.PushOffIcon);
        if (view.lossGoldText != nullptr) view.lossGoldText->SetText(CollectedCount(figures.PushOffCount));
    }
    if (page.ShowsShip)
    {
        if (view.LossGold != nullptr && !figures.ShipIcon.empty()) view.LossGold->SetSprite(figures.ShipIcon);
        if (view.lossGoldText != nullptr) view.lossGoldText->SetText(figures.ShipText);
    }
    if (page.ShowsChef)
    {
        if (view.LossGoldTwo != nullptr) view.LossGoldTwo->SetSprite("Assets/GameMain/Sprites/Item/icon24.png");
        if (view.lossGoldTextTwo != nullptr) view.lossGoldTextTwo->SetText(CollectedCount(figures.ChefCount));
    }
}

} // namespace Orvik::Level::FailPanels
