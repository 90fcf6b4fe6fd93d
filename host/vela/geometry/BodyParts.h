// What the kinds of body share.
#pragma once

#include "vela/geometry/Body.h"

namespace vela {

/// How far the points of an outline may stray from an arc.
inline constexpr double OUTLINE_TOLERANCE = 0.1;

/// Whether a section of that area, moved that far, fills any space.
inline bool SpansVolume(double area, double length)
{
    return area > Constants::LENGTH_EPS * Constants::LENGTH_EPS && length > Constants::LENGTH_EPS &&
           MathUtils::IsValid(area * length);
}

/// The position of a point from its position in the body's section and its distance inside the nearer end face.
inline PointBodyPositionTypes CombinePositions(PointPolygonPositionTypes inSection, double depth, double tolerance)
{
    if (inSection == PointPolygonPositionTypes::Outside || !(depth >= -tolerance))
        return PointBodyPositionTypes::Outside;
    const bool isOnFace = inSection == PointPolygonPositionTypes::OnEdge || depth <= tolerance;
    return isOnFace ? PointBodyPositionTypes::OnFace : PointBodyPositionTypes::Inside;
}

/// The box of a plan figure, laid at height `z`.
inline Box3d AtHeight(const Box3d& planBox, double z)
{
    return Box3d::Create({planBox.GetMin().Vec2(), z}, {planBox.GetMax().Vec2(), z});
}

} // namespace vela
