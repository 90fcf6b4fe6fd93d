/*
 * Gives a foundation unit its outline, origin, angle and mirror flag from the geometry of a shape.
 * The outline is read first and stored in the unit, because placing moves that stored polygon
 * itself. A face unit ends up with a world outline, a point unit with its position and angle kept
 * apart from the outline. LeaveOutline hands a copy of the unit's current outline to a polygon
 * section.
 */
#include "TecRixConverter/Common/UnitShapes.h"

#include "Diagnostics.h"
#include "TecRixConverter/Common/Placement.h"
#include "importer/RixImportUtil.h"

namespace tec {
namespace {

UnitOutline ImportOutline(const Rix2Polygon& polygon)
{
    UnitOutline outline;
    outline.opPolygon = RixImportUtil::ImportPolygon(&polygon, outline.error, false);
    return outline;
}

std::optional<vela::Coordinate3d> ReadSystem(const Rix2Shape& shape)
{
    TEC_RETURN_IF(shape.hasLocalCoordinate() && !shape.getLocalCoordinatePtr(), L"pRix2Coord为空！", std::nullopt);
    return ReadLocalSystem(shape);
}

// The system's origin cancels out, so it is left out and costs no precision.
bool MoveToBasePoint(vela::IPolygon& outline, const Rix2PointShape& shape, const vela::Coordinate3d& system)
{
    const auto* pBaseInsertPt = shape.getBaseInsertPtPtr();
    TEC_RETURN_IF_NULL(pBaseInsertPt, false);
    // The shift comes first because the turns below pivot on zero. With the base insert point at
    // (300, 200), the corner (500, 200) becomes (200, 0).
    outline.Translate({-RixImportUtil::ImportVector2d(pBaseInsertPt), 0});
    outline.Transform(vela::Matrix3d{system.GetX().Vec2(), system.GetY().Vec2(), {}});

    const double turn = GetPlanAngle(system);
    // With a system turned by 30 degrees the matrix above has turned the outline by 30, and this
    // step turns it back by 30. A mirrored shape skips it.
    if (!shape.getMirrorFlag() && !vela::MathUtils::IsZero(turn, vela::Constants::DOUBLE_EPS))
        outline.Transform(vela::Matrix3d::MakeRotate(vela::Vector2d::Zero, -turn));
    return true;
}

} // namespace

std::optional<UnitOutline> ReadFaceOutline(const Rix2FaceShape& shape)
{
    const auto* pRixPolygon = shape.getPolyPtr();
    TEC_RETURN_IF_NULL(pRixPolygon, std::nullopt);
    return ImportOutline(*pRixPolygon);
}

std::optional<UnitOutline> ReadPointOutline(const Rix2PointShape& shape, const std::wstring& unitId,
                                            const RixSection* pSection)
{
    if (const auto* pRixPolygon = shape.getPolyPtr())
        return ImportOutline(*pRixPolygon);
    TEC_RETURN_IF(!pSection, unitId + L"的pRixPolygon为空", std::nullopt);
    return UnitOutline{pSection->CreateProfile(), {}};
}

std::optional<vela::Coordinate3d> PlaceOnFace(FoundationUnit& unit, const Rix2FaceShape& shape)
{
    const auto system = shape.hasLocalCoordinate() ? ReadSystem(shape) : std::nullopt;
    if (!system)
        return std::nullopt;
    // The system's turn goes into the polygon here, so no angle is set on the unit.
    if (const auto toWorld = system->GetWorldMatrix(); !toWorld.IsIdentity())
        unit.GetPolygonFW()->Transform(toWorld);
    unit.SetOrigin(system->GetOrigin());
    unit.SetIsPolygonShape(true);
    return system;
}

std::optional<vela::Coordinate3d> PlaceAtPoint(FoundationUnit& unit, const Rix2PointShape& shape, double bottom)
{
    const auto system = ReadSystem(shape);
    const auto placement = system ? ReadPointPlacement(shape, *system) : std::nullopt;
    // A placement implies a system, so testing it first makes the dereference valid. Origin, angle
    // and mirror flag are written after the last step that can fail.
    if (!placement || (shape.hasLocalCoordinate() && !MoveToBasePoint(*unit.GetPolygonFW(), shape, *system)))
        return std::nullopt;
    unit.SetOrigin({placement->insertPoint, bottom});
    unit.SetAngle(placement->angle);
    unit.SetIsMirror(placement->isMirror);
    return system;
}

void LeaveOutline(const FoundationUnit& unit, const Rix2Shape& shape, RixSection* pSection)
{
    auto* pPolygonSection = SectionCast<RixAlienSectionType>(pSection);
    const auto* pPointShape = rix_cast<Rix2PointShape>(&shape);
    if (pPolygonSection && (!pPointShape || pPointShape->getPolyPtr()))
        pPolygonSection->SetProfile(unit.GetPolygon()->Clone());
}

} // namespace tec
