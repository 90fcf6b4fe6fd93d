// Whether an opening meets its wall, seen from the front.
#pragma once

#include "importer/RixWallRecords.h"
#include "vela/geometry/Algorithms.h"

namespace tec {

/// Where an opening is with respect to its wall, which has a location curve.
struct OpeningSite
{
    const RixWall& wall;
    /// The middle of the sill, as far above the location curve as it is above the wall's level.
    vela::Vector3d position;
    /// On the location curve, taken beyond its ends.
    vela::ClosestCurvePoint closest;
};

enum class OpeningFit
{
    Meets, ///< If only in part.
    OffStraightWall,
    OffArcWall,
    NoPlane,
    BadOutline ///< After a warning.
};

OpeningFit JudgeFit(const OpeningSite& site, const vela::RectSize& size);

} // namespace tec
