#pragma once
// The conch: a resting sprite, exchanged for a tap skeleton (kept under the item root, so
// the cell view moves it after falls and swaps) while the player touches the cell.

#include "match/view/blockers/BlockerSpriteView.h"

namespace Orvik::Match
{

class BlockerConchView final : public BlockerSpriteView
{
public:
    BlockerConchView(const ItemData& itemData, Platform::SceneObject* viewRoot);
    ViewClass Class() const override { return ViewClass::BlockerConchView; }
    void SetBaseViewIntoMask(int itemIndex) override;
    void SetBaseViewOutMask() override;
    void PlayClickAnim() override;
    void StopClickAnim() override;
    void PlayDestroy(int originLevel, int matchCount, Int2 coord) override;
    void UpdateAnimationPos(const Vector3& position) override;
    void UpdateAnimationPosBySwap() override;

    Platform::SceneObject* ClickObject() const;

private:
    Platform::SceneObjectId coconutClick;
    Platform::SceneObjectId viewRoot;
};

} // namespace Orvik::Match
