#include "host/vela/geometry/EdgeIndex.h"

#include "host/vela/geometry/EdgeMeetings.h"

#include <algorithm>

namespace vela {

namespace {

// A point on the chord counts as lying just to its +x side, or just above it when the chord is level.
bool IsLeftOf(const Vector2d& chord, const Vector2d& point)
{
    if (const double side = chord.Cross(point); side != 0)
        return side > 0;
    return chord.y != 0 ? chord.y < 0 : chord.x > 0;
}

// The signed crossings of the edge with the ray from the point towards +x. An arc counts as its chord together with
// the area between the two. The chord runs to the next edge's start, so no ray slips through a joint.
int RayCrossings(const Edge2d& edge, const Vector2d& nextStart, const Vector2d& point)
{
    const bool isLeft = IsLeftOf(nextStart - edge.start, point - edge.start);
    const bool rises = nextStart.y > point.y;
    int crossings = 0;
    if ((edge.start.y > point.y) != rises && rises == isLeft)
        crossings = rises ? 1 : -1;

    if (edge.IsArc() && (edge.IsCircle() || isLeft == (edge.sweep < 0))) {
        const bool isInCircle = (point - edge.start).Dot((point - edge.center) + (edge.start - edge.center)) < 0;
        if (isInCircle)
            crossings += edge.sweep > 0 ? 1 : -1;
    }
    return crossings;
}

Edge2d PartOf(const Edge2d& edge, double from, double to)
{
    return {edge.PointAt(from), edge.PointAt(to), edge.sweep * ((to - from) / edge.Length()), edge.center};
}

} // namespace

EdgeIndex::EdgeIndex(const std::vector<Edge2d>& edges) : m_edges(edges)
{
    if (const Run all{0, 0, edges.size()}; !all.IsLeaf())
        Build(all);
}

Box3d EdgeIndex::Build(const Run& run)
{
    Box3d box;
    if (run.IsLeaf()) {
        for (std::size_t i = run.begin; i < run.end; ++i)
            box.MergeBox(m_edges[i].Box());
        return box;
    }
    box = Build(run.FirstHalf());
    box.MergeBox(Build(run.SecondHalf()));
    m_boxes.resize(std::max(m_boxes.size(), run.node + 1));
    return m_boxes[run.node] = box;
}

bool EdgeIndex::Touches(const Vector2d& point, double tolerance) const
{
    return AnyNear(Box3d::Create({point, 0}, {point, 0}), tolerance,
                   [&](std::size_t i) { return m_edges[i].DistanceTo(point) <= tolerance; });
}

int EdgeIndex::WindingAround(const Vector2d& point) const
{
    int winding = 0;
    const Box3d ray = Box3d::Create({point, 0}, {Constants::MATH_INFINITY, point.y, 0});
    AnyNear(ray, Constants::LENGTH_EPS, [&](std::size_t i) {
        winding += RayCrossings(m_edges[i], m_edges[(i + 1) % m_edges.size()].start, point);
        return false;
    });
    return winding;
}

void EdgeIndex::Split(const Edge2d& edge, double tolerance, std::vector<Edge2d>& parts) const
{
    if (edge.IsDegenerate())
        return;

    std::vector<double> cuts;
    AnyNear(edge.Box(), tolerance, [&](std::size_t i) {
        for (const Vector2d& point : EdgeMeetings(edge, m_edges[i], tolerance))
            cuts.push_back(edge.ParameterOf(point));
        return false;
    });
    std::sort(cuts.begin(), cuts.end());

    const double length = edge.Length();
    double from = 0;
    for (const double cut : cuts) {
        if (cut - from > tolerance && length - cut > tolerance) {
            parts.push_back(PartOf(edge, from, cut));
            from = cut;
        }
    }
    parts.push_back(from == 0 ? edge : PartOf(edge, from, length));
}

} // namespace vela
