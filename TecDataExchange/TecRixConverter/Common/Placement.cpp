/*
 * Converts a point shape's insert point, angle and mirror flag from its local system to plan
 * coordinates, and composes such a placement with that of a profile recognised inside the outline.
 */
#include "TecRixConverter/Common/Placement.h"

#include "Diagnostics.h"
#include "importer/RixImportUtil.h"

namespace tec {

std::optional<vela::Coordinate3d> ReadLocalSystem(const Rix2Shape& shape)
{
    if (!shape.hasLocalCoordinate())
        return vela::Coordinate3d();
    const auto* pRix2Coord = shape.getLocalCoordinatePtr();
    TEC_RETURN_IF_NULL(pRix2Coord, std::nullopt);
    return RixImportUtil::Rix2Coord3dToOrlaCoord3d(pRix2Coord);
}

double GetPlanAngle(const vela::Coordinate3d& system)
{
    // The angle between two vectors has no sign, so y supplies it: an x axis of (0, -1) gives
    // pi/2, returned as -pi/2.
    const double angle = vela::Vector3dUtils::GetAngle(vela::Vector3d::UnitX, system.GetX());
    return system.GetX().y < 0 ? -angle : angle;
}

std::optional<PointPlacement> ReadPointPlacement(const Rix2CustomPointShape& shape, const vela::Coordinate3d& system)
{
    const auto* pInsertPt = shape.getInsertPtPtr();
    TEC_RETURN_IF_NULL(pInsertPt, std::nullopt);
    const vela::Vector3d local(RixImportUtil::ImportVector2d(pInsertPt), 0);
    return PointPlacement{system.GetWorldPoint(local).Vec2(), shape.getAngle() + GetPlanAngle(system),
                          shape.getMirrorFlag()};
}

std::optional<PointPlacement> ReadPointPlacement(const Rix2CustomPointShape& shape)
{
    const auto system = ReadLocalSystem(shape);
    return system ? ReadPointPlacement(shape, *system) : std::nullopt;
}

PointPlacement PlaceRecognisedSection(const PointPlacement& outline, const RixSectionPlacement& section)
{
    // Mirroring comes before turning, so it flips the section's x offset and its sense of
    // rotation. In an outline mirrored at angle 0, offset (100, 50) and angle 0.3 become (-100,
    // 50) and -0.3. Two mirrors cancel out.
    const double side = outline.isMirror ? -1.0 : 1.0;
    const vela::Vector2d offset(side * section.offset.x, section.offset.y);
    return {outline.insertPoint + vela::Vector2dUtils::Rotate(offset, outline.angle),
            outline.angle + side * section.angle, outline.isMirror != section.isMirror};
}

} // namespace tec
