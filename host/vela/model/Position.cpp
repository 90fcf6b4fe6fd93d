/*
 * Places elements in plan relative to level planes and works out where they stand. The Create
 * functions build a planes value and hand it to PlaceAtPoint or PlaceAlong, which check their
 * input before writing to the element's position. Heights are kept as offsets: the readers look up
 * the plane's elevation at each call and add the offset. A curve keeps its own edge beside the
 * position's point and x axis, so whatever moves one must move the other.
 */
#include "vela/model/Position.h"

#include "vela/geometry/Body.h"
#include "vela/model/Document.h"

namespace vela {
namespace {

// Null means that there is no such plane: the placing functions then refuse, while
// GetPlaneElevation falls back to 0.
const ILevelPlane* FindPlane(const IElement* pElement, ElementId planeId)
{
    return pElement ? pElement->GetDocument()->GetElement<ILevelPlane>(planeId) : nullptr;
}

const IElement* FindHost(const IElement* pElement)
{
    return pElement ? pElement->GetDocument()->GetElement(pElement->GetHostId()) : nullptr;
}

bool IsFinite(const Vector2d& point)
{
    return MathUtils::IsValid(point.x) && MathUtils::IsValid(point.y);
}

// Lets through only shifts, turns and mirrors within the plan. A lift fails on the origin's z, and
// a scale by 2 fails because the squared axis length becomes 4.
bool KeepsHeightsAndLengths(const Matrix4d& matrix)
{
    return (matrix.zAxis - Vector3d::UnitZ).IsZero() && MathUtils::IsZero(matrix.origin.z) &&
           MathUtils::IsZero(matrix.xAxis.z) && MathUtils::IsZero(matrix.yAxis.z) &&
           MathUtils::IsEqual(matrix.xAxis.SquaredLength(), 1) && MathUtils::IsEqual(matrix.yAxis.SquaredLength(), 1) &&
           MathUtils::IsZero(matrix.xAxis.Dot(matrix.yAxis)) && IsFinite(matrix.origin.Vec2());
}

// Two points give a line; a third is a point for the arc to pass through, not its end. If no arc
// can be made, the straight edge from start to end stays. Heights are dropped.
std::optional<Edge2d> ToEdge(const std::vector<Vector3d>& path)
{
    if (path.size() != 2 && path.size() != 3)
        return std::nullopt;
    Edge2d edge{path[0].Vec2(), path[1].Vec2()};
    if (path.size() == 3)
        edge = Edge2d::ArcThrough(edge.start, edge.end, path[2].Vec2()).value_or(edge);
    // PlaceAlong needs a tangent at the start, which an edge without length cannot give.
    if (edge.IsDegenerate() || !MathUtils::IsValid(edge.Length()))
        return std::nullopt;
    return edge;
}

} // namespace

bool IPositionAssociatedPlane::SetTopAssociatedPlaneId(ElementId planeId)
{
    if (!planeId.IsValid())
        return false;
    m_topPlaneId = planeId;
    // An element on its top plane uses one plane in both roles, as MakeTopPlane sets it up, so
    // both ids have to change together.
    if (m_isOnTopPlane)
        m_planeId = planeId;
    return true;
}

// The text is written only on refusal; otherwise the caller's string stays as it was.
bool IElementTransformation::CanRotate(std::wstring& reason) const
{
    if (m_followsHost)
        reason = L"构件的方向由其主体决定";
    return !m_followsHost;
}

// Turns about a vertical axis through `point`. All refusals come before the first change, so a
// false result leaves the position untouched.
bool IElementTransformation::Rotate(const Vector3d& point, const Vector3d& axis, double angle)
{
    if (m_followsHost || !Vector3dUtils::IsParallel(axis, Vector3d::UnitZ) || !MathUtils::IsValid(angle))
        return false;
    // Seen in plan, a downward axis reverses the sense: 0.5 about (0, 0, -1) becomes -0.5.
    const auto turn = Matrix3d::MakeRotate(point.Vec2(), axis.z > 0 ? angle : -angle);
    // Going by the arm keeps a point exactly in place when it is the centre itself.
    m_point = point.Vec2() + turn.TransformVector(m_point - point.Vec2());
    m_xAxis = turn.TransformVector(m_xAxis);
    if (m_opCurve)
        m_opCurve->m_edge = m_opCurve->m_edge.Transformed(turn);
    return true;
}

// Unlike Rotate, this does not ask whether the element follows its host; only the matrix decides.
bool IElementTransformation::Transform(const Matrix4d& matrix)
{
    if (!KeepsHeightsAndLengths(matrix))
        return false;
    const auto inPlan = matrix.InPlan();
    m_point = inPlan.TransformPoint(m_point);
    // The matrix passed its check within a tolerance, so normalising keeps small length errors
    // from adding up over repeated transformations.
    m_xAxis = inPlan.TransformVector(m_xAxis).Normalized();
    // Toggled rather than set, because a second mirror cancels the first.
    m_isMirrored ^= inPlan.IsMirror();
    if (m_opCurve)
        m_opCurve->m_edge = m_opCurve->m_edge.Transformed(inPlan);
    return true;
}

// Neither id is looked up here. PlaceAtPoint later checks the main plane, while the top plane's id
// is stored as given.
template <class Kind>
Kind IElementPosition::MakePlanes(ElementId planeId, ElementId topPlaneId, double offset)
{
    Kind planes;
    planes.m_planeId = planeId;
    planes.m_topPlaneId = topPlaneId;
    planes.m_offset = offset;
    return planes;
}

template <class Kind>
Kind IElementPosition::MakeTopPlane(ElementId planeId, double offset)
{
    auto planes = MakePlanes<Kind>(planeId, planeId, offset);
    planes.m_isOnTopPlane = true;
    return planes;
}

// All placing ends here. The checks come first, so a refused call keeps the old placement. `xAxis`
// is a copy because Normalize changes it in place, and its false result turns away an axis without
// direction.
bool IElementPosition::PlaceAtPoint(IElement* pElement, ElementId planeId, Planes planes, const Vector2d& point,
                                    Vector2d xAxis, const Vector2d& yAxis)
{
    if (!FindPlane(pElement, planeId) || !IsFinite(point) || !xAxis.Normalize())
        return false;
    auto& position = pElement->m_position;
    position.m_planes = planes;
    // Drops the curve of an earlier placement; PlaceAlong sets the new one afterwards.
    position.m_opCurve.reset();
    position.m_point = point;
    position.m_xAxis = xAxis;
    // Only the side on which the y axis lies is kept. With x (1, 0), a y of (0, 1) gives a cross
    // product of 1 and no mirror; (0, -1) gives -1 and a mirror.
    position.m_isMirrored = xAxis.Cross(yAxis) < 0;
    position.m_followsHost = false;
    return true;
}

// The point becomes the start of the edge and the x axis its tangent there. With the left-hand
// normal as y axis, the placement is never mirrored.
bool IElementPosition::PlaceAlong(IElement* pElement, ElementId planeId, Planes planes,
                                  const std::vector<Vector3d>& path)
{
    const auto edge = ToEdge(path);
    if (!edge)
        return false;
    const auto direction = edge->TangentAt(0);
    if (!PlaceAtPoint(pElement, planeId, planes, edge->start, direction, direction.Left()))
        return false;
    // Has to follow PlaceAtPoint, which clears the curve. An updater set on the earlier curve is
    // gone with it, so it must be set again after placing.
    pElement->m_position.m_opCurve = std::make_unique<IPositionCurve2d>(*edge);
    return true;
}

// The height comes from `offset` alone; the z of `point` is not used.
bool IElementPosition::CreatePoint2dOnTopAssociatedPlanePositionBehavior(IElement* pElement, ElementId planeId,
                                                                         const Vector3d& point, const Vector3d& xAxis,
                                                                         const Vector3d& yAxis, double offset)
{
    const auto planes = MakeTopPlane<IPositionSingleAssociatedPlane>(planeId, offset);
    return PlaceAtPoint(pElement, planeId, planes, point.Vec2(), xAxis.Vec2(), yAxis.Vec2());
}

bool IElementPosition::CreatePoint2dOnBottomAssociatedPlanePositionBehavior(IElement* pElement, ElementId planeId,
                                                                            const Vector3d& point,
                                                                            const Vector3d& xAxis,
                                                                            const Vector3d& yAxis, double offset)
{
    const auto planes = MakePlanes<IPositionSingleAssociatedPlane>(planeId, ElementId::InvalidID, offset);
    return PlaceAtPoint(pElement, planeId, planes, point.Vec2(), xAxis.Vec2(), yAxis.Vec2());
}

bool IElementPosition::CreatePoint2dOnTwoAssociatedPlanesPositionBehavior(IElement* pElement, ElementId planeId,
                                                                          const Vector3d& point, const Vector3d& xAxis,
                                                                          const Vector3d& yAxis, ElementId topPlaneId)
{
    const auto planes = MakePlanes<IPositionTwoAssociatedPlanes>(planeId, topPlaneId);
    return PlaceAtPoint(pElement, planeId, planes, point.Vec2(), xAxis.Vec2(), yAxis.Vec2());
}

// Pulls the point onto the host's curve and takes the direction from the tangent there, keeping
// the given z. The element's host id must already be set, and the host must have been placed along
// a curve.
bool IElementPosition::CreatePointOnCurve2dOnBottomAssociatedPlanePositionBehavior(IElement* pElement,
                                                                                   ElementId planeId,
                                                                                   const Vector3d& point)
{
    const auto* pHost = FindHost(pElement);
    const auto* pCurve = pHost ? pHost->m_position.GetCurve() : nullptr;
    if (!pCurve)
        return false;
    const double parameter = pCurve->Edge().ParameterOf(point.Vec2());
    const auto direction = pCurve->Edge().TangentAt(parameter);
    if (!CreatePointRelativeHostPoint2dOnSingleAssociatedPlanePositionBehavior(
            pElement, planeId, {pCurve->Edge().PointAt(parameter), point.z}, {direction, 0}, {direction.Left(), 0}))
        return false;
    // Set last, since PlaceAtPoint clears it. From here on CanRotate and Rotate refuse.
    pElement->m_position.m_followsHost = true;
    return true;
}

// Turns the absolute height into an offset: z 3200 on a plane at 3000 gives 200. The host must
// exist, though nothing is read from it here.
bool IElementPosition::CreatePointRelativeHostPoint2dOnSingleAssociatedPlanePositionBehavior(
    IElement* pElement, ElementId planeId, const Vector3d& point, const Vector3d& xAxis, const Vector3d& yAxis)
{
    const auto* pPlane = FindPlane(pElement, planeId);
    return pPlane && FindHost(pElement) &&
           CreatePoint2dOnBottomAssociatedPlanePositionBehavior(pElement, planeId, point, xAxis, yAxis,
                                                                point.z - pPlane->GetElevation());
}

bool IElementPosition::CreateCurve2dOnTopAssociatedPlanePositionBehavior(IElement* pElement, ElementId planeId,
                                                                         const std::vector<Vector3d>& path)
{
    return PlaceAlong(pElement, planeId, MakeTopPlane<IPositionSingleAssociatedPlane>(planeId), path);
}

bool IElementPosition::CreateCurve2dOnTopAssociatedPlaneWithTwoOffsetsPositionBehavior(
    IElement* pElement, ElementId planeId, const std::vector<Vector3d>& path)
{
    return PlaceAlong(pElement, planeId, MakeTopPlane<IPositionSingleAssociatedPlaneWithTwoOffsets>(planeId), path);
}

bool IElementPosition::CreateCurve2dOnTwoAssociatedPlanesPositionBehavior(IElement* pElement, ElementId planeId,
                                                                          const std::vector<Vector3d>& path,
                                                                          ElementId topPlaneId)
{
    return PlaceAlong(pElement, planeId, MakePlanes<IPositionTwoAssociatedPlanes>(planeId, topPlaneId), path);
}

bool IElementPosition::CreateCurve2dOnTwoAssociatedPlanesWithFourOffsetsPositionBehavior(
    IElement* pElement, ElementId planeId, const std::vector<Vector3d>& path, ElementId topPlaneId)
{
    const auto planes = MakePlanes<IPositionTwoAssociatedPlanesWithFourOffsets>(planeId, topPlaneId);
    return PlaceAlong(pElement, planeId, planes, path);
}

ElementId IElementPosition::GetAssociatedPlaneId(const IElement* pElement)
{
    const auto* pPlane = pElement ? pElement->m_position.GetAssociatedPlane() : nullptr;
    return pPlane ? pPlane->GetAssociatedPlaneId() : ElementId::InvalidID;
}

IPositionAssociatedPlane* IElementPosition::GetAssociatedPlane()
{
    return As<IPositionAssociatedPlane>();
}

const IPositionAssociatedPlane* IElementPosition::GetAssociatedPlane() const
{
    return As<IPositionAssociatedPlane>();
}

// An element whose plane cannot be found counts as standing at elevation 0.
double IElementPosition::GetPlaneElevation() const
{
    const auto* pPlane = FindPlane(&m_owner, GetAssociatedPlaneId(&m_owner));
    return pPlane ? pPlane->GetElevation() : 0;
}

// Builds the body at each call. A box top at 3500 over a plane at 3000 gives 500; without a body
// the plain offset stands in.
double IElementPosition::GetTopAbovePlane() const
{
    const auto opBody = m_owner.BuildBody();
    return opBody ? opBody->GetBox().GetMax().z - GetPlaneElevation() : GetAssociatedPlane()->GetOffset();
}

Matrix4d IElementPosition::GetPlacement() const
{
    // The edge already lies in plan coordinates, so only the elevation is applied. The offset is
    // left out, and a caller has to account for it separately.
    if (m_opCurve)
        return Matrix4d::MakeTranslate({0, 0, GetPlaneElevation()});
    const double z = GetPlaneElevation() + GetAssociatedPlane()->GetOffset();
    return {{m_xAxis, 0}, {GetYAxis(), 0}, Vector3d::UnitZ, {m_point, z}};
}

// Includes the offset with or without a curve, unlike GetPlacement. For a curve the origin is the
// edge's start, moved along by later transformations.
std::vector<Coordinate3d> IElementPosition::GetCoordinateSystems() const
{
    const double z = GetPlaneElevation() + GetAssociatedPlane()->GetOffset();
    return {Coordinate3d({m_point, z}, {m_xAxis, 0}, {GetYAxis(), 0}, Vector3d::UnitZ)};
}

// Gives one point, or start, end and, for an arc, its middle. That is the order in which ToEdge
// reads a path.
std::vector<Vector3d> IElementPosition::GetControlPoints() const
{
    const double elevation = GetPlaneElevation();
    double startOffset = GetAssociatedPlane()->GetOffset();
    if (!m_opCurve)
        return {Vector3d(m_point, elevation + startOffset)};

    // Both ends share one offset unless the planes type has a separate one for the end.
    double endOffset = startOffset;
    if (const auto* pSloping = As<IPositionSingleAssociatedPlaneWithTwoOffsets>()) {
        startOffset = pSloping->GetStartOffset();
        endOffset = pSloping->GetEndOffset();
    } else if (const auto* pFourOffsets = As<IPositionTwoAssociatedPlanesWithFourOffsets>()) {
        endOffset = pFourOffsets->GetEndBottomOffset();
    }
    const auto& edge = m_opCurve->Edge();
    std::vector<Vector3d> points{{edge.start, elevation + startOffset}, {edge.end, elevation + endOffset}};
    // The middle of a sloping arc lies halfway in height: offsets of 100 and 300 give 200.
    if (edge.IsArc())
        points.emplace_back(edge.MiddlePoint(), elevation + (startOffset + endOffset) / 2);
    return points;
}

// Without a curve there is nowhere to keep the updater, so it is dropped and GetParametersUpdater
// answers with an empty one.
void IElementPosition::SetParametersUpdater(const PositionParametersUpdater& updater)
{
    if (m_opCurve)
        m_opCurve->m_updater = updater;
}

PositionParametersUpdater IElementPosition::GetParametersUpdater() const
{
    return m_opCurve ? m_opCurve->m_updater : PositionParametersUpdater();
}

} // namespace vela
