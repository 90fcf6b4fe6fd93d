// The slabs and rafts that the importer makes itself: an outline hanging from its top by a thickness.
#pragma once

#include "vela/model/Family.h"

#include <string>

namespace tec {

struct FloorInput
{
    bool isRaft = false;
    std::wstring typeName;
    vela::ElementId levelId;
    const vela::IPolygon* pOutline = nullptr; ///< In world coordinates; copied.
    double topOffset = 0;                     ///< Above the level.
    double thickness = 0;
};

/// Null, leaving no element, without a level, an outline with an area or a positive thickness.
vela::IInstance* CreateFloor(vela::IDocument& document, const FloorInput& input);

/// Rewrites a floor in place. False, and no change, for such input and for an element that is no floor of that kind.
bool UpdateFloor(vela::IElement* pElement, const FloorInput& input);

} // namespace tec
