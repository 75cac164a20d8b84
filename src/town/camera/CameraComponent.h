#pragma once
// The town's orthographic camera: drag pans, pinch and wheel zoom, a released drag glides on
// or springs back near the edges, and other parts move or lock it through events. Movement
// stays inside a world rectangle and zoom inside a size range scaled to the screen.
// Lives on the framework root for the whole process (the registry's camera slot).

#include "platform/core/SeamAudit.h"
#include "platform/engine/Component.h"
#include "platform/engine/Input.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObjectId.h"
#include "platform/framework/EventComponent.h"
#include "town/camera/CameraEvents.h"
#include "town/camera/CameraStates.h"

#include <functional>
#include <memory>
#include <vector>

namespace Platform
{
class Camera;
}

namespace Orvik
{

// Lower bound first in X, upper bound first in Y (as the limits have always been given).
struct CameraLimit
{
    float first = 0.0f;
    float second = 0.0f;
};

// The town's walkable map: an isometric diamond of tile cells minX <= x < maxX,
// minY <= y < maxY, cell (x, y)'s corner at origin + ((x - y) * w / 2, (x + y) * h / 2).
struct CameraMapArea
{
    Platform::Vector3 origin;
    Platform::Vector3 cellSize{1.0f, 0.5f, 1.0f};
    int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool Empty() const { return maxX <= minX || maxY <= minY; }
};

class CameraComponent final : public Platform::Component
{
public:
    // What the camera asks of the layers around it; empty members answer false.
#define CAMERA_COMPONENT_SEAMS(X)                                                                                      \
    /* The touch or mouse is over a screen control. */                                                                 \
    X(pointerOverUi, bool())                                                                                           \
    /* Touch control may be on: the town main screen is the only open panel, or the */                                 \
    /* cutscene preview screen is open. Empty: asks the panel manager. */                                              \
    X(panelsAllowControl, bool())                                                                                      \
    /* A panel is open on the Panel layer. Empty: asks the panel manager. */                                           \
    X(panelLayerBusy, bool())

    struct Seams
    {
        SEAM_TABLE(CameraComponent::Seams, CAMERA_COMPONENT_SEAMS)
    };
    static void SetSeams(Seams seams);
    static const Seams& CurrentSeams();

    CameraComponent();
    ~CameraComponent() override;

    // The camera of the scene object "Main Camera", found again when that object is gone.
    Platform::Camera* MainCamera() const;

    float fMinCameraSize() const;
    float fMaxCameraSize() const;
    CameraLimit SceneXlimit() const;
    CameraLimit SceneYlimit() const;
    CameraLimit SceneIntertiaXLimit() const;
    CameraLimit SceneIntertiaYLimit() const;
    bool IsCameraVisible(Platform::Vector3 world) const;
    // The map the camera is held over: the world rectangle becomes the diamond's bounding box,
    // and the view's centre stays on the diamond.
    void SetMapArea(const CameraMapArea& area);
    // Where a camera at position with this orthographic size may stand: its centre on the map,
    // its view inside the world rectangle (centred on an axis where the view is wider).
    Platform::Vector3 ClampView(Platform::Vector3 position, float size) const;
    // Half the view's width for an orthographic size: the screen's shape, and never less than
    // half the size (the narrowest phone the town is laid out for).
    float HalfWidth(float size) const;
    bool IsPointerOverGameobject() const;

    eCameraOperate CurrentState() const
    {
        return _curCameraState;
    }
    bool CameraOperate() const
    {
        return _bCameraOperate;
    }
    void SetCameraOperate(bool on)
    {
        _bCameraOperate = on;
    }
    float DefaultCameraSize() const
    {
        return _fDefaultSize;
    }

    // The pointer as the states read it: real touches, or the left mouse button as finger 0
    // on a desktop without touches.
    const std::vector<Platform::Touch>& Touches() const
    {
        return _touches;
    }
    const Platform::Input& GetInputState() const;
    float WheelAxis() const;

    void ChangeState(eCameraOperate state, const std::any& param = {});
    void RefreshCameraOperate();

    // Event handlers.
    void CameraStateChangeAction(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void CameraOperateAction(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void CanMove(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void CameraMoveAnim(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void UIClose(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void UIOpen(Platform::EventSender sender, const Platform::EventArgsBase& e);

    float _fMinXWorldValue = -42.0f;
    float _fMaxXWorldValue = 50.0f;
    float _fMinYWorldValue = -34.0f;
    float _fMaxYWorldValue = 42.0f;
    float fDefaultMinCameraSize = 10.0f;
    float fDefaultMaxCameraSize = 26.0f;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ReadPointer();
    void Unsubscribe();

    float _fMinCameraSize = 10.0f;
    float _fMaxCameraSize = 26.0f;
    float _fDefaultSize = 10.0f;
    std::vector<std::unique_ptr<CameraStateBase>> _stateBases;
    eCameraOperate _curCameraState = eCameraOperate::None;
    CameraStateBase* _curStateBase = nullptr;
    bool _bCameraOperate = false;
    mutable Platform::SceneObjectId _mainCamera;
    Platform::EventComponent* _events = nullptr;
    std::vector<Platform::Touch> _touches;
    Platform::Vector2 _lastMouse;
    CameraMapArea _mapArea;
};

// The default orthographic size for a screen: 4.6153846 / min(width / height, 0.5625).
float CaleCameraDefaultSize(Platform::Vector2Int screen);

} // namespace Orvik
