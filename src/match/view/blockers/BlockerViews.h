/*
 * Gathers the blocker view headers, so one include reaches them, and declares three small views
 * beside them. Each of the three reports its own ViewClass, which lets code that holds a base
 * pointer tell the kinds apart. They add no fields: position, level and drawing stay with the
 * base, which the constructors fill. The shovel view alone changes behaviour, in how its count is
 * refreshed and in what collecting plays.
 */
#pragma once
// One view class per blocker and cover kind. They share the drawing of BlockerSpriteView
// (sprite "<Folder>/<stem><level>", a count, tap and hit animations); what a kind adds is
// declared with it.

#include "match/view/blockers/BlockerBabyElephantView.h"
#include "match/view/blockers/BlockerBlackBagView.h"
#include "match/view/blockers/BlockerBoxView.h"
#include "match/view/blockers/BlockerColorBoxView.h"
#include "match/view/blockers/BoomBoxView.h"
#include "match/view/blockers/BlockerChainView.h"
#include "match/view/blockers/BlockerCurtainView.h"
#include "match/view/blockers/BlockerLouverView.h"
#include "match/view/blockers/BlockerMetalLouverView.h"
#include "match/view/blockers/BlockerOreView.h"
#include "match/view/blockers/BlockerPonyView.h"
#include "match/view/blockers/BlockerLuckyEggView.h"
#include "match/view/blockers/BlockerEffigyView.h"
#include "match/view/blockers/BlockerSurfBoardView.h"
#include "match/view/blockers/BlockerCameraView.h"
#include "match/view/blockers/BlockerButterflyLightBoxView.h"
#include "match/view/blockers/BlockerButterflyView.h"
#include "match/view/blockers/BlockerDonutView.h"
#include "match/view/blockers/BlockerCrabView.h"
#include "match/view/blockers/BlockerCandleHolderView.h"
#include "match/view/blockers/BlockerCoconutView.h"
#include "match/view/blockers/BlockerConchView.h"
#include "match/view/blockers/BlockerDoubleConch.h"
#include "match/view/blockers/BlockerSpriteView.h"
#include "match/view/blockers/BlockerPlateMakerView.h"
#include "match/view/blockers/BlockerSandTownView.h"
#include "match/view/blockers/BlockerOvenView.h"
#include "match/view/blockers/BlockerJamView.h"
#include "match/view/blockers/BlockerFishPoleView.h"
#include "match/view/blockers/BlockerFishPoleOtherView.h"
#include "match/view/blockers/BlockerMailBoxView.h"
#include "match/view/blockers/BlockerJewelCaseView.h"
#include "match/view/blockers/BlockerPlateView.h"

namespace Orvik::Match
{


class BlockerWishBottle final : public BlockerSpriteView
{
public:
    BlockerWishBottle(const ItemData& itemData, Platform::SceneObject* viewRoot);
    ViewClass Class() const override { return ViewClass::BlockerWishBottle; }
};

// Both overrides forward to calls of the base view, so a change to Show or PlayClickAnim there
// also changes what a shovel does when it is hit or collected.
class BlockerShovelView final : public BlockerSpriteView
{
public:
    BlockerShovelView(const ItemData& itemData, Platform::SceneObject* viewRoot);
    ViewClass Class() const override { return ViewClass::BlockerShovelView; }
    // The level left is worked out from the level before the hit, not read from the model: 3 with
    // a match count of 1 shows 2. The difference is handed on without a floor.
    void RefreshText(int originLevel, int matchCount) override { Show(originLevel - matchCount); }
    // Collecting reuses the tap animation, so the two look alike.
    void PlayCollectAnim() override { PlayClickAnim(); }
};

class BlockerFlowerView final : public BlockerSpriteView
{
public:
    BlockerFlowerView(const ItemData& itemData, Platform::SceneObject* viewRoot);
    ViewClass Class() const override { return ViewClass::BlockerFlowerView; }
};

} // namespace Orvik::Match
