#pragma once
// A louver over a cell: the louver picture (background, slats, middle bar, shadow) and a
// skeleton copy that plays the tap animation in its place. A hit hides it at once; half a
// second later it is removed when the hit took its last level.

#include "match/view/ViewController.h"
#include "platform/engine/SceneObjectId.h"

namespace Orvik::Match
{

class BoardData;

class BlockerLouverView final : public ViewController
{
public:
    BlockerLouverView(const BoardData& boardData, Platform::SceneObject* viewRoot);
    ViewClass Class() const override { return ViewClass::BlockerLouverView; }
    Platform::SceneObject* GetView() const override;
    void PlayClickAnim() override;
    void PlayDestroy(int originLevel, int matchCount) override;
    // The delayed end of a hit.
    void PlayParticle(int originLevel, int matchCount);
    static void SetSortingOrd(Platform::SceneObject* go, int order);

    Platform::SceneObject* Louver() const { return Resolve(louver); }
    Platform::SceneObject* LouverAnim() const { return Resolve(louverAnim); }

private:
    static Platform::SceneObject* Resolve(Platform::SceneObjectId id);
    Platform::SceneObjectId container;
    Platform::SceneObjectId louver;
    Platform::SceneObjectId louverAnim;
};

} // namespace Orvik::Match
