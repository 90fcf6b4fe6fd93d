/*
 * Creates plane and space curves and measures, moves and projects the space ones. A space arc
 * keeps its ends, centre, unit normal and a sweep that is not negative, with the normal carrying
 * the direction of turn. Most arc questions are answered by moving into the arc's own plane,
 * asking an Edge2d there and moving back. Factories return null for curves too short or otherwise
 * unusable, and Transform reports failure with a false result.
 */
#include "vela/geometry/Curve.h"

namespace vela {

using namespace Constants;

namespace {

bool IsSquarePair(const Vector3d& a, const Vector3d& b)
{
    // Scaled by the squared length so that the test works alike for large and small axes. Axes
    // (2,0,0) and (0,2,0) pass, while (2,0,0) and (0,1,0) fail on 4 against 1.
    const double tolerance = 1e-9 * a.SquaredLength();
    return MathUtils::IsZero(a.Dot(b), tolerance) &&
           MathUtils::IsEqual(a.SquaredLength(), b.SquaredLength(), tolerance);
}

} // namespace

OwnerPtr<ICurve2d> ICurve2d::Create(const Edge2d& edge)
{
    if (edge.IsDegenerate())
        return nullptr;
    if (edge.IsArc())
        return OwnerPtr<ICurve2d>(new IArc2d(edge));
    return OwnerPtr<ICurve2d>(new ILine2d(edge));
}

OwnerPtr<ILine2d> ILine2d::Create(const Vector2d& start, const Vector2d& end)
{
    return OwnerCast<ILine2d>(ICurve2d::Create({start, end}));
}

OwnerPtr<IArc2d> IArc2d::Create(const Vector2d& start, const Vector2d& end, const Vector2d& onArc)
{
    const auto arc = Edge2d::ArcThrough(start, end, onArc);
    return arc ? OwnerCast<IArc2d>(ICurve2d::Create(*arc)) : nullptr;
}

OwnerPtr<IArc2d> IArc2d::CreateCircle(const Vector2d& center, double radius)
{
    return OwnerCast<IArc2d>(ICurve2d::Create(Edge2d::Circle(center, radius)));
}

// A clockwise edge with sweep -1.5 becomes a sweep of 1.5 about a normal pointing down.
ICurve3d::ICurve3d(const Edge2d& edge, double z)
    : m_start(edge.start, z), m_end(edge.end, z), m_center(edge.center, z), m_normal(0, 0, edge.sweep < 0 ? -1 : 1),
      m_sweep(std::abs(edge.sweep))
{}

OwnerPtr<ICurve3d> ICurve3d::Create(const Edge2d& edge, double z)
{
    if (edge.IsDegenerate())
        return nullptr;
    if (edge.IsArc())
        return OwnerPtr<ICurve3d>(new IArc3d(edge, z));
    return OwnerPtr<ICurve3d>(new ILine3d(edge, z));
}

OwnerPtr<ICurve3d> ICurve3d::Clone() const
{
    if (GetType() == CurveType::Arc)
        return std::make_unique<IArc3d>(static_cast<const IArc3d&>(*this));
    return std::make_unique<ILine3d>(static_cast<const ILine3d&>(*this));
}

// In its own plane an arc starts at the origin, has its centre on the -x side and turns counter-clockwise.
Matrix4d ICurve3d::OwnPlane() const
{
    // Start and centre must differ, since their direction is the x axis of the plane.
    const Vector3d radial = (m_start - m_center).Normalized();
    return {radial, m_normal.Cross(radial), m_normal, m_start};
}

Edge2d ICurve3d::InOwnPlane() const
{
    return Edge2d::ArcAbout({-(m_start - m_center).Length(), 0}, Vector2d::Zero, m_sweep);
}

double ICurve3d::GetLength() const
{
    return GetType() == CurveType::Line ? (m_end - m_start).Length() : (m_start - m_center).Length() * m_sweep;
}

Vector3d ICurve3d::GetPoint(double parameter) const
{
    // The tangent has unit length, so the parameter is a distance from the start and not a share
    // of the curve.
    if (GetType() == CurveType::Line)
        return m_start + GetTangent(0) * parameter;
    return OwnPlane().TransformPoint({InOwnPlane().PointAt(parameter), 0});
}

Vector3d ICurve3d::GetTangent(double parameter) const
{
    if (GetType() == CurveType::Line)
        return (m_end - m_start).Normalized();
    return OwnPlane().TransformVector({InOwnPlane().TangentAt(parameter), 0});
}

double ICurve3d::GetParameter(const Vector3d& point) const
{
    const Vector3d offset = point - m_start;
    // The projection is not limited to the segment: a point behind the start gives a negative
    // parameter.
    if (GetType() == CurveType::Line)
        return GetTangent(0).Dot(offset);
    const Matrix4d plane = OwnPlane();
    // Taking only the two in-plane components drops the point's height above the arc's plane.
    return InOwnPlane().ParameterOf({offset.Dot(plane.xAxis), offset.Dot(plane.yAxis)});
}

Box3d ICurve3d::GetBox() const
{
    Box3d box = Box3d::Create(m_start, m_end);
    if (GetType() == CurveType::Line)
        return box;

    const double radius = (m_start - m_center).Length();
    for (const Vector3d& axis : {Vector3d::UnitX, Vector3d::UnitY, Vector3d::UnitZ}) {
        // The axis, flattened into the arc's plane, points to where the full circle reaches
        // farthest that way. It vanishes for an axis along the normal, in which the circle has no
        // extent.
        const Vector3d reach = (axis - m_normal * m_normal.Dot(axis)).Normalized() * radius;
        if (reach == Vector3d::Zero)
            continue;
        for (const Vector3d& extreme : {m_center + reach, m_center - reach}) {
            // Seen against the normal, the arc turns counter-clockwise and lies to the right of
            // its chord. For a half circle from (1,0) to (-1,0), the extreme (0,1) gives 2 and
            // counts, while (0,-1) gives -2 and does not. A closed curve has no chord to test
            // against, so all its extremes count.
            const bool isOnBulgeSide = (extreme - m_start).Cross(m_end - m_start).Dot(m_normal) > 0;
            if (IsClosed() || isOnBulgeSide)
                box.MergePoint(extreme);
        }
    }
    return box;
}

Edge2d ICurve3d::InPlan() const
{
    const Edge2d chord{m_start.Vec2(), m_end.Vec2()};
    if (GetType() == CurveType::Line)
        return chord;
    if (IsClosed() || m_normal.Vec2().IsZero())
        return {chord.start, chord.end, m_normal.z < 0 ? -m_sweep : m_sweep, m_center.Vec2()};
    // A tilted arc is replaced by the circular arc through its projected start, middle and end.
    // Where those give no arc, as when the plane is seen edge-on, the chord remains.
    return Edge2d::ArcThrough(chord.start, chord.end, GetMiddlePoint().Vec2()).value_or(chord);
}

bool ICurve3d::Translate(const Vector3d& offset)
{
    m_start += offset;
    m_end += offset;
    m_center += offset;
    return true;
}

bool ICurve3d::Transform(const Matrix4d& matrix)
{
    if (GetType() == CurveType::Arc) {
        const Matrix4d plane = matrix * OwnPlane();
        // Only a matrix that keeps circles round can be applied to an arc. The checks precede any
        // change to the members, so a refused transform leaves the curve as it was; the negated
        // comparison also refuses NaN.
        if (!IsSquarePair(plane.xAxis, plane.yAxis) || !(GetLength() * plane.xAxis.Length() > LENGTH_EPS))
            return false;
        // Built from the moved axes instead of moving the old normal, so a mirror flips the
        // turning direction while the sweep stays positive.
        m_normal = plane.xAxis.Normalized().Cross(plane.yAxis.Normalized());
        m_center = matrix.TransformPoint(m_center);
    } else if (!(matrix.TransformVector(m_end - m_start).Length() > LENGTH_EPS)) {
        return false;
    }
    m_start = matrix.TransformPoint(m_start);
    m_end = matrix.TransformPoint(m_end);
    return true;
}

void ICurve3d::Reverse()
{
    std::swap(m_start, m_end);
    // Swapping the ends alone would describe the rest of the circle; turning the normal over keeps
    // the same arc.
    m_normal = -m_normal;
}

OwnerPtr<ILine3d> ILine3d::Create(const Vector3d& start, const Vector3d& end)
{
    if (!((end - start).Length() > LENGTH_EPS))
        return nullptr;
    return OwnerPtr<ILine3d>(new ILine3d(start, end));
}

OwnerPtr<IArc3d> IArc3d::Create(const Vector3d& start, const Vector3d& end, const Vector3d& onArc)
{
    const Vector3d chord = end - start;
    const Vector3d toArc = onArc - start;
    const Vector3d along = chord.Normalized();
    const Vector3d across = (toArc - along * along.Dot(toArc)).Normalized();
    // Solved in a flat frame with the chord along x and the third point on the +y side.
    const auto flat = Edge2d::ArcThrough(Vector2d::Zero, {chord.Length(), 0}, {along.Dot(toArc), across.Dot(toArc)});
    if (!flat)
        return nullptr;

    OwnerPtr<IArc3d> opArc(new IArc3d(start, end));
    opArc->m_center = start + (along * flat->center.x + across * flat->center.y);
    // In that frame the arc passes above the chord and so runs clockwise; this order of the cross
    // product gives the normal about which it runs counter-clockwise. For (0,0,0), (2,0,0) through
    // (1,1,0), that is (0,0,-1).
    opArc->m_normal = across.Cross(along);
    opArc->m_sweep = std::abs(flat->sweep);
    return opArc;
}

OwnerPtr<ICurve3d> IPlaneCurve3d::Create(const Coordinate3d& plane, const ICurve2d& curve)
{
    auto opCurve = ICurve3d::Create(curve.Edge());
    // The curve is first built flat and then moved to the plane, so a plane whose matrix would
    // distort an arc also yields null.
    if (!opCurve || !opCurve->Transform(plane.GetWorldMatrix()))
        return nullptr;
    return opCurve;
}

OwnerPtr<IPlane> IPlane::Create(const Vector3d& origin, const Vector3d& uAxis, const Vector3d& vAxis,
                                const Interval& uRange, const Interval& vRange)
{
    IPlane plane;
    plane.m_origin = origin;
    plane.m_uAxis = uAxis.Normalized();
    plane.m_vAxis = vAxis.Normalized();
    plane.m_uRange = uRange;
    plane.m_vRange = vRange;
    // The axes need not be square to each other, only not parallel. A range may have zero width
    // but must not run backwards.
    if (plane.m_uAxis.Cross(plane.m_vAxis).IsZero() || uRange.min > uRange.max || vRange.min > vRange.max)
        return nullptr;
    return std::make_unique<IPlane>(plane);
}

} // namespace vela
