/*
 * Implements a body without thickness: a plan outline, a path, or both, lying at one height.
 * Points can be on it but not within it, and its volume is zero. The factory insists on at least
 * one of the two figures, and the methods allow for either being absent.
 */
#include "host/vela/geometry/BodyParts.h"

namespace vela {
namespace {

class Flat final : public IBody
{
public:
    Flat(IPolygon outline, const std::optional<Edge2d>& path, double z)
        : m_outline(std::move(outline)), m_path(path), m_z(z)
    {}

    double GetVolume() const override { return 0; }

    Box3d GetBox() const override
    {
        Box3d box = m_outline.GetBox();
        if (m_path)
            box.MergeBox(m_path->Box());
        return AtHeight(box, m_z);
    }

    PointBodyPositionTypes GetPosition(const Vector3d& point, double tolerance) const override
    {
        // The path has no width, so being within tolerance of it counts as an edge hit, even where
        // the outline does not reach.
        const auto inPlan = m_path && m_path->DistanceTo(point.Vec2()) <= tolerance
                                ? PointPolygonPositionTypes::OnEdge
                                : AlgorithmPositionJudge::GetPosition(point.Vec2(), m_outline, tolerance);
        // The depth is never above zero, so with a tolerance of zero or more a hit is OnFace and
        // not Inside.
        return CombinePositions(inPlan, -std::abs(point.z - m_z), tolerance);
    }

    Outline GetOutline() const override
    {
        Outline outline;
        for (const IPolyCurve& chain : m_outline.Loops())
            outline.push_back(chain.Flatten(OUTLINE_TOLERANCE));
        return outline;
    }

    std::vector<Vector3d> GetPath() const override
    {
        if (!m_path)
            return {};
        // The middle point tells an arc from a straight path with the same ends.
        if (m_path->IsArc())
            return {{m_path->start, m_z}, {m_path->MiddlePoint(), m_z}, {m_path->end, m_z}};
        return {{m_path->start, m_z}, {m_path->end, m_z}};
    }

    void Transform(const Matrix4d& matrix) override
    {
        m_outline.Transform(matrix);
        if (m_path)
            m_path = m_path->Transformed(matrix.InPlan());
        m_z += matrix.origin.z;
    }

private:
    IPolygon m_outline;
    std::optional<Edge2d> m_path;
    double m_z;
};

} // namespace

OwnerPtr<IBody> IBody::CreateFlat(IPolygon outline, const std::optional<Edge2d>& path, double z)
{
    if (outline.IsEmpty() && !path)
        return nullptr;
    return std::make_unique<Flat>(std::move(outline), path, z);
}

} // namespace vela
