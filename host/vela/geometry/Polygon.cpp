/*
 * Builds, checks, measures and moves chains of edges and the polygons made of them. Areas and
 * centroids come from Measure, which adds up signed triangles and arc bulges about a nearby
 * origin. For a polygon it first asks FindHoles, which derives the holes from how the loops lie to
 * each other, whatever their direction. The crossing test and the pairing of loops both search an
 * EdgeIndex, so their edge lists have to stay in place while it is in use.
 */
#include "vela/geometry/Polygon.h"

#include "host/vela/geometry/EdgeIndex.h"
#include "host/vela/geometry/EdgeMeetings.h"
#include "vela/geometry/Algorithms.h"

#include <algorithm>

namespace vela {

using Constants::LENGTH_EPS;

namespace {

// A signed area and its first moment about some nearby point.
struct AreaMoment
{
    double area = 0;
    Vector2d moment;

    void Add(const AreaMoment& other, double factor = 1)
    {
        area += other.area * factor;
        moment += other.moment * factor;
    }
};

// angle - sin(angle), which cancels badly for a flat arc.
double AngleLessSine(double angle)
{
    const double square = angle * angle;
    // The series takes over below an angle of 0.01, where its first omitted term is less than
    // 2e-17 of the result.
    return square < 1e-4 ? angle * square / 6 * (1 - square / 20 * (1 - square / 42)) : angle - std::sin(angle);
}

// What lies between an arc and its chord.
AreaMoment BulgeOf(const Edge2d& arc, const Vector2d& origin)
{
    // The area takes the sign of the sweep, so a clockwise arc on a counter-clockwise loop cuts
    // its bulge out.
    const double area = (arc.start - arc.center).SquaredLength() * AngleLessSine(arc.sweep) / 2;
    const Vector2d chord = arc.end - arc.start;
    // About the centre, the bulge's moment is the chord's length cubed over 12, pointing away from
    // the chord. For a half circle of radius 1 that is 8 / 12 = 2/3. A full circle has a zero
    // chord, which leaves just centre times area.
    return {area, (arc.center - origin) * area - chord.Left() * (chord.SquaredLength() / 12)};
}

AreaMoment Measure(const IPolyCurve& loop, const Vector2d& origin)
{
    AreaMoment total;
    for (const Edge2d& edge : loop.Edges()) {
        const Vector2d a = edge.start - origin;
        const Vector2d b = edge.end - origin;
        // The triangle from the origin to the edge is entered with unit area and its centroid as
        // moment, so the factor scales both to the signed area. What the triangles cover outside a
        // closed loop cancels out.
        total.Add({1, (a + b) / 3}, a.Cross(b) / 2);
        if (edge.IsArc())
            total.Add(BulgeOf(edge, origin));
    }
    return total;
}

AreaMoment Measure(const IPolygon& polygon, const Vector2d& origin)
{
    const std::vector<bool> isHole = polygon.FindHoles();
    AreaMoment total;
    for (std::size_t i = 0; i < isHole.size(); ++i) {
        const AreaMoment part = Measure(polygon.Loops()[i], origin);
        // Makes solid loops count as positive and holes as negative, however they are wound. A
        // clockwise outline of -10 and a counter-clockwise hole of 2 are both negated, giving 10 -
        // 2 = 8.
        total.Add(part, (part.area < 0) == isHole[i] ? 1 : -1);
    }
    return total;
}

template <class Shape>
Vector2d CentroidOf(const Shape& shape)
{
    const Box3d box = shape.GetBox();
    const Vector2d middle = box.GetCenter().Vec2();
    const AreaMoment total = Measure(shape, middle);
    // A shape with almost no area would make the division below meaningless, so the middle of its
    // box stands in for the centroid.
    const bool hasArea = std::abs(total.area) > LENGTH_EPS * box.GetSize().Length();
    return hasArea ? middle + total.moment / total.area : middle;
}

// Spares the exact test, which the long edges of a star would need for nearly every pair.
bool LiesWellBeside(const Edge2d& edge, const Edge2d& other)
{
    if (edge.IsArc() || other.IsArc())
        return false;
    const Vector2d along = other.end - other.start;
    // The cross products are distances from the other edge's line times that edge's length, and
    // the margin is never less than this length. For (3,4) it is 7 against a length of 5, so both
    // ends must lie more than 1.4 to the same side.
    const double margin = std::abs(along.x) + std::abs(along.y);
    const auto [low, high] = std::minmax({along.Cross(edge.start - other.start), along.Cross(edge.end - other.start)});
    return low > margin || high < -margin;
}

// Expects `first` to be less than `second`, as the joint tests look only for the second edge
// following the first or closing the chain back to it.
bool MeetOffTheirJoints(const std::vector<Edge2d>& edges, std::size_t first, std::size_t second)
{
    const Edge2d& a = edges[first];
    const Edge2d& b = edges[second];
    if (LiesWellBeside(a, b) || LiesWellBeside(b, a))
        return false;
    const auto isOffJoints = [&](const Vector2d& point) {
        const auto isAt = [&](const Vector2d& end, const Vector2d& start) {
            // The wider tolerance allows for edges that meet at a shallow angle, which stay close
            // together for some way past their joint. Both ends must be at the point, so an open
            // chain's last edge touching its first one midway is still a crossing.
            return Vector2dUtils::IsEqual(point, end, 10 * LENGTH_EPS) &&
                   Vector2dUtils::IsEqual(point, start, 10 * LENGTH_EPS);
        };
        return !(second == first + 1 && isAt(a.end, b.start)) &&
               !(first == 0 && second + 1 == edges.size() && isAt(b.end, a.start));
    };
    const Meetings meetings = EdgeMeetings(a, b, LENGTH_EPS);
    if (std::any_of(meetings.begin(), meetings.end(), isOffJoints))
        return true;
    // An edge that retraces the other from end to end meets it only at the joints otherwise.
    const Vector2d middle = a.MiddlePoint();
    return b.DistanceTo(middle) <= LENGTH_EPS && isOffJoints(middle);
}

bool HasCrossing(const std::vector<Edge2d>& edges)
{
    const EdgeIndex index(edges);
    for (std::size_t i = 0; i < edges.size(); ++i) {
        // The index also returns the edge itself and its earlier neighbours; the comparison leaves
        // each pair to be tested once.
        const auto crosses = [&](std::size_t other) { return other > i && MeetOffTheirJoints(edges, i, other); };
        if (index.AnyNear(edges[i].Box(), LENGTH_EPS, crosses))
            return true;
    }
    return false;
}

// Calls `visit` with the indices and the relative position of every two loops whose boxes meet.
template <class Visit>
void ForEachNearPair(const std::vector<IPolyCurve>& loops, Visit visit)
{
    if (loops.size() < 2)
        return;

    // A loop's diagonal has the loop's box, so the edge index serves for loops too.
    std::vector<Edge2d> diagonals;
    for (const IPolyCurve& loop : loops) {
        const Box3d box = loop.GetBox();
        diagonals.push_back({box.GetMin().Vec2(), box.GetMax().Vec2()});
    }
    // The index refers to `diagonals` without copying, so the list has to be complete by now.
    const EdgeIndex index(diagonals);
    for (std::size_t i = 0; i < loops.size(); ++i) {
        index.AnyNear(diagonals[i].Box(), LENGTH_EPS, [&](std::size_t other) {
            if (other < i)
                visit(i, other, AlgorithmPositionJudge::GetPosition(loops[i], loops[other]));
            // Returning false keeps the search going, so that all near loops are visited and not
            // just the first.
            return false;
        });
    }
}

std::vector<Edge2d> LinesThrough(const std::vector<Vector2d>& points)
{
    std::vector<Edge2d> edges;
    edges.reserve(points.size());
    for (const Vector2d& point : points) {
        // The first point yields a line to itself, which is dropped. Later lines start at the last
        // end kept, so a run of tiny steps adds up to an edge once it is long enough, and no gap
        // opens.
        const Edge2d line{edges.empty() ? points.front() : edges.back().end, point};
        if (!line.IsDegenerate())
            edges.push_back(line);
    }
    return edges;
}

} // namespace

OwnerPtr<IPolyCurve> IPolyCurve::Create(const std::vector<OwnerPtr<ICurve2d>>& curves)
{
    std::vector<Edge2d> edges;
    edges.reserve(curves.size());
    for (const auto& opCurve : curves) {
        if (opCurve)
            edges.push_back(opCurve->Edge());
    }
    // Null curves are skipped, and a chain that would have no edges is returned as null.
    return edges.empty() ? nullptr : std::make_unique<IPolyCurve>(std::move(edges));
}

OwnerPtr<IPolyCurve> IPolyCurve::Create(const std::vector<Vector2d>& points)
{
    std::vector<Edge2d> edges = LinesThrough(points);
    return edges.empty() ? nullptr : std::make_unique<IPolyCurve>(std::move(edges));
}

IPolyCurve IPolyCurve::FromCorners(const std::vector<Vector2d>& corners)
{
    std::vector<Edge2d> edges = LinesThrough(corners);
    if (edges.empty())
        return {};
    // Corners may or may not repeat the first one at the end. Four corners of a square give three
    // lines and a closing one; with the first repeated there are already four, and the last is
    // moved to end exactly where the loop starts.
    if (const Edge2d closing{edges.back().end, corners.front()}; closing.IsDegenerate())
        edges.back().end = closing.end;
    else
        edges.push_back(closing);
    return IPolyCurve(std::move(edges));
}

bool IPolyCurve::AddCurve(OwnerPtr<ICurve2d> opCurve)
{
    if (opCurve)
        AddEdge(opCurve->Edge());
    return opCurve != nullptr;
}

OwnerPtr<ICurve2d> IPolyCurve::GetCurve(int index) const
{
    return index >= 0 && index < GetCurveCount() ? ICurve2d::Create(m_edges[index]) : nullptr;
}

// Appends to whatever `curves` already holds, and returns false when there is nothing to add.
bool IPolyCurve::GetAllCurves(std::vector<OwnerPtr<ICurve2d>>& curves) const
{
    for (const Edge2d& edge : m_edges)
        curves.push_back(ICurve2d::Create(edge));
    return !m_edges.empty();
}

bool IPolyCurve::IsClosed(double tolerance) const
{
    if (m_edges.empty())
        return false;
    // Starting from the last end makes the first comparison check the closing joint, which also
    // serves a single edge such as a circle.
    Vector2d previousEnd = m_edges.back().end;
    for (const Edge2d& edge : m_edges) {
        if (!Vector2dUtils::IsEqual(previousEnd, edge.start, tolerance))
            return false;
        previousEnd = edge.end;
    }
    return true;
}

bool IPolyCurve::IsSelfIntersecting() const
{
    const auto isDegenerate = [](const Edge2d& edge) { return edge.IsDegenerate(); };
    if (std::none_of(m_edges.begin(), m_edges.end(), isDegenerate))
        return HasCrossing(m_edges);

    // A degenerate edge between two others would stop them from being neighbours by index, and
    // their common joint would then pass for a crossing. The list is copied only when there is
    // such an edge.
    std::vector<Edge2d> edges = m_edges;
    std::erase_if(edges, isDegenerate);
    return HasCrossing(edges);
}

bool IPolyCurve::IsValid() const
{
    // A thin strip of length L and width w has an area of L * w and a perimeter of about 2L, so
    // the bound asks for a width above LENGTH_EPS. The costly crossing test comes last.
    return IsClosed() && std::abs(GetSignedArea()) > LENGTH_EPS * GetLength() / 2 && !IsSelfIntersecting();
}

double IPolyCurve::GetLength() const
{
    double length = 0;
    for (const Edge2d& edge : m_edges)
        length += edge.Length();
    return length;
}

double IPolyCurve::GetSignedArea() const
{
    // Measuring from a point on the chain keeps the products small when it lies far from the
    // coordinate origin. The result is positive for a counter-clockwise loop.
    return m_edges.empty() ? 0 : Measure(*this, m_edges.front().start).area;
}

Vector2d IPolyCurve::GetCentroid() const
{
    return CentroidOf(*this);
}

Box3d IPolyCurve::GetBox() const
{
    Box3d box;
    for (const Edge2d& edge : m_edges)
        box.MergeBox(edge.Box());
    return box;
}

std::vector<Vector2d> IPolyCurve::Flatten(double tolerance) const
{
    std::vector<Vector2d> points;
    points.reserve(m_edges.size());
    for (const Edge2d& edge : m_edges)
        edge.Flatten(tolerance, points);
    // Each edge leaves out its own end, so the last one is missing unless the chain closes onto
    // its first point.
    if (!points.empty() && !Vector2dUtils::IsEqual(m_edges.back().end, points.front(), LENGTH_EPS))
        points.push_back(m_edges.back().end);
    return points;
}

bool IPolyCurve::Translate(const Vector3d& offset)
{
    for (Edge2d& edge : m_edges)
        edge = edge.Translated(offset.Vec2());
    return !m_edges.empty();
}

bool IPolyCurve::Transform(const Matrix3d& matrix)
{
    for (Edge2d& edge : m_edges)
        edge = edge.Transformed(matrix);
    return !m_edges.empty();
}

void IPolyCurve::Reverse()
{
    // Both the order and the direction of the edges have to change, or the ends would no longer
    // join up.
    std::reverse(m_edges.begin(), m_edges.end());
    for (Edge2d& edge : m_edges)
        edge = edge.Reversed();
}

bool IPolygon::AddLoop(OwnerPtr<IPolyCurve> opLoop)
{
    if (opLoop)
        AddLoop(std::move(*opLoop));
    // Moving out of the loop leaves the pointer itself set, so this still tells whether a loop was
    // given.
    return opLoop != nullptr;
}

OwnerPtr<IPolyCurve> IPolygon::GetLoop(int index) const
{
    return index >= 0 && index < GetLoopCount() ? m_loops[index].Clone() : nullptr;
}

bool IPolygon::IsValid() const
{
    if (IsEmpty() || !std::all_of(m_loops.begin(), m_loops.end(), [](const auto& loop) { return loop.IsValid(); }))
        return false;

    // Loops may lie apart or within one another, but must not cross or coincide.
    bool areApart = true;
    ForEachNearPair(m_loops, [&](std::size_t, std::size_t, LoopsPositionTypes position) {
        if (position == LoopsPositionTypes::Crossing || position == LoopsPositionTypes::Coincident)
            areApart = false;
    });
    return areApart;
}

std::vector<bool> IPolygon::FindHoles() const
{
    std::vector<bool> isHole(m_loops.size());
    ForEachNearPair(m_loops, [&](std::size_t first, std::size_t second, LoopsPositionTypes position) {
        // Each enclosing loop flips the state, so an odd depth makes a hole. Of three nested loops
        // the outer is flipped 0 times, the middle once and the inner twice, which makes the inner
        // one solid again.
        if (position == LoopsPositionTypes::Inside)
            isHole[first].flip();
        else if (position == LoopsPositionTypes::Contains)
            isHole[second].flip();
    });
    return isHole;
}

double IPolygon::GetArea() const
{
    // A lone loop cannot be a hole, so its area needs no search for holes and only loses its sign.
    if (m_loops.size() == 1)
        return std::abs(m_loops.front().GetSignedArea());
    return std::max(0.0, Measure(*this, GetBox().GetCenter().Vec2()).area);
}

Vector2d IPolygon::GetCentroid() const
{
    return m_loops.size() == 1 ? m_loops.front().GetCentroid() : CentroidOf(*this);
}

bool IPolygon::GetReferencePoint(Vector2d& point) const
{
    // `point` is left untouched when no loop has a noticeable length; a flat loop still gets the
    // middle of its box.
    if (std::none_of(m_loops.begin(), m_loops.end(), [](const auto& loop) { return loop.GetLength() > LENGTH_EPS; }))
        return false;
    point = GetCentroid();
    return true;
}

Box3d IPolygon::GetBox() const
{
    Box3d box;
    for (const IPolyCurve& loop : m_loops)
        box.MergeBox(loop.GetBox());
    return box;
}

bool IPolygon::Translate(const Vector3d& offset)
{
    for (IPolyCurve& loop : m_loops)
        loop.Translate(offset);
    return !IsEmpty();
}

bool IPolygon::Transform(const Matrix3d& matrix)
{
    for (IPolyCurve& loop : m_loops)
        loop.Transform(matrix);
    return !IsEmpty();
}

} // namespace vela
