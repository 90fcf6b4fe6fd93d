/*
 * Finds the point of a curve or plane closest to a given point, with its parameters and distance.
 * Both calculations first take the parameters on the unbounded shape, bring them into range if
 * asked to, and only then compute the point and measure. Without a valid distance there is no
 * result.
 */
#include "vela/geometry/Algorithms.h"

#include <algorithm>

namespace vela {

namespace {

double Clamp(double value, const Interval& range)
{
    return std::clamp(value, range.min, range.max);
}

// The closest point within the plane's ranges, given the closest one of the whole plane.
Vector2d ClosestInRanges(const IPlane& plane, const Vector2d& free)
{
    // This is the cosine of the angle between the axes when both have length 1; at right angles it
    // is 0 and the corrections below vanish.
    const double cosine = plane.GetUAxis().Dot(plane.GetVAxis());
    const double u = Clamp(free.x, plane.GetURange());
    const double v = Clamp(free.y, plane.GetVRange());
    // With skew axes, holding one coordinate at its limit shifts the best value of the other.
    const Vector2d holdingU(u, Clamp(free.y + (free.x - u) * cosine, plane.GetVRange()));
    // Both ways are tried and the nearer one wins. With a cosine of 0.5, ranges of 0 to 10 and the
    // free point (12, 3), holding u gives (10, 4) at a distance of about 1.73, and holding v gives
    // (10, 3) at 2.
    const Vector2d holdingV(Clamp(free.x + (free.y - v) * cosine, plane.GetURange()), v);
    const auto gap = [&](const Vector2d& uv) { return (plane.GetPoint(uv) - plane.GetPoint(free)).Length(); };
    return gap(holdingU) <= gap(holdingV) ? holdingU : holdingV;
}

} // namespace

std::optional<ClosestCurvePoint> AlgorithmMinimalDistance::Calculate(const Vector3d& point, const ICurve3d& curve,
                                                                     bool bounded)
{
    double parameter = curve.GetParameter(point);
    if (bounded)
        parameter = Clamp(parameter, curve.GetRange());
    const Vector3d closest = curve.GetPoint(parameter);
    const double distance = (point - closest).Length();
    if (!MathUtils::IsValid(distance))
        return std::nullopt;
    return ClosestCurvePoint{closest, parameter, distance};
}

std::optional<ClosestPlanePoint> AlgorithmMinimalDistance::Calculate(const Vector3d& point, const IPlane& plane,
                                                                     bool bounded, double tolerance)
{
    const Vector3d offset = point - plane.GetOrigin();
    const Vector3d normal = plane.GetUAxis().Cross(plane.GetVAxis());
    // The cross product with one axis removes that axis's share of the offset, which leaves the
    // other coordinate. Dividing by the squared normal makes this hold for skew axes and axes of
    // any length.
    Vector2d uv = Vector2d(offset.Cross(plane.GetVAxis()).Dot(normal), plane.GetUAxis().Cross(offset).Dot(normal)) /
                  normal.SquaredLength();
    if (bounded)
        uv = ClosestInRanges(plane, uv);
    const Vector3d closest = plane.GetPoint(uv);
    const double distance = (point - closest).Length();
    if (!MathUtils::IsValid(distance))
        return std::nullopt;
    // Only the reported distance snaps to 0; the point and its coordinates stay as computed.
    return ClosestPlanePoint{closest, uv, distance <= tolerance ? 0 : distance};
}

} // namespace vela
