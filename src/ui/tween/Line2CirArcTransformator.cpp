/*
 * Bends a segment onto an arc in two stages: the constructors find the arc's ends and centre, then
 * Initialize derives the constants that MapLinePoint applies to each point. Initialize reads
 * Radius, B and B1, so these must be set before it runs. Changing one of the public fields later
 * does not update the values derived from it.
 */
#include "ui/tween/Line2CirArcTransformator.h"

#include "platform/core/Log.h"

#include <cmath>

namespace Orvik
{
using Platform::Vector2;

namespace
{
float Distance(Vector2 a, Vector2 b)
{
    return (a - b).Length();
}
} // namespace

Line2CirArcTransformator::Line2CirArcTransformator(Vector2 a, Vector2 a1, Vector2 o, Vector2 mapMidPoint)
{
    // Single precision up to Initialize.
    const float radius = Distance(o, mapMidPoint);
    Radius = radius;
    const float length = Distance(a, a1);
    const float h = length / 2.0f;
    const float theta0 = std::atan2(mapMidPoint.y - o.y, mapMidPoint.x - o.x);
    Vector2 b = o, b1 = o;
    // The arc spans h / radius to either side of theta0: length 100 on radius 100 gives 0.5
    // radians each way. With radius 0 both ends stay on o, which avoids the division, and
    // Initialize marks the arc degenerate.
    if (radius > 0.0f)
    {
        b = {o.x + radius * std::cos(theta0 - h / radius), o.y + radius * std::sin(theta0 - h / radius)};
        b1 = {o.x + radius * std::cos(theta0 + h / radius), o.y + radius * std::sin(theta0 + h / radius)};
    }
    B = VectorAsComplex(b);
    B1 = VectorAsComplex(b1);
    const bool isMajorArc = length > radius * 3.1415927f;
    Initialize(a, a1, o, isMajorArc);
    Platform::Log::Debug("B: ({}, {})", b.x, b.y);
    Platform::Log::Debug("B1:({}, {})", b1.x, b1.y);
}

Line2CirArcTransformator::Line2CirArcTransformator(Vector2 a, Vector2 a1, Vector2 b, Vector2 b1, float radius,
                                                   bool isMajorArc)
{
    Radius = radius;
    B = VectorAsComplex(b);
    B1 = VectorAsComplex(b1);
    const Vector2 half = (b1 - b) / 2.0f;
    const float c = half.Length();
    const float d = std::sqrt(radius * radius - c * c);
    Vector2 o{(b.x + b1.x) / 2.0f, (b.y + b1.y) / 2.0f};
    // The centre lies d from the chord's middle, to the right of b towards b1 with y up: ends (-3,
    // 0) and (3, 0) with radius 5 give (0, -4).
    if (c > 0.0f) o = {o.x + d * half.y / c, o.y - d * half.x / c};
    Initialize(a, a1, o, isMajorArc);
    Platform::Log::Debug("B: ({}, {})", b.x, b.y);
    Platform::Log::Debug("B1:({}, {})", b1.x, b1.y);
}

void Line2CirArcTransformator::Initialize(Vector2 a, Vector2 a1, Vector2 o, bool isMajorArc)
{
    A1 = VectorAsComplex(a);
    A = VectorAsComplex(a1);
    O = VectorAsComplex(o);
    LineMidPoint = VectorAsComplex((a + a1) / 2.0f);
    BBMidPoint = (B + B1) / 2.0;
    const double chord2 = std::norm(B - B1);
    const double denominator = 4.0 * Radius * Radius - chord2;
    // The negated comparisons also catch NaN. Equal end points are included because FactorForP
    // divides by A1 - A.
    m_Degenerate = !(Radius > 0.0) || !(denominator > 0.0) || A1 == A;
    if (m_Degenerate)
    {
        Platform::Log::Warning("Line2CirArcTransformator: no finite arc for radius {}; points stay on their line",
                               Radius);
        N = O;
        InversionCircleRadius = 0.0;
        FactorForP = {1.0, 0.0};
        return;
    }
    const double s = isMajorArc ? 2.0 : -2.0;
    // The root is twice the distance from O to the chord, so N lands on the circle: radius 5 and
    // chord 6 give k = -10 / 8, and 1.25 * 4 = 5. A major arc takes the plus sign, since it lies
    // across the centre from its chord.
    const double k = s * Radius / std::sqrt(denominator);
    N = O + k * (BBMidPoint - O);
    InversionCircleRadius = std::abs(B - N);
    FactorForP = (B1 - B) / (A1 - A);
}

Vector2 Line2CirArcTransformator::MapLinePoint(Vector2 point) const
{
    if (m_Degenerate) return point;
    const Point w = BBMidPoint + FactorForP * (VectorAsComplex(point) - LineMidPoint);
    // Inversion leaves B and B1 in place, as both are InversionCircleRadius away from N.
    const Point result = N + InversionCircleRadius * InversionCircleRadius / (std::conj(w) - std::conj(N));
    return {static_cast<float>(result.real()), static_cast<float>(result.imag())};
}

} // namespace Orvik
