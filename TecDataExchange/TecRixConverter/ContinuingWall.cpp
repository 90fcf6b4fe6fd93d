/*
 * Looks for the wall that carries on from a given one at a point. FindHostWallByPoint reads the
 * axis of the given wall, walks through the walls near the point in plan and takes the first that
 * passes Continues. That check goes from the box to the body and then to the directions, so the
 * curve work is done for few candidates. Directions are compared as unit vectors by
 * IsSimilarDirection, with a looser threshold when the given wall is an arc.
 */
#include "TecRixConverter/ContinuingWall.h"

#include "Diagnostics.h"
#include "product/ElementUtils.h"
#include "product/WallUtils.h"

#include <numbers>

namespace tec {
namespace {

using vela::Vector3d;
using namespace vela::Constants;

// They let a wall turn by about 41 degrees after a straight one, and by about 75 after an arc.
constexpr double ThresholdAfterStraight = std::numbers::sqrt3 / 2;
constexpr double ThresholdAfterArc = 0.5;

/// A wall element with its control points: start and end, and for an arc a third.
struct WallAxis
{
    // A reference, so the axis must not outlive the wall element it was read from.
    const vela::IInstance& wall;
    std::vector<Vector3d> points;

    bool IsStraight() const { return points.size() == 2; }

    /// `isBounded` keeps the place at which an arc's tangent is taken between its ends.
    std::optional<Vector3d> GetDirectionAt(const Vector3d& point, bool isBounded) const
    {
        // A straight wall has the same direction everywhere, so the point plays no part here.
        if (IsStraight())
            return (points[1] - points[0]).Normalized();
        const auto pCurve = TecInstanceUtils::GetPositionCurve(&wall);
        TEC_RETURN_IF_NULL(pCurve, std::nullopt);
        // An arc's direction changes along its length, so the tangent is taken at the place on the
        // curve closest to the point.
        const auto closest = vela::AlgorithmMinimalDistance::Calculate(point, *pCurve, isBounded);
        return closest ? std::optional(pCurve->GetTangent(closest->parameter)) : std::nullopt;
    }
};

std::optional<WallAxis> ReadAxis(const vela::IInstance& wall)
{
    const auto* pPositionBehavior = wall.GetPositionBehavior();
    TEC_RETURN_IF_NULL(pPositionBehavior, std::nullopt);
    auto controlPoints = pPositionBehavior->GetControlPoints();
    // GetDirectionAt and Continues index the first two points unchecked and rely on this limit.
    TEC_RETURN_IF(controlPoints.size() < 2, L"controlPoints为空", std::nullopt);
    return WallAxis{wall, std::move(controlPoints)};
}

const vela::IPositionTwoAssociatedPlanes* GetPlanes(const vela::IInstance& wall)
{
    const auto* pPositionBehavior = wall.GetPositionBehavior();
    TEC_RETURN_IF_NULL(pPositionBehavior, nullptr);
    // Basic walls and other walls expose their planes through different interfaces; both convert
    // to the returned pointer.
    if (OrlaWallUtils::IsBasicWall(&wall))
        return pPositionBehavior->As<vela::IPositionTwoAssociatedPlanes>();
    return pPositionBehavior->As<vela::IPositionTwoAssociatedPlanesWithFourOffsets>();
}

bool RunsOn(const WallAxis& given, const vela::IInstance& candidate, const Vector3d& point)
{
    const auto axis = ReadAxis(candidate);
    // The point may lie past the end of the given wall, so its curve is followed beyond its ends,
    // while the candidate is judged within its own.
    const auto givenDirection = given.GetDirectionAt(point, false);
    const auto direction = axis ? axis->GetDirectionAt(point, true) : std::nullopt;
    return givenDirection && direction &&
           IsSimilarDirection(*givenDirection, *direction,
                              given.IsStraight() ? ThresholdAfterStraight : ThresholdAfterArc);
}

bool Continues(const WallAxis& given, const vela::IInstance& candidate, const Vector3d& point)
{
    const auto* pPlanes = GetPlanes(candidate);
    TEC_RETURN_IF_NULL(pPlanes, false);
    const auto pBody = ElementUtils::GetElementIBody(&candidate);
    TEC_RETURN_IF_NULL(pBody, false);

    // A door's sill lies on the top of the wall of the storey below, which holds nothing of the door.
    const vela::Box3d box = pBody->GetBox();
    // This tests the point itself and not the raised probe. With a wall top at 3000, a point at
    // 3000 is turned down and one at 2900 goes on.
    if (point.z > box.GetMax().z - DISTANCE_ITERATION_EPS)
        return false;
    // The candidate's own plane offset is added, so the same point can give a different probe for
    // each candidate.
    const Vector3d probe = point + Vector3d::UnitZ * pPlanes->GetOffset();
    // The second control point is the end of the given wall. Touching the candidate's surface is
    // enough, since just a position outside the body is refused.
    return box.Contain(probe, DISTANCE_ITERATION_EPS) &&
           vela::AlgorithmPositionJudge::GetPosition(given.points[1], *pBody) !=
               vela::PointBodyPositionTypes::Outside &&
           RunsOn(given, candidate, probe);
}

} // namespace

bool FindHostWallByPoint(const vela::IDocument* pDoc, const Vector3d& point, vela::ElementId givenHostId,
                         vela::ElementId& foundHostId)
{
    TEC_RETURN_IF(!givenHostId.IsValid(), L"givenHostId无效", false);
    TEC_RETURN_IF_NULL(pDoc, false);
    const auto* pGivenHost = pDoc->GetElement<vela::IInstance>(givenHostId);
    TEC_RETURN_IF_NULL(pGivenHost, false);
    const auto given = OrlaWallUtils::IsWall(pGivenHost) ? ReadAxis(*pGivenHost) : std::nullopt;
    if (!given)
        return false;
    const auto pGivenBody = ElementUtils::GetElementIBody(pGivenHost);
    TEC_RETURN_IF_NULL(pGivenBody, false);

    for (const auto* pCandidate : OrlaWallUtils::GetWallsNear(pDoc, point.Vec2(), DISTANCE_ITERATION_EPS)) {
        // The given wall is left out because it runs in its own direction and could be found as
        // its own continuation.
        if (pCandidate != pGivenHost && Continues(*given, *pCandidate, point)) {
            foundHostId = pCandidate->GetElementId();
            return true;
        }
    }
    return false;
}

bool IsSimilarDirection(const Vector3d& a, const Vector3d& b, double threshold)
{
    // With the straight threshold the limit is 0.75: walls 40 degrees apart have a cosine of 0.766
    // and pass, walls 45 degrees apart have 0.707 and do not. Opposite vectors have a cosine of -1
    // and pass through the parallel test alone.
    return vela::Vector3dUtils::IsParallel(a, b, DOUBLE_EPS) ||
           vela::MathUtils::IsGreaterThan(a.Dot(b), threshold * threshold, DOUBLE_EPS);
}

} // namespace tec
