/*
 * Finds where two edges meet in two stages. CarrierMeetings intersects the unbounded lines or
 * whole circles under the edges, which gives at most two points, and EdgeMeetings keeps those
 * close to both edges. It then adds the ends that lie on the other edge, which is what reports a
 * shared stretch when the carriers coincide and the first stage finds nothing.
 */
#include "host/vela/geometry/EdgeMeetings.h"

#include <algorithm>

namespace vela {

namespace {

// The ends of a circle's chord, given by its middle and its distance from the centre.
Meetings ChordEnds(const Vector2d& middle, const Vector2d& direction, double radius, double distance)
{
    // The factored form of r^2 - d^2 loses fewer digits near tangency, and the sign of `distance`
    // does not matter.
    const double halfLength = std::sqrt(std::max(0.0, (radius - distance) * (radius + distance)));
    Meetings ends;
    ends.Add(middle - direction * halfLength);
    ends.Add(middle + direction * halfLength);
    return ends;
}

Meetings Only(const Vector2d& point)
{
    Meetings meetings;
    meetings.Add(point);
    return meetings;
}

Meetings LineWithLine(const Edge2d& a, const Edge2d& b)
{
    const Vector2d alongA = a.TangentAt(0);
    const Vector2d alongB = b.TangentAt(0);
    const double sine = alongA.Cross(alongB);
    if (std::abs(sine) < 1e-14)
        return {};
    return Only(a.start + alongA * ((b.start - a.start).Cross(alongB) / sine));
}

Meetings LineWithCircle(const Edge2d& line, const Edge2d& arc, double tolerance)
{
    const Vector2d foot = line.PointAt(line.ParameterOf(arc.center));
    const double distance = (foot - arc.center).Length();
    // Positive when the line cuts into the circle. Within the tolerance on either side of zero it
    // counts as touching, at one point.
    const double depth = arc.Radius() - distance;
    if (depth < -tolerance)
        return {};
    return depth <= tolerance ? Only(foot) : ChordEnds(foot, line.TangentAt(0), arc.Radius(), distance);
}

Meetings CircleWithCircle(const Edge2d& a, const Edge2d& b, double tolerance)
{
    const double apart = (b.center - a.center).Length();
    const double radiusA = a.Radius();
    const double radiusB = b.Radius();
    // The first term runs out when the circles part, the second when one slips inside the other.
    // Radii 3 and 2 touch at distances 5 and 1, where the depth is 0.
    const double depth = std::min(radiusA + radiusB - apart, apart - std::abs(radiusA - radiusB));
    if (apart <= tolerance || depth < -tolerance)
        return {};

    const Vector2d towardsB = (b.center - a.center) / apart;
    const double along = (apart + (radiusA - radiusB) * (radiusA + radiusB) / apart) / 2;
    if (depth <= tolerance)
        return Only(a.center + towardsB * std::copysign(radiusA, along));
    return ChordEnds(a.center + towardsB * along, towardsB.Left(), radiusA, along);
}

} // namespace

Meetings CarrierMeetings(const Edge2d& a, const Edge2d& b, double tolerance)
{
    if (a.IsArc())
        return b.IsArc() ? CircleWithCircle(a, b, tolerance) : LineWithCircle(b, a, tolerance);
    return b.IsArc() ? LineWithCircle(a, b, tolerance) : LineWithLine(a, b);
}

Meetings EdgeMeetings(const Edge2d& a, const Edge2d& b, double tolerance)
{
    Meetings meetings;
    for (const Vector2d& point : CarrierMeetings(a, b, tolerance)) {
        if (a.DistanceTo(point) <= tolerance && b.DistanceTo(point) <= tolerance)
            meetings.Add(point);
    }
    const auto addEndsOn = [&](const Edge2d& edge, const Edge2d& other) {
        for (const Vector2d& point : {edge.start, edge.end}) {
            if (other.DistanceTo(point) <= tolerance)
                meetings.Add(point);
        }
    };
    addEndsOn(a, b);
    addEndsOn(b, a);
    return meetings;
}

} // namespace vela
