// Shapes and placements that the geometry tests share.
#pragma once

#include "vela/geometry/Algorithms.h"

#include <gmock/gmock.h>

#include <ostream>

namespace vela {

// GoogleTest finds PrintTo through the namespace of the argument, so both overloads must stay in
// vela and not move into shapes.
inline void PrintTo(const Vector2d& v, std::ostream* pOut)
{
    *pOut << '(' << v.x << ", " << v.y << ')';
}

inline void PrintTo(const Vector3d& v, std::ostream* pOut)
{
    *pOut << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

namespace shapes {

inline constexpr double pi = Constants::MATH_PI;

// Serves 2D and 3D vectors, as long as both sides have the same kind. A NaN makes the comparison
// false and so fails the match. Near 3.5e9 doubles are about 5e-7 apart, which leaves room for
// rounding within 1e-4.
MATCHER_P(IsAt, expected, "")
{
    return (arg - expected).Length() < 1e-4;
}

// The last corner is joined back to the first, so callers do not repeat it.
inline IPolyCurve Corners(const std::vector<Vector2d>& corners)
{
    return IPolyCurve::FromCorners(corners);
}

inline IPolyCurve Rect(double left, double bottom, double right, double top)
{
    return Corners({{left, bottom}, {right, bottom}, {right, top}, {left, top}});
}

inline IPolyCurve Disc(double x, double y, double radius)
{
    return IPolyCurve({Edge2d::Circle({x, y}, radius)});
}

// Takes the points in the order they are passed, whereas ArcThrough wants both ends first. The
// points must define an arc, as the value is taken at once.
inline Edge2d Arc(const Vector2d& start, const Vector2d& onArc, const Vector2d& end)
{
    return Edge2d::ArcThrough(start, end, onArc).value();
}

/// The upper half of a disc about the origin.
inline IPolyCurve HalfDisc(double radius)
{
    return IPolyCurve({{{-radius, 0}, {radius, 0}}, Arc({radius, 0}, {0, radius}, {-radius, 0})});
}

/// In place, mirrored, turned, and turned at survey coordinates.
inline std::vector<Matrix4d> Placements()
{
    const Matrix4d turn = Matrix4d::MakeRotate({70, 30, 0}, Vector3d::UnitZ, 0.7);
    // Exactly one of the four is a mirror, which tests detect with IsMirror to choose the expected
    // sign.
    return {{}, Matrix4d::MakeMirror({5, 0, 0}, {1, 2, 0}), turn, Matrix4d::MakeTranslate({3.5e9, -3.5e9, 0}) * turn};
}

// Works on a copy, so a test can place one shape again and again without adding up the movements.
template <class Shape>
Shape Placed(Shape shape, const Matrix4d& placement)
{
    shape.Transform(placement);
    return shape;
}

} // namespace shapes
} // namespace vela
