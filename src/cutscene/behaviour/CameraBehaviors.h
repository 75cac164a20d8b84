#pragma once
// Camera behaviours: move, zoom, zoom to a ratio of the default size, shake, follow a named
// object and cancel the latest follow. They write the main camera's position or size; with
// no main camera every operation does nothing.

#include "cutscene/format/CameraActionData.h"
#include "cutscene/runner/BehaviorBase.h"
#include "platform/engine/SceneObjectId.h"

#include <functional>

namespace Drama
{

class CameraMoveActionBehavior final : public RecordBehavior<CameraMoveActionData>
{
public:
    void Init(BehaviorDataBase& data) override;
    void UpdateTime(float time, float deltaTime) override;
    void Stop() override;
    void End() override;

private:
    Platform::Vector3 _cameraStartPosV3;
};

class CameraScaleActionBehavior final : public RecordBehavior<CameraScaleActionData>
{
public:
    void Init(BehaviorDataBase& data) override;
    void UpdateTime(float time, float deltaTime) override;
    void Stop() override;
    void End() override;

private:
    float _fCameraBeginSize = 0.0f;
};

class CameraScaleRatioActionBehavior final : public RecordBehavior<CameraScaleRatioActionData>
{
public:
    void Init(BehaviorDataBase& data) override;
    void UpdateTime(float time, float deltaTime) override;
    void Stop() override;
    void End() override;
    void Jump() override;

private:
    float _fCameraBeginSize = 0.0f;
    float _fCameraEndSize = 0.0f;
};

class CameraShakeActionBehavior final : public RecordBehavior<CameraShakeActionData>
{
public:
    void Init(BehaviorDataBase& data) override;
    void UpdateTime(float time, float deltaTime) override;
    void Stop() override;
    void End() override;
    void Jump() override;
    void ReverseTrigger() override { Stop(); }
    void ReverseEnd() override { Stop(); }

private:
    Platform::Vector3 _cameraPosV3;
};

class CameraFollowEventBehavior final : public RecordBehavior<CameraFollowEventData>
{
public:
    ~CameraFollowEventBehavior() override;
    void Trigger() override;
    void UpdateTime(float time, float deltaTime) override;
    void Stop() override;
    void Reverse() override { Stop(); }
    void OnCancleFollow() { _bFollow = false; }
    bool IsFollowing() const { return _bFollow; }

    // The cancel operation of the follow that fired last; one slot for the process.
    static std::function<void()>& OnCancleFollowSlot();

private:
    Platform::SceneObjectId _targetTf;
    Platform::Vector3 _cameraSouPosV3;
    Platform::Vector3 _targetSouPosV3;
    Platform::Vector3 _targetLastPosV3;
    bool _bFollow = false;
    float _fLerpValue = 0.0f;
    bool m_InSlot = false;
};

class CameraCancleFollowEventBehavior final : public RecordBehavior<CameraCancleFollowEventData>
{
public:
    void Trigger() override;
    void Jump() override { Trigger(); }
    void Reverse() override { Trigger(); }
};

} // namespace Drama
