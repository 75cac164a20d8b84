#pragma once
// The double conch: two sprites (the single shell and the second shell), a tap skeleton
// shown while a tap plays, and a first hit that takes the second shell away.

#include "match/view/blockers/BlockerSpriteView.h"

namespace Orvik::Match
{

class BlockerDoubleConch final : public BlockerSpriteView
{
public:
    static constexpr const char* ConchSpriteName = "Conch";
    static constexpr const char* DoubleConchSpriteName = "doubleConch";

    BlockerDoubleConch(const ItemData& itemData, Platform::SceneObject* viewRoot);
    ViewClass Class() const override { return ViewClass::BlockerDoubleConch; }
    void ChangeSortingOrder(int order) override;
    void SetBaseViewOutMask() override;
    void SetBaseViewIntoMask(int itemIndex) override;
    void PlayClickAnim() override;
    void StopClickAnim() override;
    void PlayDestroy(int originLevel, int matchCount, Int2 coord) override;

    Platform::SceneObject* FirstShell() const;
    Platform::SceneObject* SecondShell() const;
    Platform::SceneObject* ClickObject() const;

private:
    void ShowResting();

    Platform::SceneObjectId m_SkeletonAnimation;
    Platform::SceneObjectId Second;
    Platform::SceneObjectId viewRoot;
};

} // namespace Orvik::Match
