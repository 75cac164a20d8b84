#pragma once
// The homing flight shared by the plane commands: speed, size, heading and the motion
// toward a moving target point, in board-local units per frame and degrees. The
// flight's position lives here, not in a view, so every frame count and every target
// query is the same drawn or headless.

#include "match/model/presentation/Vector3.h"

namespace Orvik::Match
{

class PlaneFlight
{
public:
    static float CalcAngleFromVector(const Vector3& v);
    static float AngleConstraints(float angle);
    static Vector3 CalcVectorFromAngle(float angle);

    // One flight step toward `target`; true when the plane has arrived (the position
    // is then exactly on the target).
    bool Step(const Vector3& target);
    void InitSetOrientation(const Vector3& target);
    void Retarget(float maxSpeed);

    Vector3 position;
    float orientation = 0.0f;
    float speed = 0.01f;
    float angularVelocity = 0.0f;
    float angleRangeX = 1.0f;
    float angleRangeY = 3.0f;
    float angleBase = 1.0f;
    float scale = 1.4f;
    float distanceEnd = -1.0f;
    bool initOrientation = false;
    float nearAccel = 0.03f; // speed gain per step in the last 60 % of a leg
    float maxSpeed = 0.5f;

private:
    void ChangeOrientation(const Vector3& target);
    bool MovePosition(const Vector3& target);
};

} // namespace Orvik::Match
