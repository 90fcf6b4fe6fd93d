// Repairs the small flaws of imported outlines, and refuses outlines that bound no area.
#pragma once

#include "vela/OwnerPtr.h"
#include "vela/geometry/Polygon.h"

#include <string>
#include <vector>

namespace tec {

class ProfileCurvesUtil
{
public:
    /// A copy without edges of no length and hairline gaps, in which each straight run is one line. The winding
    /// stays. Null for null.
    static vela::OwnerPtr<vela::IPolyCurve> PretreatmentLoop(const vela::IPolyCurve* pLoop);

    /// Replaces the loop by its pretreated form. A loop that is absent, open, crosses itself or has no area stays as
    /// it is; the result is then false and `error` tells the user why.
    static bool FixProfile(vela::OwnerPtr<vela::IPolyCurve>& opLoop, std::wstring& error);

    /// The polygon of the repaired loops; a loop inside another is a hole. Null when there is no loop, `FixProfile`
    /// refuses one, or two of them cross or coincide.
    static vela::OwnerPtr<vela::IPolygon> FixProfiles(const std::vector<const vela::IPolyCurve*>& loops);
    static vela::OwnerPtr<vela::IPolygon> FixProfiles(const std::vector<vela::OwnerPtr<vela::IPolyCurve>>& loops);
};

} // namespace tec
