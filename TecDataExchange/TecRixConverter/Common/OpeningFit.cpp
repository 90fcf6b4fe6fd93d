/*
 * Judges whether an opening touches its host wall, given the site that the converter has worked
 * out. A straight wall is unrolled into a plane, where the outlines of wall and opening are
 * compared; any other wall is tested separately along its curve and in height. The wall must have
 * a location curve, as it is dereferenced without a test. Heights are measured in the curve's own
 * z, to which the site's position has been re-based.
 */
#include "TecRixConverter/Common/OpeningFit.h"

#include "Diagnostics.h"
#include "importer/ImportUtil.h"

namespace tec {
namespace {

using vela::Vector2d;
using vela::Vector3d;
using namespace vela::Constants;

// The sill's middle along the wall and above its level. The axes stay level and upright however the wall slopes.
std::optional<Vector2d> ProjectOntoFace(const OpeningSite& site)
{
    const vela::ICurve3d& curve = *site.wall.GetLocationCurve();
    const Vector3d along((curve.GetEndPoint() - curve.GetStartPoint()).Vec2(), 0);
    // The origin is the start of the curve, so u runs along the wall from 0 and v is the height
    // above that start. The wall outline below relies on the same origin.
    const auto opPlane = vela::IPlane::Create(curve.GetStartPoint(), along, Vector3d::UnitZ);
    const auto closest =
        opPlane ? vela::AlgorithmMinimalDistance::Calculate(site.position, *opPlane, false, LENGTH_EPS) : std::nullopt;
    return closest ? std::optional(closest->uv) : std::nullopt;
}

OpeningFit JudgeStraightWall(const OpeningSite& site, const vela::RectSize& size)
{
    const auto sill = ProjectOntoFace(site);
    if (!sill)
        return OpeningFit::NoPlane;

    // Start and end have their own bottom and height, so the outline may be a trapezoid, as for a
    // wall with a sloping top.
    const RixHeightInfo& heights = site.wall.GetHeightInfo();
    const double length = site.wall.GetLocationCurve()->GetLength();
    const auto pWallLoop = ImportUtil::CreateLoopFromPoints({{0, heights.startBottomOffset},
                                                             {0, heights.startBottomOffset + heights.startHeight},
                                                             {length, heights.endBottomOffset + heights.endHeight},
                                                             {length, heights.endBottomOffset}});
    // The sill point is the middle of the lower edge. At (2000, 900) a size of 900 by 1500 spans
    // (1550, 900) to (2450, 2400).
    const Vector2d low = *sill - Vector2d(size.width / 2, 0);
    const Vector2d high = *sill + Vector2d(size.width / 2, size.height);
    const auto pOpeningLoop = ImportUtil::CreateLoopFromPoints({low, {low.x, high.y}, high, {high.x, low.y}});
    TEC_RETURN_IF(!pWallLoop || !pWallLoop->IsValid(), L"pWallLoop为空", OpeningFit::BadOutline);
    TEC_RETURN_IF(!pOpeningLoop || !pOpeningLoop->IsValid(), L"pOpeningLoop为空", OpeningFit::BadOutline);

    const auto position = vela::AlgorithmPositionJudge::GetPosition(*pOpeningLoop, *pWallLoop);
    // Partial overlap is enough; only an opening wholly apart from the wall is off it.
    return position == vela::LoopsPositionTypes::Disjoint ? OpeningFit::OffStraightWall : OpeningFit::Meets;
}

// An arc wall is taken to be as high everywhere as at its start.
OpeningFit JudgeArcWall(const OpeningSite& site, const vela::RectSize& size)
{
    const vela::ICurve3d& curve = *site.wall.GetLocationCurve();
    const auto reaches = [&](const Vector3d& end) {
        // True when half the width covers the gap: 400 from the end with a width of 900 gives 400
        // - 450 = -50.
        return vela::Vector3dUtils::Distance(site.closest.point, end) - size.width / 2 < DOUBLE_EPS;
    };
    const vela::Interval range = curve.GetRange();
    // Past the ends the opening may still overlap the wall, hence the extra test against both end
    // points.
    const bool isBetweenEnds = range.min <= site.closest.parameter && site.closest.parameter <= range.max;
    if (!isBetweenEnds && !reaches(curve.GetStartPoint()) && !reaches(curve.GetEndPoint()))
        return OpeningFit::OffArcWall;

    const double base = curve.GetStartPoint().z + site.wall.GetHeightInfo().startBottomOffset;
    const double top = base + site.wall.GetHeightInfo().startHeight;
    // The height ranges must truly overlap. With base 0 and top 3000, a sill at 2900 meets the
    // wall and one at 3000 does not.
    const bool meets = top - site.position.z > DOUBLE_EPS && site.position.z + size.height - base > DOUBLE_EPS;
    return meets ? OpeningFit::Meets : OpeningFit::OffArcWall;
}

} // namespace

OpeningFit JudgeFit(const OpeningSite& site, const vela::RectSize& size)
{
    // Every curve type other than a line is judged as an arc.
    const bool isStraight = site.wall.GetLocationCurve()->GetType() == vela::CurveType::Line;
    return isStraight ? JudgeStraightWall(site, size) : JudgeArcWall(site, size);
}

} // namespace tec
