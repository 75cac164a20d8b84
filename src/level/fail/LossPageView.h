/*
 * Writes one loss page into a view and gives the panels that include it a show helper that accepts
 * null. The page's flags choose which blocks are written, and the figures supply their values. A
 * block whose flag is off leaves its children untouched, so whatever they showed before stays.
 */
#pragma once
// Fills the loss lines of a page on the continue and quit panels, which bind the same
// children under the same names.

#include "level/fail/FailChainRules.h"
#include "level/fail/FailPanelSeams.h"
#include "level/fail/LossPages.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"

#include <string>

namespace Orvik::Level::FailPanels
{

inline void Show(Platform::Component* c, bool shown)
{
    if (c != nullptr) c->Object()->SetActive(shown);
}

template <class View> void FillLossPage(View& view, const LossPage& page, const LossFigures& figures)
{
    if (view.Tip != nullptr) view.Tip->SetText(Localized(page.TipKey));
    if (page.ShowsStreak)
    {
        const auto bar = FailChainRules::ComputeStreakBar(figures.CrabNum);
        Show(view.CrabSlider1, bar.Slider1Shown);
        Show(view.CrabSlider2, bar.Slider2Shown);
        if (view.Percent != nullptr) view.Percent->SetText(bar.Percent);
    }
    if (page.ShowsPushOff)
    {
        // An empty icon path keeps the sprite the child already has.
        if (view.LossGold != nullptr && !figures.PushOffIcon.empty()) view.LossGold->SetSprite(figures.PushOffIcon);
        if (view.lossGoldText != nullptr) view.lossGoldText->SetText(std::to_string(figures.PushOffCount));
    }
    // Shares LossGold and lossGoldText with the push-off block; if a page sets both flags, the
    // ship text wins because it is written later.
    if (page.ShowsShip)
    {
        if (view.LossGold != nullptr && !figures.ShipIcon.empty()) view.LossGold->SetSprite(figures.ShipIcon);
        if (view.lossGoldText != nullptr) view.lossGoldText->SetText(figures.ShipText);
    }
    if (page.ShowsChef)
    {
        if (view.LossGoldTwo != nullptr) view.LossGoldTwo->SetSprite("Assets/GameMain/Sprites/Item/icon24.png");
        if (view.lossGoldTextTwo != nullptr) view.lossGoldTextTwo->SetText(std::to_string(figures.ChefCount));
    }
}

} // namespace Orvik::Level::FailPanels
