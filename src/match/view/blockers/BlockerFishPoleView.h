#pragma once
// The fishing pole's own cell: the pole art turned to its line's direction; each hit
// plays its pull and, once the pole's level is down to 1, breaks it 0.2 s later.

#include "match/model/presentation/Vector3.h"
#include "match/view/ViewController.h"
#include "platform/engine/SceneObjectId.h"

namespace Platform
{
class SkeletonAnimation;
}

namespace Orvik::Match
{

class ItemData;

class BlockerFishPoleView final : public ViewController
{
public:
    BlockerFishPoleView(const ItemData& itemData, Platform::SceneObject* viewRoot);
    ViewClass Class() const override { return ViewClass::BlockerFishPoleView; }
    Platform::SceneObject* GetView() const override; // fishYG
    void PlayClickAnim() override;
    // A hit: reads the pole's level the board has already lowered.
    void PlayDestroy() override;

    Platform::SkeletonAnimation* Skeleton() const;
    int Blood() const { return blood; }
    bool IsRotate() const { return isRotate; }
    Vector3 FishPos() const { return fishPos; }

private:
    int blood = 0;
    Platform::SceneObjectId obj;
    Platform::SceneObjectId fishYG;
    bool isRotate = false;
    Platform::SceneObjectId viewRoot;
    int selfIndex = 0;
    const ItemData* item = nullptr; // the board's cell, outlives the view
    Vector3 fishPos;
    bool pauseOnComplete = false;
};

} // namespace Orvik::Match
