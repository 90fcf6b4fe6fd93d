// The offset moves every edge sideways and joins the moved edges into one raw loop, which may cross itself. The
// result is the boundary of what that loop encloses counter-clockwise; edges that were overrun drop out of it.
#include "host/vela/geometry/EdgeIndex.h"
#include "host/vela/geometry/EdgeMeetings.h"
#include "vela/geometry/Algorithms.h"

#include <algorithm>

namespace vela {

using namespace Constants;
using Vector2dUtils::Distance;

namespace {

// A corner that would reach further than this many offset distances is rounded.
constexpr double maxCornerReach = 20;

// The angle from the end of `a` to the start of `b`, positive for a left turn.
double TurnBetween(const Edge2d& a, const Edge2d& b)
{
    const Vector2d in = a.TangentAt(a.Length());
    const Vector2d out = b.TangentAt(0);
    if (in.Dot(out) > 0 || !MathUtils::IsZero(in.Cross(out), ANGLE_EPS))
        return std::atan2(in.Cross(out), in.Dot(out));

    // At a cusp only the way the edges bend tells left from right.
    const double step = std::min(a.Length(), b.Length()) / 4;
    return std::copysign(MATH_PI, (a.end - a.PointAt(a.Length() - step)).Cross(b.PointAt(step) - b.start));
}

// The continuation of `edge` from its end to a point on its line or circle; none when the point lies behind.
std::optional<Edge2d> Extension(const Edge2d& edge, const Vector2d& point)
{
    if ((point - edge.end).Dot(edge.TangentAt(edge.Length())) <= 0)
        return std::nullopt;
    const Vector2d radial = edge.end - edge.center;
    const double sweep = edge.IsArc() ? std::atan2(radial.Cross(point - edge.end), radial.Dot(point - edge.center)) : 0;
    return Edge2d{edge.end, point, sweep, edge.center};
}

class RawOffset
{
public:
    /// Moves the edges of a counter-clockwise loop to their left.
    RawOffset(const std::vector<Edge2d>& edges, double distance) : m_distance(distance)
    {
        for (std::size_t i = 0; i < edges.size(); ++i) {
            const Edge2d moved = Move(edges[i]);
            if (!moved.IsDegenerate())
                AddMoved(moved);
            AddCorner(edges[i], edges[(i + 1) % edges.size()]);
        }
    }

    /// The parts of the moved edges that have the enclosed area on their left and none on their right.
    std::vector<Edge2d> Boundary() const
    {
        const EdgeIndex moved(m_moved);
        std::vector<Edge2d> parts;
        for (const Edge2d& edge : m_moved)
            moved.Split(edge, LENGTH_EPS, parts);

        const EdgeIndex loop(m_loop);
        std::erase_if(parts, [&](const Edge2d& part) {
            const Vector2d middle = part.MiddlePoint();
            const Vector2d left = part.TangentAt(part.Length() / 2).Left() * LENGTH_EPS;
            return loop.WindingAround(middle + left) <= 0 || loop.WindingAround(middle - left) > 0;
        });
        return parts;
    }

private:
    // An arc that would shrink through its centre stops there.
    Edge2d Move(const Edge2d& edge) const
    {
        return edge.Parallel(m_distance).value_or(Edge2d{edge.center, edge.center});
    }

    void AddMoved(const Edge2d& edge)
    {
        m_loop.push_back(edge);
        m_moved.push_back(edge);
    }

    void AddCorner(const Edge2d& in, const Edge2d& out)
    {
        const Edge2d before = Move(in);
        const Edge2d after = Move(out);
        if (Distance(before.end, after.start) <= LENGTH_EPS / 2)
            return;

        const double turn = TurnBetween(in, out);
        if (turn * m_distance >= 0) {
            // The detour through the corner makes the overlap of the two edges wind the other way.
            m_loop.push_back({before.end, in.end});
            m_loop.push_back({in.end, after.start});
        } else if (!AddExtensions(before, after, in.end)) {
            const Edge2d round = Edge2d::ArcAbout(in.end, in.end + in.TangentAt(in.Length()).Left() * m_distance, turn);
            m_loop.push_back({before.end, round.start});
            AddMoved(round);
            m_loop.push_back({round.end, after.start});
        }
    }

    bool AddExtensions(const Edge2d& before, const Edge2d& after, const Vector2d& corner)
    {
        const Meetings meetings = CarrierMeetings(before, after, LENGTH_EPS);
        const Vector2d* pTip = std::min_element(meetings.begin(), meetings.end(), [&](const auto& a, const auto& b) {
            return Distance(a, corner) < Distance(b, corner);
        });
        if (pTip == meetings.end() || Distance(*pTip, corner) > maxCornerReach * std::abs(m_distance))
            return false;

        const auto toTip = Extension(before, *pTip);
        const auto backToTip = Extension(after.Reversed(), *pTip);
        if (!toTip || !backToTip)
            return false;
        AddMoved(*toTip);
        AddMoved(backToTip->Reversed());
        return true;
    }

    double m_distance;
    std::vector<Edge2d> m_loop;
    // The loop without its detours, which are nearer to the source than the offset and so never part of the result.
    std::vector<Edge2d> m_moved;
};

// Links loose parts into loops by walking from end to start, backing out of dead ends.
class LoopLinker
{
public:
    LoopLinker(std::vector<Edge2d> parts, double tolerance)
        : m_parts(std::move(parts)), m_states(m_parts.size(), State::Free), m_tolerance(tolerance)
    {
        std::stable_sort(m_parts.begin(), m_parts.end(),
                         [](const Edge2d& a, const Edge2d& b) { return SortKey(a.start) < SortKey(b.start); });
    }

    /// Empty when no loop runs counter-clockwise.
    IPolyCurve FindLargest()
    {
        for (std::size_t i = 0; i < m_parts.size(); ++i) {
            if (m_states[i] == State::Free)
                Push(i);
            while (!m_path.empty())
                Step();
        }
        return m_largest;
    }

private:
    enum class State
    {
        Free,
        OnPath,
        Used
    };

    // Slanted, so that corners in a row or a column do not share a key.
    static double SortKey(const Vector2d& point) { return point.Dot({0.6180339887, 0.3819660113}); }

    std::optional<std::size_t> FindStartAt(const Vector2d& point, State state) const
    {
        const double key = SortKey(point);
        auto part = std::partition_point(m_parts.begin(), m_parts.end(),
                                         [&](const Edge2d& edge) { return SortKey(edge.start) < key - m_tolerance; });
        std::optional<std::size_t> found;
        double nearest = m_tolerance;
        for (; part != m_parts.end() && SortKey(part->start) <= key + m_tolerance; ++part) {
            const std::size_t index = part - m_parts.begin();
            if (m_states[index] == state && Distance(part->start, point) < nearest) {
                nearest = Distance(part->start, point);
                found = index;
            }
        }
        return found;
    }

    void Step()
    {
        const Vector2d end = m_parts[m_path.back()].end;
        const auto first = FindStartAt(end, State::OnPath);
        const auto next = FindStartAt(end, State::Free);
        const auto gapTo = [&](std::size_t index) { return Distance(m_parts[index].start, end); };
        if (first && (!next || gapTo(*first) <= gapTo(*next) + LENGTH_EPS / 2))
            CloseLoopAt(*first);
        else if (next)
            Push(*next);
        else
            Pop();
    }

    void Push(std::size_t index)
    {
        m_states[index] = State::OnPath;
        m_path.push_back(index);
    }

    const Edge2d& Pop()
    {
        const std::size_t index = m_path.back();
        m_states[index] = State::Used;
        m_path.pop_back();
        return m_parts[index];
    }

    void CloseLoopAt(std::size_t first)
    {
        std::vector<Edge2d> edges;
        while (m_states[first] == State::OnPath)
            edges.push_back(Pop());
        std::reverse(edges.begin(), edges.end());

        IPolyCurve loop(std::move(edges));
        if (const double area = loop.GetSignedArea(); area > m_largestArea) {
            m_largestArea = area;
            m_largest = std::move(loop);
        }
    }

    std::vector<Edge2d> m_parts;
    std::vector<State> m_states;
    double m_tolerance;
    std::vector<std::size_t> m_path;
    IPolyCurve m_largest;
    double m_largestArea = 0;
};

// Lengthens `edge` by `next` when that only continues it.
bool Absorb(Edge2d& edge, const Edge2d& next)
{
    const bool continues =
        edge.IsArc() ? edge.sweep * next.sweep > 0 && Vector2dUtils::IsEqual(edge.center, next.center, LENGTH_EPS)
                     : !next.IsArc() && Edge2d{edge.start, next.end}.DistanceTo(edge.end) <= LENGTH_EPS / 10;
    if (!continues)
        return false;
    edge.end = next.end;
    edge.sweep += next.sweep;
    return true;
}

// Undoes the splitting and closes the small gaps that linking allowed.
std::vector<Edge2d> Consolidate(const std::vector<Edge2d>& parts)
{
    std::vector<Edge2d> edges;
    for (const Edge2d& part : parts) {
        if (edges.empty() || !Absorb(edges.back(), part))
            edges.push_back(part);
    }
    if (edges.size() > 1 && Absorb(edges.back(), edges.front()))
        edges.erase(edges.begin());
    if (edges.size() == 1 && edges.front().IsArc())
        edges.front().sweep = std::copysign(MATH_2PI, edges.front().sweep);
    for (std::size_t i = 0; i < edges.size(); ++i)
        edges[i].end = edges[(i + 1) % edges.size()].start;
    return edges;
}

// The loop relative to `origin` and counter-clockwise, without edges that have no direction.
std::vector<Edge2d> Prepare(IPolyCurve loop, const Vector2d& origin)
{
    loop.Translate({-origin, 0});
    if (!loop.IsCounterClockwise())
        loop.Reverse();
    std::vector<Edge2d> edges = loop.Edges();
    std::erase_if(edges, [](const Edge2d& edge) { return edge.IsDegenerate(); });
    return edges;
}

void StartNearOrigin(std::vector<Edge2d>& edges)
{
    const auto isNearer = [](const Edge2d& a, const Edge2d& b) { return a.start.Length() < b.start.Length(); };
    std::rotate(edges.begin(), std::min_element(edges.begin(), edges.end(), isNearer), edges.end());
}

} // namespace

bool AlgorithmOffset::Offset(const IPolyCurve& loop, OwnerPtr<IPolyCurve>& opResult, double distance, OffsetConnect,
                             double tolerance)
{
    const Vector3d size = loop.GetBox().GetSize();
    if (!loop.IsValid() || !(2 * distance < std::min(size.x, size.y))) {
        opResult.reset();
        return false;
    }
    if (std::abs(distance) <= tolerance) {
        opResult = loop.Clone();
        return true;
    }

    const Vector2d origin = loop.Edges().front().start;
    const RawOffset raw(Prepare(loop, origin), distance);
    LoopLinker linker(raw.Boundary(), std::max(tolerance, 10 * LENGTH_EPS));
    std::vector<Edge2d> edges = Consolidate(linker.FindLargest().Edges());
    StartNearOrigin(edges);

    IPolyCurve result(std::move(edges));
    if (!loop.IsCounterClockwise())
        result.Reverse();
    result.Translate({origin, 0});
    opResult = result.IsValid() ? std::make_unique<IPolyCurve>(std::move(result)) : nullptr;
    return opResult != nullptr;
}

} // namespace vela
