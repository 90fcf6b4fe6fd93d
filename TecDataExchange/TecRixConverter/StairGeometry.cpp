/*
 * Measures stair flights by the edges of their outlines and tests points against landings and
 * beams. An outline is read and moved into the world by ReadFlightOutline, checked by GetSides,
 * and then measured by counting edges round from the one at the first riser. No state is kept
 * between calls; problems with an outline travel back through the caller's message string.
 */
#include "TecRixConverter/StairGeometry.h"

#include "Diagnostics.h"
#include "TecRixConverter/Common/Placement.h"
#include "importer/RixImportUtil.h"
#include "vela/geometry/Algorithms.h"
#include "vela/services/StringUtil.h"

#include <algorithm>

namespace tec {
namespace {

namespace MathUtils = vela::MathUtils;
namespace Vector2dUtils = vela::Vector2dUtils;
using vela::Edge2d;
using vela::Vector2d;
using vela::Vector3d;

constexpr int FewestRisers = 2;
constexpr int MostRisers = 10'000;
constexpr int SideCount = 4;

// Four straight edges, each at a right angle to the next. Arcs are refused first, because the test
// of angles looks at end points only.
bool IsRectangle(const vela::IPolyCurve& loop)
{
    const auto& edges = loop.Edges();
    if (edges.size() != SideCount || std::ranges::any_of(edges, &Edge2d::IsArc))
        return false;
    // The modulo pairs the last edge with the first: for i = 3 the next edge is (3 + 1) % 4 = 0.
    for (int i = 0; i < SideCount; ++i) {
        const Edge2d& next = edges[(i + 1) % SideCount];
        if (!Vector2dUtils::IsPerpendicular(edges[i].end - edges[i].start, next.end - next.start))
            return false;
    }
    return true;
}

// The four edges of a flight's outline; null unless it is one rectangle.
const std::vector<Edge2d>* GetSides(const vela::IPolygon* pOutline, int startStepIndex, std::wstring& message)
{
    // The order matters: the shape is tested only once there is known to be exactly one loop. An
    // index past the last side is not refused here, so each caller brings it into range itself.
    if (!pOutline || pOutline->GetLoopCount() != 1 || startStepIndex < 0)
        message = Tr(L"楼梯的梯段轮廓有问题，不支持导入");
    else if (!IsRectangle(pOutline->Loops().front()))
        message = Tr(L"楼梯的梯段轮廓不是矩形，不支持导入");
    else
        return &pOutline->Loops().front().Edges();
    return nullptr;
}

Vector3d GetMiddle(const Edge2d& edge)
{
    return {(edge.start + edge.end) * 0.5, 0};
}

bool Covers(const vela::IPolyCurve& loop, const Vector2d& point)
{
    using enum vela::PointPolygonPositionTypes;
    // A point on the boundary counts as covered, within the tolerance passed here.
    const auto position =
        vela::AlgorithmPositionJudge::GetPosition(point, loop, vela::Constants::DISTANCE_ITERATION_EPS);
    return position == Inside || position == OnEdge;
}

// The point must lie between the beam's underside and top, and in plan within the strip that the
// beam's width makes along its axis. A beam without a curve, a known type or a rectangular section
// counts as not touched.
bool IsInBeam(const Vector3d& point, const RixBeam& beam, const TecRixCombinedStairType& stairType)
{
    const auto* pCurve = beam.GetLocationCurve();
    TEC_RETURN_IF_NULL(pCurve, false);
    const auto* pBeamType = stairType.GetBeamType(stairType.GetPartGuid(beam.GetInstanceTypeId()));
    TEC_RETURN_IF_NULL(pBeamType, false);
    const auto* pRectSection = SectionCast<RixRectangularSection>(pBeamType->GetBeamSection());
    TEC_RETURN_IF_NULL(pRectSection, false);

    // With an end point at 3000 and a section height of 400, heights from 2600 to 3000 pass, both
    // bounds included.
    const double top = pCurve->GetEndPoint().z;
    if (MathUtils::IsLessThan(point.z, top - pRectSection->GetHeight()) || MathUtils::IsGreaterThan(point.z, top))
        return false;
    const Vector2d start = pCurve->GetStartPoint().Vec2();
    const Vector2d end = pCurve->GetEndPoint().Vec2();
    // Half the width goes to each side of the axis: a width of 200 puts the corners 100 to its
    // left and right. They are listed in order round the strip, so that the loop does not cross
    // itself.
    const Vector2d side = (end - start).Normalized().Left() * (pRectSection->GetWidth() / 2);
    return Covers(vela::IPolyCurve::FromCorners({start - side, end - side, end + side, start + side}), point.Vec2());
}

} // namespace

std::optional<int> ToStepCount(double risers)
{
    if (risers >= FewestRisers && risers <= MostRisers)
        return static_cast<int>(risers);
    return std::nullopt;
}

// For example, "A" with the sizes 1200 and 280 becomes "A_1200_280".
std::wstring NameWithSizes(std::wstring name, std::initializer_list<double> sizes)
{
    for (const double size : sizes)
        name.append(L"_").append(vela::StringUtil::ToWString(size, 0));
    return name;
}

// An edge from (0, 0) to (1200, 0), followed by one to (1200, 3000), gives the width 1200, the
// length 3000, the position (1200, 0, 0) and the angle 0, since the left normal (0, 1) is the Y
// axis from which the angle is measured. In a counterclockwise outline that normal points from the
// first riser into the flight.
void SetFlightPlan(TecFaceFlight& flight, const Edge2d& startStepEdge, const Edge2d& nextEdge)
{
    const Vector2d direction = (startStepEdge.end - startStepEdge.start).Left().Normalized();
    flight.SetWidth(Vector2dUtils::Distance(startStepEdge.start, startStepEdge.end));
    flight.SetAngle(Vector2dUtils::GetAngle(Vector2d::UnitY, direction));
    flight.SetLength(Vector2dUtils::Distance(nextEdge.start, nextEdge.end));
    flight.SetPosition({startStepEdge.end, 0});
}

std::optional<double> ReadFlightFoot(const Rix2FaceShape& shape, double bottomElevation)
{
    // The origin's z replaces the bottom elevation and is not added to it.
    if (!shape.hasLocalCoordinate())
        return bottomElevation;
    const auto* pRix2Coord = shape.getLocalCoordinatePtr();
    TEC_RETURN_IF_NULL(pRix2Coord, std::nullopt);
    return RixImportUtil::Rix2Vec3dToOrlaVec3d(pRix2Coord->getOriginPtr()).z;
}

// An identity matrix leaves the outline as it is and still counts as success; only a system that
// cannot be read gives false.
bool MoveIntoWorld(vela::IPolygon& outline, const Rix2Shape& shape)
{
    const auto system = ReadLocalSystem(shape);
    if (system && !system->GetWorldMatrix().IsIdentity())
        outline.Transform(system->GetWorldMatrix());
    return system.has_value();
}

vela::OwnerPtr<vela::IPolygon> ReadFlightOutline(const Rix2FaceFlight& flight, std::wstring& message)
{
    const auto* pFaceShape = rix_cast<Rix2FaceShape>(flight.getShapePtr());
    if (!pFaceShape) {
        message = Tr(L"组合楼梯的梯段轮廓无法读取");
        return nullptr;
    }
    auto opOutline = RixImportUtil::ImportPolygon(pFaceShape->getPolyPtr(), message, false);
    if (opOutline && !opOutline->IsEmpty())
        return MoveIntoWorld(*opOutline, *pFaceShape) ? std::move(opOutline) : nullptr;
    // A reason that the import has already given is kept; the general text only fills an empty
    // message.
    if (message.empty())
        message = Tr(L"组合楼梯的梯段轮廓有问题");
    return nullptr;
}

// With a null flight this only checks the outline and the index.
bool GetFaceFlightInfo(const vela::IPolygon* pOutline, int startStepIndex, std::wstring& message,
                       TecFaceFlight* pFlight)
{
    const auto* pSides = GetSides(pOutline, startStepIndex, message);
    if (!pSides)
        return false;
    TEC_RETURN_IF(startStepIndex >= SideCount, L"opStartStepEdge为空", false);
    if (pFlight) {
        // Counts sides from the first riser and wraps round: for a start index of 3, side(0) is
        // edge 3, side(1) edge 0 and side(2) edge 1, the one opposite the riser.
        const auto side = [&](int fromStart) { return (*pSides)[(startStepIndex + fromStart) % SideCount]; };
        SetFlightPlan(*pFlight, side(0), side(1));
        pFlight->SetEndPoint(GetMiddle(side(2)));
        pFlight->SetStartPoint(GetMiddle(side(0)));
    }
    return true;
}

std::optional<double> GetFaceFlightLength(const Rix2FaceFlight* pFlight, std::wstring& message)
{
    TEC_RETURN_IF_NULL(pFlight, std::nullopt);
    // Owns the edges that pSides points to, so it has to live until the length has been taken.
    const auto opOutline = ReadFlightOutline(*pFlight, message);
    const auto* pSides = opOutline ? GetSides(opOutline.get(), pFlight->getStartStepIndex(), message) : nullptr;
    if (!pSides)
        return std::nullopt;
    // The index is reduced before 1 is added, so that even the largest int cannot overflow. A
    // start index of 3 measures edge 0.
    return (*pSides)[(pFlight->getStartStepIndex() % SideCount + 1) % SideCount].Length();
}

std::optional<vela::Interval> GetTopHeightAndBottomHeightOfFaceFlight(const Rix2Entity* pEntity,
                                                                      const std::wstring& levelId)
{
    TEC_RETURN_IF_NULL(pEntity, std::nullopt);
    const auto* pFlight = rix_cast<Rix2FaceFlight>(pEntity);
    const auto* pLevel = RixLevelsConverter::GetInstance()->GetRixLevelById(levelId);
    if (!pFlight || !HasName(*pFlight) || !pLevel)
        return std::nullopt;
    const auto* pBottomElev = pFlight->getBottomElevPtr();
    TEC_RETURN_IF_NULL(pBottomElev, std::nullopt);
    const auto* pFaceShape = rix_cast<Rix2FaceShape>(pFlight->getShapePtr());
    TEC_RETURN_IF_NULL(pFaceShape, std::nullopt);
    // The elevation text is resolved against the level first, but serves as the foot only where
    // the shape has no system of its own.
    const auto foot = ReadFlightFoot(*pFaceShape, RixImportUtil::GetAbHeightByElevStr(pBottomElev->getValue(), pLevel));
    if (!foot)
        return std::nullopt;
    return vela::Interval{*foot, *foot + pFlight->getHeight()};
}

std::optional<double> GetThicknessOfFaceSlabConnectedToStartPoint(const Vector3d& point,
                                                                  const TecRixCombinedStair& stair,
                                                                  const TecRixCombinedStairType& stairType)
{
    const auto covers = [&](const auto& opProfile) { return Covers(*opProfile, point.Vec2()); };
    for (const auto& [id, opFloor] : stair.GetFloors()) {
        // The heights must agree before any profile is tested in plan. One covering profile is
        // enough, and the thickness comes from the type, so it is the same for each landing.
        if (MathUtils::IsEqual(opFloor->GetOrigin().z, point.z) && std::ranges::any_of(opFloor->GetProfiles(), covers))
            return stairType.GetLandingThickness();
    }
    return std::nullopt;
}

bool IsEndPointInStairBeam(const Vector3d& point, const TecRixCombinedStair& stair,
                           const TecRixCombinedStairType& stairType)
{
    // One beam that holds the point is enough; a stair without beams gives false.
    return std::ranges::any_of(stair.GetBeams(),
                               [&](const auto& entry) { return IsInBeam(point, *entry.second, stairType); });
}

} // namespace tec
