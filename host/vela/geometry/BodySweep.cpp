/*
 * Implements the body that a profile leaves when carried along a line or arc, which may climb
 * evenly from one height to another. In the profile, x is the distance to the right of travel and
 * y the height above the path. Both factories lead to SweepAlong, which rejects unusable shapes
 * and works out the volume once. Position queries go the other way, turning a space point back
 * into profile coordinates.
 */
#include "host/vela/geometry/BodyParts.h"

#include <algorithm>

namespace vela {
namespace {

/// How many times longer than the path a parallel is that runs `right` to the right of it.
double Stretch(const Edge2d& path, double right)
{
    if (!path.IsArc())
        return 1;
    // A left turn has its centre on the left, so going right lengthens the way. With radius 10 and
    // right = 2 the factor is 1.2 for a left turn and 0.8 for a right turn.
    return 1 + (path.sweep > 0 ? right : -right) / path.Radius();
}

class Sweep final : public IBody
{
public:
    Sweep(const IPolygon& profile, const Edge2d& path, double startZ, double endZ, double volume)
        : m_profile(profile), m_path(path), m_startZ(startZ), m_endZ(endZ), m_volume(volume)
    {}

    double GetVolume() const override { return m_volume; }

    Box3d GetBox() const override
    {
        const Box3d profileBox = m_profile.GetBox();
        const Vector3d low = profileBox.GetMin();
        const Vector3d high = profileBox.GetMax();
        // The parallels at the profile's left and right limits bound the body in plan, and the
        // lower and higher path ends bound it in height.
        Box3d box = AtHeight(ParallelBox(low.x), std::min(m_startZ, m_endZ) + low.y);
        box.MergeBox(AtHeight(ParallelBox(high.x), std::max(m_startZ, m_endZ) + high.y));
        return box;
    }

    PointBodyPositionTypes GetPosition(const Vector3d& point, double tolerance) const override
    {
        const double length = m_path.Length();
        const double along = m_path.ParameterOf(point.Vec2());
        // Crossing the offset with the tangent gives a positive value on the right: for travel
        // along +x, a point at y = -1 gives 1.
        const double right = (point.Vec2() - m_path.PointAt(along)).Cross(m_path.TangentAt(along));
        const double pathZ = m_startZ + (m_endZ - m_startZ) * std::clamp(along / length, 0.0, 1.0);
        const auto inProfile = AlgorithmPositionJudge::GetPosition({right, point.z - pathZ}, m_profile, tolerance);

        const bool isRing = m_path.IsCircle() && m_startZ == m_endZ;
        // A level full circle closes on itself and has no end faces, so its whole length stands in
        // as depth. Otherwise the distance to the nearer end is scaled to the parallel through the
        // point.
        const double depth = isRing ? length : std::min(along, length - along) * Stretch(m_path, right);
        return CombinePositions(inProfile, depth, tolerance);
    }

    std::vector<Vector3d> GetPath() const override
    {
        if (!m_path.IsArc())
            return {{m_path.start, m_startZ}, {m_path.end, m_endZ}};
        return {{m_path.start, m_startZ}, {m_path.MiddlePoint(), (m_startZ + m_endZ) / 2}, {m_path.end, m_endZ}};
    }

    void Transform(const Matrix4d& matrix) override
    {
        m_path = m_path.Transformed(matrix.InPlan());
        m_startZ += matrix.origin.z;
        m_endZ += matrix.origin.z;
        // In a mirror, what lay to the right of travel lies to the left.
        if (matrix.InPlan().IsMirror())
            m_profile.Transform(Matrix3d{-Vector2d::UnitX, Vector2d::UnitY, {}});
    }

private:
    Box3d ParallelBox(double right) const
    {
        if (const auto parallel = m_path.Parallel(-right))
            return parallel->Box();
        // With no parallel on that side, the box shrinks to the arc's centre.
        return Box3d::Create({m_path.center, 0}, {m_path.center, 0});
    }

    IPolygon m_profile;
    Edge2d m_path;
    double m_startZ;
    double m_endZ;
    double m_volume;
};

OwnerPtr<IBody> SweepAlong(const IPolygon& profile, const Edge2d& path, double startZ, double endZ)
{
    if (path.IsDegenerate() || !MathUtils::IsValid(endZ - startZ))
        return nullptr;

    // Pappus: the area times the way its centroid travels. The climb only shears the body.
    double length = path.Length();
    if (path.IsArc()) {
        const Box3d box = profile.GetBox();
        // Taking the smaller factor of both limits covers either turning direction. At radius 10,
        // a left turn with a profile reaching to x = -12 gives -0.2, or 2 beyond the centre, and
        // is refused because the body would overlap itself. Reaching exactly to the centre is
        // allowed.
        const double innermost = std::min(Stretch(path, box.GetMin().x), Stretch(path, box.GetMax().x));
        if (innermost * path.Radius() < -Constants::LENGTH_EPS)
            return nullptr;
        length *= Stretch(path, profile.GetCentroid().x);
    }
    const double area = profile.GetArea();
    if (!SpansVolume(area, length))
        return nullptr;
    return std::make_unique<Sweep>(profile, path, startZ, endZ, area * length);
}

Edge2d PathThrough(const Vector2d& start, const Vector2d& end, const Vector2d& middle)
{
    // Equal ends in plan mean a full circle, with the middle point taken as the one opposite the
    // start. The centre is therefore halfway between them.
    if (Edge2d{start, end}.IsDegenerate())
        return {start, start, Constants::MATH_2PI, (start + middle) / 2};
    return Edge2d::ArcThrough(start, end, middle).value_or(Edge2d{start, end});
}

} // namespace

OwnerPtr<IBody> IBody::CreateSweep(const IPolygon& profile, const Vector3d& start, const Vector3d& end)
{
    return SweepAlong(profile, {start.Vec2(), end.Vec2()}, start.z, end.z);
}

OwnerPtr<IBody> IBody::CreateArcSweep(const IPolygon& profile, const Vector3d& start, const Vector3d& end,
                                      const Vector3d& middle)
{
    // The height of the middle point is not used; the climb is even between the two ends.
    return SweepAlong(profile, PathThrough(start.Vec2(), end.Vec2(), middle.Vec2()), start.z, end.z);
}

} // namespace vela
