// Recognises the standard sections (rectangle, circle, L, T and Z) in a free outline.
#pragma once

#include "importer/RixSection.h"
#include "vela/geometry/Math.h"

#include <string>

namespace tec {

/// Where a recognised outline lies: the section's profile is mirrored (x becomes -x) when the flag is set, then
/// turned about the origin, then moved.
struct RixSectionPlacement
{
    double angle = 0.0; ///< Counter-clockwise, in (-pi, pi].
    vela::Vector2d offset;
    bool isMirror = false;
};

struct RixTovSectionInfo
{
    vela::OwnerPtr<RixSection> opSection;
    vela::OwnerPtr<RixSectionPlacement> opPlacement;
    std::wstring sizeText; ///< Such as "900X2100", "D500" or "L600X400X200X150".
};

class AlienSectionIdentifier
{
public:
    /// Fills all of `info` and answers true when the loop is a standard section; leaves it alone otherwise.
    ///
    /// A shape gets the same sizes, to a thousandth of a millimetre, however it is turned. Only a
    /// rectangle's depend on its pose: its width is the side nearer to the x axis, as an opening needs it. Of the
    /// placements that fit, one without a mirror and then the one with the smallest turn is taken.
    static bool ParseLoopInfo(const vela::IPolyCurve* pLoop, RixTovSectionInfo& info);
};

} // namespace tec
