#pragma once
// One cell of a fishing pole's line: a piece of line and a fish. The view is made once
// for its first cell and then moves along the line with its fish (the cell views hand it
// on); a hit on the pole collects the fish of the first cell, which jumps and flies to
// the fish goal while its piece of line shrinks away.

#include "config/Constant.h"
#include "match/model/Int2.h"
#include "match/model/presentation/Vector3.h"
#include "match/view/ViewController.h"
#include "platform/engine/SceneObjectId.h"

#include <utility>

namespace Platform
{
class SkeletonAnimation;
}

namespace Orvik::Match
{

class ItemData;
class BoardContext;

class BlockerFishPoleOtherView final : public ViewController
{
public:
    // context: asks whether the cell ends a line; null draws a middle piece.
    BlockerFishPoleOtherView(const ItemData& itemData, Platform::SceneObject* viewRoot, const BoardContext* context);
    ViewClass Class() const override { return ViewClass::BlockerFishPoleOtherView; }
    Platform::SceneObject* GetView() const override; // the line piece
    Platform::SceneObject* GetFishView() const;
    void PlayClickAnim() override;
    using ViewController::PlayDestroy;
    // The hit that collects this cell's fish.
    void PlayDestroy(BoardContext* context);
    void PlayMove(int row, int column);
    // (rotation, position) of the line piece for a direction and cell centre p; shows the
    // piece's child for that direction and, with isFish, places the fish.
    std::pair<Vector3, Vector3> SetObjPosition(Constant::FishPoleDir direction, const Vector3& p, bool isFish);

    Platform::SkeletonAnimation* Skeleton() const;
    Constant::FishPoleDir Dir() const { return dir; }
    int Blood() const { return blood; }

private:
    struct Flight
    {
        Platform::SceneObjectId fish;
        Platform::SceneObjectId viewRoot;
        Int2 coord;
    };
    // Runs 0.2 s after the hit, when this view may already have been handed away.
    static void PlayCollectAnimation(const Flight& flight, BoardContext* context);

    int blood = 0;
    Platform::SceneObjectId obj;
    Platform::SceneObjectId fish;
    Platform::SceneObjectId viewRoot;
    Constant::FishPoleDir dir = Constant::FishPoleDir::None;
    Int2 coord;
    bool pauseOnComplete = false;
};

} // namespace Orvik::Match
