#pragma once
// Two mouse-driven prototypes of a piece flying on a curve to a clicked point (the homing
// path of the board's plane special), and the small development aids of the same kind.
// Nothing in the game creates them; a scene object that carries one runs it each frame.
// The maths is free of the engine (FlyTestState, PlaneTestState) so it can be tested.
//
// Angles are degrees from the x axis (atan2), in [0, 360) where the rules say so; positions
// are in the plane z = 0. Speeds are units per frame.
//
// The inspector annotations EnumAttribute and InspectorButtonAttribute carry an editor's
// display name or button and have no run-time effect, so they have no counterpart here.

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

#include <string>

namespace Orvik::Match
{

// An angle brought into [0, 360).
float NormalizeAngle(float degrees);
// atan2 of to - from, in degrees, brought into [0, 360).
float DirectionDegrees(Platform::Vector3 from, Platform::Vector3 to);

struct PlaneTestState
{
    Platform::Vector3 position;
    Platform::Vector3 targetPos;
    bool init = false;
    float orientation = 0.0f;
    float speed = 0.2f;
    float angularVelocity = 0.0f;
    Platform::Vector2 angleRange{1.0f, 3.0f};
    float angleBase = 1.0f;

    void Press(Platform::Vector3 worldPoint);
    // One frame: turn toward the target, then move; nothing within 0.1 of it.
    void Step();
};

struct FlyTestState
{
    Platform::Vector3 StartPos;
    Platform::Vector3 EndPos;
    Platform::Vector3 CurrentPos;
    float CurrentAngle = 0.0f;
    float Speed = 0.05f;
    float AngleSpeed = 0.001f;
    float EndAngle = 360.0f;
    int32_t idx = 0;
    float StartDirection = 0.0f; // the press's direction, which the 60-degree rule measures from

    void Start()
    {
        CurrentPos = StartPos;
        Speed = 0.2f;
    }
    void Press(Platform::Vector3 worldPoint, Platform::Vector3 localPosition);
    void Step();
    bool HasTarget() const { return !(EndPos.x == -1.0f && EndPos.y == -1.0f); }
};

// The scene behaviours over the states, on the left mouse button and the main camera.
class PlaneTest final : public Platform::Clonable<PlaneTest>
{
public:
    PlaneTestState state;

protected:
    void Update() override;
};

class FlyTest final : public Platform::Clonable<FlyTest>
{
public:
    FlyTestState state;

protected:
    void Start() override;
    void Update() override;
};

// Polls the left button each frame and does nothing with it.
class DebugClick final : public Platform::Clonable<DebugClick>
{
public:
    std::string objName;
    void OnPointerDown() {}
    void OnPointerUp() {}

protected:
    void Update() override;
};

// Base of editor data assets: at run time Delete and SaveData only check that an asset is bound.
class ScriptObjectBase
{
public:
    static constexpr const char* _savePath = "Assets/";
    virtual ~ScriptObjectBase() = default;
    virtual void Delete();
    virtual void SaveData();
    virtual void Init(const void* obj) { _scriptAsset = obj; }

protected:
    std::string _scriptAssetName;
    const void* _scriptAsset = nullptr; // the bound engine object, not owned
};

} // namespace Orvik::Match
