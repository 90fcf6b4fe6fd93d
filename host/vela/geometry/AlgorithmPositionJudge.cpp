/*
 * Tells where a point lies relative to a loop or a polygon, and how two closed loops lie relative
 * to each other. The point answers rest on Locate, which tests the edge before the winding number.
 * For two loops, FindSides cuts one at the other and locates the middle of each piece, and
 * GetPosition turns the sides it found into a relation.
 */
#include "host/vela/geometry/EdgeIndex.h"
#include "vela/geometry/Algorithms.h"

namespace vela {

namespace {

PointPolygonPositionTypes Locate(const Vector2d& point, const EdgeIndex& loop, double tolerance)
{
    if (loop.Touches(point, tolerance))
        return PointPolygonPositionTypes::OnEdge;
    // Odd winding is inside, so a point circled twice is outside. A clockwise loop may give -1,
    // whose remainder is -1, hence the comparison with 0.
    return loop.WindingAround(point) % 2 != 0 ? PointPolygonPositionTypes::Inside : PointPolygonPositionTypes::Outside;
}

// On which sides of another loop a loop's boundary runs.
struct Sides
{
    bool inside = false;
    bool outside = false;
};

Sides FindSides(const IPolyCurve& loop, const IPolyCurve& other, double tolerance)
{
    const EdgeIndex index(other.Edges());
    std::vector<Edge2d> parts;
    parts.reserve(loop.Edges().size());
    for (const Edge2d& edge : loop.Edges())
        index.Split(edge, tolerance, parts);

    Sides sides;
    for (const Edge2d& part : parts) {
        const PointPolygonPositionTypes position = Locate(part.MiddlePoint(), index, tolerance);
        // A piece that runs along the other loop is OnEdge and sets neither flag, so mere contact
        // does not count as crossing.
        sides.inside |= position == PointPolygonPositionTypes::Inside;
        sides.outside |= position == PointPolygonPositionTypes::Outside;
    }
    return sides;
}

} // namespace

LoopsPositionTypes AlgorithmPositionJudge::GetPosition(const IPolyCurve& first, const IPolyCurve& second,
                                                       double tolerance)
{
    if (!first.IsClosed() || !second.IsClosed())
        return LoopsPositionTypes::Unknown;
    if (!first.GetBox().IsIntersect(second.GetBox(), tolerance))
        return LoopsPositionTypes::Disjoint;

    const Sides sides = FindSides(first, second, tolerance);
    if (sides.inside)
        return sides.outside ? LoopsPositionTypes::Crossing : LoopsPositionTypes::Inside;
    if (!sides.outside)
        return LoopsPositionTypes::Coincident;
    // The first loop runs wholly outside the second here, which fits both a loop around it and one
    // beside it; the reverse test decides.
    return FindSides(second, first, tolerance).inside ? LoopsPositionTypes::Contains : LoopsPositionTypes::Disjoint;
}

PointPolygonPositionTypes AlgorithmPositionJudge::GetPosition(const Vector2d& point, const IPolyCurve& loop,
                                                              double tolerance)
{
    return Locate(point, EdgeIndex(loop.Edges()), tolerance);
}

PointPolygonPositionTypes AlgorithmPositionJudge::GetPosition(const Vector2d& point, const IPolygon& polygon,
                                                              double tolerance)
{
    bool isInside = false;
    for (const IPolyCurve& loop : polygon.Loops()) {
        const PointPolygonPositionTypes position = GetPosition(point, loop, tolerance);
        if (position == PointPolygonPositionTypes::OnEdge)
            return position;
        // Each loop around the point flips the result: inside the outer loop and a hole gives
        // true, then false, so Outside.
        isInside ^= position == PointPolygonPositionTypes::Inside;
    }
    return isInside ? PointPolygonPositionTypes::Inside : PointPolygonPositionTypes::Outside;
}

} // namespace vela
