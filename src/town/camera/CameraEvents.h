/*
 * Carries camera requests and notices as pooled event records, each with its own event id for
 * subscribing. Create takes a record from the pool and fills in its payload, and the handle it
 * returns is what gets fired. A taken record may have served before, so a field added to one of
 * these types has to be set in Create as well.
 */
#pragma once
// The town camera's operating modes and the events other parts move or lock it with.

#include "platform/engine/Math.h"
#include "platform/framework/EventArgsBase.h"

#include <any>
#include <cstdint>

namespace Orvik
{

// None is what a state record holds until Create sets it; Nothing is a separate code with its own
// value, so the two must not be swapped.
enum class eCameraOperate : int32_t
{
    None = -1,
    Nothing = 0,
    EditorOperate = 1,
    SingleOperate = 2,
    DoubleOperate = 3,
    InertiaOperate = 4,
};

class CameraStateChangeEventArgs final : public Platform::EventArgsBase
{
public:
    // The id is drawn at start-up, so it can differ between builds and must not be stored or used
    // as a case label.
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    // The inertia state takes a Platform::Vector3 (the drag delta) as its parameter.
    static Platform::Pooled<CameraStateChangeEventArgs> Create(eCameraOperate state, std::any param = {})
    {
        auto e = Platform::ReferencePool::Take<CameraStateChangeEventArgs>();
        e->OperateState = state;
        // Assigning even an empty parameter matters, since it drops whatever an earlier use left
        // in this record.
        e->ParamObject = std::move(param);
        return e;
    }
    // Leaves the fields as they are, as the pooled record always did.
    void Clear() override {}
    eCameraOperate OperateState = eCameraOperate::None;
    // Readers must any_cast to the exact type that was put in; InertiaOperate ignores anything but
    // a Vector3.
    std::any ParamObject;
};

class CameraOperateEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<CameraOperateEventArgs> Create(bool operate)
    {
        auto e = Platform::ReferencePool::Take<CameraOperateEventArgs>();
        e->bCaremaOperate = operate;
        return e;
    }
    void Clear() override { bCaremaOperate = false; }
    bool bCaremaOperate = false;
};

class CameraMoveEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<CameraMoveEventArgs> Create(bool move)
    {
        auto e = Platform::ReferencePool::Take<CameraMoveEventArgs>();
        e->CamMove = move;
        return e;
    }
    void Clear() override { CamMove = false; }
    bool CamMove = false;
};

class CameraMoveActionEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<CameraMoveActionEventArgs> Create(Platform::Vector3 pos, float scale, float time)
    {
        auto e = Platform::ReferencePool::Take<CameraMoveActionEventArgs>();
        e->Pos = pos;
        e->Scale = scale;
        e->Time = time;
        return e;
    }
    void Clear() override
    {
        Pos = {};
        Scale = 0.0f;
        Time = 0.0f;
    }
    Platform::Vector3 Pos;
    float Scale = 0.0f;
    float Time = 0.0f;
};

// Carries no size: listeners read it from the camera, so senders set the new size before firing.
class CameraSizeChangeEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<CameraSizeChangeEventArgs> Create()
    {
        return Platform::ReferencePool::Take<CameraSizeChangeEventArgs>();
    }
    void Clear() override {}
};

} // namespace Orvik
