#pragma once
// The view of one layer of one cell: a piece, an item blocker or a cover. The cell view
// owns it and calls any of these operations on any view; those a view does not override
// do nothing. The concrete class is told by Class() (one value per view class), which the
// cell view's dispatch tables test instead of a runtime type check.

#include "config/Constant.h"
#include "match/model/Int2.h"
#include "match/model/presentation/IViewController.h"

#include <functional>
#include <string>
#include <vector>

namespace Platform
{
class SceneObject;
}

namespace Orvik::Match
{

class BoardContext;
class IBoardCommand;

enum class ViewClass : int32_t
{
    Unknown = 0,
    ItemBaseView,
    ItemExploderView,
    BlockerChainView,
    BlockerLouverView,
    BlockerMetalLouverView,
    BlockerCurtainView,
    BlockerBabyElephantView,
    BlockerBlackBagView,
    BlockerBoxView,
    BlockerButterflyLightBoxView,
    BlockerButterflyView,
    BlockerCameraView,
    BlockerCandleHolderView,
    BlockerCoconutView,
    BlockerColorBoxView,
    BlockerConchView,
    BlockerCrabView,
    BlockerDonutView,
    BlockerDoubleConch,
    BlockerFishPoleOtherView,
    BlockerFishPoleView,
    BlockerFlowerView,
    BlockerJamView,
    BlockerJewelCaseView,
    BlockerLevelledView, // every plain kind
    BlockerLuckyEggView,
    BlockerMailBoxView,
    BlockerOreView,
    BlockerOvenView,
    BlockerPlateMakerView,
    BlockerPlateView,
    BlockerPonyView,
    BlockerSandTownView,
    BlockerShovelView,
    BlockerSurfBoardView,
    BlockerWishBottle,
    BoomBoxView,
};

// The kind the board logic reads for a view class (IViewController::Kind).
ViewControllerKind KindOfClass(ViewClass viewClass);

class ViewController : public IViewController
{
public:
    ViewController() = default;
    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;
    ~ViewController() override = default;

    virtual ViewClass Class() const = 0;
    ViewControllerKind Kind() const override { return KindOfClass(Class()); }

    // The view's root scene object (null once it is gone).
    virtual Platform::SceneObject* GetView() const = 0;
    virtual void ChangeSortingOrder(int order);
    virtual void ChangeSortingLayerID(int layer);
    virtual void SetBaseViewOutMask();
    virtual void SetBaseViewIntoMask(int itemIndex);
    virtual void PlayClickAnim() {}
    virtual void PlayClickAnim(bool playSound) {}
    virtual void PlayClickAnim(Int2 coord) {}
    virtual void PlayDestroy(int originLevel, int matchCount) {}
    virtual void PlayDestroy(int originLevel, int matchCount, Int2 coord) {}
    virtual void PlayDestroy(std::function<void()> finalComplete) {}
    virtual void PlayDestroy(int currentTargetNum) {}
    virtual void PlayDestroy(int currentTargetNum, BoardContext* context) {}
    virtual void PlayDestroy() {}
    virtual void PlayDestroy(int matchCount, IBoardCommand* exploderCmd) {}
    virtual void StopClickAnim() {}
    virtual void PlayIdleAnim() {}
    virtual void PlayCollectAnim() {}
    virtual void PlayCollectAnim(Constant::BoardColorType colorType) {}
    // Destroys the root object.
    virtual void CleanUp();

    // Every particle system under go: sorting layer "Effect", this order.
    static void SetParticleProperty(Platform::SceneObject* go, int order);
    static std::vector<std::string> GetParticleMaterialsName(Platform::SceneObject* go);
};

} // namespace Orvik::Match
