// Where a point shape puts an element in the world.
#pragma once

#include "importer/AlienSectionIdentifier.h"
#include "rix/Core.h"
#include "vela/geometry/Math.h"

#include <optional>

namespace tec {

/// The element is mirrored (x becomes -x), then turned, then moved to the insert point.
struct PointPlacement
{
    vela::Vector2d insertPoint;
    double angle = 0;
    bool isMirror = false;
};

/// The shape's own coordinate system; the world's when it has none. Nothing, after a warning, when the shape refers
/// to a system that is not there.
std::optional<vela::Coordinate3d> ReadLocalSystem(const Rix2Shape& shape);

/// How far a coordinate system is turned about the vertical, in [-pi, pi].
double GetPlanAngle(const vela::Coordinate3d& system);

/// The shape's insert point and angle, taken from `system` to the world. Nothing, after a warning, when the shape has
/// no insert point.
std::optional<PointPlacement> ReadPointPlacement(const Rix2CustomPointShape& shape, const vela::Coordinate3d& system);
/// The same in the shape's own system.
std::optional<PointPlacement> ReadPointPlacement(const Rix2CustomPointShape& shape);

/// The placement of a standard profile that was recognised at `section` within an outline placed by `outline`.
PointPlacement PlaceRecognisedSection(const PointPlacement& outline, const RixSectionPlacement& section);

} // namespace tec
