// Between the outline of a construction section and the model lines that bound it.
#pragma once

#include "product/FlowSection.h"

namespace tec {

/// Null, after a warning, when there is no such level.
vela::OwnerPtr<vela::IPlane> GetLevelPlane(const vela::IDocument* pDoc, vela::ElementId levelId);

/// Appends a model line for every edge, drawn in the xy plane of `system`. False when `lines` ends up empty.
bool Polygon2ModelLine(vela::IDocument* pDoc, const vela::IPolygon* polygon, const vela::Coordinate3d& system,
                       ProfileLines& lines);

} // namespace tec
