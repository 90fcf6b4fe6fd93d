/*
 * Works out the geometry of a single edge, which is a straight line or an arc held as two end
 * points, a signed sweep and a centre. Places on an edge are lengths measured from its start:
 * AngleAt turns such a length into a signed angle and TurnedStart turns the angle into a point.
 * ParameterOf goes the other way, and DistanceTo combines both directions.
 */
#include "vela/geometry/Curve.h"

#include <algorithm>

namespace vela {

using namespace Constants;

namespace {

// Bounds the work of Flatten, whose step would otherwise shrink to zero along with the tolerance.
constexpr double maxSegmentsPerTurn = 4096;

double Sense(const Edge2d& arc)
{
    return arc.sweep > 0 ? 1 : -1;
}

double AngleAt(const Edge2d& arc, double parameter)
{
    const double radius = arc.Radius();
    return radius > 0 ? Sense(arc) * parameter / radius : 0;
}

// Measured from the start, since the centre of a flat arc is too far away to be precise.
Vector2d TurnedStart(const Edge2d& arc, double angle)
{
    const Vector2d radial = arc.start - arc.center;
    // 1 - cos(angle) is written as 2 * sin(angle / 2)^2 to keep its digits: at 1e-9 the plain
    // difference rounds to 0, while this gives 5e-19.
    const double halfSine = std::sin(angle / 2);
    return arc.start + (radial.Left() * std::sin(angle) - radial * (2 * halfSine * halfSine));
}

// Holds when the y axis is the x axis given a quarter turn at equal length, so circles stay
// circles. The allowed error grows with the scale.
bool KeepsCircles(const Matrix3d& matrix)
{
    const Vector2d expectedY = matrix.IsMirror() ? -matrix.xAxis.Left() : matrix.xAxis.Left();
    return (matrix.yAxis - expectedY).IsZero(1e-9 * matrix.xAxis.Length());
}

} // namespace

std::optional<Edge2d> Edge2d::ArcThrough(const Vector2d& start, const Vector2d& end, const Vector2d& onArc)
{
    const Vector2d chord = end - start;
    const Vector2d first = onArc - start;
    const Vector2d second = end - onArc;
    const double twiceArea = first.Cross(chord);
    // Twice the area over the longest side is the triangle's height, so points nearly on one line
    // give no arc. The negated comparison also rejects NaN.
    if (!(std::abs(twiceArea) > LENGTH_EPS * std::max({chord.Length(), first.Length(), second.Length()})))
        return std::nullopt;

    const Vector2d toCenter =
        (first.Left() * chord.SquaredLength() - chord.Left() * first.SquaredLength()) / (2 * twiceArea);
    // The sweep is twice the turn made at `onArc`. From (0,0) through (1,1) to (2,0), twiceArea is
    // -2 and the dot product 0, giving a sweep of -pi about (1,0).
    return Edge2d{start, end, 2 * std::atan2(twiceArea, first.Dot(second)), start + toCenter};
}

Edge2d Edge2d::ArcAbout(const Vector2d& center, const Vector2d& start, double sweep)
{
    if (std::abs(sweep) >= MATH_2PI - ANGLE_EPS)
        return {start, start, std::copysign(MATH_2PI, sweep), center};
    Edge2d arc{start, start, sweep, center};
    arc.end = TurnedStart(arc, sweep);
    return arc;
}

Edge2d Edge2d::Circle(const Vector2d& center, double radius)
{
    return ArcAbout(center, center + Vector2d(std::max(radius, 0.0), 0), MATH_2PI);
}

Vector2d Edge2d::PointAt(double parameter) const
{
    return IsArc() ? TurnedStart(*this, AngleAt(*this, parameter)) : start + TangentAt(0) * parameter;
}

Vector2d Edge2d::TangentAt(double parameter) const
{
    if (!IsArc())
        return (end - start).Normalized();
    return Vector2dUtils::Rotate((start - center).Normalized().Left() * Sense(*this), AngleAt(*this, parameter));
}

double Edge2d::ParameterOf(const Vector2d& point) const
{
    if (!IsArc())
        return TangentAt(0).Dot(point - start);

    const Vector2d radial = start - center;
    double angle = Sense(*this) * std::atan2(radial.Cross(point - start), radial.Dot(point - center));
    // Splits the circle opposite the arc's middle, so that a point off the arc falls beyond its
    // nearer end. With a sweep of 3/2 pi, an angle of -pi/2 becomes 3/2 pi, the arc's end, while
    // -pi/8 stays before the start.
    if (angle < std::abs(sweep) / 2 - MATH_PI)
        angle += MATH_2PI;
    return angle * Radius();
}

double Edge2d::DistanceTo(const Vector2d& point) const
{
    const double parameter = ParameterOf(point);
    if (parameter <= 0)
        return (point - start).Length();
    if (parameter >= Length())
        return (point - end).Length();
    return (point - PointAt(parameter)).Length();
}

Box3d Edge2d::Box() const
{
    Box3d box = Box3d::Create({start, 0}, {end, 0});
    if (!IsArc())
        return box;

    const double radius = Radius();
    for (const Vector2d& direction : {Vector2d::UnitX, Vector2d::UnitY, -Vector2d::UnitX, -Vector2d::UnitY}) {
        const Vector2d extreme = center + direction * radius;
        // All four extremes lie on the circle, so being on the arc's side of the chord means being
        // on the arc. A full circle has no chord to tell sides by.
        const bool isOnBulgeSide = (extreme - start).Cross(end - start) * sweep > 0;
        if (IsCircle() || isOnBulgeSide)
            box.MergePoint({extreme, 0});
    }
    return box;
}

Edge2d Edge2d::Transformed(const Matrix3d& matrix) const
{
    const Edge2d chord{matrix.TransformPoint(start), matrix.TransformPoint(end)};
    if (!IsArc())
        return chord;
    if (IsCircle() || KeepsCircles(matrix))
        return {chord.start, chord.end, matrix.IsMirror() ? -sweep : sweep, matrix.TransformPoint(center)};
    // Other arcs are refitted through three transformed points, and become their chord if these
    // fall into line.
    return ArcThrough(chord.start, chord.end, matrix.TransformPoint(MiddlePoint())).value_or(chord);
}

std::optional<Edge2d> Edge2d::Parallel(double distance) const
{
    if (!IsArc())
        return Translated(TangentAt(0).Left() * distance);

    // A positive distance moves to the left: by 2, a radius of 5 becomes 3 counter-clockwise and 7
    // clockwise.
    const double inward = Sense(*this) * distance;
    if (Radius() - inward <= LENGTH_EPS)
        return std::nullopt;
    const auto move = [&](const Vector2d& point) { return point + (center - point).Normalized() * inward; };
    return Edge2d{move(start), move(end), sweep, center};
}

void Edge2d::Flatten(double tolerance, std::vector<Vector2d>& points) const
{
    points.push_back(start);
    if (!IsArc() || IsDegenerate())
        return;

    const double relativeError = std::clamp(tolerance / Radius(), 0.0, 1.0);
    // An arc of angle s rises 2r * sin(s / 4)^2 above its chord, which is solved for s here. A
    // tolerance of 0.01 on radius 1 gives a step of about 0.283, hence 23 segments for a circle.
    const double step =
        std::clamp(4 * std::asin(std::sqrt(relativeError / 2)), MATH_2PI / maxSegmentsPerTurn, MATH_PI_2);
    const double count = std::ceil(std::min(std::abs(sweep), MATH_2PI) / step);
    for (double i = 1; i < count; ++i)
        points.push_back(TurnedStart(*this, sweep * i / count));
}

} // namespace vela
