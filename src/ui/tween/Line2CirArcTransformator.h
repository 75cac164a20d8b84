#pragma once
// Maps the points of a straight segment onto a circular arc of the same length, in the
// complex plane: the segment is turned and scaled onto the arc's chord, then inverted in a
// circle centred on the circle point N opposite the arc, which carries the chord's line onto
// the circle. Text effects use it to bend a line of text.
//
// Degenerate arcs (a radius of 0, or a segment exactly half the circumference, whose N lies at
// infinity) have no finite mapping; such a transformator maps every point to itself, so a text
// stays on its straight line instead of vanishing into NaN.

#include "platform/engine/Math.h"

#include <complex>

namespace Orvik
{

class Line2CirArcTransformator
{
public:
    using Point = std::complex<double>;

    // The arc is centred on the circle point mapMidPoint.
    Line2CirArcTransformator(Platform::Vector2 A, Platform::Vector2 A1, Platform::Vector2 O,
                             Platform::Vector2 MapMidPoint);
    // The arc is given by its end points.
    Line2CirArcTransformator(Platform::Vector2 A, Platform::Vector2 A1, Platform::Vector2 B, Platform::Vector2 B1,
                             float Radius, bool isMajorArc);

    // The first point lands on B1, the second on B (callers rely on this order).
    void Initialize(Platform::Vector2 A, Platform::Vector2 A1, Platform::Vector2 O, bool isMajorArc);
    Platform::Vector2 MapLinePoint(Platform::Vector2 point) const;
    static Point VectorAsComplex(Platform::Vector2 vector) { return {vector.x, vector.y}; }
    bool IsDegenerate() const { return m_Degenerate; }

    // The state, readable and writable.
    Point A1, A;
    Point LineMidPoint;
    Point B, B1;
    Point BBMidPoint;
    Point O;
    double Radius = 0.0;
    Point N;
    double InversionCircleRadius = 0.0;
    Point FactorForP;

private:
    bool m_Degenerate = false;
};

} // namespace Orvik
