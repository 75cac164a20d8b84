/*
 * Flies a scene object along a curve to the point clicked with the mouse, in two variants. On each
 * frame Update converts a left click to world space for the state's Press, runs one Step and
 * writes the resulting position back to the object. PlaneTest reads the object's position before
 * every step, while FlyTest keeps CurrentPos itself and reads the object only in Start and on a
 * click. Turns and moves are amounts per call with no frame time in them, so the pace follows the
 * frame rate.
 */
#include "devtools/FlyTest.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"

#include <cmath>

namespace Orvik::Match
{
namespace
{
constexpr float DegToRad = 0.017453292f;

// Leaves z out, so a difference in depth neither delays arrival nor affects the turn.
float Length(Platform::Vector3 v)
{
    return std::sqrt(v.x * v.x + v.y * v.y);
}

Platform::Vector3 Heading(float degrees)
{
    return {std::cos(degrees * DegToRad), std::sin(degrees * DegToRad), 0.0f};
}

// The unsigned angle between two directions, 0 to 180 degrees.
float AngleBetween(Platform::Vector3 a, Platform::Vector3 b)
{
    const float la = Length(a);
    const float lb = Length(b);
    // A vector of almost no length has no direction; it counts as angle 0 instead of being divided
    // by.
    if (la <= 1e-6f || lb <= 1e-6f) return 0.0f;
    float c = (a.x * b.x + a.y * b.y) / (la * lb);
    // Rounding can push the cosine of parallel vectors just past 1, where acos returns NaN.
    c = std::fmax(-1.0f, std::fmin(1.0f, c));
    return std::acos(c) * 57.29578f;
}

// Whole-number part (toward zero).
int Whole(float v)
{
    return static_cast<int>(v);
}
} // namespace

float NormalizeAngle(float degrees)
{
    float r = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its first argument, so -90 is still -90 here and becomes 270.
    if (r < 0.0f) r += 360.0f;
    return r;
}

float DirectionDegrees(Platform::Vector3 from, Platform::Vector3 to)
{
    return NormalizeAngle(std::atan2(to.y - from.y, to.x - from.x) * 57.29578f);
}

void PlaneTestState::Press(Platform::Vector3 worldPoint)
{
    targetPos = {worldPoint.x, worldPoint.y, 0.0f};
    if (!init)
    {
        init = true;
        // Only the first press sets the heading, 135 degrees behind the target's direction: a
        // target at 90 starts it at -45. Later presses turn on from the current heading.
        orientation = DirectionDegrees(position, targetPos) - 135.0f;
    }
}

void PlaneTestState::Step()
{
    const Platform::Vector3 toTarget = targetPos - position;
    const float d = Length(toTarget);
    if (d <= 0.1f) return;
    const float desired = DirectionDegrees(position, targetPos);
    // Turn.
    if (std::fabs(NormalizeAngle(orientation) - desired) >= 0.001f)
    {
        const float a = AngleBetween(Heading(orientation), toTarget);
        // Radius of the circle that leaves along the heading and passes through the target, from
        // chord = 2r sin(a). With a = 90, d = 4 and the default settings, r is 2, the arc 6.28 and
        // the flight 31.4 steps, so the turn is 2.5 * (1 + 2.86), about 9.7 degrees a step.
        const float r = std::fabs(std::fabs(d * 0.5f) / std::sin(a * DegToRad));
        const float arc = std::fabs(a * r * 0.034906585f);
        angularVelocity = (angleRange.x + a / 180.0f * angleRange.y) * (angleBase + a / (arc / speed));
        // An angle of 0 makes r infinite and a * r NaN; one degree a step takes over.
        if (std::isnan(angularVelocity)) angularVelocity = 1.0f;
        // AngleBetween has no sign, so the side is found by trial: from 100 to 40 the angle is 60,
        // and 100 - 60 lands on 40, so the turn is negative.
        const float side = std::fabs(NormalizeAngle(orientation - a) - desired) <= 1.0f ? -1.0f : 1.0f;
        const float step = side * angularVelocity;
        const float from = NormalizeAngle(orientation);
        // A step that would cross the wanted direction stops on it: from 38 with a step of 5
        // towards 40, the heading becomes 40.
        if ((step > 0.0f && from + step >= desired && orientation <= desired) ||
            (step < 0.0f && from + step <= desired && orientation >= desired))
            orientation = desired;
        else if (step != 0.0f)
            orientation += step;
    }
    // Move.
    const Platform::Vector3 next = position + Heading(orientation) * speed;
    const bool aimed = std::fabs(NormalizeAngle(orientation) - desired) < 0.001f;
    // The next point is past the target when it lies from the target in the direction of travel.
    // Landing on the target then keeps the object from flying back and forth over it.
    const bool overshoots = std::fabs(DirectionDegrees(targetPos, next) - DirectionDegrees(position, targetPos)) < 0.1f;
    position = aimed && overshoots ? targetPos : next;
}

void FlyTestState::Press(Platform::Vector3 worldPoint, Platform::Vector3 localPosition)
{
    // The target is cut to whole units toward zero: a click at (3.7, -2.4) flies to (3, -2).
    EndPos = {static_cast<float>(Whole(worldPoint.x)), static_cast<float>(Whole(worldPoint.y)), 0.0f};
    StartPos = localPosition;
    CurrentPos = localPosition;
    CurrentAngle = 0.0f;
    EndAngle = 0.0f;
    float e = std::atan2(EndPos.y - StartPos.y, EndPos.x - StartPos.x) * 57.29578f;
    // Close to the x axis the sine below is small and the radius huge, so these two ranges use a
    // right angle instead. Whole cuts toward zero, so -0.5 and 10.9 both fall in the first.
    if (Whole(e) >= 0 && Whole(e) <= 10)
        e = 90.0f;
    else if (Whole(e) >= 178 && Whole(e) <= 182)
        e = -90.0f;
    StartDirection = e;
    const float d = Length(EndPos - StartPos);
    // Degrees per step: the direction divided by the steps its arc takes. With e = 90, d = 4 and
    // Speed 0.2 the arc is 3.14, or 15.7 steps, giving about 5.7.
    AngleSpeed =
        e / (std::fabs(e * std::fabs(std::fabs(d * 0.5f) / std::sin(e * DegToRad)) * 0.017453292519943295f) / Speed);
    if (std::fabs(AngleSpeed) < 1.0f) AngleSpeed += AngleSpeed < 0.0f ? -2.0f : 2.0f;
    if (Whole(e) >= -90 && Whole(e) <= 0)
        AngleSpeed = -std::fabs(AngleSpeed);
    else if (Whole(e) >= 1 && Whole(e) <= 90)
        AngleSpeed = std::fabs(AngleSpeed);
    Platform::Log::Debug("FlyTest press {0},{1}", worldPoint.x, worldPoint.y);
    ++idx;
}

void FlyTestState::Step()
{
    if (!HasTarget()) return;
    EndAngle = DirectionDegrees(CurrentPos, EndPos);
    if (Length(EndPos - CurrentPos) <= 0.1f)
    {
        // HasTarget reads (-1, -1) as no target, so later steps return at once until the next
        // press.
        EndPos = {-1.0f, -1.0f, 0.0f};
        CurrentAngle = 0.0f;
        EndAngle = 0.0f;
        return;
    }
    const bool sameCell = std::abs(Whole(CurrentPos.x)) == std::abs(Whole(EndPos.x)) &&
                          std::abs(Whole(CurrentPos.y)) == std::abs(Whole(EndPos.y));
    const bool turnedTooFar = std::fabs(CurrentAngle - StartDirection) > 60.0f;
    // The curve gives way to a straight flight in the target's cell, past the 60-degree limit, or
    // once both angles share a whole degree. A StartDirection of 45 begins with a curve, as the
    // angle starts at 0; one of 90 flies straight from the first step.
    if (sameCell || turnedTooFar || Whole(CurrentAngle) == Whole(EndAngle))
        CurrentAngle = EndAngle;
    else
        CurrentAngle += AngleSpeed;
    CurrentPos = CurrentPos + Heading(CurrentAngle) * Speed;
}

void PlaneTest::Update()
{
    Platform::Engine& engine = GetEngine();
    state.position = Object()->LocalPosition();
    // Without a main camera the click is dropped, but the step below still runs.
    if (engine.GetInput().GetMouseButtonDown(0))
        if (Platform::Camera* camera = Platform::Camera::Main(engine))
        {
            const Platform::Vector2 m = engine.GetInput().MousePosition();
            state.Press(camera->ScreenToWorldPoint({m.x, m.y, 0.0f}));
        }
    state.Step();
    Object()->SetLocalPosition(state.position);
}

void FlyTest::Start()
{
    // StartPos must be set first, because the state's Start copies it into CurrentPos.
    state.StartPos = Object()->LocalPosition();
    state.Start();
}

void FlyTest::Update()
{
    Platform::Engine& engine = GetEngine();
    if (engine.GetInput().GetMouseButtonDown(0))
        if (Platform::Camera* camera = Platform::Camera::Main(engine))
        {
            const Platform::Vector2 m = engine.GetInput().MousePosition();
            state.Press(camera->ScreenToWorldPoint({m.x, m.y, 0.0f}), Object()->LocalPosition());
        }
    state.Step();
    Object()->SetLocalPosition(state.CurrentPos);
}

void DebugClick::Update()
{
    (void)GetEngine().GetInput().GetMouseButtonDown(0);
}

void ScriptObjectBase::Delete()
{
    if (_scriptAsset == nullptr) Platform::Log::Error("Error: _scriptAsset Is Null");
}

void ScriptObjectBase::SaveData()
{
    if (_scriptAsset == nullptr) Platform::Log::Error("Error: _scriptAsset Is Null");
}

} // namespace Orvik::Match
