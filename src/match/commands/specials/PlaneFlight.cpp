/*
 * Steers a point toward a target that may move between steps. Each step adjusts speed and scale by
 * the share of the leg still left, turns the heading toward the target, then moves along that
 * heading. The leg length is measured on the first step and again after Retarget, so the speed and
 * scale thresholds are relative to the current leg.
 */
#include "match/commands/specials/PlaneFlight.h"

#include <algorithm>
#include <cmath>

namespace Orvik::Match
{

namespace
{
Vector3 Sub(const Vector3& a, const Vector3& b)
{
    return Vector3{a.x - b.x, a.y - b.y, a.z - b.z};
}
float Length(const Vector3& v)
{
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}
float UnsignedAngle(const Vector3& a, const Vector3& b)
{
    const float la = Length(a);
    const float lb = Length(b);
    // A vector of almost no length has no direction, and dividing by its length would spoil the
    // cosine.
    if (la < 1e-15f || lb < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos would return NaN.
    const float cosine = std::clamp((a.x * b.x + a.y * b.y + a.z * b.z) / (la * lb), -1.0f, 1.0f);
    return std::acos(cosine) * 57.29578f;
}
} // namespace

float PlaneFlight::CalcAngleFromVector(const Vector3& v)
{
    return std::atan2(v.y, v.x) * 57.29578f;
}

// Maps -90 to 270 and 450 to 90, while exactly 360 stays 360.
float PlaneFlight::AngleConstraints(float angle)
{
    if (angle > 360.0f) return std::fmod(angle, 360.0f);
    if (angle < 0.0f) return std::fmod(angle, 360.0f) + 360.0f;
    return angle;
}

Vector3 PlaneFlight::CalcVectorFromAngle(float angle)
{
    return Vector3{std::cos(angle * 0.017453292f), std::sin(angle * 0.017453292f), 0.0f};
}

void PlaneFlight::InitSetOrientation(const Vector3& target)
{
    if (initOrientation) return;
    initOrientation = true;
    // The first heading is turned 235 degrees away from the direct bearing, so the plane starts on
    // a curve. A target straight to the right (0 degrees) gives a heading of 125. The flag makes
    // later calls leave the heading alone.
    orientation = AngleConstraints(AngleConstraints(CalcAngleFromVector(Sub(target, position))) - 235.0f);
}

void PlaneFlight::Retarget(float maxSpeed)
{
    // The value -1 makes the next Step measure a new leg.
    distanceEnd = -1.0f;
    if (speed > maxSpeed) speed = maxSpeed;
}

bool PlaneFlight::Step(const Vector3& target)
{
    InitSetOrientation(target);
    if (distanceEnd == -1.0f) distanceEnd = Length(Sub(target, position));
    const float d = Length(Sub(target, position));
    const float ratio = distanceEnd > 0.0f ? d / distanceEnd : 0.0f;
    speed += ratio > 0.6f ? 0.0025f : nearAccel;
    speed = std::min(speed, maxSpeed);
    // The starting scale of 1.4 shrinks to 1.25, 1.1 and then 1 over three steps in the last fifth
    // of the leg.
    if (ratio <= 0.2f && scale > 1.0f) scale = std::max(scale - 0.15f, 1.0f);
    if (d > 0.1f)
    {
        ChangeOrientation(target);
        return MovePosition(target);
    }
    return true;
}

void PlaneFlight::ChangeOrientation(const Vector3& target)
{
    const Vector3 d = Sub(target, position);
    const float targetAngle = AngleConstraints(CalcAngleFromVector(d));
    if (std::fabs(orientation - targetAngle) < 0.001f) return;
    const float theta = UnsignedAngle(d, CalcVectorFromAngle(orientation));
    // Tries the turn in the negative direction: from 125 toward 0 theta is 125, and 125 - 125 hits
    // the target angle, so the sign is -1.
    const float sign = std::fabs(AngleConstraints(orientation - theta) - targetAngle) < 1.0f ? -1.0f : 1.0f;
    // Radius of the circle whose chord is the remaining distance. With theta 90, distance 2 and
    // speed 0.1 the radius is 1, the arc 3.14 and n 31.4, so the default settings give 2.5 * (1 +
    // 2.87), about 9.7 degrees per step.
    const float radius = std::fabs(std::fabs(0.5f * Length(d)) / std::sin(theta * 0.017453292f));
    const float arc = std::fabs(theta * radius * 0.034906585f);
    const float n = arc / speed;
    angularVelocity = (angleRangeX + theta / 180.0f * angleRangeY) * (angleBase + theta / n);
    // A theta of 0 makes the radius infinite and the arc NaN, which would otherwise spread to the
    // heading.
    if (std::isnan(angularVelocity)) angularVelocity = 1.0f;
    const float step = sign * angularVelocity;
    const float next = AngleConstraints(orientation) + step;
    // A step that would swing past the target angle stops on it, so the heading does not oscillate
    // around it.
    if ((step > 0.0f && next >= targetAngle && orientation <= targetAngle) ||
        (step < 0.0f && next <= targetAngle && orientation >= targetAngle))
        orientation = targetAngle;
    else if (step != 0.0f)
        orientation += step;
}

bool PlaneFlight::MovePosition(const Vector3& target)
{
    const Vector3 heading = CalcVectorFromAngle(orientation);
    const Vector3 next{position.x + heading.x * speed, position.y + heading.y * speed, position.z};
    const float toTarget = CalcAngleFromVector(Sub(target, position));
    if (std::fabs(orientation - AngleConstraints(toTarget)) < 0.001f)
    {
        // Seen from the target, the next position lies in the flight direction only if this step
        // passes the target, so the plane lands instead of overshooting.
        if (std::fabs(toTarget - CalcAngleFromVector(Sub(next, target))) < 0.1f)
        {
            position = target;
            return true;
        }
    }
    position = next;
    return false;
}

} // namespace Orvik::Match
