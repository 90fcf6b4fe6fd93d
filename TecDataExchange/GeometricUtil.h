// Geometry helpers that several converters share.
#pragma once

#include "importer/RixSection.h"
#include "vela/geometry/Polygon.h"

#include <vector>

namespace tec {

class GeometricUtil
{
public:
    /// The same loops with two half arcs in the place of each full circle, for code that cannot take a closed curve.
    /// Null for null.
    static vela::OwnerPtr<vela::IPolygon> SplitCircleByPolygon(vela::OwnerPtr<vela::IPolygon> opPolygon);

    /// Takes the curves out of `curves`, in order. A null one is passed over with a warning.
    static vela::OwnerPtr<vela::IPolyCurve>
    CreateLoopFromCurvesByAdd(std::vector<vela::OwnerPtr<vela::ICurve2d>>& curves);

    /// The section's rectangle, centred on `insertPoint`; null unless both its sizes are positive.
    static vela::OwnerPtr<vela::IPolygon> ImportPolygonByInsAndSection(const vela::Vector2d& insertPoint,
                                                                       const RixRectangularSection& section);
};

} // namespace tec
