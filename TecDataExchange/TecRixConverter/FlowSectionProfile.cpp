/*
 * Draws the loops of a polygon as model lines in a given coordinate system and fetches the plane
 * of a level. Polygon2ModelLine handles the loops one after another, and every loop is upgraded as
 * a group before its lines join the result. A loop or an edge that fails is left out, and the rest
 * is still drawn.
 */
#include "TecRixConverter/FlowSectionProfile.h"

#include "Diagnostics.h"
#include "product/Level.h"

namespace tec {
namespace {

void AddModelLine(vela::IDocument* pDoc, const vela::OwnerPtr<vela::ICurve2d>& opCurve,
                  const vela::Coordinate3d& system, ProfileLines& lines)
{
    TEC_RETURN_IF_NULL(opCurve);
    auto* pModelLine = ProfileUsedModelLineUtils::CreateModelLineUsedForProfile(
        pDoc, vela::IPlaneCurve3d::Create(system, *opCurve), vela::ElementId::InvalidID, 0);
    // Returns from this edge alone; the caller's loop goes on with the next curve.
    TEC_RETURN_IF_NULL(pModelLine);
    lines.push_back(pModelLine);
}

void AddLoopLines(vela::IDocument* pDoc, const vela::IPolyCurve& loop, const vela::Coordinate3d& system,
                  ProfileLines& lines)
{
    std::vector<vela::OwnerPtr<vela::ICurve2d>> curves;
    TEC_RETURN_IF(!loop.GetAllCurves(curves), L"IPolyCurve::GetAllCurves失败");
    // Kept apart from the result so that the upgrade below sees the lines of this loop and not
    // those of earlier ones.
    ProfileLines loopLines;
    loopLines.reserve(curves.size());
    for (const auto& opCurve : curves)
        AddModelLine(pDoc, opCurve, system, loopLines);
    TecFlowSectionProfileLineUtils::UpgradeProfileCurveAfterCreation(pDoc, loopLines);
    lines.insert(lines.end(), loopLines.begin(), loopLines.end());
}

} // namespace

vela::OwnerPtr<vela::IPlane> GetLevelPlane(const vela::IDocument* pDoc, vela::ElementId levelId)
{
    const ILevel* pLevel = LevelUtils::GetLevelById(pDoc, levelId);
    TEC_RETURN_IF_NULL(pLevel, nullptr);
    auto opPlane = pLevel->GetPlane();
    TEC_RETURN_IF(!opPlane, L"标高平面不存在？", nullptr);
    return opPlane;
}

bool Polygon2ModelLine(vela::IDocument* pDoc, const vela::IPolygon* polygon, const vela::Coordinate3d& system,
                       ProfileLines& lines)
{
    TEC_RETURN_IF_NULL(polygon, false);
    for (const vela::IPolyCurve& loop : polygon->Loops())
        AddLoopLines(pDoc, loop, system, lines);
    // Lines that were in the list before the call count too, so a caller that wants to know about
    // this polygon should pass an empty list.
    return !lines.empty();
}

} // namespace tec
