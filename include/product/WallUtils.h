// Tells walls from other elements, and finds them by place.
#pragma once

#include "vela/model/Family.h"

#include <vector>

namespace tec::OrlaWallUtils {

/// A wall lies along a curve, and its type has the parameter CoreThickness. False for null.
bool IsWall(const vela::IElement* pElement);
/// A wall whose top and bottom are level. Its position has two offsets; that of any other wall has four.
bool IsBasicWall(const vela::IElement* pElement);

/// The walls of all levels whose boxes come within `tolerance` of the point in plan, in the order of their category.
std::vector<const vela::IInstance*> GetWallsNear(const vela::IDocument* pDocument, const vela::Vector2d& point,
                                                 double tolerance);

} // namespace tec::OrlaWallUtils
