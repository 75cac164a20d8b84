#pragma once
// The oven: a 2x2 blocker with up to five trays, one sprite each, of which only the top
// one shows. A tap hides the trays and plays the oven's skeleton for the tray now shown;
// each hit breaks trays from the top, the last tray takes the oven with it.

#include "match/model/Int2.h"
#include "match/model/SoundId.h"
#include "match/view/ViewController.h"
#include "platform/engine/SceneObjectId.h"

#include <vector>

namespace Platform
{
class SkeletonAnimation;
}

namespace Orvik::Match
{

class ItemData;

class BlockerOvenView final : public ViewController
{
public:
    BlockerOvenView(const ItemData& itemData, Platform::SceneObject* viewRoot);
    ViewClass Class() const override { return ViewClass::BlockerOvenView; }
    Platform::SceneObject* GetView() const override;
    void PlayClickAnim() override;
    void PlayDestroy(int originLevel, int matchCount) override;

    // Sound of a tap and of a tray's break, by the index of the tray shown.
    static SoundId ClickSound(int trayIndex);
    static SoundId BreakSound(int trayIndex);

    int Index() const { return index; }
    const std::vector<Platform::SceneObjectId>& Trays() const { return ChildList; }
    Platform::SkeletonAnimation* ClickSkeleton() const;
    Platform::SceneObject* ClickCopy() const;

private:
    Platform::SceneObjectId container;
    std::vector<Platform::SceneObjectId> ChildList; // index 0: the top tray, shown first
    Platform::SceneObjectId m_SkeletonAnimation;    // the "Oven" copy, under the item root
    int index = 0;
    Int2 Coord;
};

} // namespace Orvik::Match
