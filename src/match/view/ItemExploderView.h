#pragma once
// A special piece (plane, row or column rocket, square bomb, magnet): a container with
// the special's sprite and shadow, the square bomb's glow, the magnet's active effect and
// the animation of pieces merging into it.

#include "match/view/ViewController.h"
#include "platform/engine/SceneObjectId.h"
#include "platform/engine/Tween.h"

#include <array>
#include <optional>
#include <string>

namespace Platform
{
class SkeletonAnimation;

} // namespace Platform

namespace Orvik::Match
{

class ItemData;
struct Vector3;

class ItemExploderView final : public ViewController
{
public:
    ItemExploderView(const ItemData& itemData, Platform::SceneObject* viewRoot, bool AddSquareParticle);

    ViewClass Class() const override { return ViewClass::ItemExploderView; }
    Platform::SceneObject* GetView() const override;
    void ChangeSortingOrder(int order) override;
    void ChangeSortingLayerID(int layer) override;
    void SetBaseViewOutMask() override;
    void SetBaseViewIntoMask(int itemIndex) override;
    using ViewController::PlayDestroy;
    void PlayDestroy(std::function<void()> finalComplete) override;
    void CleanUp() override;

    void PlayMergeAnimation(Constant::ExploderType type);
    void PlayMagnetEffect();
    void StopMagnetEffect();
    void PlayMagnetSelectEffect();
    void CloseMagnetSelectEffect(const Vector3& position);
    void CloseEffect();

    bool HasSquareFire() const { return !squareFire.IsNone(); }
    Platform::SceneObject* Shadow() const;
    Platform::SceneObject* Sprite() const;

private:
    void Init(const ItemData& itemData, Platform::SceneObject* viewRoot, bool AddSquareParticle);
    void SquareAnimEvtHandler(const std::string& eventName);
    void OnMergeComplete();

    Platform::SceneObjectId container;
    Platform::SceneObjectId view;
    Platform::SceneObjectId shadow;
    Platform::SceneObjectId squareFire;
    std::optional<std::array<Platform::SceneObjectId, 3>> magnetBgList;
    Platform::Tween magnetSelect;
    Platform::SceneObjectId magnetSelectFg;
    Platform::SceneObjectId magnetExploderSkeleton;
    Platform::SceneObjectId mergeAnimGo; // its skeleton is the merge skeleton
    std::string magnetSelectFgPath;
    std::string viewPath;
    std::string shadowPath;
    std::string mergePath;
    int exploderValue = 0;
    int mergeHandler = -1;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

} // namespace Orvik::Match
