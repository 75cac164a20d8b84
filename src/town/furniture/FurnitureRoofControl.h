#pragma once
// Fades one roof furniture in when the camera zooms out past twice the default size and out
// when it zooms back in, and announces each change with WDStateChangeEventArgs, on which the
// objects inside the building and the characters react. The roof starts hidden.

#include "platform/engine/SceneObjectId.h"
#include "platform/framework/EventComponent.h"

#include <functional>
#include <vector>

namespace Platform
{
class SceneObject;
}

namespace Orvik
{

class FurnitureRoofControl
{
public:
    FurnitureRoofControl();
    ~FurnitureRoofControl();
    FurnitureRoofControl(const FurnitureRoofControl&) = delete;
    FurnitureRoofControl& operator=(const FurnitureRoofControl&) = delete;

    // The roof furniture's scene object and its group id; the camera's size comes from
    // cameraSize (the town camera's when empty).
    void Initial(Platform::SceneObjectId roof, int furnitureId, std::function<float()> cameraSize = {});
    void CameraSizeChangeAction(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void RefreshRoofState();
    bool RoofBreakState() const;
    void Destroy();

    bool bRoofHide() const { return _bRoofHide; }
    float Threshold() const { return _wdShowCameraSize; }

private:
    Platform::SceneObject* Find(const char* name) const;
    void Fade(Platform::SceneObjectId object, float alpha);

    Platform::SceneObjectId _furniture;
    int _furnitureId = 0;
    bool _bRoofHide = true;
    float _wdShowCameraSize = 20.0f;
    std::function<float()> _cameraSize;
    Platform::SceneObjectId _normalSpriteGo;
    Platform::SceneObjectId _breakSpriteGo;
    Platform::SceneObjectId _normalSpineGo;
    bool _normalLookedUp = false;
    std::vector<int> _furnitureNoBorns;
    Platform::EventComponent* _events = nullptr;
};

} // namespace Orvik
