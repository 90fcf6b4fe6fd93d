#include "host/vela/geometry/BodyParts.h"

#include <algorithm>

namespace vela {
namespace {

/// An edge of the bottom section and the edge of the top section that it is joined to. One may be a mere point.
struct Side
{
    Edge2d bottom;
    Edge2d top;
};

bool IsCircle(const IPolyCurve& loop)
{
    return loop.GetCurveCount() == 1 && loop.Edges().front().IsCircle();
}

/// Each edge of the polygon runs to a point of the circle and each corner to an arc, as in a square-to-round duct.
std::vector<Side> JoinPolygonToCircle(const std::vector<Edge2d>& polygon, const Edge2d& circle)
{
    std::vector<Side> sides;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Edge2d& edge = polygon[i];
        const Vector2d direction = edge.TangentAt(0);
        const Vector2d next = polygon[(i + 1) % polygon.size()].TangentAt(0);
        const double turn = std::atan2(direction.Cross(next), direction.Dot(next));
        if (edge.IsArc() || turn < -Constants::ANGLE_EPS)
            return {};

        const Vector2d from = circle.center - direction.Left() * circle.Radius();
        const Vector2d to = circle.center - next.Left() * circle.Radius();
        sides.push_back({edge, {from, from}});
        sides.push_back({{edge.end, edge.end, turn, edge.end}, {from, to, turn, circle.center}});
    }
    return sides;
}

std::vector<Side> JoinInOrder(const std::vector<Edge2d>& bottom, const std::vector<Edge2d>& top)
{
    std::vector<Side> sides;
    if (bottom.size() != top.size())
        return {};
    for (std::size_t i = 0; i < bottom.size(); ++i) {
        if (!MathUtils::IsEqual(bottom[i].sweep, top[i].sweep, Constants::ANGLE_EPS))
            return {};
        sides.push_back({bottom[i], top[i]});
    }
    return sides;
}

/// Counter-clockwise, and a circle from its +x side, so that the sides do not twist.
IPolyCurve Aligned(IPolyCurve loop)
{
    if (IsCircle(loop))
        return IPolyCurve({Edge2d::Circle(loop.Edges().front().center, loop.Edges().front().Radius())});
    if (!loop.IsCounterClockwise())
        loop.Reverse();
    return loop;
}

/// Empty when the sections do not correspond.
std::vector<Side> Join(const IPolyCurve& bottom, const IPolyCurve& top)
{
    if (IsCircle(bottom) == IsCircle(top))
        return JoinInOrder(Aligned(bottom).Edges(), Aligned(top).Edges());
    if (IsCircle(top))
        return JoinPolygonToCircle(Aligned(bottom).Edges(), top.Edges().front());

    std::vector<Side> sides = Join(top, bottom);
    for (Side& side : sides)
        std::swap(side.bottom, side.top);
    return sides;
}

/// The section at that share of the way from the bottom to the top.
IPolyCurve SectionAt(const std::vector<Side>& sides, double share)
{
    const auto between = [share](const Vector2d& a, const Vector2d& b) { return a + (b - a) * share; };
    IPolyCurve section;
    for (const auto& [bottom, top] : sides) {
        const Edge2d edge{between(bottom.start, top.start), between(bottom.end, top.end), bottom.sweep,
                          between(bottom.center, top.center)};
        if (edge.Length() > 0)
            section.AddEdge(edge);
    }
    return section;
}

/// The area is a quadratic function of the height, for which Simpson's rule is exact.
double MeanArea(const std::vector<Side>& sides)
{
    const auto areaAt = [&](double share) { return SectionAt(sides, share).GetSignedArea(); };
    return (areaAt(0) + 4 * areaAt(0.5) + areaAt(1)) / 6;
}

class Frustum final : public IBody
{
public:
    Frustum(const IPolyCurve& bottom, double bottomZ, const IPolyCurve& top, double topZ, double meanArea)
        : m_bottom(bottom), m_top(top), m_bottomZ(bottomZ), m_topZ(topZ), m_meanArea(meanArea)
    {}

    double GetVolume() const override { return m_meanArea * std::abs(m_topZ - m_bottomZ); }

    Box3d GetBox() const override
    {
        Box3d box = AtHeight(m_bottom.GetBox(), m_bottomZ);
        box.MergeBox(AtHeight(m_top.GetBox(), m_topZ));
        return box;
    }

    PointBodyPositionTypes GetPosition(const Vector3d& point, double tolerance) const override
    {
        const double share = (point.z - m_bottomZ) / (m_topZ - m_bottomZ);
        const double depth = std::min(share, 1 - share) * std::abs(m_topZ - m_bottomZ);
        const IPolyCurve section = SectionAt(Join(m_bottom, m_top), std::clamp(share, 0.0, 1.0));
        return CombinePositions(AlgorithmPositionJudge::GetPosition(point.Vec2(), section, tolerance), depth,
                                tolerance);
    }

    Outline GetOutline() const override
    {
        const bool isTopLarger = std::abs(m_top.GetSignedArea()) > std::abs(m_bottom.GetSignedArea());
        return {(isTopLarger ? m_top : m_bottom).Flatten(OUTLINE_TOLERANCE)};
    }

    void Transform(const Matrix4d& matrix) override
    {
        m_bottom.Transform(matrix);
        m_top.Transform(matrix);
        m_bottomZ += matrix.origin.z;
        m_topZ += matrix.origin.z;
    }

private:
    IPolyCurve m_bottom;
    IPolyCurve m_top;
    double m_bottomZ;
    double m_topZ;
    double m_meanArea;
};

} // namespace

OwnerPtr<IBody> IBody::CreateFrustum(const IPolygon& bottom, double bottomZ, const IPolygon& top, double topZ)
{
    if (bottom.GetLoopCount() != 1 || top.GetLoopCount() != 1)
        return nullptr;
    const IPolyCurve& bottomLoop = bottom.Loops().front();
    const IPolyCurve& topLoop = top.Loops().front();
    const double meanArea = MeanArea(Join(bottomLoop, topLoop));
    if (!SpansVolume(meanArea, std::abs(topZ - bottomZ)))
        return nullptr;
    return std::make_unique<Frustum>(bottomLoop, bottomZ, topLoop, topZ, meanArea);
}

} // namespace vela
