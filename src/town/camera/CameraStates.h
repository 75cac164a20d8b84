#pragma once
// The five operating modes of the town camera behind one base: nothing, mouse and wheel,
// one-finger drag, two-finger pinch, and the glide or spring-back after a drag.

#include "platform/engine/Math.h"

#include <any>

namespace Platform
{
class Camera;
}

namespace Orvik
{
class CameraComponent;

class CameraStateBase
{
public:
    explicit CameraStateBase(CameraComponent& owner) : _owner(owner) {}
    virtual ~CameraStateBase() = default;
    CameraStateBase(const CameraStateBase&) = delete;
    CameraStateBase& operator=(const CameraStateBase&) = delete;

    virtual void OnEnter(const std::any& param) {}
    virtual void Update(bool bTick) {}
    virtual void LateUpdate() {}
    virtual void OnLeave(const std::any& param) {}
    virtual void OnReset() {}

    Platform::Vector3 ScreenPointToWorldPoint(Platform::Vector2 screen) const;

protected:
    Platform::Vector3 CameraPosition() const;
    void MoveCamera(Platform::Vector3 position);
    // Camera position minus delta, clamped to the drag bounds, z kept.
    void MoveClamped(Platform::Vector3 target);
    // One drag step to a screen point: the camera follows the world point last under the
    // pointer (none on the first step), and last becomes the point now under it.
    void DragStep(Platform::Vector2 screen, Platform::Vector3& last, Platform::Vector3& direction);

    // The main camera as it stands (the town scene may be rebuilt); null without one.
    Platform::Camera* Cam() const;

    CameraComponent& _owner;
};

class NothingOperate final : public CameraStateBase
{
public:
    using CameraStateBase::CameraStateBase;
};

class SingleFingerOperate final : public CameraStateBase
{
public:
    using CameraStateBase::CameraStateBase;
    void OnEnter(const std::any& param) override;
    void LateUpdate() override;
    void OnLeave(const std::any& param) override;
    void CamaraMove(Platform::Vector2 screen);

private:
    Platform::Vector2 _touchBeginV2;
    Platform::Vector3 _lastInputPosition;
    Platform::Vector3 _directionVector3;
};

class DoubleFingerOperate final : public CameraStateBase
{
public:
    using CameraStateBase::CameraStateBase;
    void OnEnter(const std::any& param) override;
    void Update(bool bTick) override;

private:
    Platform::Vector2 _oldPos1;
    Platform::Vector2 _oldPos2;
    float _fTargetDistance = 0.0f;
    float _fCurrentDistance = 0.0f;
    float _fDamper = 5.0f;
    float _fWheelSensitivity = 5.0f;
};

class InertiaOperate final : public CameraStateBase
{
public:
    using CameraStateBase::CameraStateBase;
    void OnEnter(const std::any& param) override;
    void Update(bool bTick) override;
    void LateUpdate() override;

private:
    Platform::Vector3 _directionVector3;
    Platform::Vector3 _targetVector3;
    float _fRunningTime = 0.0f;
    float _fMaxRunningTime = 0.5f;
    float _fMoveIndex = 0.5f;
    bool _bTriggerLimit = false;
};

class EditorOperate final : public CameraStateBase
{
public:
    using CameraStateBase::CameraStateBase;
    void OnEnter(const std::any& param) override;
    void Update(bool bTick) override;
    void LateUpdate() override;
    void OnReset() override;

    float fZoomSpeed = 40.0f;

private:
    void Zoom();

    float _fDesSize = 0.0f;
    Platform::Vector3 _lastInputPosition;
    Platform::Vector3 _directionVector3;
    bool _bCamraMove = false;
};

} // namespace Orvik
